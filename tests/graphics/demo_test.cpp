// The demo plot screen headless: its PNG shows the axes, curve, markers and note where the
// kernel puts them; P prints exactly that screen and Q returns to text mode.
#include "screen.h"

#include <fstream>
#include <sstream>

#include "demo_plot.h"
#include "graphics/keyloop.h"
#include "platform/png.h"

namespace sorvan::graphics::testing {

namespace {

// The 16 colours of the colour adapters as the PNG shows them.
constexpr uint8_t kPalette[16][3] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
};

} // namespace

using DemoScreen = Machine;

TEST_F(DemoScreen, ShowsPrintsAndLeaves) {
    start("ega", R"({dump plot} "P" "Q" {dump text} "x")");
    demo::Demo d;
    ASSERT_EQ(demo::run_demo(d), 0);
    const auto png = platform::read_png((dir() / "plot.png").string());
    ASSERT_TRUE(png);
    ASSERT_EQ(png->width, 640);
    ASSERT_EQ(png->height, 350);
    const auto colour_at = [&](int x, int row) {
        const uint8_t* p = png->at(x, row);
        for (int c = 0; c < 16; ++c) {
            const uint8_t* q = kPalette[c];
            if (p[0] == q[0] && p[1] == q[1] && p[2] == q[2]) return c;
        }
        return -1;
    };
    const auto world = [&](float x, float y) {
        int px, py;
        GWTOVX(d.g, x, px);
        GWTOVY(d.g, y, py);
        return std::pair{px, 349 - py};
    };
    const auto colour_of = [&](float x, float y) {
        const auto [c, r] = world(x, y);
        return colour_at(c, r);
    };
    const GraphicsDevice& dev = d.dev;

    EXPECT_EQ(colour_at(1, 1), dev.plot_colour(4)); // border
    EXPECT_EQ(colour_at(3, 3), dev.plot_colour(4));
    EXPECT_EQ(colour_at(2, 2), 0);
    for (const auto& [x, y] : {std::pair{0.0f, 10.0f}, {10, 0}, {5, 0}, {0, 5}, {5, 10}}) // frame
        EXPECT_EQ(colour_of(x, y), dev.plot_colour(1)) << x << "," << y;
    for (const float x : {2.5f, 6.25f, 7.5f}) // curve vertices
        EXPECT_EQ(colour_of(x, demo::curve(x)), dev.plot_colour(3)) << x;
    for (const float x : demo::kMarks) { // the crosses' arms
        EXPECT_EQ(colour_of(x + demo::kMarkX * 0.7f, x), dev.plot_colour(2)) << x;
        EXPECT_EQ(colour_of(x, x - demo::kMarkY * 0.7f), dev.plot_colour(2)) << x;
        EXPECT_EQ(colour_of(x + demo::kMarkX * 2, x), 0) << x;
    }
    // The note's first letter: its box's lower left corner at the note's point.
    const auto [nx, nr] = world(demo::kNoteX, demo::kNoteY);
    for (int by = 0; by < 8; ++by)
        for (int bx = 0; bx < 8; ++bx)
            EXPECT_EQ(colour_at(nx + bx, nr - 7 + by),
                      glyph_bit(demo::kNote[0], by, 7 - bx) ? dev.plot_colour(4) : 0)
                << bx << "," << by;
    // The title above the frame.
    int lit = 0;
    const auto [tx, tr] = world(5, 10 + 10 * 0.7291667f * 0.255f);
    for (int r = tr - 7; r <= tr; ++r)
        for (int c = tx - 80; c < tx + 80; ++c)
            lit += colour_at(c, r) != 0;
    EXPECT_GT(lit, 100);

    // The printed dump is the picture, a dot for every pixel that is not black.
    std::string want;
    dump_stream(
        640, 350, [&](int x, int y) { return colour_at(x, y) != 0; },
        [&](uint8_t b) { want.push_back(char(b)); });
    EXPECT_EQ(printed(), want);

    std::ifstream text(dir() / "text.txt");
    std::stringstream lines;
    lines << text.rdbuf();
    EXPECT_NE(lines.str().find("Plot closed (press any key)"), std::string::npos);
    EXPECT_EQ(mode(), 3);
}

TEST_F(DemoScreen, NoGraphicsScreenOnAMonochromeAdapter) {
    start("mda", R"({dump text} "x")");
    demo::Demo d;
    EXPECT_EQ(demo::run_demo(d), 1);
    std::ifstream text(dir() / "text.txt");
    std::stringstream lines;
    lines << text.rdbuf();
    EXPECT_NE(lines.str().find("No graphics screen"), std::string::npos);
}

} // namespace sorvan::graphics::testing
