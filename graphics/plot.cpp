// Nice scales, the labelled plot frame, border, rectangles, markers and box plots.
#include "plot.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "fortio/format.h"
#include "primitives.h"

namespace sorvan::graphics {

namespace {

// A quotient this close to a whole number of ticks is taken as that number: decimal limits such
// as 0.3 are seldom exact multiples of a float tick.
constexpr double kMultipleSlack = 1e-4;

// Largest number of axis ticks PLOTAXES draws; more could not be told apart on the screen.
constexpr int kMaxAxisTicks = 100;

// Without the snap, 0.3f / 0.1f comes to about 3.0000001, and the ceil in upper_limit would run on
// to 4 ticks. A quotient such as 3.4 passes through unchanged for the callers to floor or ceil.
double ticks_in(double v, double tick) {
    const double q = v / tick, r = std::round(q);
    return std::fabs(q - r) < kMultipleSlack ? r : q;
}

// The multiple of tick below a positive a (0 for 0), or at or below a negative a.
double lower_limit(double a, double tick) {
    // With tick 10, a = 20 gives ceil(2) - 1 = 1, so the axis starts at 10 and a positive value
    // never sits on its edge; a = -20 stays at -20. The max with 0 keeps a = 0 from going to -10.
    const double q = ticks_in(a, tick);
    return a >= 0 ? std::max(0.0, std::ceil(q) - 1) * tick : std::floor(q) * tick;
}

// The multiple of tick at or above a positive b, or above a negative b (0, not -0, for -tick).
double upper_limit(double b, double tick) {
    // Mirror image of lower_limit: with tick 10, b = 20 stays at 20, b = -20 gives -10 and b = -5
    // gives 0.
    const double q = ticks_in(b, tick);
    return b >= 0 ? std::ceil(q) * tick : 0.0 - std::max(0.0, std::ceil(-q) - 1) * tick;
}

// Counts both end marks: 0 to 30 by 5 gives 6.5, cut to 6, plus 1 makes 7. The clamp comes before
// the cast because converting a double too large for int is undefined.
int tick_count(double v, double w, double tick) {
    const double n = (w - v) / tick + 0.5;
    return std::isfinite(n) ? int(std::clamp(n, 0.0, 1e9)) + 1 : 1;
}

// Splits the range into a power of ten and a leading part, then takes the largest of 1, 2.5, 5 and
// 7.5 that fits in the leading part, at a tenth of its size. Range 30 gives 2.5, so a range holds
// roughly 10 to 25 ticks. A range of 0 ends in pow(10, -infinity), which is 0, and NICETICK tests
// for that.
double tick_for(double range) {
    const double t = std::log10(range);
    double frac = t - std::trunc(t), e;
    if (t < 0) {
        // Below 1 the logarithm is negative and trunc leaves a negative fraction. For 0.03, t is
        // -1.523 and the fraction -0.523 becomes 0.477; with e = -2 the tick is 0.0025, the same
        // pattern as for 30.
        if (frac != 0) frac += 1;
        e = std::floor(t);
    } else {
        e = std::trunc(t);
    }
    double factor = 7.5;
    if (frac <= 0.39794)
        factor = 1.0;
    else if (frac < 0.69897)
        factor = 2.5;
    else if (frac <= 0.87506)
        factor = 5.0;
    return factor * std::pow(10.0, e - 1);
}

} // namespace

float NICETICK(float lo, float hi) {
    // The subtraction is done in double so that two large floats of opposite sign don't overflow;
    // fabs makes the order of lo and hi irrelevant.
    const float tick = float(tick_for(std::fabs(double(hi) - double(lo))));
    if (tick > 0 && std::isfinite(tick)) return tick;
    // A zero range (or one too small for a float tick): one unit, or a few float steps of a value
    // too large for a unit to show.
    const double size = std::max(std::fabs(double(lo)), std::fabs(double(hi)));
    // Two limits of 5 use a range of 1 and get tick 0.1; two limits of 1e7 use a range of 100 and
    // get tick 10.
    return float(tick_for(std::max(1.0, size * 1e-5)));
}

// Returns the limits in ascending order even when they come in reversed. For 0..30 and max_count
// 7, NICETICK gives 2.5 and 13 marks; one doubling gives tick 5 and 7 marks, and the loop stops.
void nice_limits(float& lo, float& hi, float& tick, int& count, int max_count) {
    float a = std::min(lo, hi), b = std::max(lo, hi);
    if (a == 0 && b == 0) {
        lo = 0, hi = 1, tick = 1, count = 1;
        return;
    }
    // For a large value such as 1e9 the added 1 is lost in float and b still equals a; NICETICK
    // then takes the tick from the size of the value.
    if (a == b) b = a + 1;
    float t = NICETICK(a, b);
    double v = lower_limit(a, t), w = upper_limit(b, t);
    int n = tick_count(v, w, t);
    // The limits are worked out afresh from a and b, since a multiple of the old tick need not be
    // one of the doubled tick. The finite test ends the loop before t overflows, even if the count
    // is still too high. A range across 0 needs the marks -t, 0 and t, so give it a max_count of
    // at least 3.
    while (n > max_count && std::isfinite(2 * t)) {
        t *= 2;
        v = lower_limit(a, t);
        w = upper_limit(b, t);
        n = tick_count(v, w, t);
    }
    lo = float(v), hi = float(w), tick = t, count = n;
}

void NICELIMITS(float& lo, float& hi, float& tick, int& count) {
    nice_limits(lo, hi, tick, count, 7);
}

// Finds the decimals by writing the value out and dropping trailing zeros: 2.5 in width 9 needs
// one and gives "(F 9. 1)", 5 needs none. If the trial write fails or fills with asterisks, the E
// form takes over, with 4 decimals at width 9.
void FMTLABEL(float value, fortio::FixedText<8>& format, int width) {
    const int d = width - 3;
    std::string digits = fortio::put_f(value + 0.05f / std::pow(10.0f, float(d)), 15, d);
    int decimals = 0;
    if (const auto point = digits.find('.'); point != std::string::npos) {
        const auto last = digits.find_last_not_of('0');
        decimals = int(last > point ? last - point : 0);
    }
    format = "(F" + fortio::put_int(width, 2) + "." + fortio::put_int(decimals, 2) + ")";
    std::string out;
    if (fortio::write(out, format.view(), {value}) != fortio::Status::ok || out.empty() ||
        out[0] == '*')
        format = "(E" + fortio::put_int(width, 2) + "." +
                 fortio::put_int(width >= 5 ? width - 5 : 0, 2) + ")";
}

// The world window must already be set and reach beyond the frame, because tick marks, labels and
// captions all lie outside xmin..xmax and ymin..ymax.
void PLOTAXES(GraphicsState& g, std::string_view cap1, std::string_view cap2, std::string_view cap3,
              std::string_view cap4, float xmin, float xmax, float ymin, float ymax, float xstep,
              float ystep, int adapter_class) {
    float aspect;
    switch (adapter_class) {
    case kClassHercules:
        aspect = 0.6444445f;
        break;
    case kClassCga:
        aspect = 0.4166667f;
        break;
    case kClassEga:
        aspect = 0.7291667f;
        break;
    default:
        return;
    }
    const bool cga = adapter_class == kClassCga;
    float wx1, wx2, wy1, wy2;
    GGETWIN(g, wx1, wx2, wy1, wy2);
    fortio::FixedText<8> xformat, yformat;
    // The format comes from the step, not from each value, so all labels of an axis show the same
    // decimals: a step of 2.5 gives 5.0 next to 7.5.
    FMTLABEL(xstep, xformat, 9);
    FMTLABEL(ystep, yformat, 9);

    const float sx = std::fabs(xmax - xmin), sy = std::fabs(ymax - ymin);
    const float mid_x = xmin + (xmax - xmin) / 2, mid_y = ymin + (ymax - ymin) / 2;

    GHLINE(g, xmin, xmax, ymin);
    GHLINE(g, xmin, xmax, ymax);
    GVLINE(g, ymin, ymax, xmin);
    GVLINE(g, ymin, ymax, xmax);

    // Limits must ascend: 0 to 30 by 5 gives 35 / 5 = 7 marks, while a reversed pair or a step
    // that isn't positive gives none. The cap is applied before the cast to int.
    const auto ticks = [](float from, float to, float step) {
        if (!(step > 0)) return 0;
        const float n = std::trunc((to - from + step) / step);
        return n >= 1 ? int(std::min(n, float(kMaxAxisTicks))) : 0;
    };
    const auto label = [](const fortio::FixedText<8>& format, float v) {
        // Leading blanks go because justification works on the whole string and would shift the
        // digits.
        std::string s = fortio::write(format.view(), {v});
        s.erase(0, std::min(s.find_first_not_of(' '), s.size()));
        return std::string(fortio::trim(s));
    };

    GTXJUST(g, 6);
    for (int i = 0, n = ticks(xmin, xmax, xstep); i < n; ++i) {
        // Each position is worked out from the index, so rounding errors don't add up along the
        // axis.
        const float x = xmin + float(i) * xstep;
        GMOVE(g, x, ymin);
        GDRAW(g, x, ymin - 0.02f * sy);
        GMOVE(g, x, ymin - 0.03f * sy);
        GTEXT(g, label(xformat, x));
    }
    GTXJUST(g, 8);
    for (int i = 0, n = ticks(ymin, ymax, ystep); i < n; ++i) {
        const float y = ymin + float(i) * ystep;
        GMOVE(g, xmin, y);
        GDRAW(g, xmin - 0.01f * sx, y);
        GMOVE(g, xmin - 0.02f * sx, y);
        GTEXT(g, label(yformat, y));
    }

    const auto caption = [&](std::string_view text, int just, float x, float y) {
        text = fortio::trim(text).substr(0, 59);
        if (text.empty()) return;
        GTXJUST(g, just);
        GMOVE(g, x, y);
        GTEXT(g, text);
    };
    // Caption distances scale with the frame height and the adapter. On Hercules a frame of 0..100
    // has span 64.4, which puts cap1 at about 116.4, cap4 at 111.3 and cap2 at -11.3.
    const float span = (ymax - ymin) * aspect;
    caption(cap1, 4, mid_x, ymax + span * (cga ? 0.345f : 0.255f));
    caption(cap4, 4, mid_x, ymax + span * (cga ? 0.19f : 0.175f));
    caption(cap2, 6, mid_x, ymin - span * (cga ? 0.235f : 0.175f));
    if (!fortio::trim(cap3).empty()) {
        // This caption hangs on the window's left edge, not on the frame. The angle afterwards is
        // 0, whatever the caller had set.
        GTXANGLE(g, 90.0f);
        caption(cap3, 6, wx1 + 0.02f * sx, mid_y);
        GTXANGLE(g, 0.0f);
    }
}

// Draws straight on the device in rows from the top, so the kernel's viewport does not clip it.
// Hercules lines go to page 0 and ignore colour.
void SCRBORDER(const GraphicsDevice& dev, int max_x, int max_y, int colour) {
    const auto line = [&](int x1, int y1, int x2, int y2) {
        if (dev.adapter_class == kClassHercules)
            HERCLINE(x1, y1, x2, y2, 0);
        else
            BIOSLINE(x1, y1, x2, y2, colour);
    };
    const auto rect = [&](int left, int top, int right, int bottom) {
        line(left, top, left, bottom);
        line(left, bottom, right, bottom);
        line(right, bottom, right, top);
        line(right, top, left, top);
    };
    rect(1, 1, max_x, max_y);
    rect(3, 3, max_x - 2, max_y - 2);
}

// One move and four joined draws, which end back at (x1, y1).
void DRAWRECT(GraphicsState& g, float x1, float x2, float y1, float y2) {
    GMOVE(g, x1, y1);
    GDRAW(g, x1, y2);
    GDRAW(g, x2, y2);
    GDRAW(g, x2, y1);
    GDRAW(g, x1, y1);
}

// dx and dy are half lengths in world units, so the cross spans 2dx by 2dy; the caller evens out
// differing x and y scales.
void MKCROSS(GraphicsState& g, float x, float y, float dx, float dy, int colour, int restore) {
    GCOLOUR(g, colour);
    GMOVE(g, x - dx, y);
    GDRAW(g, x + dx, y);
    GMOVE(g, x, y + dy);
    GDRAW(g, x, y - dy);
    GCOLOUR(g, restore);
}

void MKHBAR(GraphicsState& g, float x, float y, float dx, int colour, int restore) {
    GCOLOUR(g, colour);
    GMOVE(g, x - dx, y);
    GDRAW(g, x + dx, y);
    GCOLOUR(g, restore);
}

void MKXMARK(GraphicsState& g, float x, float y, float dx, float dy, int colour, int restore) {
    GCOLOUR(g, colour);
    GMOVE(g, x - dx, y - dy);
    GDRAW(g, x + dx, y + dy);
    GMOVE(g, x - dx, y + dy);
    GDRAW(g, x + dx, y - dy);
    GCOLOUR(g, restore);
}

void MKBOX(GraphicsState& g, float x, float y, float dx, float dy, int colour, int restore) {
    GCOLOUR(g, colour);
    GMOVE(g, x - dx, y - dy);
    GDRAW(g, x - dx, y + dy);
    GDRAW(g, x + dx, y + dy);
    GDRAW(g, x + dx, y - dy);
    GDRAW(g, x - dx, y - dy);
    GCOLOUR(g, restore);
}

void BOXPLOT(GraphicsState& g, const GraphicsDevice& dev, float min, float q1, float median,
             float mean, float q3, float max, bool horizontal, float p, float h, float m) {
    // With h = 4 the box reaches 2 to either side of p and the whisker caps 1. Later parts are
    // drawn over earlier ones, so the median and the mean cross stay visible on the box.
    const float w = h * 0.5f, w2 = w * 0.5f;
    // (value, position) to world (x, y)
    const auto move = [&](float v, float at) { horizontal ? GMOVE(g, v, at) : GMOVE(g, at, v); };
    const auto draw = [&](float v, float at) { horizontal ? GDRAW(g, v, at) : GDRAW(g, at, v); };
    const auto line = [&](float v1, float at1, float v2, float at2) {
        move(v1, at1);
        draw(v2, at2);
    };

    GCOLOUR(g, dev.plot_colour(2));
    line(min, p - w2, min, p + w2);
    line(min, p, q1, p);
    line(q3, p, max, p);
    line(max, p - w2, max, p + w2);

    GCOLOUR(g, dev.plot_colour(5));
    move(q1, p - w);
    draw(q1, p + w);
    draw(q3, p + w);
    draw(q3, p - w);
    draw(q1, p - w);

    GCOLOUR(g, dev.plot_colour(3));
    line(median, p - w, median, p + w);

    // The cross reaches m along the value axis but w2 across it. This colour stays current
    // afterwards, unlike with the markers.
    GCOLOUR(g, dev.plot_colour(1));
    line(mean - m, p + w2, mean + m, p - w2);
    line(mean - m, p - w2, mean + m, p + w2);
}

} // namespace sorvan::graphics
