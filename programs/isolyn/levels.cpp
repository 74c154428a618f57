// The contour level list: proposed levels, levels made from first, last and increment, their
// fields and label texts, and the numeric edit formats.
#include "levels.h"

#include "engine/display.h"
#include "engine/frame.h"
#include "engine/textscreen.h"
#include "engine/values.h"
#include "fortio/format.h"
#include "ui.h"

#include <cmath>
#include <string>

namespace sorvan::isolyn {
namespace {

using fortio::Item;

// A format that writes a format: F, 10 and 3 give "(F10. 3)", the inner blank coming from I2.
std::string format_of(char letter, int32_t w, int32_t d) {
    return fortio::write("('(" + std::string(1, letter) + "',I2,'.',I2,')')", {Item(w), Item(d)});
}

// A write that fails or overflows its field.
bool fails(std::string_view format, float v) {
    std::string out;
    return fortio::write(out, format, {Item(v)}) != fortio::Status::ok || out.empty() ||
           out[0] == '*';
}

// Tick counts of an axis of n intervals: the largest divisor of n below n and at most 7.
void ticks(int32_t n, int32_t& major, int32_t& minor) {
    // Counting down meets the largest usable divisor first, and the major == 0 test stops there.
    // 12 intervals give 6 major and 2 minor; a prime such as 11 gives 1 and 11.
    major = 0;
    for (int32_t k = n - 1; k >= 1 && major == 0; --k)
        if (n % k == 0 && k <= 7) major = k;
    // An axis of one interval has no divisor to count by.
    minor = major > 0 ? n / major : 1;
}

void show_level(Isolyn& s, int32_t k) {
    const FixedText<16>& text = s.lv.label[k - 1];
    engine::PUTTEXT(s.form, NUMBERED("CLABEL", k), text.view());
}

} // namespace

void NICELEVELS(const float* z, int32_t l, int32_t nx, int32_t ny, float& first, float& last,
                float& inc, int32_t target, int32_t maxcount, float* levels, int32_t& count,
                int32_t& constant) {
    constant = 0;
    float lo = z[0], hi = z[0];
    bool found = false;
    for (int32_t j = 1; j <= ny; ++j)
        for (int32_t i = 1; i <= nx; ++i) {
            const float v = z[(i - 1) + (j - 1) * l];
            if (!found) {
                if (v != MISSING) {
                    lo = hi = v;
                    found = true;
                }
            } else if (v < MISSING) {
                lo = std::min(lo, v);
                hi = std::max(hi, v);
            }
        }
    // Also true when every value is missing, since lo and hi then still hold z[0]. last, inc and
    // levels are not set on this path, so the caller must test constant before using them.
    if (!(lo < hi)) {
        constant = 1;
        count = 1;
        first = lo;
        return;
    }
    float c = (hi - lo) / float(target);
    // p is the power of ten at or below c. Adding 5000 makes the truncation round down for
    // negative logarithms too: c = 0.3 has logarithm about -0.52, 4999.48 is cut to 4999, and p is
    // 0.1. Truncating -0.52 directly would give p = 1 and then an increment of 0.
    const float p = std::pow(10.0f, std::trunc(std::log10(c) + 5000.0f) - 5000.0f);
    // A range of 0 to 100 with target 8 gives 12.5, cut to 10, and so 11 levels from 0 to 100.
    c = std::trunc(c / p) * p;
    // Truncation goes toward zero: with c = 2, a minimum of 7 starts the levels at 6 and a minimum
    // of -7 at -6.
    lo = std::trunc(lo / c) * c;
    // The small factor raises hi whether it is positive or negative, so that a top level equal to
    // hi is not lost to rounding in the loop.
    hi = std::trunc(hi / c) * c * (1.0f + std::copysign(1.0E-6f, hi));
    count = 0;
    for (int32_t k = 1; k <= maxcount; ++k) {
        const float v = lo + float(k - 1) * c;
        if (v > hi) break;
        levels[count++] = v;
    }
    first = levels[0];
    last = levels[count - 1];
    inc = c;
}

FixedText<10> NUMFORMAT(float v, int32_t n) {
    const int32_t e = n - 3;
    FixedText<10> f(format_of('F', 15, e));
    const float r = v + 0.05f / std::pow(10.0f, float(e));
    // Only the fraction is written, and d counts the decimals left once trailing zeros are
    // dropped. For v = 10 and n = 10 the seven decimals are all zeros, so d is 0 and the format
    // becomes "(F10. 0)".
    std::string work = fortio::write(f.view(), {Item(r - std::trunc(r))});
    const size_t point = work.find('.');
    int32_t d = 0;
    if (point != std::string::npos) {
        size_t end = work.find_last_not_of(' ') + 1;
        while (end > point + 1 && work[end - 1] == '0')
            --end;
        d = int32_t(end - point - 1);
    }
    f.assign(format_of('F', n, d == 0 ? 0 : d - 5));
    // A negative decimal count makes a format that cannot be written with: the E form follows.
    if (fails(f.view(), v)) f.assign(format_of('E', n, n >= 5 ? n - 5 : 0));
    return f;
}

FixedText<16> LEVELTEXT(float v, std::string_view format) {
    std::string t = fortio::write(format, {Item(v)});
    engine::LEFTJUST(t);
    return FixedText<16>(t);
}

// Needs the finished grid and its three variables. Each proposal goes into the state and into its
// form field, and the two must be kept equal.
void ISOLYNAUTO(Isolyn& s) {
    Grid& g = s.grid;
    Levels& lv = s.lv;
    Settings& st = s.set;
    // A grid with g.cell set has nx intervals, otherwise one fewer: 13 points leave 12 intervals,
    // counted as 6 major and 2 minor.
    ticks(g.cell ? g.nx : g.nx - 1, st.nmajorx, st.nminorx);
    ticks(g.cell ? g.ny : g.ny - 1, st.nmajory, st.nminory);
    engine::PUTINT(s.form, "NMAJORXTIC", st.nmajorx);
    engine::PUTINT(s.form, "NMINORXTIC", st.nminorx);
    engine::PUTINT(s.form, "NMAJORYTIC", st.nmajory);
    engine::PUTINT(s.form, "NMINORYTIC", st.nminory);
    st.xticfmt = NUMFORMAT(g.dx, 10);
    st.yticfmt = NUMFORMAT(g.dy, 10);
    engine::PUTTEXT(s.form, "XTICFORMAT", st.xticfmt.view());
    engine::PUTTEXT(s.form, "YTICFORMAT", st.yticfmt.view());

    lv.first = lv.last = lv.inc = 0.0f;
    int32_t constant = 0;
    NICELEVELS(g.z.data(), LEADDIM, g.nx, g.ny, lv.first, lv.last, lv.inc, 8, MAXLEVELS,
               lv.level.data(), lv.count, constant);
    if (constant != 0) {
        engine::WRITETEXT("  CONSTANT field found  ", 11, 3, 0);
        engine::WRITETEXT(" ERROR - no grid formed ", 13, 3, 0);
        // Zero counts make the grid count as absent: ISOLYNSCR then draws no summary and
        // STARTLEVEL refuses its entry.
        g.nx = g.ny = 0;
        g.dx = g.dy = 0.0f;
        lv.first = lv.last = lv.inc = 0.0f;
        engine::BLANKAREA(20, 2, 75);
        return;
    }
    // Taken from the increment and not from each level, so that the labels all share one format.
    lv.textformat = NUMFORMAT(lv.inc, 10);
    engine::PUTREAL(s.form, "STARTLEVEL", lv.first, 3);
    engine::PUTREAL(s.form, "LASTLEVEL", lv.last, 3);
    engine::PUTREAL(s.form, "INCLEVEL", lv.inc, 3);
    for (int32_t k = 1; k <= MAXLEVELS; ++k) {
        lv.label[k - 1] = FixedText<16>();
        if (k <= lv.count) {
            lv.label[k - 1] = LEVELTEXT(lv.level[k - 1], lv.textformat.view());
            engine::PUTREAL(s.form, NUMBERED("CLEVEL", k), lv.level[k - 1], 3);
        } else {
            engine::PUTTEXT(s.form, NUMBERED("CLEVEL", k), "");
        }
        show_level(s, k);
    }

    st.title[0] = FixedText<60>(g.title.view());
    st.title[1] = FixedText<60>("Contours for " + std::string(g.names[g.cvar - 1].trimmed()));
    st.title[4] = FixedText<60>(g.names[g.xvar - 1].view());
    st.title[5] = FixedText<60>(g.names[g.yvar - 1].view());
    engine::PUTTEXT(s.form, "MAINTITLE", st.title[0].view());
    engine::PUTTEXT(s.form, "SUBTITLE1", st.title[1].view());
    engine::PUTTEXT(s.form, "SUBTITLE4", st.title[4].view());
    engine::PUTTEXT(s.form, "SUBTITLE5", st.title[5].view());

    // With previous and current values equal, the INCLEVEL branch sees no change, and stepping
    // through the three fields does not rebuild the list.
    lv.prev_first = lv.first;
    lv.prev_last = lv.last;
    lv.prev_inc = lv.inc;
    BOX(13, 3,
        {"Default values have been chosen  ", "  for contour levels, titles, and",
         "  axes parameters.               ", "View the plot with the Execute   ",
         "option, or change parameters in  ", "the Contour or Background screens"},
        false);
}

void LEVELMAKE(Isolyn& s) {
    Levels& lv = s.lv;
    // The labels made here show the levels undivided; the divisor has to agree because the CLEVEL
    // branch divides by it.
    lv.divisor = 1.0f;
    lv.textformat = NUMFORMAT(lv.inc, 10);
    for (int32_t k = 1; k <= MAXLEVELS; ++k) {
        lv.label[k - 1] = FixedText<16>();
        const float v = lv.first + float(k - 1) * lv.inc;
        // count ends as the last k whose level does not pass lv.last: 0 to 10 by 2.5 gives 5. A
        // longer list is cut at MAXLEVELS without a message.
        if (v <= lv.last) {
            lv.count = k;
            lv.level[k - 1] = v;
            lv.label[k - 1] = LEVELTEXT(v, lv.textformat.view());
            engine::PUTREAL(s.form, NUMBERED("CLEVEL", k), v, 3);
        } else {
            engine::PUTTEXT(s.form, NUMBERED("CLEVEL", k), "");
        }
        show_level(s, k);
    }
    LEVELSHOW(s);
}

void LEVELSHOW(Isolyn& s) {
    if (s.lv.count == 0) return;
    for (int32_t k = 1; k <= s.lv.count; ++k) {
        SHOWFIELD(s.form, NUMBERED("CLEVEL", k));
        SHOWFIELD(s.form, NUMBERED("CLABEL", k));
    }
    if (s.form.current_screen == 4) engine::WRITETEXT(fortio::put_int(s.lv.count, 10), 6, 31, 0);
}

// Keeps first, last and inc, from which LEVELMAKE can build the list again. The form texts of all
// MAXLEVELS entries are blanked, but the display is touched only on screen 4.
void LEVELCLEAR(Isolyn& s) {
    Levels& lv = s.lv;
    if (lv.count == 0) return;
    for (int32_t k = 1; k <= MAXLEVELS; ++k) {
        lv.label[k - 1] = FixedText<16>();
        lv.level[k - 1] = 0.0f;
        for (const char* prefix : {"CLEVEL", "CLABEL"}) {
            const engine::FieldName name = NUMBERED(prefix, k);
            engine::PUTTEXT(s.form, name, "");
            if (s.form.current_screen == 4) engine::ERASEFIELD(s.form, name);
        }
    }
    if (s.form.current_screen == 4) engine::BLANKAREA(6, 31, 10);
    lv.count = 0;
}

} // namespace sorvan::isolyn
