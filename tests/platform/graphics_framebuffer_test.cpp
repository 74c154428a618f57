// Graphics-mode framebuffers: dots, XOR, clipping, BIOS character cells, scrolling, palettes.
#include "platform/fonts/glyphs.h"
#include "platform/framebuffer.h"

#include <gtest/gtest.h>

#include <cstring>

namespace sorvan::platform {
namespace {

// The geometry expected of one mode. max_colour also serves as the mask that a written colour is
// cut down to, so it is one less than a power of two.
struct ModeCase {
    uint8_t mode;
    int width, height;
    uint8_t max_colour;
    int cell_height;
};

// GoogleTest finds this by argument lookup and uses it in failure messages in place of a raw byte
// dump.
void PrintTo(const ModeCase& c, std::ostream* os) {
    *os << "mode " << int(c.mode);
}

class EveryMode : public ::testing::TestWithParam<ModeCase> {};

TEST_P(EveryMode, DotsAreMaskedXoredAndClipped) {
    const ModeCase& c = GetParam();
    Framebuffer fb;
    ASSERT_TRUE(fb.set_mode(c.mode));
    EXPECT_EQ(fb.mode().width, c.width);
    EXPECT_EQ(fb.mode().height, c.height);
    EXPECT_EQ(fb.mode().cell_height, c.cell_height);

    // 0x7F sets the seven colour bits but not bit 7, so the dot is stored, not XORed, and is cut
    // to the mode's range: 3 in mode 4, 15 in mode 16.
    fb.write_dot(c.width - 1, c.height - 1, 0x7F);
    EXPECT_EQ(fb.read_dot(c.width - 1, c.height - 1), c.max_colour);
    // The dot holds 1 when 0x81 arrives, and 1 ^ 1 = 0.
    fb.write_dot(0, 0, 1);
    fb.write_dot(0, 0, 0x81);
    EXPECT_EQ(fb.read_dot(0, 0), 0) << "bit 7 XORs the colour";
    // The dot is 0 again, so XOR with the highest colour must give that colour itself.
    fb.write_dot(0, 0, 0x80 | c.max_colour);
    EXPECT_EQ(fb.read_dot(0, 0), c.max_colour);

    // One position just past each of the four edges: the write must be dropped and the read must
    // give 0.
    for (auto [x, y] : {std::pair{c.width, 0}, {0, c.height}, {-1, 0}, {0, -1}}) {
        fb.write_dot(x, y, 1);
        EXPECT_EQ(fb.read_dot(x, y), 0);
    }
    EXPECT_EQ(fb.read_dot(1, 0), 0) << "a dot off the right edge must not wrap";

    fb.set_mode(c.mode);
    EXPECT_EQ(fb.read_dot(c.width - 1, c.height - 1), 0) << "set mode clears";
}

// In the whole table the height divided by the cell height is 25 rows: 200 / 8 and 350 / 14. The
// lambda gives the cases names such as mode16.
INSTANTIATE_TEST_SUITE_P(
    Modes, EveryMode,
    ::testing::Values(ModeCase{4, 320, 200, 3, 8}, ModeCase{5, 320, 200, 3, 8},
                      ModeCase{6, 640, 200, 1, 8}, ModeCase{8, 160, 200, 15, 8},
                      ModeCase{9, 320, 200, 15, 8}, ModeCase{10, 640, 200, 3, 8},
                      ModeCase{13, 320, 200, 15, 8}, ModeCase{14, 640, 200, 15, 8},
                      ModeCase{15, 640, 350, 1, 14}, ModeCase{16, 640, 350, 15, 14}),
    [](const auto& info) { return "mode" + std::to_string(info.param.mode); });

TEST(Framebuffer, TextModesAreNotGraphicsModes) {
    Framebuffer fb;
    // 17 and 19 are graphics modes on a VGA; this framebuffer refuses them as well, and a refused
    // mode must leave it inactive.
    for (uint8_t m : {0, 1, 2, 3, 7, 11, 12, 17, 19})
        EXPECT_FALSE(fb.set_mode(m)) << int(m);
    EXPECT_FALSE(fb.active());
}

// The cell's dots against the glyph: set bits in colour, clear bits 0.
void expect_cell(const Framebuffer& fb, int row, int col, const uint8_t* glyph, int h,
                 uint8_t colour) {
    // Bit 7 of a glyph byte is the leftmost dot, so 0x80 >> j picks column j. A failed ASSERT here
    // leaves this helper but not the test that called it.
    for (int i = 0; i < h; ++i)
        for (int j = 0; j < 8; ++j)
            ASSERT_EQ(fb.read_dot(col * 8 + j, row * h + i), (glyph[i] & (0x80 >> j)) ? colour : 0)
                << "glyph row " << i << " column " << j;
}

TEST(Framebuffer, CharactersFillTheirCellInBothCellSizes) {
    struct Case {
        uint8_t mode;
        int row, col;
        uint8_t code, attribute, colour;
    };
    // The last value is the attribute cut to the mode's colours: 0x1F & 15 = 15 in mode 14, 0x07 &
    // 1 = 1 in mode 6 and 0x06 & 3 = 2 in mode 4.
    for (const Case& c : {Case{16, 2, 3, 'A', 0x0E, 14}, Case{16, 24, 79, 0xE5, 0x07, 7},
                          Case{6, 24, 79, 'A', 0x07, 1}, Case{14, 0, 0, 0xE5, 0x1F, 15},
                          Case{4, 10, 39, 'g', 0x06, 2}}) {
        Framebuffer fb;
        fb.set_mode(c.mode);
        const int h = fb.mode().cell_height;
        const uint8_t* glyph = h == 14 ? fonts::kGlyphs8x14[c.code] : fonts::kGlyphs8x8[c.code];
        const int x0 = c.col * 8, y0 = c.row * h;
        fb.write_dot(x0 + 1, y0 + 1, 1); // under the cell: replaced
        // For the case in column 0 this is x = -1, which is clipped; the check below is skipped
        // there for the same reason.
        fb.write_dot(x0 - 1, y0, 1);     // beside it: kept
        fb.write_char(c.row, c.col, c.code, c.attribute);
        expect_cell(fb, c.row, c.col, glyph, h, c.colour);
        if (x0 > 0) {
            EXPECT_EQ(fb.read_dot(x0 - 1, y0), 1);
        }
        // Row 24 ends at the bottom edge (24 * 14 + 14 = 350), so there is no line below it to
        // look at.
        if (y0 + h < fb.mode().height) {
            EXPECT_EQ(fb.read_dot(x0, y0 + h), 0);
        }
    }
}

TEST(Framebuffer, GlyphTablesHoldTheFontAndOurOwnCodes) {
    auto blank = [](const uint8_t* g, int h) {
        for (int i = 0; i < h; ++i)
            if (g[i]) return false;
        return true;
    };
    // Both tables must draw the same set of codes and leave the rest blank, the space (32) and 127
    // among them.
    for (int c = 0; c < 256; ++c) {
        const bool drawn = (c > 32 && c < 127) || (c >= 0x18 && c <= 0x1B) ||
                           (c >= 0xB0 && c <= 0xDF) || c == 0xE4 || c == 0xE5 || c == 0xE6 ||
                           c == 0xFD;
        EXPECT_EQ(!blank(fonts::kGlyphs8x8[c], 8), drawn) << c;
        EXPECT_EQ(!blank(fonts::kGlyphs8x14[c], 14), drawn) << c;
    }
    EXPECT_NE(std::memcmp(fonts::kGlyphs8x8['O'], fonts::kGlyphs8x8['Q'], 8), 0);
}

TEST(Framebuffer, XorCharacterTwiceRestoresThePicture) {
    Framebuffer fb;
    fb.set_mode(16);
    for (int x = 0; x < 8; ++x)
        fb.write_dot(x, 5, 9);
    // 0x8C is the XOR flag with colour 12. On the line of colour 9, set glyph bits give 9 ^ 12 = 5
    // and clear bits leave the 9, where a plain character would write 0.
    fb.write_char(0, 0, 'W', 0x8C);
    const uint8_t* g = fonts::kGlyphs8x14['W'];
    for (int j = 0; j < 8; ++j)
        EXPECT_EQ(fb.read_dot(j, 5), (g[5] & (0x80 >> j)) ? (9 ^ 12) : 9);
    fb.write_char(0, 0, 'W', 0x8C);
    for (int j = 0; j < 8; ++j)
        EXPECT_EQ(fb.read_dot(j, 5), 9);
    EXPECT_EQ(fb.read_dot(0, 0), 0);
}

TEST(Framebuffer, CellsOffTheScreenAreIgnored) {
    Framebuffer fb;
    fb.set_mode(4); // 40 columns
    // 320 / 8 = 40 columns and 200 / 8 = 25 rows, so column 40 and row 25 are each one too far. An
    // unchanged generation shows that neither call touched the picture.
    const uint64_t before = fb.generation();
    fb.write_char(0, 40, 'A', 3);
    fb.write_char(25, 0, 'A', 3);
    EXPECT_EQ(fb.generation(), before);
}

TEST(Framebuffer, ScrollMovesCellsAndFillsTheGap) {
    Framebuffer fb;
    fb.set_mode(6);
    fb.write_char(5, 10, 'H', 1);
    // Up by two lines in a window from row 1, column 0 to row 24, column 79, filled with 0: row 5
    // moves to row 3.
    fb.scroll(true, 2, 1, 0, 24, 79, 0);
    expect_cell(fb, 3, 10, fonts::kGlyphs8x8['H'], 8, 1);
    // Down by one over the full screen, so row 3 moves to row 4 and row 0 is the gap, filled with
    // colour 1.
    fb.scroll(false, 1, 0, 0, 24, 79, 1);
    expect_cell(fb, 3, 10, fonts::kGlyphs8x8[' '], 8, 1); // row 3 now holds the old row 2
    expect_cell(fb, 4, 10, fonts::kGlyphs8x8['H'], 8, 1);
    EXPECT_EQ(fb.read_dot(0, 0), 1) << "the new top row takes the fill colour";
    fb.scroll(true, 0, 0, 0, 24, 79, 0);
    EXPECT_EQ(fb.read_dot(0, 0), 0) << "zero lines blanks the window";
}

TEST(Framebuffer, PicturesUseTheModesPalette) {
    struct Case {
        uint8_t mode, colour;
        uint8_t r, g, b;
    };
    // The same colour number gives other RGB values in other modes: 1 is white in mode 6 but light
    // cyan in mode 4.
    for (const Case& c : {Case{16, 4, 0xAA, 0x00, 0x00}, Case{16, 15, 0xFF, 0xFF, 0xFF},
                          Case{6, 1, 0xFF, 0xFF, 0xFF}, Case{15, 1, 0xFF, 0xFF, 0xFF},
                          Case{4, 1, 0x55, 0xFF, 0xFF}, Case{5, 2, 0xFF, 0x55, 0x55}}) {
        Framebuffer fb;
        fb.set_mode(c.mode);
        fb.write_dot(3, 2, c.colour);
        const RgbImage img = fb.picture();
        ASSERT_EQ(img.width, fb.mode().width);
        const uint8_t* p = img.at(3, 2);
        EXPECT_EQ(p[0], c.r) << int(c.mode);
        EXPECT_EQ(p[1], c.g) << int(c.mode);
        EXPECT_EQ(p[2], c.b) << int(c.mode);
        EXPECT_EQ(img.at(0, 0)[0], 0);
    }
}

} // namespace
} // namespace sorvan::platform
