// Markers, rectangles, the box plot, the screen border and the labelled plot frame on the screen.
#include "screen.h"

#include <map>
#include <utility>

#include "graphics/plot.h"

namespace sorvan::graphics::testing {

namespace {

using Picture = std::map<std::pair<int, int>, int>; // (column, row) -> colour

Picture bios_picture() {
    Picture p;
    for (int y = 0; y < 350; ++y)
        for (int x = 0; x < 640; ++x)
            if (const int c = dot(x, y)) p[{x, y}] = c;
    return p;
}

// Axis-aligned line in world = pixel units, painted over what is there.
void paint(Picture& p, int x1, int y1, int x2, int y2, int colour) {
    for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x)
        for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y)
            p[{x, 349 - y}] = colour;
}

void paint_diagonal(Picture& p, int x, int y, int dx, int dy, int n, int colour) {
    for (int i = 0; i <= n; ++i)
        p[{x + i * dx, 349 - (y + i * dy)}] = colour;
}

GraphicsDevice ega_device() {
    GraphicsDevice dev;
    dev.adapter_class = kClassEga;
    dev.plot_colours = {7, 4, 14, 9, 2};
    return dev;
}

} // namespace

class Plot : public Machine {
  protected:
    // EGA screen whose world units are its pixels.
    void SetUp() override {
        start("ega");
        int status;
        GINIT(g, 24, status);
        GVIEWPORT(g, 0, 639, 0, 349);
        GWINDOW(g, 0, 639, 0, 349);
        GCOLOUR(g, 1);
    }
    GraphicsState g;
};

TEST_F(Plot, MarkersAndRectangles) {
    MKCROSS(g, 100, 100, 5, 5, 4, 7);
    EXPECT_EQ(g.colour.current, 7);
    MKXMARK(g, 200, 100, 3, 3, 2, 7);
    MKBOX(g, 300, 100, 4, 4, 9, 7);
    MKHBAR(g, 400, 100, 6, 14, 7);
    DRAWRECT(g, 450, 500, 50, 80);
    Picture want;
    paint(want, 95, 100, 105, 100, 4);
    paint(want, 100, 95, 100, 105, 4);
    paint_diagonal(want, 197, 97, 1, 1, 6, 2);
    paint_diagonal(want, 197, 103, 1, -1, 6, 2);
    paint(want, 296, 96, 296, 104, 9);
    paint(want, 304, 96, 304, 104, 9);
    paint(want, 296, 96, 304, 96, 9);
    paint(want, 296, 104, 304, 104, 9);
    paint(want, 394, 100, 406, 100, 14);
    paint(want, 450, 50, 450, 80, 7);
    paint(want, 500, 50, 500, 80, 7);
    paint(want, 450, 50, 500, 50, 7);
    paint(want, 450, 80, 500, 80, 7);
    EXPECT_EQ(bios_picture(), want);
}

TEST_F(Plot, BoxPlotBothWays) {
    const GraphicsDevice dev = ega_device();
    // min 100, q1 150, median 200, mean 180, q3 260, max 300 at position 100, 40 wide
    BOXPLOT(g, dev, 100, 150, 200, 180, 260, 300, true, 100, 40, 5);
    EXPECT_EQ(g.colour.current, 7);
    Picture want;
    paint(want, 100, 90, 100, 110, 4); // end bars and whiskers: plot colour 2
    paint(want, 100, 100, 150, 100, 4);
    paint(want, 260, 100, 300, 100, 4);
    paint(want, 300, 90, 300, 110, 4);
    paint(want, 150, 80, 150, 120, 2); // box: plot colour 5
    paint(want, 150, 120, 260, 120, 2);
    paint(want, 260, 80, 260, 120, 2);
    paint(want, 150, 80, 260, 80, 2);
    paint(want, 200, 80, 200, 120, 14); // median: plot colour 3
    Picture got = bios_picture();
    // The mean's cross (plot colour 1) from (175, 110) to (185, 90) and (175, 90) to (185, 110).
    for (const auto& end : {std::pair{175, 110}, {185, 90}, {175, 90}, {185, 110}, {180, 100}})
        EXPECT_EQ((got[{end.first, 349 - end.second}]), 7) << end.first << "," << end.second;
    std::erase_if(got, [](const auto& d) { return d.second == 7; });
    EXPECT_EQ(got, want);

    int status;
    GINIT(g, 24, status);
    GVIEWPORT(g, 0, 639, 0, 349);
    GWINDOW(g, 0, 639, 0, 349);
    BOXPLOT(g, dev, 100, 150, 200, 180, 260, 300, false, 400, 40, 5); // the value axis is y
    got = bios_picture();
    EXPECT_EQ((got[{390, 349 - 100}]), 4);
    EXPECT_EQ((got[{400, 349 - 120}]), 4);
    EXPECT_EQ((got[{380, 349 - 150}]), 2);
    EXPECT_EQ((got[{420, 349 - 260}]), 2);
    EXPECT_EQ((got[{380, 349 - 200}]), 14);
    EXPECT_EQ((got[{400, 349 - 180}]), 7);
}

TEST_F(Plot, ScreenBorderInPixels) {
    const GraphicsDevice dev = ega_device();
    SCRBORDER(dev, 639, 349, 4);
    const Picture got = bios_picture();
    Picture want;
    const auto rect = [&](int l, int t, int r, int b) {
        for (int x = l; x <= r; ++x)
            want[{x, t}] = want[{x, b}] = 4;
        for (int y = t; y <= b; ++y)
            want[{l, y}] = want[{r, y}] = 4;
    };
    rect(1, 1, 639, 349);
    rect(3, 3, 637, 347);
    EXPECT_EQ(got, want);

    start("hercules");
    GraphicsDevice herc;
    herc.adapter_class = kClassHercules;
    HERCGFXON();
    SCRBORDER(herc, 719, 347, 4);
    for (const auto& [x, y] : {std::pair{1, 1}, {719, 347}, {1, 347}, {3, 3}, {717, 345}})
        EXPECT_EQ(herc_dot(x, y), 1) << x << "," << y;
    EXPECT_EQ(herc_dot(2, 2) + herc_dot(0, 0), 0);
}

class Axes : public Plot {
  protected:
    void SetUp() override {
        start("ega");
        int status;
        GINIT(g, 24, status);
        GVIEWPORT(g, 80, 600, 60, 300);
        GWINDOW(g, -2, 12, -2, 12);
        GCOLOUR(g, 7);
    }
    std::pair<int, int> at(float x, float y) const {
        int px, py;
        GWTOVX(g, x, px);
        GWTOVY(g, y, py);
        return {px, 349 - py};
    }
    bool lit(float x, float y) const {
        const auto [c, r] = at(x, y);
        return dot(c, r) != 0;
    }
};

TEST_F(Axes, FrameTicksAndLabels) {
    PLOTAXES(g, "", "", "", "", 0, 10, 0, 10, 2, 5, kClassEga);
    for (const auto& [x, y] : {std::pair{5.0f, 0.0f}, {5, 10}, {0, 5}, {10, 5}, {0, 0}, {10, 10}})
        EXPECT_TRUE(lit(x, y)) << x << "," << y;
    for (float x = 0; x <= 10; x += 1) // ticks below the frame at 0, 2, ..., 10 only
        EXPECT_EQ(lit(x, -0.1f), int(x) % 2 == 0) << x;
    for (float y = 0; y <= 10; y += 2.5f) // at 0, 5 and 10 on the left
        EXPECT_EQ(lit(-0.05f, y), int(y * 2) % 10 == 0) << y;

    // "4." centred under its tick with its top at the label point, "5." ending left of the axis.
    const auto [x4, r4] = at(4, -0.3f);
    const auto [x5, r5] = at(-0.2f, 5);
    const auto glyph_at = [&](int code, int column, int top) {
        for (int by = 0; by < 8; ++by)
            for (int bx = 0; bx < 8; ++bx)
                if ((dot(column + bx, top + by) != 0) != glyph_bit(code, by, 7 - bx)) return false;
        return true;
    };
    EXPECT_TRUE(glyph_at('4', x4 - 8, r4 + 1));
    EXPECT_TRUE(glyph_at('.', x4, r4 + 1));
    EXPECT_TRUE(glyph_at('5', x5 - 16, r5 - 3));
    EXPECT_TRUE(glyph_at('.', x5 - 8, r5 - 3));

    // Blank captions draw nothing above the frame.
    for (int r = 0; r < at(5, 10.5f).second; ++r)
        for (int c = 0; c < 640; ++c)
            ASSERT_EQ(dot(c, r), 0) << c << "," << r;
}

TEST_F(Axes, CaptionsClassZeroAndTinySteps) {
    PLOTAXES(g, "T", "X", "Y", "S", 0, 10, 0, 10, 2, 5, kClassNone);
    for (int r = 0; r < 350; ++r)
        for (int c = 0; c < 640; ++c)
            ASSERT_EQ(dot(c, r), 0) << c << "," << r;

    PLOTAXES(g, "T", "", "", "", 0, 10, 0, 10, 2, 5, kClassEga);
    // The title is centred at 10 + 10 x 0.7291667 x 0.255 above the axis, bottom-justified.
    const auto [cx, cr] = at(5, 10 + 10 * 0.7291667f * 0.255f);
    bool title = false;
    for (int r = cr - 7; r <= cr; ++r)
        for (int c = cx - 4; c < cx + 4; ++c)
            title = title || dot(c, r) != 0;
    EXPECT_TRUE(title);

    // A step far too small for the axis: the number of ticks is capped, so this returns.
    PLOTAXES(g, "", "", "", "", 0, 10, 0, 10, 1e-7f, 1e-7f, kClassEga);
}

} // namespace sorvan::graphics::testing
