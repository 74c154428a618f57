// Text screens as pictures: each cell's glyph in the colours its attribute gives.
#include "fonts/glyphs.h"
#include "framebuffer.h"
#include "video_graphics.h"

#include <algorithm>

namespace sorvan::platform {

namespace {

constexpr int kCellWidth = 8, kCellHeight = 14;
constexpr int kUnderlineRow = 12; // where the font's underscore lies

struct CellLook {
    int fg, bg; // of the 16 colours
    bool underline;
};

CellLook cell_look(uint8_t attr, bool monochrome) {
    if (!monochrome) return {attr & 0x0F, attr >> 4 & 0x07, false};
    switch (attr & 0x77) {
    case 0x00:
        return {0, 0, false};
    case 0x70:
        return {0, 7, false};
    default: // every other attribute is light on dark
        return {(attr & 0x08) ? 15 : 7, 0, (attr & 0x07) == 0x01};
    }
}

} // namespace

RgbImage text_picture(const TextScreen& cells, bool monochrome) {
    RgbImage image(text_cols * kCellWidth, text_rows * kCellHeight);
    for (int row = 0; row < text_rows; ++row)
        for (int col = 0; col < text_cols; ++col) {
            const Cell& cell = cells[size_t(row * text_cols + col)];
            const CellLook look = cell_look(cell.attr, monochrome);
            const uint8_t* glyph = fonts::kGlyphs8x14[cell.ch];
            for (int i = 0; i < kCellHeight; ++i) {
                const uint8_t bits = look.underline && i == kUnderlineRow ? 0xFF : glyph[i];
                for (int j = 0; j < kCellWidth; ++j) {
                    const int colour = (bits & (0x80 >> j)) ? look.fg : look.bg;
                    std::copy_n(kPcColours[colour], 3,
                                image.at(col * kCellWidth + j, row * kCellHeight + i));
                }
            }
        }
    return image;
}

} // namespace sorvan::platform
