// Keys as the BIOS keyboard service reports them: (scan code, character) pairs of a US keyboard.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace sorvan::platform {

struct KeyPair {
    uint8_t scan = 0;
    uint8_t ch = 0;
    bool operator==(const KeyPair&) const = default;
    uint16_t ax() const { return uint16_t(scan << 8 | ch); }
};

namespace scan {
constexpr uint8_t esc = 0x01, backspace = 0x0E, tab = 0x0F, enter = 0x1C, space = 0x39;
constexpr uint8_t f1 = 0x3B; // F1..F10 are 3Bh..44h
constexpr uint8_t home = 0x47, up = 0x48, pgup = 0x49, left = 0x4B, right = 0x4D, end = 0x4F;
constexpr uint8_t down = 0x50, pgdn = 0x51, ins = 0x52, del = 0x53;
} // namespace scan

// Shift and lock bits of the keyboard flag byte.
namespace shiftbit {
constexpr uint8_t right_shift = 0x01, left_shift = 0x02, ctrl = 0x04, alt = 0x08;
constexpr uint8_t scroll_lock = 0x10, num_lock = 0x20, caps_lock = 0x40, insert = 0x80;
} // namespace shiftbit

// The key that types an ASCII character (codes 1..26 as Ctrl+letter, 8, 9, 13, 27 as their
// keys); nothing for other control codes and codes above 126.
std::optional<KeyPair> ascii_key(uint8_t c);
// A character code above 127 (typed through the keypad): scan code 0.
inline KeyPair extended_char_key(uint8_t c) {
    return {0, c};
}
// Ctrl+letter: the letter's scan code with character 1..26.
std::optional<KeyPair> ctrl_key(char letter);
// Alt+letter or Alt+digit: the scan code with character 0.
std::optional<KeyPair> alt_key(char c);
// Keys that have a name in key scripts: Enter, Esc, Tab, ShiftTab, Backspace, Space, Up, Down,
// Left, Right, Home, End, PgUp, PgDn, Ins, Del, F1..F10 (case-insensitive).
std::optional<KeyPair> named_key(std::string_view name);

} // namespace sorvan::platform
