// Reading gammik's plot dumps: pixel colours, text in cells, where the kernel maps world points.
#pragma once

#include "graphics/kernel.h"
#include "platform/fonts/glyphs.h"
#include "platform/png.h"
#include "support/dump_colours.h"

#include <cstdint>
#include <string>
#include <utility>

namespace sorvan::gammik::testing {

struct Picture {
    platform::RgbImage image;

    bool loaded() const { return image.width > 0; }
    // The colour number at (x, row from the top); -1 off the picture or for no known colour.
    int colour(int x, int row) const { return sorvan::testing::dump_colour(image, x, row); }
    bool lit(int x, int row) const { return colour(x, row) > 0; }
    // A pixel of colour c within r pixels (both ways) of (x, row).
    bool near(int x, int row, int c, int r = 1) const {
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                if (colour(x + dx, row + dy) == c) return true;
        return false;
    }
    bool near(std::pair<int, int> at, int c, int r = 1) const {
        return near(at.first, at.second, c, r);
    }
    // The n characters whose 8-pixel-wide glyphs of the given height start at pixel (x, row):
    // each must be exactly a glyph, lit in the colour on black; '?' otherwise.
    std::string text_at(int x, int row, int n, int height, int colour_wanted) const {
        std::string s;
        for (int k = 0; k < n; ++k) {
            char found = '?';
            for (int code = 32; code < 127 && found == '?'; ++code) {
                const uint8_t* glyph = height == 14 ? platform::fonts::kGlyphs8x14[code]
                                                    : platform::fonts::kGlyphs8x8[code];
                bool same = true;
                for (int i = 0; i < height && same; ++i)
                    for (int j = 0; j < 8 && same; ++j)
                        same = colour(x + k * 8 + j, row + i) ==
                               ((glyph[i] & (0x80 >> j)) ? colour_wanted : 0);
                if (same) found = char(code);
            }
            s += found;
        }
        return s;
    }
    // The same for BIOS text cells, 8 pixels wide and 8 or 14 high.
    std::string cells(int row, int column, int n, int cell_height, int colour_wanted) const {
        return text_at(column * 8, row * cell_height, n, cell_height, colour_wanted);
    }
};

inline Picture load_picture(const std::string& path) {
    Picture p;
    if (auto image = platform::read_png(path)) p.image = std::move(*image);
    return p;
}

// The kernel's world-to-pixel mapping for a viewport and window on a max_x by max_y screen;
// pixels as the dump counts them, rows from the top.
struct Mapping {
    graphics::GraphicsState gs;
    Mapping(int max_x, int max_y, int view_x2, float x1, float x2, float y1, float y2) {
        gs.screen.max_x = int16_t(max_x);
        gs.screen.max_y = int16_t(max_y);
        graphics::GVIEWPORT(gs, 0, view_x2, 0, max_y);
        graphics::GWINDOW(gs, x1, x2, y1, y2);
    }
    std::pair<int, int> operator()(float x, float y) const {
        int ix, iy;
        graphics::GWTOVX(gs, x, ix);
        graphics::GWTOVY(gs, y, iy);
        return {ix, gs.screen.max_y - iy};
    }
};

} // namespace sorvan::gammik::testing
