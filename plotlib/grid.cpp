// The grid drawer: grid lines, framed ticks or half axes with optional numeric labels, on the
// current mapping of the plot package.
#include "package.h"

#include <algorithm>
#include <cmath>

namespace sorvan::plotlib {

namespace {

// The values are the two-bit fields of GRIDDRAW's kind less one. kGrid runs marks right across the
// plot, kFrame sets ticks on both sides, kHalf on the base line only.
enum Style { kGrid = -1, kFrame = 0, kHalf = 1 };

// One direction of the plot. An axis is always drawn together with the other one: its own members
// say where marks stand along it, the other's base and vend where those marks begin and end.
// Positions and tick lengths are in metacode units, wstart and wend in user units.
struct Axis {
    int32_t major, minor, label;
    int style;
    int32_t base, far;    // the line the other axis's marks stand on
    int32_t vstart, vend; // viewport
    float wstart, wend;   // window
    int32_t shift, log;
    int32_t tick_major, tick_minor; // lengths of this axis's marks
    int32_t distance, size, orient;
    const fortio::FixedText<10>* format;
    int32_t chars;
};

struct Drawer {
    PlotPackage& p;
    bool swap; // drawing the Y axis: along is Y, across is X

    // Swapping here lets mark and draw_axis serve both directions with the same code.
    void vec(int32_t along, int32_t across, int32_t pen) {
        p.cur_x = swap ? across : along;
        p.cur_y = swap ? along : across;
        p.pen = pen;
        PUTVECTOR(p);
    }
};

// The mapped position along the axis of a REAL value, the other coordinate given as 1 resolution
// unit, with the conditions set for that and restored.
int32_t map_along(PlotPackage& p, bool y_axis, float value) {
    // Type 2 makes the 1 an integer coordinate, which maps to 0 and bypasses log scaling; type 3
    // makes value REAL without asking ISINTARG. The position is returned through p.cur_x or
    // p.cur_y, so the current point is overwritten.
    const int32_t xt = p.xtyp, yt = p.ytyp;
    p.xtyp = y_axis ? 2 : 3;
    p.ytyp = y_axis ? 3 : 2;
    if (y_axis)
        MAPUSER(p, Word32(1), Word32(value));
    else
        MAPUSER(p, Word32(value), Word32(1));
    p.xtyp = xt;
    p.ytyp = yt;
    return y_axis ? p.cur_y : p.cur_x;
}

// Marks are drawn from the other axis's base line. A frame repeats the tick at the opposite side,
// with the length subtracted so that both point inward; a negative length turns both outward.
void mark(Drawer& d, const Axis& a, const Axis& b, int32_t pos, int32_t length) {
    d.vec(pos, b.base, 0);
    if (a.style == kGrid) {
        d.vec(pos, b.vend, 1);
        return;
    }
    d.vec(pos, b.base + length, 1);
    if (a.style == kFrame) {
        d.vec(pos, b.vend, 0);
        d.vec(pos, b.vend - length, 1);
    }
}

void label(PlotPackage& p, bool y_axis, const Axis& a, const Axis& b, int32_t pos, float value,
           int32_t distance, int32_t centring) {
    std::string text = ENCODEVAL(a.chars, a.format->view(), value);
    int32_t n = a.chars;
    // Only centred labels go through STRIPLEAD; those aligned at one end keep the full a.chars
    // characters.
    if (centring == 0) STRIPLEAD(text, n, n);
    const int32_t along = pos >> a.shift;
    // Converts metacode to resolution units, not below 1. With base 3276, distance 655 and shift
    // 5, 2621 / 32 gives 81.
    const int32_t across = std::max((b.base - distance) / (1 << b.shift), 1);
    const int32_t xt = p.xtyp, yt = p.ytyp;
    // Both coordinates are now integers in resolution units, so PLOTTEXT must not take them as
    // user values. The caller's types are put back afterwards.
    p.xtyp = p.ytyp = 2;
    if (y_axis)
        PLOTTEXT(p, across, along, text, n, a.size, a.orient, centring);
    else
        PLOTTEXT(p, along, across, text, n, a.size, a.orient, centring);
    p.xtyp = xt;
    p.ytyp = yt;
}

// a is passed by value and b is the other axis. Linear positions are computed anew from k, so
// rounding doesn't add up: from 3276 to 29490 with 10 steps dmaj is 2621.4, and k = 3 gives 11140.
void draw_axis(PlotPackage& p, bool y_axis, Axis a, const Axis& b) {
    Drawer d{p, y_axis};
    int32_t m = std::max(a.major, 1), n = std::max(a.minor, 1);
    const float dmaj = float(a.vend - a.vstart) / float(m);
    const float dmin = dmaj / float(n);
    const float umaj = (a.wend - a.wstart) / float(m);
    int32_t dist = a.distance;
    // With no distance set, label's base - distance becomes far + 655, so the labels stand beyond
    // the opposite side. A half axis has far equal to base, which puts them 655 units past its own
    // line.
    if (dist == 0) dist = (b.base - b.far) - 655;
    // Horizontal X labels are centred on their mark. Others end at the label position when the
    // distance is positive and start there when it is not, so they run away from the line.
    const int32_t centring = (!y_axis && a.orient == 0) ? 0 : (dist >= 1 ? 1 : -1);

    float f = 1.0f, dec = 0.0f;
    // Here the major count is the number of decades in one step, so f is 10 to that power,
    // inverted for a falling window. dec starts one step early because the loop multiplies before
    // use: from 1 with f = 10 it starts at 0.1.
    if (a.log) {
        f = std::pow(10.0f, float(m));
        if (a.wstart > a.wend) f = 1.0f / f;
        dec = a.wstart / f;
        // Minor marks in log scaling are either the eight inner values of a decade or none at all.
        n = (n == 9 || (n <= 10 && m == 1)) ? 9 : 1;
        // An upper bound for the steps: 1 to 1000 gives int(3 + 1.0001) = 4. The small excess
        // covers a log10 that falls just short of a whole number, and the position tests below end
        // the loop earlier.
        m = int32_t(std::fabs(std::log10(a.wend / a.wstart)) + 1.0001f);
    }

    for (int32_t k = 0; k <= m; ++k) {
        // Set in each round, since the minor marks of the round before leave the intensity LOW.
        OPTN(p, "INTN", std::string_view("HIGH"));
        int32_t pos;
        if (a.log) {
            dec *= f;
            pos = map_along(p, y_axis, dec);
        } else {
            pos = int32_t(std::trunc(float(k) * dmaj + float(a.vstart)));
        }
        // Ten units of tolerance keep a last major mark that rounding has pushed just past the
        // end.
        if (pos - 10 > a.vend) break;
        mark(d, a, b, pos, a.tick_major);
        if (a.label > 0)
            label(p, y_axis, a, b, pos, a.log ? dec : a.wstart + float(k) * umaj, dist, centring);
        if (n > 1 && k < m) {
            OPTN(p, "INTN", std::string_view("LOW"));
            bool ended = false;
            for (int32_t q = 1; q < n; ++q) {
                int32_t mp;
                if (a.log) {
                    // Rising from 10 the values are 20, 30 up to 90; falling from 1000 they are
                    // 900, 800 down to 200.
                    const float v =
                        a.wstart > a.wend ? dec * (1.0f - float(q) / 10.0f) : float(q + 1) * dec;
                    mp = map_along(p, y_axis, v);
                } else {
                    mp = int32_t(std::trunc(float(q) * dmin + float(k) * dmaj + float(a.vstart)));
                }
                if (mp > a.vend) {
                    ended = true;
                    break;
                }
                if (mp < a.vstart) continue;
                mark(d, a, b, mp, a.tick_minor);
            }
            if (ended) break;
        }
    }
    OPTN(p, "INTN", std::string_view("HIGH"));
    // When b is a grid with linear scaling, its own first and last marks already form these lines.
    // Otherwise the base line is drawn here, and also the opposite side unless this axis is a half
    // one.
    if (b.style != kGrid) {
        d.vec(a.vstart, b.base, 0);
        d.vec(a.vend, b.base, 1);
        if (a.style != kHalf) {
            d.vec(a.vstart, b.vend, 0);
            d.vec(a.vend, b.vend, 1);
        }
    }
}

} // namespace

// kind holds the X style above its two low bits and the Y style in them. Labels are numbered when
// positive and left out at 0; a negative value drops that whole axis.
void GRIDDRAW(PlotPackage& p, int32_t major_x, int32_t minor_x, int32_t major_y, int32_t minor_y,
              int32_t label_x, int32_t label_y, int32_t kind, float cross_x, float cross_y) {
    Axis x{.major = major_x,
           .minor = minor_x,
           .label = label_x,
           .style = (kind >> 2) - 1,
           .base = p.vl,
           .far = p.vr,
           .vstart = p.vl,
           .vend = p.vr,
           .wstart = p.ul,
           .wend = p.ur,
           .shift = p.shift_x,
           .log = p.log_x,
           .tick_major = p.tick_major_v,
           .tick_minor = p.tick_minor_v,
           .distance = p.vdist,
           .size = p.xlabel_size,
           .orient = p.xorient * 90,
           .format = &p.xformat,
           .chars = p.numx};
    Axis y{.major = major_y,
           .minor = minor_y,
           .label = label_y,
           .style = (kind & 3) - 1,
           .base = p.vb,
           .far = p.vt,
           .vstart = p.vb,
           .vend = p.vt,
           .wstart = p.ub,
           .wend = p.ut,
           .shift = p.shift_y,
           .log = p.log_y,
           .tick_major = p.tick_major_h,
           .tick_minor = p.tick_minor_h,
           .distance = p.hdist,
           .size = p.ylabel_size,
           .orient = 0,
           .format = &p.yformat,
           .chars = p.numy};
    if (x.style == kHalf || y.style == kHalf) {
        MAPUSER(p, Word32(cross_x), Word32(cross_y));
        // A half Y axis stands at the crossing's X, so it is x.base that moves, and likewise
        // y.base for a half X axis. far moves too, to keep the default label distance near the
        // line.
        if (y.style == kHalf) x.base = x.far = p.cur_x;
        if (x.style == kHalf) y.base = y.far = p.cur_y;
    }
    // All 16 pattern bits are set for solid lines. The option is not put back afterwards.
    OPTN(p, "DPAT", 65535);
    if (x.label >= 0) draw_axis(p, false, x, y);
    if (y.label >= 0) draw_axis(p, true, y, x);
}

void TICKBOX(PlotPackage& p, int32_t major_x, int32_t minor_x, int32_t major_y, int32_t minor_y) {
    // kind 5 is 1 in both fields, so both styles are kFrame; the crossing point is then not used.
    GRIDDRAW(p, major_x, minor_x, major_y, minor_y, 0, 0, 5, 1.0f, 1.0f);
}

void TICKBOXLAB(PlotPackage& p, int32_t major_x, int32_t minor_x, int32_t major_y,
                int32_t minor_y) {
    GRIDDRAW(p, major_x, minor_x, major_y, minor_y, 1, 1, 5, 1.0f, 1.0f);
}

void GRIDPLAIN(PlotPackage& p, int32_t major_x, int32_t minor_x, int32_t major_y, int32_t minor_y) {
    // kind 0 makes both styles kGrid.
    GRIDDRAW(p, major_x, minor_x, major_y, minor_y, 0, 0, 0, 1.0f, 1.0f);
}

void GRIDLABEL(PlotPackage& p, int32_t major_x, int32_t minor_x, int32_t major_y, int32_t minor_y) {
    GRIDDRAW(p, major_x, minor_x, major_y, minor_y, 1, 1, 0, 1.0f, 1.0f);
}

void HALFAXES(PlotPackage& p, int32_t major_x, int32_t minor_x, int32_t major_y, int32_t minor_y,
              float cross_x, float cross_y, int32_t label_x, int32_t label_y) {
    // kind 10 is 2 in both fields, so both styles are kHalf and the crossing point counts.
    GRIDDRAW(p, major_x, minor_x, major_y, minor_y, label_x, label_y, 10, cross_x, cross_y);
}

} // namespace sorvan::plotlib
