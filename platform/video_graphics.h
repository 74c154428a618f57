// BIOS video service (int 10h) in the graphics modes, and what a graphics screen shows.
#pragma once

#include "pc.h"
#include "png.h"

#include <cstdint>

namespace sorvan::platform {

struct Machine;

// Set mode (00h), once the mode byte is set: a graphics mode gets a cleared framebuffer and
// the BIOS data of its size; any other mode leaves graphics, and mode 7 also puts a Hercules
// card back into text.
void enter_video_mode(Machine& m, uint8_t mode);

// These act in a graphics mode only and say whether they did.
bool graphics_write_dot(Machine& m, Regs& r);       // 0Ch: AL colour, CX column, DX row
bool graphics_read_dot(Machine& m, Regs& r);        // 0Dh: AL the colour at CX, DX
bool graphics_write_chars(Machine& m, Regs& r);     // 09h: AL character, BL attribute, CX count
bool graphics_teletype(Machine& m, Regs& r);        // 0Eh: AL character, BL foreground colour
bool graphics_scroll(Machine& m, Regs& r, bool up); // 06h, 07h: BH the fill colour

// Where the teletype (0Eh) leaves the cursor after a character on a screen of rows x cols: CR,
// LF and BS only move it; any other code is written at the old place and advances it, wrapping
// at the end of a row; leaving the bottom row scrolls the screen up one line. BEL is the
// caller's: it sounds and moves nothing. Text and graphics modes share these rules.
struct TeletypeMove {
    int row, col;
    bool write, scroll;
};
inline TeletypeMove teletype_move(int row, int col, uint8_t ch, int rows, int cols) {
    TeletypeMove m{row, col, false, false};
    switch (ch) {
    case '\r':
        m.col = 0;
        break;
    case '\n':
        ++m.row;
        break;
    case '\b':
        if (m.col > 0) --m.col;
        break;
    default:
        m.write = true;
        if (++m.col == cols) {
            m.col = 0;
            ++m.row;
        }
    }
    if (m.row == rows) {
        m.row = rows - 1;
        m.scroll = true;
    }
    return m;
}

// 12h: BL = 10h is the EGA information call; other subfunctions are not answered.
void video_subsystem(Machine& m, Regs& r);

// True when the screen shows dots rather than text: a BIOS graphics mode, or the Hercules
// card in graphics.
bool graphics_visible(Machine& m);
// The visible graphics screen (an empty image in text).
RgbImage visible_picture(Machine& m);
// Changes whenever the visible graphics screen may have changed.
uint64_t picture_generation(Machine& m);

} // namespace sorvan::platform
