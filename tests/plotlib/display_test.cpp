// The metacode display on an EGA screen: lines and colours at the pixels the mapping gives,
// texts drawn, the stop at the end of frame, files without one, a broken record, two files in
// one run, the messages for missing files and a set-up chosen by the caller.
#include "support.h"

#include <fstream>

#include "graphics/kernel.h"
#include "platform/png.h"
#include "plotlib/display.h"

namespace sorvan::plotlib::testing {

namespace {

// The 16 colours of the colour adapters as the PNG shows them.
constexpr uint8_t kPalette[16][3] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
};

} // namespace

class Display : public PlotTest {
  protected:
    void show(const std::string& script, const std::string& name = "Metacode.met") {
        start(script);
        std::filesystem::copy_file(SORVAN_FONT_FILE, dir() / "HERSHY.BAR");
        write_file();
        MCSHOW(d, name, failed, kShowEga);
    }
    // The colour of the screen pixel at a metacode point in the dump.
    int colour(const std::string& dump, int32_t x, int32_t y) {
        const auto png = platform::read_png((dir() / (dump + ".png")).string());
        if (!png) return -2;
        int px, py;
        graphics::GWTOVX(d.g, float(x), px);
        graphics::GWTOVY(d.g, float(y), py);
        const uint8_t* c = png->at(px, 349 - py);
        for (int i = 0; i < 16; ++i)
            if (c[0] == kPalette[i][0] && c[1] == kPalette[i][1] && c[2] == kPalette[i][2])
                return i;
        return -1;
    }
    // Lit pixels of the dump inside a box of metacode space.
    int lit(const std::string& dump, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        const auto png = platform::read_png((dir() / (dump + ".png")).string());
        if (!png) return -1;
        int px1, py1, px2, py2, n = 0;
        graphics::GWTOVX(d.g, float(x1), px1);
        graphics::GWTOVY(d.g, float(y1), py1);
        graphics::GWTOVX(d.g, float(x2), px2);
        graphics::GWTOVY(d.g, float(y2), py2);
        for (int x = px1; x <= px2; ++x)
            for (int y = py1; y <= py2; ++y) {
                const uint8_t* c = png->at(x, 349 - y);
                n += (c[0] | c[1] | c[2]) != 0;
            }
        return n;
    }

    std::function<void()> write_file = [] {};
    MetacodeDisplay d;
    bool failed = true;
};

TEST_F(Display, LinesColoursTextsAndTheEndOfFrame) {
    write_file = [this] {
        ASSERT_TRUE(OPENMETA(p, meta()));
        PLOTPEN(p, 2000, 3000, 0);
        PLOTPEN(p, 30000, 3000, 1);
        OPTN(p, "COLOR", std::string_view("GREEN"));
        PLOTPEN(p, 2000, 12000, 0);
        PLOTPEN(p, 2000, 30000, 1);
        OPTN(p, "COLOR", std::string_view("D:BLUE")); // names match whole: not "RED:BLU"
        SET(p, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 1);
        PLOTTEXT(p, 0.5f, 0.5f, "ABC", 3, 2, 0, 0);
        PLOTPEN(p, 2000, 32000, 0);
        PLOTPEN(p, 30000, 32000, 1);
        PLOTTEXT(p, 0.25f, 0.75f, "#032&", 5, 2, 0, 0);
        ENDFRAME(p);
        PLOTPEN(p, 2000, 25000, 0); // a second frame, never shown
        PLOTPEN(p, 30000, 25000, 1);
        ENDFRAME(p);
        CLOSEMETA(p);
    };
    show(R"({dump shot} "q")");
    EXPECT_FALSE(failed);
    EXPECT_EQ(colour("shot", 16000, 3000), 7);
    EXPECT_EQ(colour("shot", 29000, 3000), 7);
    EXPECT_EQ(colour("shot", 16000, 3600), 0);
    EXPECT_EQ(colour("shot", 2000, 20000), 2);
    EXPECT_EQ(colour("shot", 16000, 32000), 7);
    EXPECT_EQ(colour("shot", 16000, 25000), 0);
    // "ABC" centred on the middle, lowered by half a character; the marker text stays on its
    // anchor: 512 high, so it reaches above 8192 + 128 where a lowered one would not.
    EXPECT_GT(lit("shot", 15000, 15500, 17500, 16700), 20);
    EXPECT_EQ(lit("shot", 11000, 15000, 14000, 18000), 0);
    EXPECT_GT(lit("shot", 7800, 24700, 8600, 24800), 0);
    EXPECT_EQ(platform::peek(0x40, 0x49), 3); // Q went back to text mode
}

TEST_F(Display, FileWithoutFrameEndTwoFilesInOneRunAndLongVectorsAcrossRecords) {
    write_file = [this] {
        ASSERT_TRUE(OPENMETA(p, meta()));
        PLOTPEN(p, 100, 100, 0);
        for (int i = 0; i < 715; ++i)
            PLOTPEN(p, 100, 100, 0);
        PLOTPEN(p, 20000, 10000, 0); // split: X ends record 1, Y opens record 2
        PLOTPEN(p, 20000, 30000, 1);
        FLUSHREC(p);
        CLOSEMETA(p);
        ASSERT_TRUE(OPENMETA(p, (dir() / "second.met").string()));
        PLOTPEN(p, 5000, 5000, 0);
        PLOTPEN(p, 5000, 9000, 1);
        FLUSHREC(p);
        FLUSHREC(p); // nothing but a header
        CLOSEMETA(p);
    };
    show(R"({dump a} "q" {dump b} "q")");
    EXPECT_FALSE(failed);
    EXPECT_EQ(colour("a", 20000, 20000), 7);
    MCSHOW(d, "SECOND.MET", failed, kShowEga); // found by a case-blind match
    EXPECT_FALSE(failed);
    EXPECT_EQ(colour("b", 5000, 7000), 7);
    EXPECT_EQ(colour("b", 20000, 20000), 0);
}

TEST_F(Display, TheCallersSetUpFitsThePlotArea) {
    d.setup = [](MetacodeDisplay& s, bool& bad, int32_t type) {
        MCSETUP(s, bad, type);
        if (bad) return;
        graphics::GVIEWPORT(s.g, 0, 639, 0, 349); // the whole screen width
        graphics::GWINDOW(s.g, 0.0f, 32767.0f, 0.0f, 32767.0f);
    };
    write_file = [this] {
        ASSERT_TRUE(OPENMETA(p, meta()));
        PLOTPEN(p, 29500, 2000, 0);
        PLOTPEN(p, 29500, 30000, 1);
        ENDFRAME(p);
        CLOSEMETA(p);
    };
    show(R"({dump wide} "q")");
    EXPECT_FALSE(failed);
    int px = 0;
    graphics::GWTOVX(d.g, 29500.0f, px);
    EXPECT_GT(px, 478); // past the right edge of the default plot area
    EXPECT_EQ(colour("wide", 29500, 16000), 7);
}

TEST_F(Display, PointModeMarksEveryPoint) {
    write_file = [this] {
        ASSERT_TRUE(OPENMETA(p, meta()));
        SET(p, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 1);
        OPTN(p, "CSIZ", 2000); // markers 1400 high, squeezed to the screen across
        const float x[2] = {0.25f, 0.75f}, y[2] = {0.5f, 0.5f};
        PLOTMARKS(p, x, y, 2, '&', 0);
        PLOTPOINT(p, 0.5f, 0.25f);
        ENDFRAME(p);
        CLOSEMETA(p);
    };
    show(R"({dump shot} "q")");
    for (const int32_t cx : {8191, 24575}) {
        EXPECT_GT(lit("shot", cx + 400, 16383 - 200, cx + 650, 16383 + 200), 0) << cx;
        EXPECT_EQ(lit("shot", cx - 250, 16383 - 250, cx + 250, 16383 + 250), 0) << cx;
    }
    EXPECT_EQ(colour("shot", 16383, 8191), 7); // the dot
    EXPECT_EQ(lit("shot", 16383 + 300, 8191 - 300, 16383 + 900, 8191 + 300), 0);
}

TEST_F(Display, BrokenRecordStopsTheDrawing) {
    write_file = [this] {
        ASSERT_TRUE(OPENMETA(p, meta()));
        PLOTPEN(p, 2000, 3000, 0);
        PLOTPEN(p, 30000, 3000, 1);
        FLUSHREC(p);
        PLOTPEN(p, 2000, 9000, 0);
        PLOTPEN(p, 30000, 9000, 1);
        FLUSHREC(p);
        CLOSEMETA(p);
        std::fstream f(meta(), std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(1440 + 3);
        f.put('\x29'); // the marker of record 2 becomes 0x2900
    };
    show(R"({dump shot} "q")");
    EXPECT_EQ(colour("shot", 16000, 3000), 7);
    EXPECT_EQ(colour("shot", 16000, 9000), 0);
}

TEST_F(Display, ShortFilesEndWithOneKeyLoop) {
    // A last record cut short.
    write_file = [this] {
        ASSERT_TRUE(OPENMETA(p, meta()));
        PLOTPEN(p, 2000, 3000, 0);
        PLOTPEN(p, 30000, 3000, 1);
        FLUSHREC(p);
        FLUSHREC(p);
        CLOSEMETA(p);
        std::filesystem::resize_file(meta(), 1440 + 700);
    };
    show(R"({dump cut} "q")");
    EXPECT_FALSE(failed);
    EXPECT_EQ(colour("cut", 16000, 3000), 7);

    // A file that ends between the two words of a long vector: one key loop, then the end.
    write_file = [this] {
        ASSERT_TRUE(OPENMETA(p, meta()));
        PLOTPEN(p, 2000, 3000, 0);
        for (int i = 0; i < 715; ++i)
            PLOTPEN(p, 2000 + (i % 2), 3000, 1);
        PLOTPEN(p, 30000, 3000, 1); // its first word fills the record, the second is never written
        CLOSEMETA(p);
    };
    show(R"({dump open} "q")");
    EXPECT_FALSE(failed);
    EXPECT_EQ(colour("open", 16000, 3000), 0);
}

TEST_F(Display, MissingFilesAreReported) {
    show(R"({dump gone} "x" {dump font} "x")", "nothing.met");
    EXPECT_TRUE(failed);
    const auto row20 = [&](const std::string& dump) {
        std::ifstream in(dir() / (dump + ".txt"));
        std::string line;
        for (int r = 0; r <= 20; ++r)
            std::getline(in, line);
        return line;
    };
    const std::string gone = fortio::pad("nothing.met", 65) + " Not found ...";
    EXPECT_EQ(fortio::trim(row20("gone").substr(2)), fortio::trim(gone.substr(0, 78)));

    std::filesystem::remove(dir() / "HERSHY.BAR");
    MCSHOW(d, "Metacode.met", failed, kShowEga);
    EXPECT_TRUE(failed);
    EXPECT_EQ(row20("font").substr(2, 48), "ERROR - HERSHY.BAR (required file) not found ...");
    MCSHOW(d, "Metacode.met", failed, kShowNone);
    EXPECT_TRUE(failed);
}

} // namespace sorvan::plotlib::testing
