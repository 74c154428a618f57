// The variogram plot with its model curve, the lag box plot, their panel, the graph defaults.
#include "plots.h"

#include "engine/values.h"
#include "fortio/format.h"
#include "graphics/keyloop.h"
#include "graphics/plot.h"
#include "model.h"
#include "numutil/numutil.h"
#include "plot_setup.h"

#include <cmath>
#include <string>
#include <utility>

namespace sorvan::gammik {
namespace {

using fortio::put_int;

// GAMPLOT and LAGBOXES test this before graphics_check, so without a stored value that is not
// missing, or without a single pair, they return and leave the display as it was.
bool plottable(const Gammik& g) {
    return g.pcf.nstored - g.pcf.nmissing > 0 && g.res.totalpairs >= 1;
}

// A result of every class of the table (the extra class is left out).
template <typename Field> std::array<float, MAXLAGS> per_class(const Gammik& g, Field field) {
    // Class k sits at index k - 1. Places past nlags stay zero, so callers must pass nlags as the
    // count: a longer count would let those zeros into a minimum.
    std::array<float, MAXLAGS> v{};
    for (int32_t k = 1; k <= g.lags.nlags; ++k)
        v[k - 1] = g.res.lag[k - 1].*field;
    return v;
}

} // namespace

// Titles follow the estimator code and limits follow the largest class results. Each value goes
// both into g.graph, which GAMPLOT reads, and into its form field, so a call replaces whatever
// those fields held.
void GAMTITLES(Gammik& g) {
    static constexpr const char* kTitle[] = {"Variogram for ", "Relative Variogram for ",
                                             "Madogram for ", "InvCov Variogram for "};
    static constexpr const char* kYCaption[] = {"Variogram", "Relative Variogram", "Madogram",
                                                "InvCov Variogram"};
    GraphOptions& o = g.graph;
    // The code indexes both tables above; one outside 0 to 3 falls back to 0, the plain variogram.
    const int32_t code = g.opt.estimator >= 0 && g.opt.estimator <= 3 ? g.opt.estimator : 0;
    o.title[0] = kTitle[code] + name_string(g.pcf, 30);
    o.title[1] = "";
    o.title[2] = "Distance ";
    o.title[3] = kYCaption[code];
    // Field names count from 1: title[0] goes to TITLE1, the main title, and title[3] to TITLE4,
    // the y label.
    for (int i = 0; i < 4; ++i)
        engine::PUTTEXT(g.form, engine::FieldName("TITLE" + std::to_string(i + 1)),
                        o.title[size_t(i)].view());

    const int32_t n = g.lags.nlags;
    o.gminx = 0.0f;
    o.gmaxx = numutil::MAXREAL(per_class(g, &LagResult::avgdist).data(), n);
    o.gminy = 0.0f;
    o.gmaxy = numutil::MAXREAL(per_class(g, &LagResult::estimate).data(), n);
    int count;
    graphics::NICELIMITS(o.gminx, o.gmaxx, o.xtic, count);
    graphics::NICELIMITS(o.gminy, o.gmaxy, o.ytic, count);
    // Half a tick of headroom keeps the highest mark off the top edge: a nice limit of 20 with
    // ticks of 5 becomes 22.5.
    o.gmaxy += 0.5f * o.ytic;
    // The distance axis starts at zero whatever NICELIMITS made of the minimum. The y minimum is
    // only ever lowered to zero, so a negative one stays.
    o.gminx = 0.0f;
    if (o.gminy > 0.0f) o.gminy = 0.0f;
    const std::pair<const char*, float> fields[] = {{"GMINX", o.gminx},    {"GMAXX", o.gmaxx},
                                                    {"GMINY", o.gminy},    {"GMAXY", o.gmaxy},
                                                    {"XTICSPACE", o.xtic}, {"YTICSPACE", o.ytic}};
    for (const auto& [field, value] : fields)
        engine::PUTREAL(g.form, field, value, 3);
}

// The limits come from g.graph and are not worked out here, so GAMTITLES or the graph options must
// have set them first.
void GAMPLOT(Gammik& g, int32_t flag) {
    if (!plottable(g) || !graphics_check(g)) return;
    const GraphOptions& o = g.graph;
    PlotFrame f{};
    f.xmin = o.gminx, f.xmax = o.gmaxx, f.ymin = o.gminy, f.ymax = o.gmaxy;
    f.xtick = o.xtic, f.ytick = o.ytic;
    f.title = o.title[0].str(), f.xcaption = o.title[2].str();
    f.ycaption = o.title[3].str(), f.subtitle = o.title[1].str();
    margin_window(f);
    // Mark sizes are 1 % of each span in world units, with x corrected for the device's aspect: a
    // span of 200 and an aspect of 1.25 give 1.6.
    const float mx = 0.01f * std::fabs(o.gmaxx - o.gminx) / g.dev.aspect;
    const float my = 0.01f * std::fabs(o.gmaxy - o.gminy);
    if (!open_plot(g, f)) return;
    graphics::GraphicsState& gs = g.gs;
    graphics::GTXJUST(gs, 2);
    const int32_t c1 = g.dev.plot_colour(1), c5 = g.dev.plot_colour(5);
    for (int32_t k = 1; k <= g.lags.nlags; ++k) {
        const LagResult& r = g.res.lag[k - 1];
        // A class without pairs has no estimate to mark, and a point beyond the chosen limits is
        // left out so that it cannot land outside the frame. Points exactly on a limit are drawn.
        if (r.npairs < 1 || r.avgdist < o.gminx || r.avgdist > o.gmaxx || r.estimate < o.gminy ||
            r.estimate > o.gmaxy)
            continue;
        // The upright cross and the diagonal one share centre, size and colours and so make a
        // single star.
        graphics::MKCROSS(gs, r.avgdist, r.estimate, mx, my, c5, c1);
        graphics::MKXMARK(gs, r.avgdist, r.estimate, mx, my, c5, c1);
    }
    if (flag == 1) MODELCURVE(g);
    GAMPANEL(g, o.gminx, o.gmaxx, o.gminy, o.gmaxy);
    graphics::GKEYLOOP(gs);
}

// Unlike GAMPLOT this takes its limits from the class results, so the graph options have no effect
// on it.
void LAGBOXES(Gammik& g) {
    if (!plottable(g) || !graphics_check(g)) return;
    const int32_t n = g.lags.nlags;
    const auto dist = per_class(g, &LagResult::avgdist);
    PlotFrame f{};
    f.xmin = numutil::MINREAL(dist.data(), n);
    f.xmax = numutil::MAXREAL(dist.data(), n);
    // From the smallest minimum to the largest maximum of the classes, so that the ends of every
    // box fit in the frame.
    f.ymin = numutil::MINREAL(per_class(g, &LagResult::dmin).data(), n);
    f.ymax = numutil::MAXREAL(per_class(g, &LagResult::dmax).data(), n);
    int count;
    graphics::NICELIMITS(f.xmin, f.xmax, f.xtick, count);
    graphics::NICELIMITS(f.ymin, f.ymax, f.ytick, count);
    f.title = fortio::pad("Boxplot for " + name_string(g.pcf, 30), 70);
    f.xcaption = fortio::pad("Distance ", 40);
    f.ycaption = fortio::pad("Difference squared", 40);
    margin_window(f);
    if (!open_plot(g, f)) return;
    graphics::GraphicsState& gs = g.gs;
    graphics::GTXJUST(gs, 2);
    const float dx = f.xmax - f.xmin, dy = f.ymax - f.ymin;
    for (int32_t k = 1; k <= n; ++k) {
        const LagResult& r = g.res.lag[k - 1];
        // Each box stands at its class's average distance. Its sizes scale with the frame: over an
        // x span of 200, 0.035 gives 7.
        graphics::BOXPLOT(gs, g.dev, r.dmin, r.q25, r.median, r.msd, r.q75, r.dmax, false,
                          r.avgdist, 0.035f * dx, 0.007f * dy);
    }
    GAMPANEL(g, f.xmin, f.xmax, f.ymin, f.ymax);
    graphics::GKEYLOOP(gs);
}

void GAMPANEL(Gammik& g, float xmin, float xmax, float ymin, float ymax) {
    const Options& o = g.opt;
    std::string variance = std::string(fortio::trim(fortio::put_g(g.res.datavar, 13, 5)));
    // Right-justifies the trimmed number in 13 columns, under the F13.3 values: 7 characters get 6
    // blanks. The size test keeps the unsigned subtraction from wrapping when the text is longer.
    variance.insert(0, variance.size() < 13 ? 13 - variance.size() : 0, ' ');
    // Row places a line in BIOS text and drop places it on the Hercules card, so a line added or
    // moved needs both.
    write_panel(g,
                {{"  P a r a m e t e r s ", 4, 1.0f},
                 {"File   :" + g.pairfile.str(), 6, 1.5f},
                 {"Pairs  :" + put_int(g.res.totalpairs, 13), 8, 1.5f},
                 {"Direct.:" + panel_real(o.direction), 10, 1.5f},
                 {"Tol.   :" + panel_real(o.tolerance), 11, 1.0f},
                 {"MaxBand:" + panel_band(o.bandwidth), 12, 1.0f},
                 {" Limits" + name_string(g.pcf, 15), 15, 1.5f},
                 {"Minimum:" + panel_real(o.minz), 17, 1.0f},
                 {"Maximum:" + panel_real(o.maxz), 18, 1.0f},
                 {"Mean   :" + panel_real(g.res.datamean), 20, 1.5f},
                 {"Var.   :" + variance, 21, 1.0f}},
                xmin, xmax, ymin, ymax);
}

} // namespace sorvan::gammik
