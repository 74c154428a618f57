// The error map and its symbols.
#include "programs/holdout/maps.h"

#include "engine/frame.h"
#include "fortio/format.h"
#include "graphics/keyloop.h"
#include "graphics/plot.h"
#include "programs/holdout/plots.h"

#include <algorithm>
#include <cmath>

namespace sorvan::holdout {
namespace {

using namespace graphics;

// Draws sample maps in which a symbol shows either the class of a value or the sign and size of an
// error. ERRORMAP leads: it has MAPWINDOW store the plot limits in g.map, opens the graphics state
// g.gs, draws the axes and then places one symbol for each usable sample. Symbol sizes are
// fractions of the larger data extent, so they keep their proportion to the map whatever the
// coordinate units. The legend and the live marks share the same class symbols and colours, which
// keeps them in agreement.
float extent(const Data& d) {
    return std::max(std::fabs(d.xmax - d.xmin), std::fabs(d.ymax - d.ymin));
}

void class_symbol(Holdout& g, int32_t cls, float x, float y, float sx, float sy, int32_t colour) {
    const int32_t restore = g.dev.plot_colour(1);
    switch (cls) {
    case 1:
        MKCROSS(g.gs, x, y, sx, sy, colour, restore);
        break;
    case 2:
        MKXMARK(g.gs, x, y, sx, sy, colour, restore);
        break;
    case 3:
        MKBOX(g.gs, x, y, sx, sy, colour, restore);
        break;
    default:
        // Class 4 lays the symbols of classes 1 and 2 over each other.
        MKCROSS(g.gs, x, y, sx, sy, colour, restore);
        MKXMARK(g.gs, x, y, sx, sy, colour, restore);
        break;
    }
}

int32_t class_colour(const Holdout& g, int32_t cls) {
    // Indexed by cls - 1, so cls must be 1..4, as value_class and the legend rows supply it.
    static constexpr int32_t colour_of[4] = {4, 5, 3, 2};
    return g.dev.plot_colour(colour_of[cls - 1]);
}

} // namespace

int32_t value_class(const Data& d, float v) {
    // The first limit above v decides, so the limits must ascend. With limits 1, 2 and 3, a value
    // of 2 is class 3. Missing values are not recognised here; ERRORMAP filters them out
    // beforehand.
    if (v < d.classlim[0]) return 1;
    if (v < d.classlim[1]) return 2;
    if (v < d.classlim[2]) return 3;
    return 4;
}

std::string name_text(const Data& d) {
    // The clamp keeps the index inside names even when no valid column is set.
    const VarName& name = d.names[std::size_t(std::clamp(d.vcol, 1, MAXVARS) - 1)];
    if (d.logopt) return fortio::pad("LN (" + std::string(name.trimmed()) + ")", 15);
    return fortio::pad(name.view(), 15);
}

float vertical_factor(int32_t adapter_class) {
    switch (adapter_class) {
    case kClassHercules:
        return 0.644444f;
    case kClassCga:
        return 0.416667f;
    case kClassEga:
        return 0.729167f;
    default:
        return 0.0f;
    }
}

void MAPWINDOW(Holdout& g) {
    const Data& d = g.data;
    const float dx = std::fabs(d.xmax - d.xmin), dy = std::fabs(d.ymax - d.ymin);
    const float R = std::max(dx, dy);
    MapWindow& w = g.map;
    // Leaves 0.265 R below the data for the axes and 0.1 R above the longer side. Both spans are
    // 1.365 R, so the window is square in data units.
    w.xmin = d.xmin - 0.265f * R;
    w.xmax = d.xmin + 1.1f * R;
    w.ymin = d.ymin - 0.265f * R;
    w.ymax = d.ymin + 1.1f * R;
    w.set = true;
    // Wide data sit low in the square. For x 0..100 and y 0..40 the gap is 70 above and 26.5
    // below. Each pass moves both edges down together, which keeps the window's height, and stops
    // once the upper gap is no larger than the lower.
    if (dy > 0.0f && dx / dy > 1.0f) {
        // Lowered in steps of a tenth of the smaller margin until the data sit in the middle.
        for (int32_t guard = 0; guard < 1000; ++guard) {
            const float top = w.ymax - d.ymax, bottom = d.ymin - w.ymin;
            if (top <= bottom) break;
            const float step = 0.1f * std::min(top, bottom);
            // Ends the loop when a step would make no progress or cut into the data.
            if (step <= 0.0f || w.ymax - step <= d.ymax) break;
            w.ymax -= step;
            w.ymin -= step;
        }
    }
}

void ERRORMAP(Holdout& g, int32_t count, int32_t mode) {
    const Data& d = g.data;
    const Results& res = g.res;
    MAPWINDOW(g);
    const float R = extent(d);
    const float sx = 0.008f * R / g.dev.aspect, sy = 0.008f * R;
    const float esize = 0.065f * R;
    float title_offset = 2.0f * sy;
    const int32_t cls = g.dev.adapter_class;
    // Leaves before the division by vertical_factor, which is 0 for this class, and before
    // graphics are opened.
    if (cls == kClassNone) return;
    if (cls == kClassHercules) title_offset = 5.0f * sy;
    // Plot width that makes the square window look square: a max_y of 349 on EGA gives 349 /
    // 0.729167, cut to 478.
    const int32_t width = int32_t(float(g.dev.max_y) / vertical_factor(cls));
    const std::string name = name_text(d);
    const int32_t length = engine::TRIMLEN(name);
    std::string title;
    if (mode == 0) {
        title = "HOLDOUT (Cross validation)";
    } else {
        // With no valid estimate there is nothing to plot, so the return comes before GINIT.
        if (res.stats[ST_ESTIMATE].nvalid == 0) return;
        title = "Plot of Error: (z* - " + name.substr(0, std::size_t(length)) + ")";
    }
    const std::string xcap = fortio::pad(d.names[std::size_t(d.xcol - 1)].view(), 40);
    const std::string ycap = fortio::pad(d.names[std::size_t(d.ycol - 1)].view(), 40);

    int status = 0;
    GINIT(g.gs, g.dev.device_code, status);
    GCOLOUR(g.gs, g.dev.plot_colour(1));
    GTXANGLE(g.gs, 0.0f);
    GVIEWPORT(g.gs, 0, width, 0, g.dev.max_y);
    if (mode == 1) SCRBORDER(g.dev, g.dev.max_x, g.dev.max_y, g.dev.plot_colour(4));
    GWINDOW(g.gs, g.map.xmin, g.map.xmax, g.map.ymin, g.map.ymax);
    PLOTAXES(g.gs, " ", xcap, ycap, " ", d.xmin, d.xmax, d.ymin, d.ymax, d.xtick, d.ytick, cls);
    GTXJUST(g.gs, 4);
    GMOVE(g.gs, d.xmin + (d.xmax - d.xmin) / 2.0f, d.ymax + title_offset);
    GTEXT(g.gs, title);
    for (int32_t i = 1; i <= d.n; ++i) {
        if (mode == 0) {
            const float value = i <= count ? res.estimate[i - 1] : d.v[i - 1];
            if (value < MISSING) CLASSMARK(g, d.x[i - 1], d.y[i - 1], sx, sy, value, 0);
        } else {
            // order gives the sample number at rank i. Position and missing tests use the sample
            // j, but ERRSYMBOL receives the rank, because it reads res.diff by rank.
            const int32_t j = res.order[i - 1];
            if (j >= 1 && j <= d.n && res.estimate[j - 1] < MISSING && res.zscore[j - 1] < MISSING)
                ERRSYMBOL(g, d.x[j - 1], d.y[j - 1], esize, esize, i);
        }
    }
    GCOLOUR(g.gs, g.dev.plot_colour(1));
    if (mode == 0) {
        MAPLEGEND(g, g.map.xmax, d.ymax, sx, sy);
        // The live map skips the key loop, so the run can go on while the map stays visible.
        return;
    }
    const Stats& s = res.stats[ST_DIFF];
    STATPANEL(g, cls, d.xmin, d.xmax, d.ymin, d.ymax, d.n, s.nmissing, s.nvalid, s.mean, s.sd,
              s.min, s.q25, s.median, s.q75, s.max);
    GKEYLOOP(g.gs);
}

void MAPLEGEND(Holdout& g, float xr, float ytop, float sx, float sy) {
    const Data& d = g.data;
    const float xs = xr - 5.0f * sx, xt = xr + sx, step = 8.0f * sy;
    float y = ytop - step;
    GCOLOUR(g.gs, g.dev.plot_colour(1));
    GTXJUST(g.gs, 1);
    GMOVE(g.gs, xr + 5.0f * sx, y);
    GTEXT(g.gs, d.names[std::size_t(d.vcol - 1)].view());
    GTXJUST(g.gs, 2);
    const auto limit = [&](int32_t k) {
        std::string s = fortio::put_f(d.classlim[std::size_t(k)], 12, 3);
        engine::LEFTJUST(s);
        return std::string(fortio::trim(s));
    };
    // Each row names its class's upper limit; the last repeats the third limit as a lower bound.
    // Limits 1, 2 and 3 read < 1.000, < 2.000, < 3.000 and >=3.000.
    const std::string texts[4] = {" < " + limit(0), " < " + limit(1), " < " + limit(2),
                                  " >=" + limit(2)};
    for (int32_t row = 1; row <= 4; ++row) {
        y -= step;
        class_symbol(g, row, xs, y, 2.0f * sx, 1.5f * sy, class_colour(g, row));
        GMOVE(g.gs, xt, y);
        GTEXT(g.gs, texts[row - 1]);
    }
    y -= step;
    // Missing samples have no class, so their row uses the octagon instead of class_symbol.
    FAILMARK(g, xs, y, 2.0f * sx, g.dev.plot_colour(1), g.dev.plot_colour(1));
    GMOVE(g.gs, xt, y);
    GTEXT(g.gs, " - Missing");
}

void CLASSMARK(Holdout& g, float x, float y, float sx, float sy, float value, int32_t mode) {
    const int32_t cls = value_class(g.data, value);
    class_symbol(g, cls, x, y, sx, sy, mode == 0 ? class_colour(g, cls) : 0);
}

void ERRSYMBOL(Holdout& g, float x, float y, float w, float h, int32_t k) {
    const Stats& s = g.res.stats[ST_DIFF];
    // The largest error in magnitude sets the scale. With min -4 and max 2, m is 4, and an error
    // of 2 is drawn at half size.
    const float m = std::max(s.max, std::fabs(s.min));
    const float diff = g.res.diff[std::size_t(k - 1)];
    float f = 0.0f;
    if (m > 0.0f) f = std::fabs(diff) / m;
    // A zero error would shrink its symbol to nothing, so it gets a tenth of full size.
    float hx = 0.1f * w, hy = 0.1f * h;
    if (diff != 0.0f) {
        hx = w * f;
        hy = h * f;
    }
    const int32_t c1 = g.dev.plot_colour(1);
    // Errors below a thousandth of the largest count as zero and get a pair of bars instead of a
    // signed symbol. With m = 4 the threshold is 0.004.
    if (std::fabs(diff) < m / 1000.0f) {
        MKHBAR(g.gs, x, y - hy / 2.0f, hx, g.dev.plot_colour(5), c1);
        MKHBAR(g.gs, x, y + hy / 2.0f, hx, g.dev.plot_colour(5), c1);
    } else if (diff > 0.0f) {
        MKCROSS(g.gs, x, y, hx, hy, g.dev.plot_colour(2), c1);
    } else if (diff < 0.0f) {
        MKXMARK(g.gs, x, y, hx, hy, g.dev.plot_colour(4), c1);
    }
}

void FAILMARK(Holdout& g, float x, float y, float r, int32_t c, int32_t c2) {
    GCOLOUR(g.gs, c);
    GMOVE(g.gs, x + r, y);
    // Steps of 45 degrees give eight sides; the draw at 360 closes the figure at its starting
    // point.
    for (int32_t a = 0; a <= 360; a += 45) {
        const float t = float(a) * 0.0174533f;
        GDRAW(g.gs, x + r * std::cos(t), y + r * std::sin(t));
    }
    GCOLOUR(g.gs, c2);
}

} // namespace sorvan::holdout
