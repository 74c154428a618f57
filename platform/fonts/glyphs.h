// Code page 437 glyph tables for characters on graphics and text screens (generated at build time).
#pragma once

#include <cstdint>

namespace sorvan::platform::fonts {

// One byte per glyph row, top row first, the leftmost pixel in bit 7. Codes 32..126 come from
// the Schumacher Clean fonts; the line, block, arrow and other glyphs the programs write are our
// own (lines and blocks join across cells); the rest are blank.
extern const uint8_t kGlyphs8x8[256][8];   // 200-line modes and the ROM font
extern const uint8_t kGlyphs8x14[256][14]; // 350-line modes

} // namespace sorvan::platform::fonts
