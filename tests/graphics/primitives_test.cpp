// Dots the BIOS and Hercules primitives write.
#include "screen.h"

#include <set>
#include <utility>

namespace sorvan::graphics::testing {

namespace {

using Dots = std::set<std::pair<int, int>>;

// Any non-zero colour counts as a dot, and only the top-left width x height corner is read.
Dots bios_dots(int width, int height) {
    Dots d;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (dot(x, y)) d.insert({x, y});
    return d;
}

// Reads display memory through herc_offset and herc_mask, not through the BIOS.
Dots herc_dots() {
    Dots d;
    for (int y = 0; y < kHercHeight; ++y)
        for (int x = 0; x < kHercWidth; ++x)
            if (herc_dot(x, y)) d.insert({x, y});
    return d;
}

} // namespace

using Primitives = Machine;

TEST_F(Primitives, BiosLines) {
    start("ega");
    platform::Regs r;
    r.ax = 0x0010; // mode 16
    platform::int10(r);
    struct Case {
        int x1, y1, x2, y2;
        Dots dots;
    } cases[] = {
        {0, 0, 3, 1, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        {5, 5, 5, 5, {{5, 5}}},
        {3, 1, 0, 0, {{3, 1}, {2, 1}, {1, 0}, {0, 0}}},
        {0, 0, 1, 3, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
        {637, 0, 642, 0, {{637, 0}, {638, 0}, {639, 0}}}, // nothing wraps onto the next row
    };
    for (const auto& c : cases) {
        // Setting the mode again blanks the screen, so each case sees only its own line.
        r.ax = 0x0010;
        platform::int10(r);
        BIOSLINE(c.x1, c.y1, c.x2, c.y2, 5);
        // Eight rows are enough to catch a wrap: column 640 of row 0 would be byte 80 of the
        // screen, which is column 0 of row 1.
        EXPECT_EQ(bios_dots(640, 8), c.dots) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    }
}

TEST_F(Primitives, HerculesLinesAndDots) {
    start("hercules");
    HERCGFXON();
    HERCLINE(0, 0, 3, 0, 0);
    // Same 3-by-1 slope as the first BIOSLINE case, but the step down comes one dot later: column
    // 12 is still on row 10.
    HERCLINE(10, 10, 13, 11, 0);
    HERCDOT(0, 719, 347);
    HERCDOT(0, 720, 0); // off the screen: would land on row 4
    HERCDOT(0, 0, -1);
    EXPECT_EQ(
        herc_dots(),
        (Dots{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {10, 10}, {11, 10}, {12, 10}, {13, 11}, {719, 347}}));
    EXPECT_EQ(platform::peek(0xB000, 0x6000 + 86 * 90 + 89), 0x01);
    HERCTXTON();
    EXPECT_EQ(platform::peek(0xB000, 0x6000 + 86 * 90 + 89), 0x00);
}

// Every direction of one glyph, for both character routines; BIOSCHAR clears the rest of its box,
// HERCCHAR leaves it.
TEST_F(Primitives, GlyphsInFourDirections) {
    start("ega");
    const int code = 'F'; // no symmetry, so every turn shows
    for (int dir = 0; dir < 4; ++dir) {
        platform::Regs r;
        r.ax = 0x0010;
        platform::int10(r);
        // Paints one pixel more than the box on each side, so both the cleared box and a damaged
        // surround would show.
        for (int y = 12; y < 22; ++y)
            for (int x = 9; x < 19; ++x)
                set_dot(x, y, 3);
        // The row argument is the bottom of the box here: 20 gives rows 13 to 20. HERCCHAR below
        // takes the top row, so the same 20 gives rows 20 to 27.
        BIOSCHAR(code, 20, 10, 5, dir);
        for (int y = 12; y < 22; ++y)
            for (int x = 9; x < 19; ++x) {
                const bool in_box = x >= 10 && x <= 17 && y >= 13 && y <= 20;
                const int want = !in_box ? 3 : turned_bit(code, dir, x - 10, y - 13) ? 5 : 0;
                ASSERT_EQ(dot(x, y), want) << "direction " << dir << " at " << x << "," << y;
            }
    }
    start("hercules");
    for (int dir = 0; dir < 4; ++dir) {
        // Has to blank the page for each turn, or the previous glyph's dots would be in the set
        // too.
        HERCGFXON();
        HERCCHAR(code, 20, 10, dir, 0);
        Dots want;
        for (int by = 0; by < 8; ++by)
            for (int bx = 0; bx < 8; ++bx)
                if (turned_bit(code, dir, bx, by)) want.insert({10 + bx, 20 + by});
        EXPECT_EQ(herc_dots(), want) << "direction " << dir;
    }
}

TEST_F(Primitives, GlyphsAtTheEdgesStayOnTheScreen) {
    start("ega");
    platform::Regs r;
    r.ax = 0x0010;
    platform::int10(r);
    BIOSCHAR('M', 3, 636, 5, 0); // box rows -4..3, columns 636..643
    Dots want;
    // Screen row 0 shows glyph row 4, hence y + 4.
    for (int y = 0; y < 4; ++y)
        for (int x = 636; x < 640; ++x)
            if (turned_bit('M', 0, x - 636, y + 4)) want.insert({x, y});
    EXPECT_EQ(bios_dots(640, 350), want); // nothing on the following rows
    BIOSCHAR(200, 100, 100, 5, 0);        // no ROM glyph above 127
    EXPECT_EQ(bios_dots(640, 350), want);
    start("hercules");
    HERCGFXON();
    HERCCHAR('M', 344, 716, 0, 0); // box columns 716..723, rows 344..351
    for (const auto& [x, y] : herc_dots())
        EXPECT_TRUE(x >= 716 && y >= 344) << x << "," << y;
}

} // namespace sorvan::graphics::testing
