// The scatter plot, the error histogram and the statistics panel.
#include "programs/holdout/plots.h"

#include "engine/textscreen.h"
#include "engine/values.h"
#include "fortio/format.h"
#include "graphics/keyloop.h"
#include "graphics/plot.h"
#include "programs/holdout/maps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace sorvan::holdout {
namespace {

using namespace graphics;

// Draws the cross-validation results as a scatter plot or an error histogram and holds the graph
// until the key loop returns. Both plots take their ranges from the summary statistics, pass them
// through NICELIMITS, open the device, set a world window wider than the axes and use the spare
// margin for box plots. ERRHISTO also hands its statistics to STATPANEL, which needs the open
// graph and so runs after the window is set and before the key loop. Without an adapter or valid
// values neither plot opens the device.
inline constexpr int32_t MAXCLASS = 250;

// p and h are in world units of the axis across the box and m in units of the axis along it, so
// the callers swap XR and YR with the direction.
void box_of(Holdout& g, const Stats& s, bool horizontal, float p, float h, float m) {
    BOXPLOT(g.gs, g.dev, s.min, s.q25, s.median, s.mean, s.q75, s.max, horizontal, p, h, m);
}

} // namespace

void SCATPLOT(Holdout& g, int32_t type) {
    const Data& d = g.data;
    const Results& res = g.res;
    const int32_t cls = g.dev.adapter_class;
    if (cls == kClassNone) return;
    int32_t width = int32_t(float(g.dev.max_y) / vertical_factor(cls));
    const std::string name = name_text(d);
    const std::string title = fortio::pad("Cross Validation for " + name, 70);
    const std::string ycap = fortio::pad("Kriged Estimate", 20);
    const std::string xcap = fortio::pad(type == 0 ? name : "Difference: Estimate - " + name, 45);
    const Stats& est = res.stats[ST_ESTIMATE];
    const Stats& xs = res.stats[type == 0 ? ST_OBSERVED : ST_DIFF];
    // With no valid values there is no range to scale, so the plot ends before GINIT and the type
    // list keeps its choice.
    if (est.nvalid == 0 || xs.nvalid == 0) return;

    float xmin, xmax, ymin, ymax, xtick, ytick;
    int ticks = 0;
    if (type == 0) {
        // Both axes need one range, or the diagonal drawn below would not mark equality. Observed
        // values 1..8 and estimates 2..9 give 1..9 before rounding.
        float lo = std::min(est.min, xs.min), hi = std::max(est.max, xs.max);
        NICELIMITS(lo, hi, xtick, ticks);
        xmin = ymin = lo;
        xmax = ymax = hi;
        ytick = xtick;
    } else {
        width = g.dev.max_x;
        xmin = xs.min;
        xmax = xs.max;
        NICELIMITS(xmin, xmax, xtick, ticks);
        ymin = est.min;
        ymax = est.max;
        NICELIMITS(ymin, ymax, ytick, ticks);
    }
    const float XR = xmax - xmin, YR = ymax - ymin;
    // The margins are shares of the axis ranges: for x from 0 to 100 the window runs from -26.25
    // to 130, and the widening below moves the right end to about 130.78.
    float wx1 = xmin - 0.2625f * XR, wx2 = xmax + 0.3f * XR;
    float wy1 = ymin - 0.2f * YR, wy2 = ymax + 0.3f * YR;
    wx2 += 0.005f * (wx2 - wx1);
    wy2 += 0.007f * (wy2 - wy1);
    // Sizes follow the ranges, so the marks look equally large whatever the units of the data.
    const float sx = 0.013f * XR / g.dev.aspect, sy = 0.013f * YR;

    int status = 0;
    GINIT(g.gs, g.dev.device_code, status);
    GCOLOUR(g.gs, g.dev.plot_colour(1));
    GTXANGLE(g.gs, 0.0f);
    SCRBORDER(g.dev, width, g.dev.max_y, g.dev.plot_colour(4));
    GVIEWPORT(g.gs, 0, width, 0, g.dev.max_y);
    GWINDOW(g.gs, wx1, wx2, wy1, wy2);
    PLOTAXES(g.gs, "Scatter Plot", xcap, ycap, title, xmin, xmax, ymin, ymax, xtick, ytick, cls);
    if (type == 0) {
        GMOVE(g.gs, xmin, ymin);
        GDRAW(g.gs, xmax, ymax);
    }
    for (int32_t k = 1; k <= d.n; ++k) {
        // order gives the 1-based sample number at rank k. observed and estimate are indexed by
        // sample but diff by rank, so swapping j and k would pair a sample with the error of
        // another.
        const int32_t j = res.order[k - 1];
        if (j < 1 || j > d.n) continue;
        const float x = type == 0 ? res.observed[j - 1] : res.diff[k - 1];
        const float y = res.estimate[j - 1];
        if (x >= MISSING || y >= MISSING) continue;
        // The sign of the error picks the mark: a cross when the estimate is at or above the
        // observed value, an x when it is below.
        if (res.diff[k - 1] >= 0.0f)
            MKCROSS(g.gs, x, y, sx, sy, g.dev.plot_colour(2), g.dev.plot_colour(1));
        else
            MKXMARK(g.gs, x, y, sx, sy, g.dev.plot_colour(4), g.dev.plot_colour(1));
    }
    // The boxes lie just outside the axes: with YR and ymax both 100, h is 4 and the first box is
    // placed at 102.8, within the top margin.
    float h = 0.04f * YR;
    box_of(g, xs, true, ymax + 0.7f * h, h, 0.007f * XR);
    h = 0.04f * XR;
    box_of(g, est, false, xmax + 0.7f * h, h, 0.007f * YR);
    GKEYLOOP(g.gs);
    engine::SETLIST(g.form, "TYPSCATTER", 0);
}

void ERRHISTO(Holdout& g, int32_t type) {
    const Data& d = g.data;
    const Results& res = g.res;
    const std::string name = name_text(d);
    const int32_t cls = g.dev.adapter_class;
    if (cls == kClassNone) return;
    const Stats& s = res.stats[type == 1 ? ST_ZSCORE : ST_DIFF];
    const int32_t n = s.nvalid;
    if (n == 0) return;
    engine::WRITETEXT("Computing Histogram ", 20, 2, engine::ATTR_REVERSE);
    const std::string caption = fortio::pad("Estimated Variable: " + name, 50);
    const std::string xcap =
        fortio::pad(type == 0 ? "Difference: Estimate-" + name
                              : "(Estimate-" + std::string(fortio::trim(name)) + ")/KsDev",
                    50);

    std::array<float, MAXCLASS> B{}, F{};
    float lo = s.min, hi = s.max, xtick = 0.0f;
    int ticks = 0;
    NICELIMITS(lo, hi, xtick, ticks);
    const float w = 0.25f * xtick;
    // There are four classes to a tick: limits -2..2 with a tick of 1 give w = 0.25 and 16
    // classes. Adding 0.5 keeps a quotient such as 15.9999 from being cut to 15.
    int32_t classes = int32_t(std::fabs(lo - hi) / w + 0.5f);
    // F[classes] collects the values past the last edge, so classes must stay below MAXCLASS.
    classes = std::clamp(classes, 1, MAXCLASS - 1);
    B[0] = lo;
    for (int32_t c = 2; c <= classes; ++c)
        B[std::size_t(c - 1)] = B[std::size_t(c - 2)] + w;
    const float* S = type == 1 ? res.zsorted.data() : res.diff.data();
    // i carries on from class to class, so a value is counted once and never looked at again; this
    // works only while S is in ascending order.
    int32_t i = 1;
    for (int32_t c = 1; c <= classes; ++c) {
        while (i <= n && S[i - 1] <= B[std::size_t(c - 1)] && S[i - 1] < MISSING) {
            F[std::size_t(c - 1)] += 1.0f;
            ++i;
        }
    }
    for (; i <= n; ++i)
        if (S[i - 1] < MISSING) F[std::size_t(classes)] += 1.0f;

    // The searched range includes F[classes], so the bar for values past the last edge fits the
    // scale too.
    float ymin = 0.0f, ymax = *std::max_element(F.begin(), F.begin() + classes + 1), ytick = 0.0f;
    NICELIMITS(ymin, ymax, ytick, ticks);
    ymax += 0.1f * ytick;
    const float XR = hi - lo, YR = ymax;

    int status = 0;
    GINIT(g.gs, g.dev.device_code, status);
    GCOLOUR(g.gs, g.dev.plot_colour(1));
    GTXANGLE(g.gs, 0.0f);
    GTXJUST(g.gs, 1);
    GVIEWPORT(g.gs, 0, g.dev.max_x, 0, g.dev.max_y);
    SCRBORDER(g.dev, g.dev.max_x, g.dev.max_y, g.dev.plot_colour(4));
    GWINDOW(g.gs, lo - 0.2625f * XR, hi + 0.57f * XR, -0.2f * YR, ymax + 0.3f * YR);
    PLOTAXES(g.gs, fortio::pad("Histogram ", 50), xcap, fortio::pad("Frequency ", 50), caption, lo,
             hi, 0.0f, ymax, xtick, ytick, cls);
    const float h = 0.04f * YR;
    box_of(g, s, true, ymax + 0.7f * h, h, 0.01f * XR);
    GCOLOUR(g.gs, g.dev.plot_colour(5));
    for (int32_t c = 1; c <= classes; ++c) {
        const float f = F[std::size_t(c - 1)], b = B[std::size_t(c - 1)];
        if (f != 0.0f) DRAWRECT(g.gs, std::min(b - w, hi), std::min(b, hi), 0.0f, f);
    }
    if (F[std::size_t(classes)] > 0.0f)
        DRAWRECT(g.gs, hi, hi + 0.04f * XR, 0.0f, F[std::size_t(classes)]);
    GCOLOUR(g.gs, g.dev.plot_colour(1));
    STATPANEL(g, cls, lo, hi, 0.0f, ymax, d.n, s.nmissing, s.nvalid, s.mean, s.sd, s.min, s.q25,
              s.median, s.q75, s.max);
    GKEYLOOP(g.gs);
}

// Writes the lines through the BIOS at fixed text cells, except on Hercules, whose graphics mode
// the video BIOS does not support. There they are drawn as graphics text, placed by the world
// extents.
void STATPANEL(Holdout& g, int32_t adapter_class, float xmin, float xmax, float ymin, float ymax,
               int32_t ntotal, int32_t nmissing, int32_t nused, float mean, float sd, float min,
               float q25, float median, float q75, float max) {
    // row counts from the title's line and serves only the BIOS branch, where skipped numbers such
    // as 5 and 8 leave blank lines; gap gives the same grouping in the other branch.
    struct Row {
        int32_t row;
        const char* label;
        std::string value;
        bool gap; // a wider step before it on the Hercules panel
    };
    const auto f = [](float v) { return fortio::put_f(v, 13, 3); };
    const auto i = [](int32_t v) { return fortio::put_int(v, 13); };
    const Row rows[] = {{2, "N Total:", i(ntotal), true}, {3, "N Miss :", i(nmissing), false},
                        {4, "N Used :", i(nused), false}, {6, "Mean   :", f(mean), true},
                        {7, "Std Dev:", f(sd), false},    {9, "Minimum:", f(min), true},
                        {10, "25th % :", f(q25), false},  {11, "Median :", f(median), false},
                        {12, "75th % :", f(q75), false},  {13, "Maximum:", f(max), false}};
    const char* title = "  S t a t i s t i c s ";
    if (adapter_class != kClassHercules) {
        engine::TextCursor& cursor = g.form.cursor;
        engine::SETCURSOR(cursor, 5, 57);
        engine::BIOSWRITE(cursor, std::string_view(title, 22), 0);
        for (const Row& r : rows) {
            engine::SETCURSOR(cursor, 5 + r.row, 57);
            engine::BIOSWRITE(cursor, std::string(r.label) + r.value, 0);
        }
        return;
    }
    const float x = xmax + 0.075f * std::fabs(xmax - xmin);
    const float step = 0.075f * std::fabs(ymax - ymin);
    // The title and ten rows reach 12.5 steps below ymax: for a height of 0..80 the step is 6 and
    // the last line lands at 5, still above ymin.
    float y = ymax - step;
    GTXJUST(g.gs, 2);
    GMOVE(g.gs, x, y);
    GTEXT(g.gs, title);
    for (const Row& r : rows) {
        y -= r.gap ? 1.5f * step : step;
        GMOVE(g.gs, x, y);
        GTEXT(g.gs, std::string(r.label) + r.value);
    }
}

} // namespace sorvan::holdout
