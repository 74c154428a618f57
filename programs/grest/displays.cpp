// The grid map, its legend and cell marks, and the diagnostic displays of a run.
#include "programs/grest/displays.h"

#include "engine/frame.h"
#include "engine/textscreen.h"
#include "fortio/format.h"
#include "graphics/keyloop.h"
#include "graphics/plot.h"
#include "platform/pc.h"
#include "programs/holdout/sectors.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace sorvan::grest {
namespace {

using namespace graphics;
using fortio::put_f;

// Draws the kriging grid as a map and shows, for a single node, its neighbours, its equations and
// its weights. GRIDMAP sets up the screen, calls MAPLEGEND while a unit window is active, then
// switches to map coordinates for the samples and the finished cells; MAPCELL and CELLMARKS draw
// in whatever window is current. NBPLOT and NBLIST show one neighbour list as a picture and as a
// table. MATDUMP prints the system's array b as the right-hand side and WEIGHTLIST reads it as the
// weights, so the solution has to be stored between the two calls.
float vertical_factor(int32_t adapter_class) {
    switch (adapter_class) {
    case kClassHercules:
        return 0.644444f;
    case kClassCga:
        return 0.416667f;
    case kClassEga:
        return 0.729167f;
    default:
        // GRIDMAP and NBPLOT return on kClassNone before they divide by the factor.
        return 0.0f;
    }
}

// Classes 1 to 4 take plot colours 4, 5, 3 and 2; any other number cannot index the table and gets
// plot colour 1.
int32_t class_colour(const Grest& g, int32_t cls) {
    static constexpr int32_t colour_of[4] = {4, 5, 3, 2};
    return cls >= 1 && cls <= 4 ? g.dev.plot_colour(colour_of[cls - 1]) : g.dev.plot_colour(1);
}

// An entry number outside the list is clamped, so 0 reads entry 1. A column outside 1 to MAXVARS
// gives ten blanks instead of reading beyond the names.
std::string entry_name(const Grest& g, int32_t k) {
    const int32_t c = g.list.e[std::size_t(std::clamp(k, 1, MAXENTRY) - 1)].column;
    return c >= 1 && c <= MAXVARS ? g.data.names[std::size_t(c - 1)].str() : std::string(10, ' ');
}

// Lowers a window that is taller than its content until the content sits in the middle.
void centre_vertically(MapWindow& w, float ylo, float yhi) {
    // Each round lowers the window by a tenth of the smaller gap and keeps its height. With
    // content from 0 to 50 in a window from -10 to 125, the lower gap of 10 grows by a tenth each
    // time and passes the shrinking upper gap after 16 rounds, at about 46 against 39.
    for (int32_t guard = 0; guard < 1000; ++guard) {
        const float top = w.ymax - yhi, bottom = ylo - w.ymin;
        if (top <= bottom) return;
        const float d = 0.1f * std::min(top, bottom);
        // A zero gap leaves no step to take, and the negated test also stops on NaN. The second
        // test keeps the upper edge above the content.
        if (!(d > 0.0f) || w.ymax - d <= yhi) return;
        w.ymax -= d;
        w.ymin -= d;
    }
}

std::string point(float x, float y) {
    return "(" + put_f(x, 10, 3) + "," + put_f(y, 10, 3) + ")";
}

void debug_heading(const Grest& g, float x0, float y0, int32_t k) {
    platform::console_write("  Debug results for variable :" + entry_name(g, k));
    platform::console_write("");
    platform::console_write("             Point kriged is :" + point(x0, y0));
}

} // namespace

// The tests run upwards and so rely on q1 <= q2 <= q3. Missing values are not recognised here and
// would land in class 4, which is why GRIDMAP filters them out before it asks for a class.
int32_t value_class(const Grest& g, float v) {
    if (v < g.run.q1) return 1;
    if (v < g.run.q2) return 2;
    if (v < g.run.q3) return 3;
    return 4;
}

void GRIDMAP(Grest& g, int32_t i, int32_t j) {
    const Grid& gr = g.grid;
    // The origin is the centre of the first cell, so the outline starts half a cell before it:
    // origin 5, cell size 10 and 10 cells give an outline from 0 to 100.
    const float gxmin = gr.xorg - gr.xcsize / 2.0f, gxmax = gxmin + float(gr.nx) * gr.xcsize;
    const float gymin = gr.yorg - gr.ycsize / 2.0f, gymax = gymin + float(gr.ny) * gr.ycsize;
    const float dx = std::fabs(gxmax - gxmin), dy = std::fabs(gymax - gymin);
    const float R = std::max(dx, dy);
    MapWindow& w = g.map;
    // Both sides of the window span 1.35 R, R being the longer side of the grid, so one map unit
    // has the same length along x and y in the window.
    w = {gxmin - 0.1f * R, gxmin + 1.25f * R, gymin - 0.1f * R, gymin + 1.25f * R};
    const float ty = 0.01f * (w.ymax - w.ymin), tx = 0.01f * (w.xmax - w.xmin);
    const float s = 0.1f * std::min(gr.xcsize, gr.ycsize);
    float title_offset = 2.0f * s;
    // Only a grid wider than high leaves spare height above it, because the window's height
    // follows the longer side.
    if (dy > 0.0f && dx / dy > 1.0f) centre_vertically(w, gymin, gymax);
    const int32_t cls = g.dev.adapter_class;
    // By now g.map is already set, so the window is up to date even when nothing can be drawn.
    if (cls == kClassNone) return;
    if (cls == kClassHercules) title_offset = 5.0f * s;
    // The viewport width is derived from the screen height to allow for the adapter's pixel shape:
    // a max_y of 349 with the EGA factor gives 478 pixels.
    const int32_t width = int32_t(float(g.dev.max_y) / vertical_factor(cls));
    const std::string title =
        (g.sys.point ? "Point kriging: " : "Block kriging: ") + entry_name(g, 1) + "\\";

    int status = 0;
    GINIT(g.gs, g.dev.device_code, status);
    GCOLOUR(g.gs, g.dev.plot_colour(1));
    GTXANGLE(g.gs, 0.0f);
    GVIEWPORT(g.gs, 0, g.dev.max_x, 0, g.dev.max_y);
    GWINDOW(g.gs, 0.0f, 1.0f, 0.0f, 1.0f);
    // The legend places its text and marks in fractions of the full screen, so it has to be drawn
    // before the viewport and window change to map coordinates below.
    MAPLEGEND(g);
    GVIEWPORT(g.gs, 0, width, 20, g.dev.max_y);
    GWINDOW(g.gs, w.xmin, w.xmax, w.ymin, w.ymax);
    GMOVE(g.gs, gxmin, gymin);
    GDRAW(g.gs, gxmin, gymax);
    GDRAW(g.gs, gxmax, gymax);
    GDRAW(g.gs, gxmax, gymin);
    GDRAW(g.gs, gxmin, gymin);
    // The ticks stand at the cell edges, not at the nodes, so there is one more tick than there
    // are cells in each direction.
    for (int32_t c = 1; c <= gr.nx + 1; ++c) {
        const float x = gr.xorg - gr.xcsize * 0.5f + float(c - 1) * gr.xcsize;
        GMOVE(g.gs, x, gymin);
        GDRAW(g.gs, x, gymin - ty);
    }
    for (int32_t r = 1; r <= gr.ny + 1; ++r) {
        const float y = gr.yorg - gr.ycsize * 0.5f + float(r - 1) * gr.ycsize;
        GMOVE(g.gs, gxmin, y);
        GDRAW(g.gs, gxmin - tx, y);
    }
    GTXJUST(g.gs, 4);
    GMOVE(g.gs, gxmin + (gxmax - gxmin) / 2.0f, gymax + title_offset);
    GTEXT(g.gs, title);

    const Data& d = g.data;
    const float sx = 0.004f * (w.xmax - w.xmin), sy = 0.004f * (w.ymax - w.ymin);
    // Column 0 of the values belongs to entry 1, the entry named in the title and the legend;
    // other entries do not appear on the map.
    for (int32_t k = 0; k < std::min(d.n, MAXDATA); ++k) {
        const float v = d.v[std::size_t(k)][0], x = d.x[std::size_t(k)], y = d.y[std::size_t(k)];
        if (v < MISSING && gxmin <= x && x <= gxmax && gymin <= y && y <= gymax)
            MAPCELL(g, x, y, sx, sy, value_class(g, v));
    }
    // Without a node position the map ends with the samples, as at a point where no cell has been
    // estimated.
    if (i <= 0 || j <= 0) return;
    for (int32_t c = 1; c <= std::min(i, MAXGRID); ++c)
        for (int32_t r = 1; r <= std::min(gr.ny, MAXGRID); ++r) {
            // Columns run in the outer loop, so those before i are drawn in full and column i
            // stops after row j. With ny = 5, node (3, 2) gives 5 + 5 + 2 = 12 cells.
            if (c == i && r > j) break;
            CELLMARKS(g, gr.xorg + float(c - 1) * gr.xcsize, gr.yorg + float(r - 1) * gr.ycsize,
                      g.run.status[std::size_t(c - 1)][std::size_t(r - 1)], gr.xcsize, gr.ycsize);
        }
}

// Expects the unit window over the full screen that GRIDMAP sets, since its positions are
// fractions such as 0.8 and 0.7.
void MAPLEGEND(Grest& g) {
    GCOLOUR(g.gs, g.dev.plot_colour(1));
    GTXJUST(g.gs, 1);
    GMOVE(g.gs, 0.8f, 0.7f);
    GTEXT(g.gs, entry_name(g, 1) + "\\");
    GTXJUST(g.gs, 2);
    // The number is written 12 wide and then stripped of its blanks, so 2.5 appears as 2.500
    // directly behind the sign.
    const auto limit = [](float q) {
        std::string s = put_f(q, 12, 3);
        engine::LEFTJUST(s);
        return std::string(fortio::trim(s));
    };
    const Run& run = g.run;
    // The first number is a status for CELLMARKS, so the legend shows exactly the marks that the
    // map uses. Class 4 has no upper limit and repeats q3 with the opposite sign; status 0 is a
    // node without an estimate.
    const std::pair<int32_t, std::string> lines[5] = {{1, " < " + limit(run.q1)},
                                                      {2, " < " + limit(run.q2)},
                                                      {3, " < " + limit(run.q3)},
                                                      {4, " >=" + limit(run.q3)},
                                                      {0, " - Missing"}};
    float y = 0.7f;
    for (const auto& [status, text] : lines) {
        // The step comes before the drawing, so the five lines sit at 0.65 down to 0.45, below the
        // variable name at 0.7.
        y -= 0.05f;
        CELLMARKS(g, 0.75f, y, status, 0.03f, 0.04f);
        GMOVE(g.gs, 0.8f, y);
        GTEXT(g.gs, text + "\\");
    }
}

void MAPCELL(Grest& g, float x, float y, float sx, float sy, int32_t cls) {
    MKXMARK(g.gs, x, y, sx, sy, class_colour(g, cls), g.dev.plot_colour(1));
}

void CELLMARKS(Grest& g, float x, float y, int32_t status, float cw, float ch) {
    const int32_t c1 = g.dev.plot_colour(1);
    if (status < 0) return;
    if (status == 0) {
        const float h = 0.35f * std::min(cw, ch);
        MKXMARK(g.gs, x, y, h, h, c1, c1);
        return;
    }
    // A status above 4 is drawn as class 4, which also bounds the number of squares.
    const int32_t k = std::min(status, 4);
    const float h = 0.04f * std::min(cw, ch);
    // The cell is split into k by k equal parts with a square at the centre of each. For k = 2 and
    // a cell 10 wide centred at x = 50, the squares stand at 47.5 and 52.5.
    for (int32_t b = 1; b <= k; ++b)
        for (int32_t a = 1; a <= k; ++a)
            MKBOX(g.gs, x - cw / 2.0f + (float(a) - 0.5f) * cw / float(k),
                  y - ch / 2.0f + (float(b) - 0.5f) * ch / float(k), h, h, class_colour(g, k), c1);
}

void NBPLOT(Grest& g, float x0, float y0, const int32_t* list, int32_t count) {
    const Data& d = g.data;
    const Search& s = g.search;
    const int32_t cls = g.dev.adapter_class;
    if (cls == kClassNone) return;
    const int32_t width = int32_t(float(g.dev.max_y) / vertical_factor(cls));
    const std::string top = fortio::pad("Plot of Neighbors", 30);
    const std::string caption =
        cls == kClassCga || cls == kClassEga
            ? fortio::pad("Point: (" + put_f(x0, 13, 3) + "," + put_f(y0, 13, 3) + ")", 50)
            : std::string();
    // These are copies because NICELIMITS rounds the limits in place; the data's own limits must
    // stay as they are.
    float xlo = d.xmin, xhi = d.xmax, ylo = d.ymin, yhi = d.ymax, xtick = 0, ytick = 0;
    int ticks = 0;
    NICELIMITS(xlo, xhi, xtick, ticks);
    NICELIMITS(ylo, yhi, ytick, ticks);
    const float dx = xhi - xlo, dy = yhi - ylo, R = std::max(dx, dy);
    MapWindow& w = g.map;
    // The margin is 0.265 R on the left and below but 0.1 R beyond the longer side at the other
    // end, which leaves room for the axes that PLOTAXES draws.
    w = {xlo - 0.265f * R, xlo + 1.1f * R, ylo - 0.265f * R, ylo + 1.1f * R};
    // The ratio is cut to a whole number first, so the window is centred from a ratio of 2
    // upwards: 1.9 becomes 1 and leaves it alone. GRIDMAP does so for any ratio above 1.
    if (dy > 0.0f && int32_t(dx / dy) > 1) centre_vertically(w, ylo, yhi);
    const float sx = 0.005f * dx / g.dev.aspect, sy = 0.005f * dy;
    const int32_t c1 = g.dev.plot_colour(1);

    int status = 0;
    GINIT(g.gs, g.dev.device_code, status);
    GCOLOUR(g.gs, c1);
    GTXANGLE(g.gs, 0.0f);
    GVIEWPORT(g.gs, 0, width, 0, g.dev.max_y);
    GWINDOW(g.gs, w.xmin, w.xmax, w.ymin, w.ymax);
    PLOTAXES(g.gs, top, d.names[std::size_t(g.grid.xcol - 1)].view(),
             d.names[std::size_t(g.grid.ycol - 1)].view(), caption, xlo, xhi, ylo, yhi, xtick,
             ytick, cls);
    for (int32_t i = 0; i < std::min(d.n, MAXDATA); ++i)
        MKXMARK(g.gs, d.x[std::size_t(i)], d.y[std::size_t(i)], sx, sy, c1, c1);
    // The box stands for the cell around the node; capping its size at the plotted extents keeps a
    // very large cell from running far outside the axes.
    MKBOX(g.gs, x0, y0, std::min(g.grid.xcsize / 2.0f, dx), std::min(g.grid.ycsize / 2.0f, dy),
          g.dev.plot_colour(4), c1);
    // Block kriging works with several points inside the block; dx and dy hold them as offsets
    // from the node, so the node's coordinates are added.
    if (!g.sys.point)
        for (int32_t k = 0; k < std::min(g.sys.ndisc, MAXDISC); ++k)
            MKCROSS(g.gs, x0 + g.sys.dx[std::size_t(k)], y0 + g.sys.dy[std::size_t(k)], 0.5f * sx,
                    0.5f * sy, g.dev.plot_colour(4), c1);

    const float A = s.angle * 0.0174533f, cA = std::cos(A), sA = std::sin(A);
    // Gives a point of the search ellipse, turned counterclockwise by the search angle from the x
    // axis. The degrees are the ellipse's parameter, not a bearing: with radii 20 and 10 and no
    // rotation, 45 gives (14.1, 7.1), which lies at about 27 degrees.
    const auto ellipse = [&](int32_t degrees, float& x, float& y) {
        const float t = float(degrees) * 0.0174533f;
        const float u = s.rmajor * std::cos(t), v = s.rminor * std::sin(t);
        x = x0 + u * cA - v * sA;
        y = y0 + u * sA + v * cA;
    };
    GCOLOUR(g.gs, g.dev.plot_colour(2));
    GMOVE(g.gs, x0 + s.rmajor * cA, y0 + s.rmajor * sA);
    // Sixty chords of 6 degrees follow the starting point at parameter 0, and the last one closes
    // the curve at 360.
    for (int32_t a = 6; a <= 360; a += 6) {
        float x, y;
        ellipse(a, x, y);
        GDRAW(g.gs, x, y);
    }
    if (s.sectors != 1)
        for (int32_t a = 0; a <= 360; a += 45) {
            // Four sectors need only the rays at multiples of 90; eight use each multiple of 45.
            // The ray at 360 falls on the one at 0.
            if (s.sectors == 4 && a % 90 != 0) continue;
            float x, y;
            ellipse(a, x, y);
            GMOVE(g.gs, x0, y0);
            GDRAW(g.gs, x, y);
        }
    for (int32_t k = 0; k < std::min(count, MAXNEIGH); ++k) {
        // The list holds sample numbers counted from 1, so a 0 marks no sample and is passed over.
        const int32_t j = list[k];
        if (j >= 1 && j <= d.n)
            MKCROSS(g.gs, d.x[std::size_t(j - 1)], d.y[std::size_t(j - 1)], sx, sy,
                    g.dev.plot_colour(3), c1);
    }
    GKEYLOOP(g.gs);
}

void NBLIST(Grest& g, float x0, float y0, const int32_t* list, int32_t count) {
    const Data& d = g.data;
    engine::TextCursor& cursor = g.form.cursor;
    // Padding to 75 characters overwrites what an earlier, longer text left on the row.
    const auto show = [&](int32_t row, const std::string& text) {
        engine::SETCURSOR(cursor, row, 0);
        engine::BIOSWRITE(cursor, fortio::pad(text, 75), 0);
    };
    engine::CLEARSCRN();
    const int32_t sectors = g.search.sectors;
    if (count == 0) show(1, "No Neighbors ");
    show(2, sectors == 4   ? "  #   Quad            X           Y       Distance"
            : sectors == 8 ? "  #   Octant          X           Y       Distance"
                           : "  #                   X           Y       Distance");
    show(3, std::string(50, '-'));
    for (int32_t k = 1; k <= std::min(count, MAXNEIGH); ++k) {
        const int32_t j = list[k - 1];
        if (j < 1 || j > d.n) continue; // left empty by the polygon selection
        const float xj = d.x[std::size_t(j - 1)], yj = d.y[std::size_t(j - 1)];
        const float dx = xj - x0, dy = yj - y0;
        const float dist = std::sqrt(dx * dx + dy * dy);
        int32_t q = 1, o = 1;
        // NBSECTOR takes the offset from the node to the sample and gives both the quadrant and
        // the octant; the sector count decides below which of them is printed. Both line formats
        // fill 11 columns before the coordinates, so the columns stay aligned.
        holdout::NBSECTOR(dx, dy, q, o);
        const std::string line = sectors == 4 || sectors == 8
                                     ? fortio::write("(I3,4X,I1,3X,3(1X,F12.3))",
                                                     {j, sectors == 4 ? q : o, xj, yj, dist})
                                     : fortio::write("(I3,8X,3(1X,F12.3))", {j, xj, yj, dist});
        // Neighbours 1 to 19 go to rows 5 to 23 and later ones to row 24. The row follows k, so a
        // skipped place leaves its row empty.
        show(k < 20 ? k + 4 : 24, line);
    }
    engine::GETKEY();
}

void MATDUMP(Grest& g, float x0, float y0, int32_t n, int32_t k) {
    const System& s = g.sys;
    engine::CLEARSCRN();
    debug_heading(g, x0, y0, k);
    platform::console_write("");
    platform::console_write("B2(I)    A(I,J): ");
    // Ordinary kriging adds one equation, which makes the weights sum to 1, to the n equations of
    // the neighbours.
    const int32_t m = std::min(s.ktype == ORDINARY ? n + 1 : n, MAXEQ);
    for (int32_t i = 1; i <= m; ++i) {
        // Rows and columns count from 1, and b must still hold the right-hand side here; after the
        // solution it holds the weights that WEIGHTLIST prints.
        std::vector<fortio::Item> items{s.b[std::size_t(i)]};
        for (int32_t j = 1; j <= m; ++j)
            items.emplace_back(s.a[std::size_t(i)][std::size_t(j)]);
        platform::console_write(fortio::write("(F8.3,3X,18(1X,F7.3))", items));
    }
    engine::GETKEY();
}

void WEIGHTLIST(Grest& g, float x0, float y0, const int32_t* kept, int32_t n, float estimate,
                float ksd, int32_t k) {
    const Data& d = g.data;
    const System& s = g.sys;
    const Entry& e = g.list.e[std::size_t(std::clamp(k, 1, MAXENTRY) - 1)];
    // Simple kriging works on deviations from the known mean, so the values are listed with the
    // entry's mean taken off; otherwise nothing is subtracted.
    const float mean = s.ktype == SIMPLE ? e.gmean : 0.0f;
    n = std::clamp(n, 0, MAXNEIGH);
    engine::CLEARSCRN();
    platform::console_write("  Debug results for variable :" + entry_name(g, k));
    platform::console_write("");
    platform::console_write("             Point kriged is :" + point(x0, y0));
    platform::console_write(std::string(s.ktype == SIMPLE
                                            ? "        X(i)        Y(i)      V(i)-m     Distance"
                                            : "        X(i)        Y(i)        V(i)     Distance") +
                            "      W(i)        B2(i)");
    platform::console_write(std::string(74, '-'));
    double sumw = 0.0, sumwb = 0.0;
    for (int32_t i = 1; i <= n; ++i) {
        // Sample numbers count from 1 while the data arrays start at 0. There is no skip for empty
        // places as in NBLIST, so kept must hold n valid numbers.
        const std::size_t j = std::size_t(kept[i - 1] - 1);
        const float dx = d.x[j] - x0, dy = d.y[j] - y0;
        const float w = s.b[std::size_t(i)], b2 = s.b2[std::size_t(i)];
        platform::console_write(
            fortio::write("(6G12.3)", {d.x[j], d.y[j], d.v[j][std::size_t(k - 1)] - mean,
                                       std::sqrt(dx * dx + dy * dy), w, b2}));
        sumw += w;
        sumwb += double(w) * b2;
    }
    // In ordinary kriging the Lagrange multiplier is the unknown that follows the n weights.
    const float mu = s.b[std::size_t(n + 1)];
    // The variance is worked out again from the printed terms, whereas ksd comes from the caller,
    // so the two can be compared. A block covariance of 1, a multiplier of 0.05 and a weighted sum
    // of 0.7 give 0.25, which matches a deviation of 0.5.
    const float s2 = float(double(e.blockcov) - mu - sumwb);
    platform::console_write("");
    platform::console_write("# Neighbors:" + fortio::put_int(n, 12) +
                            "      \xE4 Weights:" + put_f(float(sumw), 12, 3));
    platform::console_write("   Estimate:" + fortio::put_g(estimate, 12, 3) +
                            "            CVV:" + put_f(e.blockcov, 12, 3));
    platform::console_write("         \xE5k:" + fortio::put_g(ksd, 12, 3) +
                            "        \xE4 WiB2i:" + put_f(float(sumwb), 12, 3));
    platform::console_write("        \xE5\xFDk:" + fortio::put_g(s2, 12, 3) +
                            "              \xE6:" + put_f(mu, 12, 3));
    if (s2 <= 0.0f) platform::console_write("*** ERROR *** (Variance is <= 0)");
    engine::GETKEY();
}

} // namespace sorvan::grest
