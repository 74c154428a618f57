// BIOS video service (int 10h) in the graphics modes, and what the screen shows as a picture.
#pragma once

#include "machine.h"
#include "pc.h"
#include "png.h"

#include <cstdint>

namespace sorvan::platform {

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
// What the screen shows: the graphics screen, or in the text modes the visible page drawn by
// text_picture; an empty image in any other mode.
RgbImage visible_picture(Machine& m);
// A text screen as the display shows it: 80 x 25 cells of 8 x 14 glyphs (640 x 350), colour
// cells in the 16 colours (foreground bits 0..3, background 4..6), monochrome cells by the
// monochrome display's rules (00h blank, 70h reverse, foreground 1 underlined, bit 3 bright).
// Bit 7 is the blink bit and is drawn as the cell's visible phase: the picture is a still.
RgbImage text_picture(const TextScreen& cells, bool monochrome);
// Changes whenever the visible picture may have changed.
uint64_t picture_generation(Machine& m);

} // namespace sorvan::platform
