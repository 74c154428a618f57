// The examine list of the results.
#include "programs/holdout/examine.h"

#include "engine/frame.h"
#include "engine/textscreen.h"
#include "fortio/format.h"
#include "platform/keys.h"

#include <string>

namespace sorvan::holdout {
namespace {

namespace scancode = platform::scan;
// Pages through the results by rank of error, 16 at a time on screen rows 3 to 18. EXAMRES keeps
// the first and last rank shown and moves them on each key; RESPAGE repaints the whole window and
// RESROW a single row, which is enough after a scroll by one. The list relies on the errors and
// sample numbers having been sorted together by the run.
constexpr uint8_t SCAN_Q = 0x10; // the Q key, either case

} // namespace

void RESROW(const Holdout& g, int32_t k, int32_t row) {
    const Results& res = g.res;
    if (k < 1 || k > g.data.n) return;
    // Rank k leads to sample j. The errors are stored by rank and the other values by sample: if
    // order[0] is 7, the first row shows diff[0] beside the estimate of sample 7.
    const int32_t j = res.order[std::size_t(k - 1)];
    const std::size_t at = std::size_t(j - 1);
    const bool known = j >= 1 && j <= g.data.n;
    const auto value = [](bool present, float v) {
        return present ? fortio::put_f(v, 14, 3) : std::string(14, ' ');
    };
    const bool est = known && res.estimate[at] < MISSING;
    const bool ksd = known && res.ksd[at] < MISSING;
    engine::WRITETEXT(fortio::put_int(j, 5), row, 3, 0);
    // The test is repeated in the argument because arguments are evaluated before the call;
    // without it an unknown sample would index outside the array.
    engine::WRITETEXT(value(known && g.data.v[at] < MISSING, known ? g.data.v[at] : 0), row, 8, 0);
    engine::WRITETEXT(value(est, est ? res.estimate[at] : 0), row, 22, 0);
    engine::WRITETEXT(value(est, res.diff[std::size_t(k - 1)]), row, 36, 0);
    engine::WRITETEXT(value(ksd, ksd ? res.ksd[at] : 0), row, 50, 0);
    engine::WRITETEXT(value(ksd, ksd ? res.zscore[at] : 0), row, 64, 0);
}

void RESPAGE(const Holdout& g, int32_t first, int32_t last) {
    for (int32_t k = first; k <= last; ++k)
        RESROW(g, k, k - first + 3);
}

void EXAMRES(Holdout& g) {
    const int32_t n = g.data.n;
    // Up to 15 results fit without scrolling, so any key ends the list.
    if (n <= 15) {
        RESPAGE(g, 1, n);
        engine::SHOWMSG(20, 2, "Press any key to exit ");
        return;
    }
    // From here on last is first + 15 and both stay within 1..n, which is possible because n is at
    // least 16.
    int32_t first = 1, last = 16;
    RESPAGE(g, first, last);
    engine::WRITETEXT(
        std::string("Use \x18 or \x19 to scroll | <1> thru <9> to position | or <Q>uit"), 20, 2,
        engine::ATTR_REVERSE);
    for (;;) {
        uint8_t scan = 0, character = 0;
        engine::RAWKEY(scan, character);
        if (scan == scancode::esc || scan == SCAN_Q) return;
        switch (scan) {
        case scancode::down:
            if (last < n) {
                ++first;
                ++last;
                // The window's contents are moved by one row, and just the row this frees is
                // written.
                engine::SCROLLWIN(-1, 3, 1, 18, 78);
                RESROW(g, last, 18);
            }
            continue;
        case scancode::up:
            if (first > 1) {
                --first;
                --last;
                engine::SCROLLWIN(1, 3, 1, 18, 78);
                RESROW(g, first, 3);
            }
            continue;
        case scancode::home:
            if (first != 1) {
                first = 1;
                last = 16;
                RESPAGE(g, first, last);
            }
            continue;
        case scancode::end:
            if (last < n) {
                first = n - 15;
                last = n;
                RESPAGE(g, first, last);
            }
            continue;
        case scancode::pgdn:
            // A full page is taken if it ends before n, otherwise the last 16 are shown. With n =
            // 40 the pages are 1-16, 17-32 and 25-40.
            first = last + 16 < n ? first + 16 : n - 15;
            last = first + 15;
            RESPAGE(g, first, last);
            continue;
        case scancode::pgup:
            first = first >= 17 ? first - 16 : 1;
            last = first + 15;
            RESPAGE(g, first, last);
            continue;
        default:
            break;
        }
        // The digits are reached through the default case alone, as the scroll keys continue the
        // loop.
        if (character >= '1' && character <= '9') {
            // A digit jumps to that many tenths of the list: with n = 200, 5 shows ranks 100 to
            // 115. A jump too near the end is ignored: with n = 40, 6 gives 24, and 24 + 16 is not
            // below 40.
            const int32_t r = n * (character - '0') / 10;
            if (r + 16 < n) {
                first = r;
                last = r + 15;
                RESPAGE(g, first, last);
            }
        }
    }
}

} // namespace sorvan::holdout
