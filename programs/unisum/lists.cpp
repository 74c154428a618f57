// The results screen values, the ranked percentile list and the histogram results list.
#include "lists.h"

#include "engine/display.h"
#include "engine/frame.h"
#include "engine/textscreen.h"
#include "fortio/format.h"
#include "platform/keys.h"
#include "plots.h"
#include "screens.h"

#include <functional>
#include <string>

namespace sorvan::unisum {
namespace {

using engine::WRITETEXT;
using fortio::put_f;
using fortio::put_int;

namespace scancode = platform::scan;
constexpr uint8_t SCAN_Q = 0x10; // the Q key, either case

// Rows 1..n of a list shown `rows` at a time from screen row `top`, the user moving through
// them: page(i, j) writes rows i..j from the top, row(i, screen row) one row where the window
// scrolled. The scroll window spans columns 1..right.
void pager(int32_t n, int32_t rows, int32_t top, int32_t right,
           const std::function<void(int32_t, int32_t)>& page,
           const std::function<void(int32_t, int32_t)>& row) {
    // The end of a page is capped at n, so with n = 0 the page runs from 1 to 0 and writes no
    // rows.
    const auto show = [&](int32_t from) { page(from, std::min(from + rows - 1, n)); };
    if (n <= rows) {
        show(1);
        engine::SHOWMSG(20, 2, "Press any key to exit ");
        return;
    }
    int32_t first = 1;
    show(first);
    const std::string prompt = std::string("Use ") + char(24) + " or " + char(25) +
                               " to scroll | <1> thru <9> to position | or <Q>uit";
    WRITETEXT(fortio::pad(prompt, 72), 20, 2, 2);
    // The highest first row that still fills the window: 50 values shown 16 at a time give 35, for
    // rows 35 to 50. first stays between 1 and this value, so no row past n is asked for.
    const int32_t lastpage = n - rows + 1;
    const int32_t bottom = top + rows - 1;
    for (;;) {
        uint8_t scan = 0, ch = 0;
        engine::RAWKEY(scan, ch);
        switch (scan) {
        case scancode::esc:
        case SCAN_Q:
            return;
        case scancode::down:
            if (first < lastpage) {
                ++first;
                // The window moves by one row and only the row that came in is written, here at
                // the bottom; the up key does the same at the top.
                engine::SCROLLWIN(-1, top, 1, bottom, right);
                row(first + rows - 1, bottom);
            }
            break;
        case scancode::up:
            if (first > 1) {
                --first;
                engine::SCROLLWIN(1, top, 1, bottom, right);
                row(first, top);
            }
            break;
        case scancode::home:
            if (first != 1) show(first = 1);
            break;
        case scancode::end:
            show(first = lastpage);
            break;
        case scancode::pgdn:
            // A page step stops at the last full page: with 50 values and 16 rows, first goes 1,
            // 17, 33, 35.
            show(first = std::min(first + rows, lastpage));
            break;
        case scancode::pgup:
            show(first = std::max(first - rows, 1));
            break;
        default:
            if (ch >= '1' && ch <= '9') {
                // The digit is tenths of the way through the list, in whole-number division: for n
                // = 50, key 5 gives 1 + 245 / 10 = 25. A target past the last full page is
                // ignored, so key 8, which gives 40, does nothing when lastpage is 35.
                const int32_t t = 1 + (n - 1) * (ch - '0') / 10;
                if (t <= lastpage) show(first = t);
            }
            break;
        }
    }
}

void real_at(float v, int32_t w, int32_t d, int32_t row, int32_t column) {
    WRITETEXT(put_f(v, w, d), row, column, 0);
}

} // namespace

void STATHEADER(Unisum& u) {
    const std::string_view prefix = fortio::trim(u.defs.prefix.view());
    WRITETEXT(fortio::pad(std::string(prefix) + u.defs.datafile.str(), 60), 2, 16, 0);
    std::string var(u.hdr.names[u.var - 1].view());
    if (u.logopt) var = "LN(" + std::string(fortio::trim(var)) + ")";
    WRITETEXT(fortio::pad(var, 15), 3, 16, 0);
    // UNIFLD sets weighted only when wvar is at most nvar, so the index stays within the names.
    if (u.weighted) WRITETEXT("Weight Variable: " + u.hdr.names[u.wvar - 1].str(), 3, 39, 0);
    real_at(u.st.lower, 13, 3, 4, 16);
    real_at(u.st.upper, 13, 3, 5, 16);
    // The class minimum and width appear only on this screen, so HISTLIST shows the screen before
    // it calls STATHEADER.
    if (u.form.current_screen == HISTRESULT_SCREEN) {
        real_at(u.h.classmin, 13, 3, 4, 56);
        real_at(u.h.classinc, 13, 3, 5, 56);
    }
}

void STATVALUES(Unisum& u) {
    const Stats& st = u.st;
    WRITETEXT(put_int(u.s.n, 5), 7, 20, 0);
    WRITETEXT(put_int(u.s.nmiss, 5), 8, 20, 0);
    WRITETEXT(put_int(u.s.nret, 5), 9, 20, 0);
    const std::pair<int32_t, float> left[] = {{11, st.mean}, {12, st.variance}, {13, st.sd},
                                              {14, st.cv},   {16, st.skew},     {17, st.kurt}};
    for (const auto& [row, v] : left)
        real_at(v, 13, 4, row, 20);
    const std::pair<int32_t, float> right[] = {{9, st.sumw},    {11, st.min}, {12, st.q1},
                                               {13, st.median}, {14, st.q3},  {15, st.max}};
    for (const auto& [row, v] : right)
        real_at(v, 13, 4, row, 60);
}

// k is a one-based place among all sorted values, and the rank shown counts from the first
// retained one: with first = 4, k = 6 is shown as 3. Values and percentages are stored in sorted
// order but weights by record, so the weight is looked up through recno.
void PCTROW(Unisum& u, int32_t k, int32_t row) {
    const SampleStore& s = u.s;
    const int32_t rec = s.recno[k - 1];
    const float p = s.pp[k - 1];
    WRITETEXT(put_int(k - s.first + 1, 5), row, 3, 0);
    real_at(s.values[k - 1], 14, 4, row, 11);
    real_at(s.weights[rec - 1], 14, 4, row, 29);
    real_at(p, 7, 3, row, 47);
    // At 0 and 1 PROBIT has only an end-of-range limit to return, so seven blanks are written
    // instead; they also clear what a former row left there.
    WRITETEXT(p > 0.0f && p < 1.0f ? put_f(PROBIT(p), 7, 3) : std::string(7, ' '), row, 57, 0);
    WRITETEXT(put_int(rec, 5), row, 67, 0);
}

// Row 3 must stay equal to the top row PCTLIST gives to pager, or whole pages and scrolled rows
// would not line up.
void PCTPAGE(Unisum& u, int32_t first, int32_t last) {
    for (int32_t k = first; k <= last; ++k)
        PCTROW(u, k, 3 + k - first);
}

void PCTLIST(Unisum& u) {
    // List position i is the value of sorted index i after the last one below the limits.
    const int32_t before = u.s.first - 1;
    pager(
        u.s.nret, 16, 3, 72, [&](int32_t i, int32_t j) { PCTPAGE(u, before + i, before + j); },
        [&](int32_t i, int32_t row) { PCTROW(u, before + i, row); });
}

void HISTROW(Unisum& u, int32_t k, int32_t row) {
    const Histogram& h = u.h;
    const int32_t i = k - 1;
    real_at(h.upper[i], 13, 3, row, 1);
    WRITETEXT(put_int(h.count[i], 5), row, 20, 0);
    real_at(h.sumw[i], 13, 3, row, 27);
    real_at(h.relfreq[i], 8, 4, row, 41);
    real_at(h.max[i], 13, 3, row, 50);
    real_at(h.mean[i], 13, 3, row, 65);
}

void HISTPAGE(Unisum& u, int32_t first, int32_t last) {
    for (int32_t k = first; k <= last; ++k)
        HISTROW(u, k, 9 + k - first);
}

void HISTLIST(Unisum& u) {
    engine::SHOWSCREEN(u.form, HISTRESULT_SCREEN);
    STATHEADER(u);
    // The list ends at inuse, not at nclass. Ten rows from row 9 reach row 18, clear of the prompt
    // on row 20; HISTPAGE starts at the same row 9.
    pager(
        u.h.inuse, 10, 9, 78, [&](int32_t i, int32_t j) { HISTPAGE(u, i, j); },
        [&](int32_t k, int32_t row) { HISTROW(u, k, row); });
}

} // namespace sorvan::unisum
