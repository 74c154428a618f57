// Key decoding: xterm and Linux console sequences, control bytes and UTF-8 to key pairs.
#include "keydecode.h"

#include "../cp437.h"

namespace sorvan::platform {

namespace {

constexpr char esc = 0x1B;

KeyEvent key(uint8_t scan, uint8_t ch) {
    return {KeyEvent::key, {scan, ch}};
}
KeyEvent event(KeyEvent::Kind kind) {
    return {kind, {}};
}
KeyEvent fkey(int n) {
    // F11 and F12 are no keys of the programs; they stand in for held shift keys.
    if (n == 11) return event(KeyEvent::ctrl_alt);
    if (n == 12) return event(KeyEvent::both_shifts);
    return key(uint8_t(scan::f1 + n - 1), 0);
}

// Final letters shared by CSI and SS3 sequences: arrows, Home, End, F1..F4.
KeyEvent letter_key(char f) {
    switch (f) {
    case 'A':
        return key(scan::up, 0);
    case 'B':
        return key(scan::down, 0);
    case 'C':
        return key(scan::right, 0);
    case 'D':
        return key(scan::left, 0);
    case 'H':
        return key(scan::home, 0);
    case 'F':
        return key(scan::end, 0);
    case 'P':
        return fkey(1);
    case 'Q':
        return fkey(2);
    case 'R':
        return fkey(3);
    case 'S':
        return fkey(4);
    case 'Z':
        return key(scan::tab, 0); // Shift+Tab
    default:
        return {};
    }
}

// "ESC [ n ~" keys (modifiers after ';' do not change the key).
KeyEvent tilde_key(int n) {
    switch (n) {
    case 1:
    case 7:
        return key(scan::home, 0);
    case 4:
    case 8:
        return key(scan::end, 0);
    case 2:
        return key(scan::ins, 0);
    case 3:
        return key(scan::del, 0);
    case 5:
        return key(scan::pgup, 0);
    case 6:
        return key(scan::pgdn, 0);
    default:
        break;
    }
    if (n >= 11 && n <= 15) return fkey(n - 10);
    if (n >= 17 && n <= 21) return fkey(n - 11);
    if (n == 23 || n == 24) return fkey(n - 12);
    return {};
}

Decoded unfinished(bool complete) {
    // Nothing more came: the Esc was pressed alone; the rest is decoded on its own.
    if (complete) return {1, key(scan::esc, 27)};
    return {};
}

Decoded decode_csi(std::string_view b, bool complete) {
    if (b.size() < 3) return unfinished(complete);
    if (b[2] == '[') { // Linux console F1..F5: ESC [ [ A..E
        if (b.size() < 4) return unfinished(complete);
        if (b[3] >= 'A' && b[3] <= 'E') return {4, fkey(b[3] - 'A' + 1)};
        return {4, {}};
    }
    size_t i = 2;
    while (i < b.size() && uint8_t(b[i]) >= 0x20 && uint8_t(b[i]) <= 0x3F)
        ++i;
    if (i == b.size()) return unfinished(complete);
    char final = b[i];
    int n = 0;
    for (char c : b.substr(2, i - 2)) {
        if (c < '0' || c > '9') break;
        n = n * 10 + (c - '0');
    }
    return {i + 1, final == '~' ? tilde_key(n) : letter_key(final)};
}

} // namespace

Decoded decode_key(std::string_view b, bool complete) {
    uint8_t b0 = uint8_t(b[0]);
    if (b0 == esc) {
        if (b.size() < 2) return unfinished(complete);
        char b1 = b[1];
        if (b1 == '[') return decode_csi(b, complete);
        if (b1 == 'O') {
            if (b.size() < 3) return unfinished(complete);
            return {3, letter_key(b[2])};
        }
        if (std::optional<KeyPair> alt = alt_key(b1)) return {2, {KeyEvent::key, *alt}};
        return {1, key(scan::esc, 27)};
    }
    switch (b0) {
    case 0x7F:
    case 0x08:
        return {1, key(scan::backspace, 8)};
    case '\r':
    case '\n':
        return {1, key(scan::enter, 13)};
    case 0x15:
        return {1, event(KeyEvent::caps_lock)}; // Ctrl+U
    case 0x0E:
        return {1, event(KeyEvent::num_lock)}; // Ctrl+N
    case 0x12:
        return {1, event(KeyEvent::scroll_lock)}; // Ctrl+R
    default:
        break;
    }
    if (b0 < 0x80) {
        std::optional<KeyPair> k = ascii_key(b0);
        return {1, k ? KeyEvent{KeyEvent::key, *k} : KeyEvent{}};
    }
    Utf8Char u = decode_utf8(b);
    if (u.length == 0) return complete ? Decoded{1, {}} : Decoded{};
    std::optional<uint8_t> c = unicode_to_cp437(u.u);
    return {u.length, c ? KeyEvent{KeyEvent::key, extended_char_key(*c)} : KeyEvent{}};
}

} // namespace sorvan::platform
