// Text screen, keyboard and speaker on the BIOS services, video memory and ports of the machine.
#include "engine/textscreen.h"

#include "platform/pc.h"

#include <algorithm>

namespace sorvan::engine {

namespace pc = sorvan::platform;

namespace {
// Turns text, cursor, key and sound requests into BIOS interrupts 10h and 16h, video memory writes
// and port output. Text has two routes: BIOSWRITE sets the cursor and a cell for each character
// and moves the caller's TextCursor, while VIDEOWRITE pokes cells directly and leaves the cursor
// alone. The code keeps no state of its own: the position lives in the TextCursor, the tick count
// and lock bits in the BIOS data area.
constexpr int32_t kRows = 25, kColumns = 80;
constexpr uint16_t kBiosData = 0x40;
constexpr uint32_t kTimerHz = 1193180;
} // namespace

uint8_t ATTRBYTE(int32_t flags) {
    int attr = 7;
    if (flags & ATTR_REVERSE) attr = 112;
    if (flags & ATTR_UNDERLINE) attr = 1;
    // Bright and blink add to whichever base was chosen: reverse with both is 112 + 8 + 128 = 248.
    if (flags & ATTR_BRIGHT) attr += 8;
    if (flags & ATTR_BLINK) attr += 128;
    return uint8_t(attr);
}

int32_t SETVMODE(int32_t mode) {
    pc::Regs r;
    r.ax = uint16_t(mode);
    pc::int10(r);
    // A second call asks for the mode now in force, so the answer shows what the adapter did, not
    // what was requested.
    r = {};
    r.set_ah(0x0F);
    pc::int10(r);
    return r.ax;
}

void CLEARSCRN() {
    SETVMODE(3);
}

void SETCURSOR(TextCursor& cursor, int32_t row, int32_t column) {
    cursor.row = row;
    cursor.column = column;
    BIOSCURSOR(0, row, column);
}

void BIOSCURSOR(int32_t page, int32_t row, int32_t column) {
    pc::Regs r;
    r.set_ah(0x02);
    r.set_bh(uint8_t(page));
    r.set_dh(uint8_t(row));
    r.set_dl(uint8_t(column));
    pc::int10(r);
}

void BIOSCELL(int32_t page, uint8_t character, uint8_t attribute, int32_t count) {
    pc::Regs r;
    r.set_ah(0x09);
    r.set_al(character);
    r.set_bh(uint8_t(page));
    r.set_bl(attribute);
    r.cx = uint16_t(count);
    pc::int10(r);
}

void BIOSWRITE(TextCursor& cursor, std::string_view text, int32_t flags) {
    const uint8_t attr = ATTRBYTE(flags);
    const int32_t row = cursor.row, column = cursor.column;
    for (std::size_t k = 0; k < text.size(); ++k) {
        // BIOSCELL leaves the cursor in place, so it must be set before each character.
        BIOSCURSOR(0, row, column + int32_t(k));
        BIOSCELL(0, uint8_t(text[k]), attr, 1);
    }
    SETCURSOR(cursor, row, column + int32_t(text.size()));
}

void WRITETEXT(std::string_view text, int32_t row, int32_t column, int32_t flags) {
    VIDEOWRITE(text, row, column, ATTRBYTE(flags));
}

int32_t VIDEOWRITE(std::string_view text, int32_t row, int32_t column, uint8_t attribute) {
    // Mode 7 is monochrome text, whose memory starts at another segment.
    const uint16_t seg = pc::peek(kBiosData, 0x49) == 7 ? 0xB000 : 0xB800;
    const int32_t first = row * kColumns + column;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const int32_t cell = first + int32_t(k);
        // Characters before the first cell are skipped, not shifted: "ABCD" at row 0, column -2
        // shows "CD" from column 0.
        if (cell < 0) continue;
        if (cell >= kRows * kColumns) break;
        pc::poke(seg, uint16_t(cell * 2), uint8_t(text[k]));
        pc::poke(seg, uint16_t(cell * 2 + 1), attribute);
    }
    return 1;
}

void SCROLLWIN(int32_t lines, int32_t top, int32_t left, int32_t bottom, int32_t right) {
    // The BIOS takes a count of 0 as "clear the window", so it must not get that far.
    if (lines == 0) return;
    pc::Regs r;
    r.set_ah(lines < 0 ? 0x06 : 0x07);
    // Without the limit, 256 lines would wrap to 0 in the byte and clear the window.
    r.set_al(uint8_t(std::min(lines < 0 ? -lines : lines, 255)));
    r.set_bh(7);
    r.set_ch(uint8_t(top));
    r.set_cl(uint8_t(left));
    r.set_dh(uint8_t(bottom));
    r.set_dl(uint8_t(right));
    pc::int10(r);
}

void RAWKEY(uint8_t& scan, uint8_t& character) {
    pc::Regs r;
    r.set_ah(0x00);
    pc::int16(r);
    scan = r.ah();
    character = r.al();
}

int32_t GETKEY() {
    uint8_t scan = 0, character = 0;
    RAWKEY(scan, character);
    return character != 0 ? character : 200 + scan;
}

uint8_t SHIFTSTATE() {
    pc::Regs r;
    r.set_ah(0x02);
    pc::int16(r);
    return r.al();
}

void CLEARLOCKS() {
    pc::poke(kBiosData, 0x17, 0);
}

void SPEAKER(uint16_t divisor) {
    pc::outp(0x61, pc::inp(0x61) & 0xFC);
    // B6h selects timer channel 2 for a low byte followed by a high byte, so the two writes to 42h
    // must keep their order.
    pc::outp(0x43, 0xB6);
    if (divisor != 0) {
        pc::outp(0x42, uint8_t(divisor & 0xFF));
        pc::outp(0x42, uint8_t(divisor >> 8));
        pc::outp(0x61, pc::inp(0x61) | 3);
    }
}

void PLAYTONE(uint16_t frequency, uint16_t duration) {
    // Below 19 Hz the divisor no longer fits the timer's 16 bits: play the lowest tone it has.
    if (frequency != 0) SPEAKER(uint16_t(std::min<uint32_t>(kTimerHz / frequency, 0xFFFF)));
    if (duration != 0) {
        uint16_t t = pc::peekw(kBiosData, 0x6C);
        for (int n = 0; n < duration; ++n) {
            while (pc::peekw(kBiosData, 0x6C) == t) {
            }
            // Stepping t by one, instead of reading it again, catches up at once on a tick the
            // loop missed.
            t = uint16_t(t + 1);
        }
    }
    SPEAKER(0);
}

void BUZZ() {
    PLAYTONE(20, 10);
}

} // namespace sorvan::engine
