// US keyboard layout: make codes of the keys that type each character.
#include "keys.h"

#include <array>
#include <cctype>
#include <string>

namespace sorvan::platform {

namespace {

// Scan code of the key that types each printable ASCII character (shifted or not).
constexpr std::array<uint8_t, 128> printable_scan = [] {
    std::array<uint8_t, 128> t{};
    // Pairs the two strings by position, so they must have the same length. In the row starting at
    // 10h, 'w' and 'W' are both at index 1 and get 11h.
    auto row = [&t](std::string_view plain, std::string_view shifted, uint8_t first) {
        for (size_t i = 0; i < plain.size(); ++i) {
            t[uint8_t(plain[i])] = uint8_t(first + i);
            t[uint8_t(shifted[i])] = uint8_t(first + i);
        }
    };
    row("1234567890-=", "!@#$%^&*()_+", 0x02);
    row("qwertyuiop[]", "QWERTYUIOP{}", 0x10);
    row("asdfghjkl;'`", "ASDFGHJKL:\"~", 0x1E);
    // The backslash leads this row because its code, 2Bh, comes just before that of 'z', 2Ch.
    row("\\zxcvbnm,./", "|ZXCVBNM<>?", 0x2B);
    t[' '] = scan::space;
    return t;
}();

std::string lower(std::string_view s) {
    std::string r(s);
    // The cast keeps characters above 127 from reaching tolower as negative values, which it does
    // not accept.
    for (char& c : r)
        c = char(std::tolower(uint8_t(c)));
    return r;
}

} // namespace

std::optional<KeyPair> ascii_key(uint8_t c) {
    switch (c) {
    case 8:
        return KeyPair{scan::backspace, 8};
    case 9:
        return KeyPair{scan::tab, 9};
    case 13:
        return KeyPair{scan::enter, 13};
    case 27:
        return KeyPair{scan::esc, 27};
    default:
        break;
    }
    if (c >= 1 && c <= 26) return ctrl_key(char('a' + c - 1));
    if (c >= 0x20 && c < 0x7F) return KeyPair{printable_scan[c], c};
    return std::nullopt;
}

std::optional<KeyPair> ctrl_key(char letter) {
    int c = std::tolower(uint8_t(letter));
    // Past this check c is a plain lower-case letter, so it is a valid index into printable_scan
    // and yields 1 to 26 below.
    if (c < 'a' || c > 'z') return std::nullopt;
    return KeyPair{printable_scan[c], uint8_t(c - 'a' + 1)};
}

std::optional<KeyPair> alt_key(char c) {
    int l = std::tolower(uint8_t(c));
    if (l >= 'a' && l <= 'z') return KeyPair{printable_scan[l], 0};
    // Alt with the digit row has codes of its own: Alt+1 78h .. Alt+0 81h.
    if (l >= '1' && l <= '9') return KeyPair{uint8_t(0x78 + l - '1'), 0};
    // Zero follows 9 on the digit row, not in ASCII, so the formula for 1 to 9 does not fit it.
    if (l == '0') return KeyPair{0x81, 0};
    return std::nullopt;
}

std::optional<KeyPair> named_key(std::string_view name) {
    struct Named {
        const char* name;
        KeyPair key;
    };
    static const Named table[] = {
        {"enter", {scan::enter, 13}},
        {"esc", {scan::esc, 27}},
        {"tab", {scan::tab, 9}},
        {"shifttab", {scan::tab, 0}},
        {"backspace", {scan::backspace, 8}},
        {"space", {scan::space, ' '}},
        {"up", {scan::up, 0}},
        {"down", {scan::down, 0}},
        {"left", {scan::left, 0}},
        {"right", {scan::right, 0}},
        {"home", {scan::home, 0}},
        {"end", {scan::end, 0}},
        {"pgup", {scan::pgup, 0}},
        {"pgdn", {scan::pgdn, 0}},
        {"ins", {scan::ins, 0}},
        {"del", {scan::del, 0}},
    };
    std::string n = lower(name);
    for (const Named& k : table)
        if (n == k.name) return k.key;
    // The whole name must match: "f10" gives 3Bh + 9 = 44h, while "f01" and "f11" find nothing.
    for (int f = 1; f <= 10; ++f)
        if (n == "f" + std::to_string(f)) return KeyPair{uint8_t(scan::f1 + f - 1), 0};
    return std::nullopt;
}

} // namespace sorvan::platform
