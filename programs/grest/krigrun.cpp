// The grid kriging run.
#include "programs/grest/krigrun.h"

#include "engine/display.h"
#include "engine/frame.h"
#include "engine/textscreen.h"
#include "fortio/format.h"
#include "graphics/keyloop.h"
#include "programs/grest/displays.h"
#include "programs/grest/gridfile.h"
#include "programs/grest/kriging.h"
#include "programs/grest/reader.h"
#include "programs/grest/screens.h"
#include "programs/grest/search.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

namespace sorvan::grest {
namespace {

// Kriges every list entry at each grid node outside the polygon mask and writes one record per
// node, while showing progress as a map or a status line. The block and covariance set-up and the
// file header come first, then the node loop, with x outside and y inside. Lock keys, polled
// during the run, switch debug listings on and off, and certain pairs of shift keys cancel. Write
// failures and cancellation both close the file and are reported through the two reference
// arguments.
std::string status_header() {
    return fortio::pad("    #        X           Y           Z*          \xE5k         N", 72);
}

// Hercules gets no status text; the node loop and the closing cleanup make the same test.
void header(Grest& g) {
    if (g.dev.adapter_class == graphics::kClassHercules) return;
    engine::SETCURSOR(g.form.cursor, 22, 5);
    engine::BIOSWRITE(g.form.cursor, status_header(), 0);
}

void status_value(Grest& g, int32_t column, const std::string& text) {
    engine::SETCURSOR(g.form.cursor, 23, column);
    engine::BIOSWRITE(g.form.cursor, text, 0);
}

// Reads the lock keys into the debug flags; answers whether any is on.
bool lock_keys(Run& run, uint8_t state) {
    run.dbg_system = (state & engine::LOCK_SCROLL) != 0;
    run.dbg_weights = (state & engine::LOCK_NUM) != 0;
    run.dbg_search = (state & engine::LOCK_CAPS) != 0;
    return run.dbg_system || run.dbg_weights || run.dbg_search;
}

// Every bit in the mask must be set, so 0x03 needs both Shift keys down, not just one.
bool both(uint8_t state, uint8_t bits) {
    return (state & bits) == bits;
}

} // namespace

// A rising run of nine tones, from 100 to 500 in steps of 50.
void DONEBEEP() {
    for (uint16_t f = 100; f <= 500; f += 50)
        engine::PLAYTONE(f, 1);
}

void KRIGGRID(Grest& g, bool& writefailed, bool& cancelled) {
    Run& run = g.run;
    const Grid& gr = g.grid;
    const Data& d = g.data;
    writefailed = cancelled = false;
    engine::BLANKAREA(23, 1, 77);
    const int32_t nx = std::clamp(gr.nx, 0, MAXGRID), ny = std::clamp(gr.ny, 0, MAXGRID);
    const int32_t ne = std::clamp(g.list.ne, 0, MAXENTRY);
    // A status of -1 marks a masked node and 0 one without an estimate; 1 to 4 are the quartile
    // classes filled in later. The whole array is reset, so nothing remains from an earlier,
    // larger grid.
    for (int32_t i = 0; i < MAXGRID; ++i)
        for (int32_t j = 0; j < MAXGRID; ++j)
            run.status[std::size_t(i)][std::size_t(j)] =
                g.poly.mask[std::size_t(i)][std::size_t(j)] != 0 ? -1 : 0;

    BLOCKDISC(g);
    engine::WRITETEXT(fortio::pad("Computing average block covariance", 36), 20, 2,
                      engine::ATTR_REVERSE);
    BLKBLKCOV(g);
    // Only the first entry is mapped, so the class limits come from the first data column.
    MAPCLASS(g, 1, d.n, run.q1, run.q2, run.q3);

    std::ofstream out(full_path(g, g.outfile), std::ios::binary | std::ios::trunc);
    GridFormats formats;
    const auto fail_write = [&] {
        out.close();
        engine::BUZZ();
        writefailed = true;
    };
    const auto cancel = [&] {
        out.close();
        engine::BUZZ();
        cancelled = true;
    };
    if (!out.is_open() || !write_grid_header(g, out, formats)) return fail_write();

    const bool gfx = g.dev.graphics;
    const bool hercules = g.dev.adapter_class == graphics::kClassHercules;
    uint8_t state = engine::SHIFTSTATE();
    // Before the loop, Alt with either Shift cancels as well, besides the two pairs polled later.
    if (both(state, 0x03) || both(state, 0x0C) || both(state, 0x0A) || both(state, 0x09))
        return cancel();
    // While dbg_shown is set, debug output has the screen, so the map and header wait until the
    // lock keys are released.
    run.dbg_shown = lock_keys(run, state);
    if (!run.dbg_shown) {
        if (gfx) {
            GRIDMAP(g, 0, 0);
        } else {
            engine::BLANKAREA(23, 0, 79);
            engine::BLANKAREA(24, 0, 79);
            engine::WRITETEXT("Kriging Estimates ...", 20, 2, engine::ATTR_REVERSE);
        }
        header(g);
    }

    // A sample counts as lying on the node within a thousandth of the shorter cell side: 0.01 for
    // cells of 10 by 20.
    const float coincide = 0.001f * std::min(gr.xcsize, gr.ycsize);
    int32_t list[MAXNEIGH] = {}, kept[MAXNEIGH] = {};
    run.node = 0;
    for (int32_t i = 1; i <= nx; ++i) {
        for (int32_t j = 1; j <= ny; ++j) {
            const float x = gr.xorg + float(i - 1) * gr.xcsize;
            const float y = gr.yorg + float(j - 1) * gr.ycsize;
            int8_t& status = run.status[std::size_t(i - 1)][std::size_t(j - 1)];
            ++run.node;
            // KSYSTEM skips zeros, so clearing the list keeps a neighbour of the previous node
            // from being taken for one of this node.
            std::fill(std::begin(list), std::end(list), 0);
            // Masked nodes, nodes without neighbours and failed solutions keep these missing
            // values.
            run.est.fill(MISSING);
            run.ksd.fill(MISSING);
            if (g.poly.mask[std::size_t(i - 1)][std::size_t(j - 1)] == 0) {
                int32_t count = 0, nkept = 0;
                bool rejected = true;
                NBSEARCH(g, x, y, list, count, 1, rejected);
                if (run.dbg_search && !rejected) {
                    if (gfx)
                        NBPLOT(g, x, y, list, count);
                    else
                        NBLIST(g, x, y, list, count);
                }
                for (int32_t k = 1; k <= ne; ++k) {
                    const std::size_t e = std::size_t(k - 1);
                    // With a Euclidean search the first entry's neighbours serve all entries;
                    // otherwise each later entry searches anew with its own number.
                    if (!g.search.euclid && k > 1) {
                        count = 0;
                        NBSEARCH(g, x, y, list, count, k, rejected);
                        if (run.dbg_search && !rejected) NBLIST(g, x, y, list, count);
                    }
                    nkept = 0;
                    // Even with a shared list nkept can differ between entries, because KSYSTEM
                    // drops samples that lack the entry's variable.
                    if (count > 0 && !rejected) KSYSTEM(g, x, y, list, count, kept, nkept, k);
                    if (nkept > 0) {
                        const std::size_t p = std::size_t(kept[0] - 1);
                        float z = MISSING, s = MISSING;
                        // Under point kriging a sample on the node is taken as the answer with
                        // zero deviation, and no system is solved.
                        if (g.sys.point && std::fabs(d.x[p] - x) <= coincide &&
                            std::fabs(d.y[p] - y) <= coincide) {
                            z = d.v[p][e];
                            s = 0.0f;
                        } else {
                            // The dump has to come before KESTIMATE, which overwrites the matrix
                            // with its factors.
                            if (run.dbg_system) MATDUMP(g, x, y, nkept, k);
                            bool failed = true;
                            KESTIMATE(g, kept, nkept, z, s, k, failed);
                            if (run.dbg_weights && !failed)
                                WEIGHTLIST(g, x, y, kept, nkept, z, s, k);
                        }
                        if (z < MISSING) {
                            run.est[e] = z;
                            run.ksd[e] = s;
                            // The comparisons are strict, so a value equal to a limit goes to the
                            // class above: with limits 2, 5 and 9, an estimate of 5 is class 3.
                            if (k == 1)
                                status = z < run.q1 ? 1 : z < run.q2 ? 2 : z < run.q3 ? 3 : 4;
                        }
                    }
                    // The poll after every entry: only both Shifts or Ctrl and Alt cancel here.
                    state = engine::SHIFTSTATE();
                    if (both(state, 0x03) || both(state, 0x0C)) return cancel();
                    if (lock_keys(run, state)) {
                        run.dbg_shown = true;
                    } else if (run.dbg_shown) {
                        // The listings have covered the display, so on the first poll with all
                        // lock keys off it is restored, the map with the current node's indices.
                        if (gfx)
                            GRIDMAP(g, i, j);
                        else
                            engine::SHOWSCREEN(g.form, OPTIONS_SCREEN);
                        header(g);
                        run.dbg_shown = false;
                    }
                    // The cell and status line follow the first entry alone, so they are updated
                    // at most once per node.
                    if (!run.dbg_shown && k == 1) {
                        if (gfx) CELLMARKS(g, x, y, status, gr.xcsize, gr.ycsize);
                        if (!hercules) {
                            status_value(g, 5, fortio::put_int(run.node, 5));
                            status_value(g, 13, fortio::put_g(x, 10, 3));
                            status_value(g, 25, fortio::put_g(y, 10, 3));
                            status_value(g, 37, fortio::put_g(run.est[0], 10, 3));
                            status_value(g, 50, fortio::put_g(run.ksd[0], 10, 3));
                            status_value(g, 63, fortio::put_int(nkept, 5));
                        }
                    }
                }
            }
            // This stands outside the mask test, so masked nodes get a record too and the file
            // keeps its full grid order.
            if (!write_grid_record(g, out, formats, x, y)) return fail_write();
        }
    }
    out.close();
    // Tested after closing, because buffered data may reach the disk only then and a full disk can
    // show up that late.
    if (out.fail()) return fail_write();
    if (!hercules) {
        engine::BLANKAREA(22, 2, 75);
        engine::BLANKAREA(23, 2, 75);
    }
    DONEBEEP();
    if (run.dbg_shown) {
        if (gfx) graphics::GLEAVE(g.gs);
        return cancel();
    }
    if (gfx)
        graphics::GKEYLOOP(g.gs);
    else
        engine::SHOWMSG(24, 2, "Kriging is completed (press any key)");
}

} // namespace sorvan::grest
