// The graphics screens of one class: the lag scatter plot, the lag histogram and the lag panel.
#include "engine/frame.h"
#include "engine/textscreen.h"
#include "fortio/format.h"
#include "graphics/keyloop.h"
#include "graphics/plot.h"
#include "lags.h"
#include "numutil/numutil.h"
#include "plot_setup.h"
#include "plots.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace sorvan::gammik {
namespace {

// Title and captions of a lag plot, each at the width the plot screens give them.
void lag_captions(const Gammik& g, PlotFrame& f, const char* title_word, const char* x,
                  const char* y) {
    // The variable's name is padded to 15 characters before it joins the title.
    f.title = fortio::pad(title_word + name_string(g.pcf, 15), 70);
    f.xcaption = fortio::pad(x, 40);
    f.ycaption = fortio::pad(y, 40);
}

} // namespace

// Class k counts from 1. The pair numbers in g.res are not indexed by class, so they must have
// been filled for class k before this call; k itself selects only the pair count and the panel's
// values.
void HSCATPLOT(Gammik& g, int32_t k) {
    const int32_t n = g.res.lag[k - 1].npairs;
    if (n == 0 || !graphics_check(g)) return;
    // The order the pair file stores, not the From/To orientation of the statistics.
    const PairData& p = g.pcf;
    std::vector<float> first, second;
    float xlo = NOLIMIT, xhi = -NOLIMIT, ylo = NOLIMIT, yhi = -NOLIMIT;
    for (int32_t i = 0; i < n; ++i) {
        // Two steps of numbering from 1: pairno gives a pair, and the pair gives its two samples.
        // Each needs 1 taken off before it can index an array.
        const int32_t pair = g.res.pairno[size_t(i)] - 1;
        const float a = p.z[size_t(p.first[size_t(pair)] - 1)];
        const float b = p.z[size_t(p.second[size_t(pair)] - 1)];
        first.push_back(a);
        second.push_back(b);
        // A missing value is kept in the lists, so that both stay in step, but must not stretch
        // the limits.
        if (a < MISSING) xlo = std::min(xlo, a), xhi = std::max(xhi, a);
        if (b < MISSING) ylo = std::min(ylo, b), yhi = std::max(yhi, b);
    }
    // Both axes share one range, so the line from corner to corner marks pairs with equal values.
    // NICELIMITS may change lo and hi, so the span is taken after it.
    float lo = std::min(xlo, ylo), hi = std::max(xhi, yhi), tick;
    int count;
    graphics::NICELIMITS(lo, hi, tick, count);
    const float d = hi - lo;

    PlotFrame f{};
    f.xmin = f.ymin = lo, f.xmax = f.ymax = hi, f.xtick = f.ytick = tick;
    lag_captions(g, f, "Lag Scatter Plot for ", "1st Point in pair", "2nd Point in pair");
    margin_window(f, 1.75f);
    if (!open_plot(g, f)) return;
    graphics::GraphicsState& gs = g.gs;
    graphics::GTXJUST(gs, 2);
    graphics::GMOVE(gs, lo, lo);
    graphics::GDRAW(gs, hi, hi);
    // Dividing the horizontal size by the aspect corrects for the shape of the screen, so that the
    // marks look even.
    const float mx = 0.01f * d / g.dev.aspect, my = 0.01f * d;
    for (int32_t i = 0; i < n; ++i)
        if (first[size_t(i)] < MISSING && second[size_t(i)] < MISSING)
            graphics::MKCROSS(gs, first[size_t(i)], second[size_t(i)], mx, my, g.dev.plot_colour(5),
                              g.dev.plot_colour(1));
    LAGPANEL(g, k, lo, hi, lo, hi);
    graphics::GKEYLOOP(gs);
}

// Needs d2 in ascending order and n of at least 1: the first value is taken as the lower limit,
// and counting stops at the first value above a bound.
void lag_histogram(const float* d2, int32_t n, float dmax, LagHistogram& h) {
    h = LagHistogram{};
    h.lo = d2[0];
    h.hi = dmax;
    // Equal values would give a zero span, so the upper limit is moved up by 1.
    if (h.lo == h.hi) h.hi = h.lo + 1.0f;
    int count;
    graphics::NICELIMITS(h.lo, h.hi, h.tick, count);
    // Four classes to a tick. Limits of 0 and 10 with a tick of 2 give a width of 0.5 and 20
    // classes.
    h.width = 0.25f * std::fabs(h.tick);
    // The 0.5 rounds to the nearest whole count. The limits are applied while the value is still a
    // double, so a huge quotient cannot overflow the integer, and stopping at MAXHISTO - 1 leaves
    // room for element nc + 1.
    const double classes = std::trunc(std::fabs(h.lo - h.hi) / h.width + 0.5f);
    h.nc = classes < 1 ? 1 : classes >= MAXHISTO ? MAXHISTO - 1 : int32_t(classes);
    // Bounds are upper ends and elements count from 1: class 1 takes values up to lo, and class j
    // those above bound j - 1 up to and including bound j.
    h.bound[1] = h.lo;
    for (int32_t j = 2; j <= h.nc; ++j) {
        h.bound[size_t(j)] = h.bound[size_t(j - 1)] + h.width;
        h.hi = std::max(h.hi, h.bound[size_t(j)]);
    }
    // i runs on from class to class, so each value is counted once in a single pass over the
    // sorted list.
    int32_t i = 0;
    for (int32_t j = 1; j <= h.nc; ++j)
        for (; i < n && d2[i] <= h.bound[size_t(j)] && d2[i] < MISSING; ++i)
            h.freq[size_t(j)] += 1.0f;
    // What lies above the last bound is gathered in the extra class nc + 1.
    for (; i < n; ++i)
        if (d2[i] < MISSING) h.freq[size_t(h.nc + 1)] += 1.0f;
}

// As with the scatter plot, g.res.d2 must already hold the sorted squared differences of class k.
void LAGHISTO(Gammik& g, int32_t k) {
    const LagResult& r = g.res.lag[k - 1];
    if (r.npairs < 4) {
        engine::SHOWMSG(20, 2, "Too few pairs for histogram (press a key)");
        return;
    }
    if (!graphics_check(g)) return;
    engine::WRITETEXT("Computing Lag Histogram ", 20, 2, engine::ATTR_REVERSE);
    LagHistogram h;
    lag_histogram(g.res.d2.data(), r.npairs, r.dmax, h);

    PlotFrame f{};
    f.xmin = h.lo, f.xmax = h.hi, f.xtick = h.tick;
    f.ymin = 0.0f;
    // The maximum covers nc + 1 elements so that the bar for the extra class fits too.
    f.ymax = numutil::MAXREAL(&h.freq[1], h.nc + 1);
    int count;
    graphics::NICELIMITS(f.ymin, f.ymax, f.ytick, count);
    f.ymax += 0.1f * f.ytick;
    lag_captions(g, f, "Lag Histogram for ", "(Z(x) - Z(x+h)) Squared", "Frequency");
    margin_window(f, 1.75f);
    if (!open_plot(g, f)) return;
    graphics::GraphicsState& gs = g.gs;
    graphics::GTXJUST(gs, 2);
    const float dx = h.hi - h.lo, dy = f.ymax - f.ymin, half = 0.04f * dy;
    // The box plot sits just above the top limit, in the margin that margin_window leaves. With dy
    // = 100, half is 4 and the offset is 2.8.
    graphics::BOXPLOT(gs, g.dev, r.dmin, r.q25, r.median, r.msd, r.q75, r.dmax, true,
                      f.ymax + 0.7f * half, half, 0.01f * dx);
    graphics::GCOLOUR(gs, g.dev.plot_colour(5));
    for (int32_t j = 1; j <= h.nc; ++j) {
        const float top = h.bound[size_t(j)];
        // A bar reaches from one width below its bound up to the bound, and both ends are held at
        // the upper limit.
        if (h.freq[size_t(j)] != 0.0f)
            graphics::DRAWRECT(gs, std::min(top - h.width, h.hi), std::min(top, h.hi), 0.0f,
                               h.freq[size_t(j)]);
    }
    // The extra class has no upper bound, so it gets a narrow bar of fixed width, 4 % of the span,
    // just right of the upper limit.
    if (const float over = h.freq[size_t(h.nc + 1)]; over > 0.0f)
        graphics::DRAWRECT(gs, h.hi, h.hi + 0.04f * dx, 0.0f, over);
    graphics::GCOLOUR(gs, g.dev.plot_colour(1));
    LAGPANEL(g, k, h.lo, h.hi, f.ymin, f.ymax);
    graphics::GKEYLOOP(gs);
}

// Call it after open_plot, as it writes onto the graphics screen, and pass the plot's data limits,
// from which the drawn form of the panel takes its place.
void LAGPANEL(Gammik& g, int32_t k, float xmin, float xmax, float ymin, float ymax) {
    const LagResult& r = g.res.lag[k - 1];
    const Options& o = g.opt;
    // Each entry carries its position twice: a text row, and a drop in line heights for when the
    // panel is drawn. A new line needs both. Values are 13 wide, so that they align at the right.
    write_panel(g,
                {{"  P a r a m e t e r s ", 5, 1.0f},
                 {"Lag #  :" + fortio::put_int(k, 13), 7, 1.5f},
                 {"Pairs  :" + fortio::put_int(r.npairs, 13), 8, 1.0f},
                 {"Vario. :" + panel_real(r.variogram), 10, 1.5f},
                 {"MinDist:" + panel_real(lag_lower(g.lags, k)), 11, 1.5f},
                 {"MaxDist:" + panel_real(lag_upper(g.lags, g.pcf, k)), 12, 1.0f},
                 {"Direct.:" + panel_real(o.direction), 14, 1.0f},
                 {"Tol.   :" + panel_real(o.tolerance), 15, 1.0f},
                 {"MaxBand:" + panel_band(o.bandwidth), 16, 1.0f},
                 {" Limits" + name_string(g.pcf, 15), 17, 1.5f},
                 {"Minimum:" + panel_real(o.minz), 18, 1.0f},
                 {"Maximum:" + panel_real(o.maxz), 19, 1.0f}},
                xmin, xmax, ymin, ymax);
}

} // namespace sorvan::gammik
