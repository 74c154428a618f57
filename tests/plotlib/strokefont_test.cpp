// The stroke-font renderer on a small font file made here: widths under every escape, strokes
// at computed pixels, alignment along a turned text and the centred marker.
#include "support.h"

#include "plotlib/strokefont.h"

namespace sorvan::plotlib::testing {

namespace {

// Glyph records of the fixture, from record 71 on (after the directory and 34 tables).
enum : int16_t { kBlank = 71, kBar, kPost, kWide, kMark };

struct FixtureGlyph {
    int8_t left, right;
    std::vector<std::pair<int8_t, int8_t>> points;
};

void put16(std::string& f, std::size_t at, int v) {
    f[at] = char(v & 0xFF);
    f[at + 1] = char((v >> 8) & 0xFF);
}

// Every font: "A", "B", "C" a bar along the baseline 10 wide, "2" and "V" a post 21 high in the
// middle of 10, "Z" a record number without a glyph. Font 3 has a 20-wide "A", font 32 a 20-wide
// "&".
void write_fixture_font(const std::string& path) {
    const FixtureGlyph glyphs[] = {
        {-5, 5, {}},
        {-5, 5, {{-5, 9}, {5, 9}}},
        {-5, 5, {{0, 9}, {0, -12}}},
        {-10, 10, {{-10, 9}, {10, 9}}},
        {-10, 10, {{-10, 9}, {10, 9}}},
    };
    const int records = kMark;
    std::string f(std::size_t(records) * 80, '\0');
    put16(f, 0, records);
    for (int font = 0; font < 34; ++font) {
        const int table = 3 + 2 * font;
        put16(f, 80 + 2 * std::size_t(font), table);
        const auto set = [&](char c, int record) {
            put16(f, std::size_t(table - 1) * 80 + 2 * std::size_t(glyph_index(uint8_t(c)) - 1),
                  record);
        };
        for (const char c : std::string_view(" ABCDEFGHIJKLMNOPQRSTUVWXYZ&2"))
            set(c, kBlank);
        set('A', font == 3 ? kWide : kBar);
        set('B', kBar);
        set('C', kBar);
        set('2', kPost);
        set('V', kPost);
        set('Z', 5);
        if (font == 32) set('&', kMark);
    }
    for (int i = 0; i < 5; ++i) {
        const std::size_t at = std::size_t(kBlank - 1 + i) * 80;
        f[at] = char(glyphs[i].left);
        f[at + 1] = char(glyphs[i].right);
        put16(f, at + 2, int(glyphs[i].points.size()));
        for (std::size_t k = 0; k < glyphs[i].points.size(); ++k) {
            f[at + 4 + 2 * k] = char(glyphs[i].points[k].first);
            f[at + 5 + 2 * k] = char(glyphs[i].points[k].second);
        }
    }
    std::ofstream(path, std::ios::binary).write(f.data(), std::streamsize(f.size()));
}

int dot(int x, int y) { // y counted from the bottom of the 350-line screen
    platform::Regs r;
    r.set_ah(0x0D);
    r.cx = uint16_t(x);
    r.dx = uint16_t(349 - y);
    platform::int10(r);
    return r.al();
}

} // namespace

class StrokeFontTest : public PlotTest {
  protected:
    void SetUp() override {
        PlotTest::SetUp();
        write_fixture_font((dir() / "HERSHY.BAR").string());
        HFOPEN(f, 10);
        int status;
        graphics::GINIT(g, 24, status);
        ASSERT_EQ(status, 0);
        graphics::GVIEWPORT(g, 0, 639, 0, 349);
        graphics::GCOLOUR(g, 7);
        graphics::GWINDOW(g, 0.0f, 639.0f, 0.0f, 349.0f); // one world unit per pixel
        HFFONT(f, 2);
        HFHEIGHT(f, 21.0f); // one glyph unit per world unit in the fonts of group 1
    }
    void TearDown() override {
        HFCLOSE(f);
        PlotTest::TearDown();
    }
    float width(std::string_view s) {
        float w;
        HFLENGTH(f, g, s, int32_t(s.size()), w);
        return w;
    }

    StrokeFont f;
    graphics::GraphicsState g;
};

TEST_F(StrokeFontTest, WidthsUnderTheEscapes) {
    EXPECT_EQ(f.highest, kMark);
    struct Case {
        std::string_view text;
        float width;
    };
    for (const Case& c : {Case{"ABC", 30},
                          {"#003ABC", 40},
                          {"#099A", 10},
                          {"A<2", 15},
                          {"A>2B", 25},
                          {"AB\"C", 20},
                          {"AZ", 10},
                          {"_AB_", 20},
                          {"#003A%A", 30},
                          {"\x01\x7F", 20}})
        EXPECT_FLOAT_EQ(width(c.text), c.width) << c.text;
    float w;
    HFLENGTH(f, g, "ABC", 0, w);
    EXPECT_EQ(w, 0.0f);
    HFFONT(f, 0); // a group of nominal height 9
    EXPECT_NEAR(width("A"), 10.0f * 21.0f / 9.0f, 1e-4);
    HFFONT(f, 33); // refused
    EXPECT_EQ(f.default_font, 0);
    HFWIDTH(f, 2.0f);
    EXPECT_NEAR(width("A"), 2.0f * 10.0f * 21.0f / 9.0f, 1e-4);
}

TEST_F(StrokeFontTest, StrokesOfScriptsAndBackUpLandWhereComputed) {
    HFHEIGHT(f, 42.0f); // two world units per glyph unit
    graphics::GMOVE(g, 100.0f, 100.0f);
    HFDRAW(f, g, "A<VV", 4);
    // The bar of A along the baseline.
    EXPECT_EQ(dot(110, 100), 7);
    // The subscript post: half size, lowered by half its height (from 89.5 to 110.5 at x 125).
    EXPECT_EQ(dot(125, 91), 7);
    EXPECT_EQ(dot(125, 109), 7);
    EXPECT_EQ(dot(125, 113), 0);
    EXPECT_EQ(dot(125, 87), 0);
    // The next post is full size again: x 140, 100 to 142.
    EXPECT_EQ(dot(140, 140), 7);
    EXPECT_EQ(dot(140, 98), 0);

    graphics::GMOVE(g, 300.0f, 100.0f);
    HFDRAW(f, g, "VA\"V", 4); // the second post stands on A
    EXPECT_EQ(dot(310, 130), 7);
    EXPECT_EQ(dot(330, 130), 7);
    EXPECT_EQ(dot(350, 130), 0);
}

TEST_F(StrokeFontTest, AlignmentAlongATurnedTextAndTheCentredMarker) {
    HFANGLE(f, 90.0f);
    graphics::GMOVE(g, 300.0f, 200.0f);
    HFTEXT(f, g, "AAAAAAAAAA", 10, 2); // 100 long, ending at the anchor
    EXPECT_EQ(dot(300, 105), 7);
    EXPECT_EQ(dot(300, 195), 7);
    EXPECT_EQ(dot(300, 95), 0);
    EXPECT_EQ(dot(300, 205), 0);

    HFANGLE(f, 0.0f);
    graphics::GMOVE(g, 100.0f, 300.0f);
    HFTEXT(f, g, "AAAA", 4, 1); // centred: 80 to 120
    EXPECT_EQ(dot(82, 300), 7);
    EXPECT_EQ(dot(118, 300), 7);
    EXPECT_EQ(dot(77, 300), 0);
    EXPECT_EQ(dot(123, 300), 0);

    HFHEIGHT(f, 20.0f); // font 32: one glyph unit per world unit
    graphics::GMOVE(g, 400.0f, 250.0f);
    HFDRAW(f, g, "&", -1); // 20 wide, centred on the point
    EXPECT_EQ(dot(392, 250), 7);
    EXPECT_EQ(dot(408, 250), 7);
    EXPECT_EQ(dot(387, 250), 0);
    EXPECT_EQ(dot(413, 250), 0);
}

TEST_F(StrokeFontTest, MissingFileDrawsNothing) {
    HFCLOSE(f);
    std::filesystem::remove(dir() / "HERSHY.BAR");
    HFOPEN(f, 10); // beside the test program there is none either
    graphics::GMOVE(g, 100.0f, 100.0f);
    HFDRAW(f, g, "ABC", 3);
    EXPECT_EQ(dot(110, 100), 0);
    EXPECT_EQ(width("ABC"), 0.0f);
}

} // namespace sorvan::plotlib::testing
