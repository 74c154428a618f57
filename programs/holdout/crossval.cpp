// The cross-validation run with its progress display, cancel keys and diagnostic displays.
#include "programs/holdout/crossval.h"

#include "engine/display.h"
#include "engine/frame.h"
#include "engine/textscreen.h"
#include "fortio/format.h"
#include "graphics/keyloop.h"
#include "graphics/plot.h"
#include "numutil/numutil.h"
#include "programs/holdout/debug.h"
#include "programs/holdout/kriging.h"
#include "programs/holdout/maps.h"
#include "programs/holdout/search.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace sorvan::holdout {
namespace {

// Kriges each sample from its neighbours and compares the result with the value observed there.
// CROSSVAL takes the samples in file order: NBSEARCH chooses the neighbours, KSYSTEM sets up the
// equations and KESTIMATE solves them, with the outcome stored in g.res under the sample's number.
// Between samples it polls the shift and lock keys, which stop the run or switch diagnostic
// displays in place of the progress display. A run that gets through ends with the statistics and
// with the errors sorted, so afterwards res.diff is in rank order while the other result arrays
// stay in sample order.
constexpr const char* HEADER =
    "#          X          Y             Z            Z*        KsDev       N";

void header(Holdout& g) {
    engine::SETCURSOR(g.form.cursor, 22, 5);
    engine::BIOSWRITE(g.form.cursor, HEADER, 0);
}

// One value of the progress line: written into 13 characters, the first `shown` of them shown.
void progress(Holdout& g, int32_t column, const std::string& text, std::size_t shown) {
    // The padding blanks out what a longer earlier value left behind. The cut keeps neighbours
    // apart: 13 characters from column 62 would reach column 74, where the count starts, so that
    // field shows 11.
    engine::SETCURSOR(g.form.cursor, 23, column);
    engine::BIOSWRITE(g.form.cursor, fortio::pad(text, 13).substr(0, shown), 0);
}

void stats_of(const float* x, int32_t n, Stats& s) {
    numutil::SUMSTATS(x, n, s.nvalid, s.nmissing, s.min, s.q25, s.median, s.q75, s.max, s.mean,
                      s.sd);
}

} // namespace

void DONETONES() {
    for (int32_t k = 0; k < 10; ++k)
        engine::PLAYTONE(300, 1);
    engine::PLAYTONE(100, 1);
}

void CROSSVAL(Holdout& g, bool& cancelled) {
    Data& d = g.data;
    Results& res = g.res;
    const int32_t n = d.n;
    // The extremes are taken afresh for each run. Together with the tick spacings from NICELIMITS
    // they are the axis limits the plots use.
    d.xmin = numutil::MINREAL(d.x.data(), n);
    d.xmax = numutil::MAXREAL(d.x.data(), n);
    d.ymin = numutil::MINREAL(d.y.data(), n);
    d.ymax = numutil::MAXREAL(d.y.data(), n);
    int ticks = 0;
    graphics::NICELIMITS(d.xmin, d.xmax, d.xtick, ticks);
    graphics::NICELIMITS(d.ymin, d.ymax, d.ytick, ticks);
    // Marks are sized from the larger of the two extents, so they do not shrink with a narrow data
    // set. Extents of 1000 by 200 give sy = 8, and sx is the same figure divided by the screen's
    // aspect.
    const float range = std::max(std::fabs(d.xmax - d.xmin), std::fabs(d.ymax - d.ymin));
    const float sx = 0.008f * range / g.dev.aspect, sy = 0.008f * range;

    res.dbg_system = res.dbg_search = res.dbg_weights = false;
    cancelled = false;
    bool shown = false;
    int32_t failures = 0, lonely = 0;
    res.duptotal = 0;
    // The counts are cleared before the loop because a stopped run returns without computing
    // statistics, and figures of an earlier run must not pass for this one's.
    for (Stats& s : res.stats)
        s.nvalid = 0;

    // The error map serves as the progress display on an EGA-class adapter; otherwise the run
    // reports on the text screen.
    const bool live = g.dev.adapter_class == graphics::kClassEga;
    if (live) {
        ERRORMAP(g, 0, 0);
    } else {
        engine::BLANKAREA(22, 2, 76);
        engine::BLANKAREA(23, 2, 76);
        engine::WRITETEXT("Kriging ...<Ctrl-Alt> will cancel)", 20, 2, engine::ATTR_REVERSE);
    }
    header(g);
    // The model must be prepared before the loop, since the search and the system both read it for
    // each sample.
    PREPMODEL(g.model, g.search.rmajor);

    int32_t list[MAXNEIGH] = {}, kept[MAXNEIGH] = {};
    const int32_t c1 = g.dev.plot_colour(1);
    bool stop = false;
    for (int32_t i = 1; i <= n; ++i) {
        // A diagnostic display sets cancelled in the middle of a sample. Testing it here lets that
        // sample be completed and stored before the loop ends.
        if (cancelled) {
            stop = true;
            break;
        }
        const uint8_t state = engine::SHIFTSTATE();
        // Both Shift keys together, or Ctrl with Alt. Comparing with the whole mask matters: one
        // key of a pair alone must not stop the run.
        if ((state & 0x03) == 0x03 || (state & 0x0C) == 0x0C) {
            stop = true;
            break;
        }
        // The lock keys are read again for each sample, so a display can be switched on or off
        // while the run goes on.
        res.dbg_system = (state & engine::LOCK_SCROLL) != 0;
        res.dbg_weights = (state & engine::LOCK_NUM) != 0;
        res.dbg_search = (state & engine::LOCK_CAPS) != 0;
        const bool diagnostic = res.dbg_system || res.dbg_weights || res.dbg_search;
        if (diagnostic) {
            shown = true;
        } else if (shown) {
            // The diagnostic display has overwritten the progress display, which is rebuilt once
            // when the last lock key goes off. The first i - 1 samples are done by then.
            if (live)
                ERRORMAP(g, i - 1, 0);
            else
                engine::SHOWSCREEN(g.form, 2);
            header(g);
            shown = false;
        }

        const std::size_t at = std::size_t(i - 1);
        res.order[at] = int16_t(i);
        const float x0 = d.x[at], y0 = d.y[at];
        res.observed[at] = d.v[at];
        int32_t count = 0, nkept = 0;
        // All four results start as missing, so the paths below that give up on a sample need not
        // store anything.
        res.estimate[at] = res.ksd[at] = res.diff[at] = res.zscore[at] = MISSING;
        // With count 0 and rejected true, a sample whose own value is missing skips the search and
        // falls into the branch without an estimate.
        bool rejected = true;
        if (d.v[at] < MISSING) {
            NBSEARCH(g.search, g.model, d, x0, y0, list, count, rejected);
            if (res.dbg_search) {
                if (g.dev.graphics)
                    NBPLOT(g, x0, y0, list, count);
                else
                    NBLIST(g, x0, y0, list, count, cancelled);
            }
        }
        if (count == 0 || rejected) {
            // The limit is on the total over the run, not on consecutive samples: 75 with count 0
            // are tolerated and the next one stops the run. A sample that is rejected but has
            // candidates does not count.
            if (count == 0 && ++lonely > 75) {
                if (live) engine::CLEARSCRN();
                engine::BUZZ();
                engine::SHOWMSG(20, 2, "Too many points with no neighbors - check search criteria");
                stop = true;
                break;
            }
            if (live && !diagnostic) FAILMARK(g, x0, y0, 2.0f * sx, c1, c1);
        } else {
            int32_t dups = 0;
            KSYSTEM(g.sys, g.model, d, x0, y0, list, count, kept, nkept, dups);
            // This counts samples, not duplicates: a system that reports three duplicates adds 1.
            if (dups > 0) ++res.duptotal;
            // The dump has to come before KESTIMATE: b still holds the right-hand side here and
            // holds the weights once the system is solved.
            if (res.dbg_system) MATDUMP(g, x0, y0, nkept, cancelled);
            bool failed = nkept == 0;
            if (!failed) KESTIMATE(g.sys, g.model, d, kept, nkept, failed, g.form.cursor);
            if (res.dbg_weights && !failed) WEIGHTLIST(g, i, kept, nkept, cancelled);
            if (failed) {
                // Ten failed systems are tolerated; the eleventh stops the run.
                if (++failures > 10) {
                    if (live) engine::CLEARSCRN();
                    engine::BUZZ();
                    engine::SHOWMSG(20, 2, "Too many System Solver errors - (press any key)");
                    stop = true;
                    break;
                }
                if (live && !diagnostic) FAILMARK(g, x0, y0, 2.0f * sx, c1, c1);
            } else {
                const float z = g.sys.zstar, k = g.sys.ksd;
                if (z < MISSING) {
                    res.estimate[at] = z;
                    // The error is estimate minus observed, so overestimates are positive.
                    // Observed 10, estimate 12 and ksd 4 give diff 2 and zscore 0.5.
                    res.diff[at] = z - d.v[at];
                }
                if (k < MISSING) {
                    res.ksd[at] = k;
                    // A zero deviation would divide by zero, and a missing error has no score; in
                    // both cases zscore stays missing.
                    if (k != 0.0f && res.diff[at] < MISSING) res.zscore[at] = res.diff[at] / k;
                }
                if (live && !diagnostic) {
                    // The observed value gets the smaller mark and the estimate one half as large
                    // again, so the two can be compared at the same place.
                    CLASSMARK(g, x0, y0, sx, sy, d.v[at], 1);
                    CLASSMARK(g, x0, y0, 1.5f * sx, 1.5f * sy, z, 0);
                }
            }
        }
        if (!diagnostic) {
            const auto gv = [](float v) { return fortio::put_g(v, 13, 3); };
            progress(g, 2, fortio::put_int(i, 3), 4);
            progress(g, 8, gv(x0), 13);
            progress(g, 20, gv(y0), 13);
            progress(g, 34, gv(res.observed[at]), 13);
            progress(g, 48, gv(res.estimate[at]), 13);
            progress(g, 62, gv(res.ksd[at]), 11);
            progress(g, 74, fortio::put_int(nkept, 3), 3);
        }
    }
    if (stop) {
        res.stats[ST_ESTIMATE].nvalid = 0;
        cancelled = true;
        engine::BUZZ();
        engine::CLEARSCRN();
        return;
    }

    if (!live) engine::WRITETEXT("Computing kriging statistics  ", 20, 2, engine::ATTR_REVERSE);
    stats_of(res.observed.data(), n, res.stats[ST_OBSERVED]);
    stats_of(res.estimate.data(), n, res.stats[ST_ESTIMATE]);
    stats_of(res.ksd.data(), n, res.stats[ST_KSTD]);
    stats_of(res.diff.data(), n, res.stats[ST_DIFF]);
    stats_of(res.zscore.data(), n, res.stats[ST_ZSCORE]);
    // The scores are sorted in a copy because zscore itself must stay in sample order for the
    // examine list.
    std::copy_n(res.zscore.begin(), n, res.zsorted.begin());
    std::array<int16_t, MAXDATA> unused{};
    numutil::SORTTAG(res.zsorted.data(), unused.data(), n);
    for (int32_t k = 1; k <= n; ++k)
        res.order[std::size_t(k - 1)] = int16_t(k);
    // The errors are sorted in place and carry the sample numbers along. Errors 3, -1, 2 become
    // -1, 2, 3 with order 2, 3, 1. Missing errors, being at least MISSING, come last.
    numutil::SORTTAG(res.diff.data(), res.order.data(), n);
    DONETONES();
    if (live)
        graphics::GKEYLOOP(g.gs);
    else
        engine::SHOWMSG(20, 2, "Kriging completed ... (press any key)");
    engine::BLANKAREA(20, 2, 75);
}

} // namespace sorvan::holdout
