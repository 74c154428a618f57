// The diagnostic displays of a run.
#include "programs/holdout/debug.h"

#include "engine/textscreen.h"
#include "fortio/format.h"
#include "graphics/keyloop.h"
#include "graphics/plot.h"
#include "platform/keys.h"
#include "platform/pc.h"
#include "programs/holdout/maps.h"
#include "programs/holdout/sectors.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace sorvan::holdout {
namespace {

using namespace graphics;
using fortio::put_f;

// Shows what the run is doing with one sample: its neighbours as a plot or a list, its equations,
// or its weights and variance. The displays read the run's state without changing the results.
// MATDUMP and WEIGHTLIST both read g.sys.b, which holds the right-hand side before the solution
// and the weights after it, so each is valid only at its own point of the run. The text displays
// end in wait_key, which raises cancelled on Esc and otherwise leaves it alone; NBPLOT ends in the
// graphics key loop and cannot cancel.
void wait_key(bool& cancelled) {
    uint8_t scan = 0, character = 0;
    engine::RAWKEY(scan, character);
    if (scan == platform::scan::esc) cancelled = true;
}

std::string value_name(const Data& d) {
    // vcol is 1-based and must already be set; 0 would index outside the names.
    return d.names[std::size_t(d.vcol - 1)].str();
}

std::string point(float x, float y) {
    return "(" + put_f(x, 10, 3) + "," + put_f(y, 10, 3) + ")";
}

} // namespace

// Draws in layers, later ones over earlier ones: axes, all samples, the target's box, the search
// ellipse with its sector lines, then crosses on the chosen neighbours. Without a graphics adapter
// it returns at once.
void NBPLOT(Holdout& g, float x0, float y0, const int32_t* list, int32_t count) {
    const Data& d = g.data;
    const Search& s = g.search;
    const int32_t cls = g.dev.adapter_class;
    if (cls == kClassNone) return;
    const int32_t width = int32_t(float(g.dev.max_y) / vertical_factor(cls));
    const std::string top = fortio::pad("Plot of Neighbors", 30);
    const std::string caption =
        fortio::pad("Point: (" + put_f(x0, 13, 3) + "," + put_f(y0, 13, 3) + ")", 50);
    const float sx = 0.005f * (d.xmax - d.xmin) / g.dev.aspect, sy = 0.005f * (d.ymax - d.ymin);
    // The window the error map uses, computed now when no map has been drawn yet.
    if (!g.map.set) MAPWINDOW(g);
    const MapWindow& w = g.map;
    // The upper edges get a small margin in local copies, so the stored map window stays as it is.
    // A window from 0 to 1000 on both axes ends at 1005 in X and 1007 in Y.
    const float wx2 = w.xmax + 0.005f * (w.xmax - w.xmin);
    const float wy2 = w.ymax + 0.007f * (w.ymax - w.ymin);

    int status = 0;
    GINIT(g.gs, g.dev.device_code, status);
    GCOLOUR(g.gs, g.dev.plot_colour(1));
    GTXANGLE(g.gs, 0.0f);
    GVIEWPORT(g.gs, 0, width, 0, g.dev.max_y);
    GWINDOW(g.gs, w.xmin, wx2, w.ymin, wy2);
    PLOTAXES(g.gs, top, d.names[std::size_t(d.xcol - 1)].view(),
             d.names[std::size_t(d.ycol - 1)].view(), caption, d.xmin, d.xmax, d.ymin, d.ymax,
             d.xtick, d.ytick, cls);
    const int32_t c1 = g.dev.plot_colour(1);
    for (int32_t i = 0; i < d.n; ++i)
        MKXMARK(g.gs, d.x[i], d.y[i], sx, sy, c1, c1);
    MKBOX(g.gs, x0, y0, 1.5f * sx, 1.5f * sy, g.dev.plot_colour(4), c1);

    const float A = s.angle * 0.0174533f, cA = std::cos(A), sA = std::sin(A);
    // Gives the ellipse point for parameter t: first along the unrotated axes, then turned by the
    // search angle and moved to the target. Radii 100 and 50 at angle 0 give (x0, y0 + 50) for 90
    // degrees; at angle 90 the parameter 0 gives (x0, y0 + 100).
    const auto ellipse = [&](int32_t degrees, float& x, float& y) {
        const float t = float(degrees) * 0.0174533f;
        const float u = s.rmajor * std::cos(t), v = s.rminor * std::sin(t);
        x = x0 + u * cA - v * sA;
        y = y0 + u * sA + v * cA;
    };
    GCOLOUR(g.gs, g.dev.plot_colour(2));
    // The pen starts at parameter 0, and sixty chords of 6 degrees bring it back there, closing
    // the outline.
    GMOVE(g.gs, x0 + s.rmajor * cA, y0 + s.rmajor * sA);
    for (int32_t a = 6; a <= 360; a += 6) {
        float x, y;
        ellipse(a, x, y);
        GDRAW(g.gs, x, y);
    }
    if (s.sectors != 1) {
        // The spokes use the ellipse's parameter, so they end on the outline but are not at true
        // 45-degree angles when the radii differ. With radii 100 and 50 the 45-degree spoke ends
        // at about (70.7, 35.4) from the target. Four sectors keep the multiples of 90.
        for (int32_t a = 0; a <= 360; a += 45) {
            if (s.sectors == 4 && a % 90 != 0) continue;
            float x, y;
            ellipse(a, x, y);
            GMOVE(g.gs, x0, y0);
            GDRAW(g.gs, x, y);
        }
    }
    // count can be larger than the list, so the loop is held to MAXNEIGH. A number outside 1..n
    // gets no cross.
    for (int32_t k = 0; k < std::min(count, MAXNEIGH); ++k) {
        const int32_t j = list[k];
        if (j >= 1 && j <= d.n)
            MKCROSS(g.gs, d.x[j - 1], d.y[j - 1], 1.5f * sx, 1.5f * sy, g.dev.plot_colour(3), c1);
    }
    GKEYLOOP(g.gs);
}

// Lists the neighbours by sample number, with the sector each falls in when the search uses four
// or eight. The headings appear even when there are none.
void NBLIST(Holdout& g, float x0, float y0, const int32_t* list, int32_t count, bool& cancelled) {
    const Data& d = g.data;
    engine::TextCursor& cursor = g.form.cursor;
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
    // A refused target may report more candidates than the list holds.
    const int32_t shown = std::min(count, MAXNEIGH);
    for (int32_t k = 1; k <= shown; ++k) {
        const int32_t j = list[k - 1];
        if (j < 1 || j > d.n) continue;
        const float dx = d.x[j - 1] - x0, dy = d.y[j - 1] - y0;
        // This is the plain distance in map units; neither the ellipse nor the search's choice of
        // distance enters into it.
        const float dist = std::sqrt(dx * dx + dy * dy);
        int32_t q = 1, o = 1;
        // NBSECTOR answers both the quadrant and the octant from the offsets; the line prints the
        // one that matches the sector setting.
        NBSECTOR(dx, dy, q, o);
        std::string line;
        if (sectors == 4 || sectors == 8)
            line = fortio::write("(I3,4X,I1,3X,3(1X,F12.3))",
                                 {j, sectors == 4 ? q : o, d.x[j - 1], d.y[j - 1], dist});
        else
            line = fortio::write("(I3,8X,3(1X,F12.3))", {j, d.x[j - 1], d.y[j - 1], dist});
        // The first neighbour goes to row 5 and the 19th to row 23; from the 20th on the row is
        // held at 24.
        show(k < 20 ? k + 4 : 24, line);
    }
    wait_key(cancelled);
}

void MATDUMP(Holdout& g, float x0, float y0, int32_t n, bool& cancelled) {
    const System& s = g.sys;
    engine::CLEARSCRN();
    // Ordinary kriging adds one equation for the condition on the weights: 5 neighbours give 6
    // rows, against 5 in simple kriging.
    const int32_t m = s.ktype == SIMPLE ? n : n + 1;
    platform::console_write("  Debug results for variable :" + value_name(g.data));
    platform::console_write("");
    platform::console_write("             Point kriged is :" + point(x0, y0));
    platform::console_write("");
    platform::console_write("          System of Equations: ");
    platform::console_write("");
    platform::console_write("");
    platform::console_write("R.H.S.      Left hand Matrix");
    for (int32_t i = 1; i <= m && i <= MAXEQ; ++i) {
        // Each line starts with the right-hand side of row i, followed by that row's coefficients.
        // Index 0 of a and b is not used.
        std::vector<fortio::Item> items{s.b[std::size_t(i)]};
        for (int32_t j = 1; j <= m && j <= MAXEQ; ++j)
            items.emplace_back(s.a[std::size_t(i)][std::size_t(j)]);
        platform::console_write(fortio::write("(F8.3,3X,18(1X,F8.3))", items));
    }
    wait_key(cancelled);
}

void WEIGHTLIST(Holdout& g, int32_t i, const int32_t* kept, int32_t n, bool& cancelled) {
    const Data& d = g.data;
    const System& s = g.sys;
    // Simple kriging works with departures from the global mean, so those are printed; a mean of 0
    // leaves the values as they are for ordinary kriging.
    const float mean = s.ktype == SIMPLE ? g.model.gmean : 0.0f;
    engine::CLEARSCRN();
    platform::console_write("  Debug results for variable :" + value_name(d));
    platform::console_write("");
    platform::console_write("             Point kriged is :" + point(d.x[i - 1], d.y[i - 1]));
    platform::console_write("\t\tDatum #, Value :" + fortio::put_int(i, 10) +
                            put_f(g.res.observed[i - 1], 13, 3));
    platform::console_write("");
    platform::console_write(std::string(s.ktype == SIMPLE
                                            ? "        X(i)        Y(i)      V(i)-m     Distance"
                                            : "        X(i)        Y(i)        V(i)     Distance") +
                            "      W(i)        B2(i)");
    platform::console_write(std::string(74, '-'));
    double sumw = 0.0, sumwb = 0.0;
    for (int32_t k = 1; k <= n && k <= MAXNEIGH; ++k) {
        // kept holds 1-based sample numbers, while the data arrays are 0-based.
        const int32_t j = kept[k - 1] - 1;
        const float dx = d.x[j] - d.x[i - 1], dy = d.y[j] - d.y[i - 1];
        // After the solution b[k] is the weight of the k-th kept sample, and b2[k] is the term it
        // is multiplied by in the variance.
        const float w = s.b[std::size_t(k)], b2 = s.b2[std::size_t(k)];
        platform::console_write(fortio::write(
            "(6F12.3)", {d.x[j], d.y[j], d.v[j] - mean, std::sqrt(dx * dx + dy * dy), w, b2}));
        sumw += w;
        sumwb += double(w) * b2;
    }
    // In ordinary kriging the entry after the n weights is the Lagrange multiplier.
    const float mu = s.b[std::size_t(n + 1)];
    // The variance is worked out here from the printed terms, not taken from s.ksd, so the two can
    // be compared. A sill of 10, a multiplier of 0.5 and a weighted sum of 7 leave 2.5.
    const float s2 = float(double(g.model.sill) - mu - sumwb);
    const auto gv = [](double v) { return fortio::put_g(float(v), 13, 3); };
    platform::console_write("");
    platform::console_write("# Neighbors:" + fortio::put_int(n, 9) +
                            "        \xE4 Weights:" + gv(sumw));
    platform::console_write("   Estimate:" + gv(s.zstar) +
                            "   True Value:" + gv(g.res.observed[i - 1]));
    platform::console_write("         \xE5k:" + gv(s.ksd) + "      \xE4 WiB2i:" + gv(sumwb));
    platform::console_write("        \xE5\xFDk:" + gv(s2) + "            \xE6:" + gv(mu));
    if (s2 <= 0.0f) platform::console_write("*** ERROR *** (Variance is <= 0");
    wait_key(cancelled);
}

} // namespace sorvan::holdout
