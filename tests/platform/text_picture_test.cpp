// Text screens as pictures: a cell's glyph and colours, the monochrome rules, joining lines.
#include "platform/fonts/glyphs.h"
#include "platform/pc.h"
#include "platform/video_graphics.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace sorvan::platform {
namespace {

using Rgb = std::array<uint8_t, 3>;
constexpr Rgb kBlack{0x00, 0x00, 0x00}, kGrey{0xAA, 0xAA, 0xAA}, kWhite{0xFF, 0xFF, 0xFF};
constexpr Rgb kBlue{0x00, 0x00, 0xAA}, kRed{0xAA, 0x00, 0x00}, kYellow{0xFF, 0xFF, 0x55};

Rgb pixel(const RgbImage& img, int x, int y) {
    const uint8_t* p = img.at(x, y);
    return {p[0], p[1], p[2]};
}

void put(TextScreen& s, int row, int col, const std::string& text, uint8_t attr) {
    for (size_t i = 0; i < text.size(); ++i)
        s[size_t(row * text_cols + col) + i] = Cell{uint8_t(text[i]), attr};
}

TEST(TextPicture, CellsShowTheirGlyphInTheAttributesColours) {
    struct Case {
        bool mono;
        uint8_t attr;
        Rgb fg, bg;
        bool underline;
    };
    const Case cases[] = {
        {false, 0x1E, kYellow, kBlue, false},
        {false, 0x9E, kYellow, kBlue, false}, // blink: the visible phase
        {false, 0x4F, kWhite, kRed, false},
        {false, 0x01, kBlue, kBlack, false}, // only monochrome underlines
        {true, 0x07, kGrey, kBlack, false},
        {true, 0x0F, kWhite, kBlack, false},
        {true, 0x70, kBlack, kGrey, false},
        {true, 0x01, kGrey, kBlack, true},
        {true, 0x09, kWhite, kBlack, true},
        {true, 0x00, kBlack, kBlack, false},
        {true, 0x87, kGrey, kBlack, false},
        {true, 0x1F, kWhite, kBlack, false}, // other backgrounds show as normal text
    };
    for (const Case& c : cases) {
        TextScreen s;
        put(s, 3, 7, "g", c.attr);
        const RgbImage img = text_picture(s, c.mono);
        ASSERT_EQ(img.width, 640);
        ASSERT_EQ(img.height, 350);
        const uint8_t* glyph = fonts::kGlyphs8x14['g'];
        for (int i = 0; i < 14; ++i)
            for (int j = 0; j < 8; ++j) {
                const bool on = (glyph[i] & (0x80 >> j)) || (c.underline && i == 12);
                ASSERT_EQ(pixel(img, 7 * 8 + j, 3 * 14 + i), on ? c.fg : c.bg)
                    << "attribute " << int(c.attr) << (c.mono ? " mono" : " colour") << " row " << i
                    << " column " << j;
            }
        EXPECT_EQ(pixel(img, 6 * 8 + 7, 3 * 14 + 12), kBlack) << "the cell before is untouched";
    }
}

// Lit pixels of the picture and how many lit pixels touch each one.
struct Strokes {
    std::set<std::pair<int, int>> lit;
    int neighbours(int x, int y) const {
        return int(lit.count({x - 1, y}) + lit.count({x + 1, y}) + lit.count({x, y - 1}) +
                   lit.count({x, y + 1}));
    }
    int components() const {
        std::set<std::pair<int, int>> left = lit;
        int n = 0;
        while (!left.empty()) {
            ++n;
            std::vector<std::pair<int, int>> todo{*left.begin()};
            left.erase(left.begin());
            while (!todo.empty()) {
                const auto [x, y] = todo.back();
                todo.pop_back();
                for (auto p : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}})
                    if (left.erase(p)) todo.push_back(p);
            }
        }
        return n;
    }
};

Strokes strokes(const RgbImage& img) {
    Strokes s;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            if (pixel(img, x, y) != kBlack) s.lit.insert({x, y});
    return s;
}

TEST(TextPicture, BoxesJoinIntoClosedLinesAcrossCells) {
    // A double box split in two, and a single box: each line is a closed ring, every lit pixel
    // between exactly two others, so no end is left open and no line touches another.
    TextScreen s;
    const std::vector<std::string> rows = {
        "\xC9\xCD\xCD\xCD\xCD\xBB  \xDA\xC4\xC4\xBF", "\xBA    \xBA  \xB3  \xB3",
        "\xCC\xCD\xCD\xCD\xCD\xB9  \xC0\xC4\xC4\xD9", "\xBA    \xBA", "\xC8\xCD\xCD\xCD\xCD\xBC"};
    for (size_t r = 0; r < rows.size(); ++r)
        put(s, 2 + int(r), 10, rows[r], 0x07);
    const Strokes st = strokes(text_picture(s, false));
    for (const auto& [x, y] : st.lit)
        ASSERT_EQ(st.neighbours(x, y), 2) << "pixel " << x << ", " << y;
    EXPECT_EQ(st.components(), 4) << "the outer ring, two inner rings and the single box";
}

// Edges of a glyph: the lit pixels of its left, right, top and bottom border.
std::array<std::set<int>, 4> edges(const uint8_t* glyph, int height) {
    std::array<std::set<int>, 4> e;
    for (int y = 0; y < height; ++y) {
        if (glyph[y] & 0x80) e[0].insert(y);
        if (glyph[y] & 0x01) e[1].insert(y);
    }
    for (int x = 0; x < 8; ++x) {
        if (glyph[0] & (0x80 >> x)) e[2].insert(x);
        if (glyph[height - 1] & (0x80 >> x)) e[3].insert(x);
    }
    return e;
}

template <size_t H> void check_line_glyphs(const uint8_t (&font)[256][H]) {
    // Arm weights left, right, up, down of B3h..DAh, taken from the characters' Unicode names.
    static const char* const arms[40] = {
        "0011", "1011", "2011", "1022", "1002", "2001", "2022", "0022", "2002", "2020",
        "1020", "2010", "1001", "0110", "1110", "1101", "0111", "1100", "1111", "0211",
        "0122", "0220", "0202", "2220", "2202", "0222", "2200", "2222", "2210", "1120",
        "2201", "1102", "0120", "0210", "0201", "0102", "1122", "2211", "1010", "0101"};
    // Every arm ends on the border where the plain lines run, so it meets any neighbour's arm.
    const auto horizontal = edges(font[0xC4], H), double_horizontal = edges(font[0xCD], H);
    const auto vertical = edges(font[0xB3], H), double_vertical = edges(font[0xBA], H);
    const std::set<int> none;
    for (int code = 0xB3; code <= 0xDA; ++code) {
        const char* w = arms[code - 0xB3];
        const auto e = edges(font[code], H);
        for (int side = 0; side < 4; ++side) {
            const bool across = side < 2;
            const std::set<int>& single = across ? horizontal[side] : vertical[side];
            const std::set<int>& twin = across ? double_horizontal[side] : double_vertical[side];
            const std::set<int>& want = w[side] == '0' ? none : w[side] == '1' ? single : twin;
            EXPECT_EQ(e[size_t(side)], want)
                << "code " << code << " side " << side << " height " << H;
        }
        // Where the single lines cross: lit when a single line passes, except where a single arm
        // ends against a double line running through, which it must not cross.
        const auto through = [&](int a, int b) { return w[a] == '2' && w[b] == '2'; };
        const auto lone_single = [&](int a, int b) { return (w[a] == '1') != (w[b] == '1'); };
        const bool t_onto_double =
            (through(0, 1) && lone_single(2, 3)) || (through(2, 3) && lone_single(0, 1));
        const bool centre_lit = std::string(w).find('1') != std::string::npos && !t_onto_double;
        const int cx = *vertical[2].begin(), cy = *horizontal[0].begin();
        EXPECT_EQ(bool(font[code][cy] & (0x80 >> cx)), centre_lit)
            << "code " << code << " height " << H;
    }
    EXPECT_EQ(horizontal[0].size(), 1u);
    EXPECT_EQ(double_horizontal[0].size(), 2u);
    EXPECT_EQ(vertical[2].size(), 1u);
    EXPECT_EQ(double_vertical[2].size(), 2u);
}

TEST(TextPicture, LineGlyphsMeetTheirNeighboursInBothFonts) {
    check_line_glyphs(fonts::kGlyphs8x14);
    check_line_glyphs(fonts::kGlyphs8x8);
}

TEST(TextPicture, BlocksAndShadesFillTheirPartOfTheCell) {
    struct Case {
        uint8_t code;
        int top, bottom, left, right; // lit pixels in each half of the 8 x 14 cell
    };
    for (const Case& c :
         {Case{0xB0, 14, 14, 14, 14}, Case{0xB1, 28, 28, 28, 28}, Case{0xB2, 42, 42, 42, 42},
          Case{0xDB, 56, 56, 56, 56}, Case{0xDC, 0, 56, 28, 28}, Case{0xDD, 28, 28, 56, 0},
          Case{0xDE, 28, 28, 0, 56}, Case{0xDF, 56, 0, 28, 28}}) {
        int n[4] = {};
        for (int y = 0; y < 14; ++y)
            for (int x = 0; x < 8; ++x)
                if (fonts::kGlyphs8x14[c.code][y] & (0x80 >> x)) {
                    ++n[y < 7 ? 0 : 1];
                    ++n[x < 4 ? 2 : 3];
                }
        EXPECT_EQ(n[0], c.top) << int(c.code);
        EXPECT_EQ(n[1], c.bottom) << int(c.code);
        EXPECT_EQ(n[2], c.left) << int(c.code);
        EXPECT_EQ(n[3], c.right) << int(c.code);
    }
}

class TextPictureMachine : public test::TempDir {
  protected:
    void TearDown() override {
        unsetenv("SORVAN_VIDEO");
        TempDir::TearDown();
    }
};

TEST_F(TextPictureMachine, TheVisibleTextPageIsThePicture) {
    for (auto [adapter, base, mono] :
         {std::tuple{"ega", 0xB8000u, false}, std::tuple{"mda", 0xB0000u, true}}) {
        setenv("SORVAN_VIDEO", adapter, 1);
        Session session(HeadlessOptions{"", dir.string()});
        Machine& m = machine();
        m.write(base + 2 * 81, 'A');
        m.write(base + 2 * 81 + 1, 0x01);
        EXPECT_FALSE(graphics_visible(m)) << "dumps stay text";
        const RgbImage img = visible_picture(m);
        EXPECT_EQ(img, text_picture(m.visible_text(), mono)) << adapter;
        // Attribute 01h: blue on a colour screen, underlined on a monochrome one.
        EXPECT_EQ(pixel(img, 8, 14 + 12), mono ? kGrey : kBlack) << adapter;
    }
    setenv("SORVAN_VIDEO", "ega", 1);
    Session session(HeadlessOptions{"", dir.string()});
    test::call10(0x0010);
    EXPECT_EQ(visible_picture(machine()), machine().framebuffer.picture());
    test::call10(0x0001); // a mode the machine keeps only as the mode byte shows nothing
    EXPECT_EQ(visible_picture(machine()).width, 0);
}

} // namespace
} // namespace sorvan::platform
