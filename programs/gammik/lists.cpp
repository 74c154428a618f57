// The text screens of the results: the class lists, the lag detail, the pair examination, and the
// computing runs that fill them.
#include "lists.h"

#include "engine/display.h"
#include "engine/frame.h"
#include "engine/textscreen.h"
#include "fortio/format.h"
#include "lagcalc.h"
#include "lags.h"

#include <string>

namespace sorvan::gammik {
namespace {

using engine::BLANKAREA;
using engine::WRITETEXT;
using fortio::put_f;
using fortio::put_int;

// Puts class results on fixed rows and columns of the text screen and runs the calculations behind
// them. CALCLAGS computes the data statistics, then each class through LAGSTATS, printing lines as
// it goes; VRLIST and MOLIST repeat stored results without computing. The pair examination reads
// the work lists, which hold one class at a time, so LAGSTATS must have run last for the class
// being examined. Classes without pairs get no line in the lists.
void real_at(float v, int32_t row, int32_t column) {
    WRITETEXT(put_f(v, 13, 3), row, column, 0);
}

// Keys of the pair examination, by scan code.
enum Scan : uint8_t {
    SCAN_ESC = 1,
    SCAN_Q = 16,
    SCAN_HOME = 71,
    SCAN_UP = 72,
    SCAN_PGUP = 73,
    SCAN_END = 79,
    SCAN_DOWN = 80,
    SCAN_PGDN = 81,
};

constexpr int32_t EXAM_ROWS = 16; // list rows 3 to 18

} // namespace

std::string variable_title(const PairData& pcf) {
    const FixedText<10>& name = pcf.names[pcf.zcol - 1];
    if (!pcf.logopt) return name.str();
    return "LN (" + std::string(name.trimmed()) + ")";
}

void LAGSTATS(Gammik& g, int32_t k) {
    WRITETEXT(" Computing lag results ...    ", 20, 2, 2);
    lag_compute(g, k);
    BLANKAREA(20, 2, 75);
}

void CALCLAGS(Gammik& g) {
    g.res.totalpairs = 0;
    // Comes before the classes, because lag_compute takes the data variance from here for invcov.
    data_stats(g);
    for (int32_t k = 1; k <= computed_lags(g.lags); ++k) {
        LAGSTATS(g, k);
        const LagResult& r = g.res.lag[k - 1];
        g.res.totalpairs += r.npairs;
        if (r.npairs != 0) VRLINE(k, r.npairs, r.avgdist, r.estimate);
    }
    // Same place as in VRHEADER, so the total shown there before the run is overwritten.
    WRITETEXT(put_int(g.res.totalpairs, 10), 3, 42, 0);
    BLANKAREA(20, 2, 76);
}

void VRLINE(int32_t k, int32_t count, float distance, float estimate) {
    const bool left = k <= 12;
    // Classes 1 to 12 fill rows 7 to 18 on the left, and 13 to 24 the same rows on the right.
    const int32_t row = left ? k + 6 : k - 6;
    WRITETEXT(put_int(count, 5), row, left ? 5 : 44, 0);
    real_at(distance, row, left ? 11 : 50);
    real_at(estimate, row, left ? 24 : 63);
}

void VRLIST(const Gammik& g) {
    for (int32_t k = 1; k <= computed_lags(g.lags); ++k) {
        const LagResult& r = g.res.lag[k - 1];
        if (r.npairs != 0) VRLINE(k, r.npairs, r.avgdist, r.estimate);
    }
}

void VRHEADER(const Gammik& g) {
    WRITETEXT(variable_title(g.pcf), 1, 12, 0);
    real_at(g.opt.minz, 2, 12);
    real_at(g.opt.maxz, 3, 12);
    WRITETEXT(put_int(g.res.totalpairs, 10), 3, 42, 0);
    WRITETEXT(put_f(g.opt.direction, 10, 3), 1, 67, 0);
    WRITETEXT(put_f(g.opt.tolerance, 10, 3), 2, 67, 0);
    // A bandwidth at or above NOLIMIT does not restrict pairs in practice, so no number is shown
    // for it.
    WRITETEXT(g.opt.bandwidth < NOLIMIT ? put_f(g.opt.bandwidth, 10, 3) : "       n/a", 3, 67, 0);
}

void MOLIST(const Gammik& g) {
    for (int32_t k = 1; k <= computed_lags(g.lags); ++k) {
        const LagResult& r = g.res.lag[k - 1];
        if (r.npairs == 0) continue;
        const bool left = k <= 17;
        // This screen has room for 17 classes on the left, rows 2 to 18; class 18 starts again at
        // row 2 on the right.
        const int32_t row = left ? k + 1 : k - 16;
        WRITETEXT(put_int(r.npairs, 5), row, left ? 5 : 44, 0);
        real_at(r.avgdist, row, left ? 11 : 50);
        real_at(r.estimate, row, left ? 25 : 63);
    }
}

void LRDETAIL(const Gammik& g, int32_t k) {
    const LagResult& r = g.res.lag[k - 1];
    WRITETEXT(put_int(k, 6), 2, 22, 0);
    WRITETEXT(put_int(r.npairs, 6), 3, 22, 0);
    real_at(lag_lower(g.lags, k), 1, 62);
    real_at(lag_upper(g.lags, g.pcf, k), 2, 62);
    real_at(r.avgdist, 3, 62);
    real_at(g.res.datamean, 7, 13);
    real_at(g.res.datavar, 8, 13);
    real_at(r.meanofmeans, 7, 28);
    real_at(r.lagvar, 8, 28);
    real_at(r.frommean, 7, 43);
    real_at(r.fromvar, 8, 43);
    real_at(r.tomean, 7, 58);
    real_at(r.tovar, 8, 58);
    int32_t row = 13;
    for (float v : {r.variogram, r.relative, r.madogram, r.invcov})
        real_at(v, row++, 21);
    row = 13;
    // The mean squared difference stands among the quartiles, between the median and the upper
    // quarter, on rows 13 to 18.
    for (float v : {r.dmin, r.q25, r.median, r.msd, r.q75, r.dmax})
        real_at(v, row++, 62);
}

void EXAMROW(const Gammik& g, int32_t i, int32_t row) {
    // i is a place in the sorted work list, not a pair number; the pair number found there leads
    // to the two samples.
    const int32_t p = g.res.pairno[i - 1];
    const int32_t a = g.pcf.first[p - 1], b = g.pcf.second[p - 1];
    const float z1 = g.pcf.z[a - 1], z2 = g.pcf.z[b - 1];
    const std::string blank13(13, ' ');
    // Four digits a sample so that sample 1000 shows; the first value gives up one column for it.
    WRITETEXT(put_int(a, 4) + ":" + put_int(b, 4), row, 1, 0);
    WRITETEXT(z1 < MISSING ? put_f(z1, 12, 3) : std::string(12, ' '), row, 10, 0);
    WRITETEXT(z2 < MISSING ? put_f(z2, 13, 3) : blank13, row, 22, 0);
    real_at(g.pcf.dist[p - 1], row, 36);
    real_at(g.pcf.dir[p - 1], row, 50);
    const bool missing = z1 >= MISSING || z2 >= MISSING;
    WRITETEXT(missing ? blank13 : put_f(g.res.d2[i - 1], 13, 3), row, 64, 0);
}

void EXAMPAGE(const Gammik& g, int32_t first, int32_t last) {
    for (int32_t i = first; i <= last; ++i)
        EXAMROW(g, i, i - first + 3);
}

void EXAMPAIRS(Gammik& g, int32_t k) {
    const int32_t n = g.res.lag[k - 1].npairs;
    if (n == 0) return;
    // A list shorter than the window needs no scrolling, and the page arithmetic below relies on
    // at least 16 pairs.
    if (n < EXAM_ROWS) {
        EXAMPAGE(g, 1, n);
        engine::SHOWMSG(20, 2, "Press any key to exit ");
        return;
    }
    // Opens on the last page, which holds the largest squared differences because the list is
    // sorted. With 40 pairs that is 25 to 40.
    int32_t first = n - (EXAM_ROWS - 1), last = n;
    EXAMPAGE(g, first, last);
    // Characters 24 and 25 are the up and down arrows of the PC character set.
    const std::string keys = std::string("Use ") + char(24) + " or " + char(25) +
                             " to scroll | <1> thru <9> to position | or <Q>uit";
    WRITETEXT(keys, 20, 2, 2);
    const auto page = [&](int32_t from) {
        first = from;
        last = from + EXAM_ROWS - 1;
        EXAMPAGE(g, first, last);
    };
    for (;;) {
        uint8_t scan = 0, ch = 0;
        engine::RAWKEY(scan, ch);
        // Testing the scan code instead of the character accepts Q in either case.
        if (scan == SCAN_ESC || scan == SCAN_Q) return;
        switch (scan) {
        case SCAN_DOWN:
            if (last < n) {
                ++first;
                ++last;
                // The window is shifted by one row and just the row that came free is written;
                // last - first stays 15.
                engine::SCROLLWIN(-1, 3, 1, 18, 78);
                EXAMROW(g, last, 18);
            }
            break;
        case SCAN_UP:
            if (first >= 2) {
                --first;
                --last;
                engine::SCROLLWIN(1, 3, 1, 18, 78);
                EXAMROW(g, first, 3);
            }
            break;
        case SCAN_HOME:
            if (first != 1) page(1);
            break;
        case SCAN_END:
            if (last < n) page(n - (EXAM_ROWS - 1));
            break;
        case SCAN_PGDN:
            // Stops at the final full page: with 40 pairs, first goes from 1 to 17 and then to 25,
            // not 33.
            page(last + EXAM_ROWS < n ? first + EXAM_ROWS : n - (EXAM_ROWS - 1));
            break;
        case SCAN_PGUP:
            page(first <= EXAM_ROWS ? 1 : first - EXAM_ROWS);
            break;
        default:
            if (ch >= '1' && ch <= '9') {
                // A digit is a tenth of the list: with 40 pairs, 5 goes to pair 20. At least 16
                // pairs keep the result at 1 or more.
                const int32_t r = n * (ch - '0') / 10;
                // A digit whose page would reach the end of the list is ignored; with 40 pairs, 9
                // would start at 36.
                if (r + EXAM_ROWS < n) page(r);
            }
            break;
        }
    }
}

} // namespace sorvan::gammik
