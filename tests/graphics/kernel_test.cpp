// The kernel's device set-up, world-to-pixel rules, clipping and text placement, as screen dots.
#include "screen.h"

#include <map>
#include <utility>

#include "graphics/kernel.h"

namespace sorvan::graphics::testing {

namespace {

using Picture = std::map<std::pair<int, int>, int>; // (column, row) -> colour

Picture bios_picture(int x0, int y0, int x1, int y1) {
    Picture p;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (const int c = dot(x, y)) p[{x, y}] = c;
    return p;
}

// The dots of a glyph drawn upright (direction 0) or turned, with its box's lower left corner at
// screen (column, row) as BIOSCHAR places it.
void add_glyph(Picture& p, int code, int column, int row, int dir, int colour) {
    for (int by = 0; by < 8; ++by)
        for (int bx = 0; bx < 8; ++bx)
            if (turned_bit(code, dir, bx, by)) p[{column + bx, row - 7 + by}] = colour;
}

} // namespace

using Kernel = Machine;

TEST(KernelState, TextAngleToDirection) {
    struct Case {
        float angle;
        int code;
        float cosine, neg_sine;
    } cases[] = {
        {0, 0, 1, 0},   {45, 0, 1, 0},  {46, 1, 0, -1}, {135, 1, 0, -1}, {136, 2, -1, 0},
        {-90, 3, 0, 1}, {-45, 3, 0, 1}, {316, 0, 1, 0}, {720, 0, 1, 0},
    };
    for (const auto& c : cases) {
        GraphicsState g;
        GTXANGLE(g, c.angle);
        EXPECT_EQ(g.text.code, c.code) << c.angle;
        EXPECT_EQ(g.text.angle, 90.0f * c.code) << c.angle;
        EXPECT_EQ(g.text.cosine, c.cosine) << c.angle;
        EXPECT_EQ(g.text.neg_sine, c.neg_sine) << c.angle;
    }
}

TEST_F(Kernel, InitialisesTheDeviceAndIgnoresBadRequests) {
    start("cga");
    GraphicsState g;
    int status = -1;
    GINIT(g, 3, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(mode(), 6);
    int ix1, ix2, iy1, iy2;
    GGETVIEW(g, ix1, ix2, iy1, iy2);
    EXPECT_EQ((std::array{ix1, ix2, iy1, iy2}), (std::array{10, 629, 189, 10}));
    float x1, x2, y1, y2;
    GGETWIN(g, x1, x2, y1, y2);
    EXPECT_EQ((std::array{x1, x2, y1, y2}), (std::array{10.0f, 629.0f, 10.0f, 189.0f}));
    int px, py;
    GWTOVX(g, 10, px);
    GWTOVY(g, 10, py);
    EXPECT_EQ(px, 10);
    EXPECT_EQ(py, 189); // screen row 10
    float wx, wy;
    GWHERE(g, wx, wy);
    EXPECT_EQ(wx, 0); // GHOME: pixel (0, 0)
    EXPECT_EQ(wy, 0);

    GVIEWPORT(g, 0, 640, 0, 199); // wider than the screen
    GGETVIEW(g, ix1, ix2, iy1, iy2);
    EXPECT_EQ(ix2, 629);
    GCOLOUR(g, 2); // mode 6 has colours 0 and 1
    EXPECT_EQ(g.colour.current, 0);
    GCOLOUR(g, 1);
    EXPECT_EQ(g.colour.current, 1);
    GTXJUST(g, 10);
    EXPECT_EQ(g.just.code, 5);

    GINIT(g, 4, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(mode(), 6);
}

TEST_F(Kernel, LinesClipToTheViewport) {
    start("ega");
    GraphicsState g;
    int status;
    const auto fresh = [&] {
        GINIT(g, 24, status);
        GCOLOUR(g, 5);
        GVIEWPORT(g, 100, 500, 50, 300);
        GWINDOW(g, 0, 400, 0, 250); // world + (100, 50) = pixel
    };
    const auto column = [](int x, int row1, int row2) {
        Picture p;
        for (int r = std::min(row1, row2); r <= std::max(row1, row2); ++r)
            p[{x, r}] = 5;
        return p;
    };

    fresh(); // a vertical line through the top keeps its column
    GVLINE(g, 100, 400, 200);
    EXPECT_EQ(bios_picture(0, 0, 639, 349), column(300, 349 - 150, 349 - 300));

    fresh(); // both ends left: nothing drawn, but the point moves
    GMOVE(g, -150, 10);
    GDRAW(g, -120, 20);
    EXPECT_TRUE(bios_picture(0, 0, 639, 349).empty());
    float wx, wy;
    GWHERE(g, wx, wy);
    EXPECT_EQ(wx, -119); // back from pixel -19: -19.51 truncates toward zero
    EXPECT_EQ(wy, 20);

    fresh(); // an end far outside the window clips instead of wrapping
    GMOVE(g, 100, 100);
    GDRAW(g, 1.0e30f, 100);
    Picture row;
    for (int x = 200; x <= 500; ++x)
        row[{x, 349 - 150}] = 5;
    EXPECT_EQ(bios_picture(0, 0, 639, 349), row);
    int px;
    GWTOVX(g, 1.0e30f, px);
    EXPECT_EQ(px, 32767);

    // From a point far outside, the line still comes in along its own direction: slope 10 here.
    fresh();
    GWINDOW(g, 0, 400, 0, 25); // y pixel = 10 y + 50
    GMOVE(g, 1.0e30f, 1.0e30f);
    GDRAW(g, 200, 15.5f); // pixel (300, 205), entering the top at x = 309.5
    const Picture far = bios_picture(0, 0, 639, 349);
    EXPECT_EQ(far.size(), 96u);
    EXPECT_TRUE(far.count({309, 349 - 300}));
    EXPECT_TRUE(far.count({300, 349 - 205}));
}

// The first character's box and the point left behind, for "AB" at pixel (300, 150) in every
// direction and justification.
TEST_F(Kernel, TextDirectionsAndJustifications) {
    struct Place {
        int sx, sy, rx, ry;
    };
    const Place places[4][9] = {
        {{300, 150, 300, 150},
         {300, 146, 300, 146},
         {300, 142, 300, 142},
         {292, 150, 308, 150},
         {292, 146, 308, 146},
         {292, 142, 308, 142},
         {284, 150, 300, 150},
         {284, 146, 300, 146},
         {284, 142, 300, 142}},
        {{292, 150, 292, 150},
         {296, 150, 292, 150},
         {300, 150, 292, 150},
         {292, 142, 292, 158},
         {296, 142, 292, 142},
         {300, 142, 292, 142},
         {292, 134, 292, 150},
         {296, 134, 292, 134},
         {300, 134, 292, 134}},
        {{292, 142, 292, 142},
         {292, 146, 292, 146},
         {292, 150, 292, 150},
         {300, 142, 284, 142},
         {300, 146, 284, 146},
         {300, 150, 284, 150},
         {308, 142, 292, 142},
         {308, 146, 292, 146},
         {308, 150, 292, 150}},
        {{300, 142, 300, 142},
         {296, 142, 300, 142},
         {292, 142, 300, 142},
         {300, 150, 300, 134},
         {296, 150, 300, 150},
         {292, 150, 300, 150},
         {300, 158, 300, 142},
         {296, 158, 300, 158},
         {292, 158, 300, 158}},
    };
    const int step[4][2] = {{8, 0}, {0, 8}, {-8, 0}, {0, -8}};
    start("ega");
    GraphicsState g;
    int status;
    for (int dir = 0; dir < 4; ++dir)
        for (int just = 1; just <= 9; ++just) {
            GINIT(g, 24, status);
            GCOLOUR(g, 5);
            GTXANGLE(g, 90.0f * dir);
            GTXJUST(g, just);
            GMOVE(g, 300, 150); // pixel units after GINIT
            GTEXT(g, "AB");
            const Place& p = places[dir][just - 1];
            Picture want;
            add_glyph(want, 'A', p.sx, 349 - p.sy, dir, 5);
            add_glyph(want, 'B', p.sx + step[dir][0], 349 - (p.sy + step[dir][1]), dir, 5);
            EXPECT_EQ(bios_picture(260, 160, 340, 240), want)
                << "direction " << dir << " just " << just;
            float x, y;
            GWHERE(g, x, y);
            EXPECT_EQ(x, p.rx) << "direction " << dir << " just " << just;
            EXPECT_EQ(y, p.ry) << "direction " << dir << " just " << just;
        }
}

TEST_F(Kernel, TextEndsAtBackslashAndSkipsCharactersOffTheScreen) {
    start("ega");
    GraphicsState g;
    int status;
    GINIT(g, 24, status);
    GCOLOUR(g, 5);
    GTXJUST(g, 5);
    GMOVE(g, 100, 100);
    GTEXT(g, "AB\\CD");
    Picture want;
    add_glyph(want, 'A', 92, 349 - 96, 0, 5);
    add_glyph(want, 'B', 100, 349 - 96, 0, 5);
    EXPECT_EQ(bios_picture(0, 0, 639, 349), want);
    float x, y;
    GWHERE(g, x, y);
    EXPECT_EQ(x, 108);

    GINIT(g, 24, status);
    GCOLOUR(g, 5);
    GTXJUST(g, 1);
    GMOVE(g, 636, 10);
    GTEXT(g, "XY"); // X is drawn (cut at the edge), Y would start off the screen
    Picture x_only;
    add_glyph(x_only, 'X', 636, 339, 0, 5);
    std::erase_if(x_only, [](const auto& d) { return d.first.first > 639; });
    EXPECT_EQ(bios_picture(0, 0, 639, 349), x_only);
}

TEST_F(Kernel, HerculesLinesAndText) {
    start("hercules");
    GraphicsState g;
    int status;
    GINIT(g, 31, status);
    EXPECT_EQ(status, 0);
    GVIEWPORT(g, 0, 719, 0, 347);
    GWINDOW(g, 0, 719, 0, 347);
    GHLINE(g, 10, 20, 300); // row 47
    for (int x = 0; x < 720; ++x)
        EXPECT_EQ(herc_dot(x, 47), x >= 10 && x <= 20 ? 1 : 0) << x;
    GTXJUST(g, 1);
    GMOVE(g, 100, 100);
    GTEXT(g, "A"); // the Hercules glyph hangs below the point
    for (int by = 0; by < 8; ++by)
        for (int bx = 0; bx < 8; ++bx)
            EXPECT_EQ(herc_dot(100 + bx, 247 + by), glyph_bit('A', by, 7 - bx) ? 1 : 0);
    GLEAVE(g);
    EXPECT_EQ(mode(), 7);
    EXPECT_EQ(herc_dot(100, 247) + herc_dot(15, 47), 0); // the page is cleared for text
}

} // namespace sorvan::graphics::testing
