// Text screen, keyboard and speaker: the only engine layer that talks to the BIOS, video memory,
// the BIOS data area and the speaker ports.
#pragma once

#include <cstdint>
#include <string_view>

namespace sorvan::engine {

// Key codes as GETKEY answers them: the character code, or 200 + scan code for keys without one.
enum KeyCode : int32_t {
    KEY_BACKSPACE = 8,
    KEY_TAB = 9,
    KEY_ENTER = 13,
    KEY_ESC = 27,
    KEY_SPACE = 32,
    KEY_DEL_CHAR = 127,
    KEY_F1 = 259, // F1..F10 follow one by one
    KEY_F10 = 268,
    KEY_HOME = 271,
    KEY_UP = 272,
    KEY_PGUP = 273,
    KEY_LEFT = 275,
    KEY_RIGHT = 277,
    KEY_END = 279,
    KEY_DOWN = 280,
    KEY_PGDN = 281,
    KEY_INS = 282,
    KEY_DEL = 283,
};

// Attribute flags: 0 normal, 2 reverse, 8 underline; add 1 for bright, 4 for blink.
enum AttrFlag : int32_t {
    ATTR_NORMAL = 0,
    ATTR_BRIGHT = 1,
    ATTR_REVERSE = 2,
    ATTR_BLINK = 4,
    ATTR_UNDERLINE = 8
};

// Bits of the shift and lock state byte.
enum ShiftBit : uint8_t {
    SHIFT_RIGHT = 0x01,
    SHIFT_LEFT = 0x02,
    SHIFT_CTRL = 0x04,
    SHIFT_ALT = 0x08,
    LOCK_SCROLL = 0x10,
    LOCK_NUM = 0x20,
    LOCK_CAPS = 0x40,
    LOCK_INSERT = 0x80,
};

// The cursor position last set with SETCURSOR; BIOSWRITE starts there. Each program (or the form
// storage on its behalf) owns one.
struct TextCursor {
    int32_t row = 0;
    int32_t column = 0;
};

// Attribute byte of the attribute flags (underline wins over reverse).
uint8_t ATTRBYTE(int32_t flags);

// Sets the video mode; answers the mode then in the low byte and the text columns in the high byte.
int32_t SETVMODE(int32_t mode);
void CLEARSCRN(); // 80 x 25 colour text, cleared

void SETCURSOR(TextCursor& cursor, int32_t row, int32_t column);
void BIOSCURSOR(int32_t page, int32_t row, int32_t column);
// Writes the character count times at the page's cursor; the cursor stays.
void BIOSCELL(int32_t page, uint8_t character, uint8_t attribute, int32_t count);
// Echoes the text from the remembered cursor on page 0 and leaves the cursor after it.
void BIOSWRITE(TextCursor& cursor, std::string_view text, int32_t flags);

// Direct writes into text video memory; the cursor does not move. Cells past the last one of the
// screen are not written.
void WRITETEXT(std::string_view text, int32_t row, int32_t column, int32_t flags);
int32_t VIDEOWRITE(std::string_view text, int32_t row, int32_t column, uint8_t attribute);

// lines < 0 scrolls the window up by -lines, lines > 0 down; new lines get attribute 7.
void SCROLLWIN(int32_t lines, int32_t top, int32_t left, int32_t bottom, int32_t right);

void RAWKEY(uint8_t& scan, uint8_t& character); // waits for a key
int32_t GETKEY();                               // waits for a key; answers its key code
uint8_t SHIFTSTATE();
void CLEARLOCKS(); // shift and lock states off

void SPEAKER(uint16_t divisor); // 0: speaker off
// A tone for a number of timer ticks; frequency 0 only waits.
void PLAYTONE(uint16_t frequency, uint16_t duration);
void BUZZ(); // the error sound: 20 Hz for 10 ticks

} // namespace sorvan::engine
