// Lines and ROM-font characters dot by dot through the BIOS, and straight into Hercules memory.
//
// Coordinates are screen columns and rows from the top left. Dots that fall outside the screen
// are dropped, so a glyph box or line end hanging over an edge never writes elsewhere.
#pragma once

#include <cstdint>

namespace sorvan::graphics {

constexpr int kHercWidth = 720;
constexpr int kHercHeight = 348;

// Offset of the byte holding Hercules pixel (x, y) within a page, and its bit mask.
constexpr uint16_t herc_offset(int x, int y) {
    return uint16_t((y % 4) * 0x2000 + (y / 4) * 90 + x / 8);
}
constexpr uint8_t herc_mask(int x) {
    return uint8_t(0x80 >> (x % 8));
}
constexpr uint16_t herc_segment(int page) {
    return page == 0 ? 0xB000 : 0xB800;
}

// Both ends included, on the active display page.
void BIOSLINE(int x1, int row1, int x2, int row2, int colour);
void HERCLINE(int x1, int row1, int x2, int row2, int page);

// Directions 0..3: 0, 90, 180 and 270 degrees counter-clockwise. BIOSCHAR's point is the lower
// left corner of the 8x8 box and it writes clear bits in colour 0; HERCCHAR's point is the upper
// left corner and it only sets bits. Codes 128 and above draw nothing.
void BIOSCHAR(int code, int row, int column, int colour, int direction);
void HERCCHAR(int code, int row, int column, int direction, int page);

void HERCDOT(int page, int x, int y);
void HERCFILL(int page, uint8_t byte);
void HERCREGTXT();
void HERCREGGFX();
void HERCGFXON();
void HERCTXTON();
void HERCCELL(int page, uint8_t character, int column, int row); // 1-based text cell

// The glyph of a code below 128 from the ROM font, top row first, leftmost pixel in bit 7.
void rom_glyph(int code, uint8_t glyph[8]);

} // namespace sorvan::graphics
