// The plot package's mapping of user points into metacode space, and its lines and texts.
#include "package.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "fortio/format.h"

namespace sorvan::plotlib {

namespace {

constexpr float kDegree = 0.0174533f;
// Stands in for a value that has no logarithm, giving about -38 and so, with a positive scale, a
// point far towards the low end.
constexpr float kSmallestReal = 1.17549E-38f;

// Reports the offending value, then the message, and aborts. It doesn't return, so code after a
// failed check can rely on the checked value.
[[noreturn]] void set_fails(PlotPackage& p, const std::string& echo, std::string_view message) {
    PLOTERROR(p, 0, echo, int32_t(echo.size()));
    PLOTERROR(p, 0, message, int32_t(message.size()));
    PLOTABORT(p);
}

// (v - 1) resolution units in metacode units; kept in 64 bits so that no value overflows.
int64_t from_resolution(int32_t v, int32_t shift) {
    // Resolution units count from 1: with shift 5, unit 1 is 0 and unit 1024 is 1023 * 32 = 32736.
    return (int64_t(v) - 1) * (int64_t(1) << shift);
}

// Limits come before the conversion, because converting NaN or an out-of-range float to an integer
// is undefined. The fraction is cut off.
int32_t clamp_meta(float r) {
    if (std::isnan(r)) return 0;
    return int32_t(std::clamp(r, 0.0f, 32767.0f));
}

// Type 2 takes the word as an integer, type 1 asks ISINTARG, anything else takes it as REAL.
// Integers are resolution units and bypass both scale and log. Results outside the metacode space
// are pulled to its edge.
int32_t map_axis(PlotPackage& p, Word32 v, int32_t type, int32_t shift, int32_t log, float scale,
                 float offset) {
    if (type == 2 || (type == 1 && ISINTARG(v)))
        return int32_t(std::clamp<int64_t>(from_resolution(v.as_int(), shift), 0, 32767));
    float u = v.as_real();
    if (log) {
        // Written as a negation so that NaN is caught along with zero and negative values.
        if (!(u > 0.0f)) {
            PLOTERROR(p, 0, "NEGATIVE ARGUMENT WITH LOG SCALING", 34);
            u = kSmallestReal;
        }
        return clamp_meta(scale * std::log10(u) + offset);
    }
    return clamp_meta(scale * u + offset);
}

// One viewport argument of SET in metacode units; position is 1..4 in the order VL, VB, VR, VT.
int32_t set_viewport(PlotPackage& p, Word32 v, int32_t type, int32_t shift, int position) {
    // Integers and REALs share the sign bit, so one test serves both before the type is known. The
    // excepted pattern is REAL minus zero, a valid 0.
    if ((v.bits & 0x80000000u) && v.bits != 0x80000000u)
        set_fails(p, fortio::write("(I11)", {position}),
                  "NEGATIVE VALUES NOT ALLOWED IN FIRST 4 SET ARGUMENTS");
    double m;
    if (type == 2 || (type == 1 && ISINTARG(v)))
        m = double(from_resolution(v.as_int(), shift));
    else
        m = std::trunc(double(v.as_real() * 32767.0f));
    if (!(m >= 0.0 && m <= 32767.0))
        set_fails(p, fortio::write("(I11)", {position}),
                  " FIRST 4 SET ARGUMENTS MUST BE REAL BETWEEN 0 AND 1 OR INTEGERS BETWEEN 1 AND "
                  "32767");
    return int32_t(m);
}

// Finds scale and offset so that lo maps to start and hi to start + width. Window 0 to 10 on 3276
// to 29490 gives scale 2621.4 and offset 3276, so 5 maps to 16383. The checks come first because
// the range, or the logarithm of hi / lo, is a divisor.
void set_axis(PlotPackage& p, int32_t width, float lo, float hi, int32_t log, int32_t start,
              float& scale, float& offset) {
    const float range = hi - lo;
    if (range == 0.0f || width == 0)
        set_fails(p, fortio::write("(I11,G15.7)", {width, range}),
                  "NO RANGE IN X OR Y IN SET CALL");
    if (log) {
        for (const float u : {lo, hi})
            if (!(u > 0.0f))
                set_fails(p, fortio::write("(G15.7)", {u}),
                          "NON-POSITIVE ARGUMENT TO SET WITH LOG SCALIN G");
        // Log scaling counts per decade: 1 to 1000 over a width of 26214 gives 8738, so 10 lies at
        // 12014 when start is 3276.
        scale = float(width) / std::log10(hi / lo);
        offset = float(start) - scale * std::log10(lo);
    } else {
        scale = float(width) / range;
        offset = float(start) - scale * lo;
    }
}

void vector_to(PlotPackage& p, int32_t pen) {
    p.pen = pen;
    PUTVECTOR(p);
}

// Writes instruction 40 with the high byte first, as MCINSTR reads it: 0x0100 is dots, 0x0200 plus
// a character is that marker, 0 turns the mode off.
void point_mode(PlotPackage& p, uint16_t word) {
    const char operand[2] = {char(word >> 8), char(word & 0xFF)};
    PUTINS(p, 40, std::string_view(operand, 2), 2);
}

} // namespace

// Stores the arguments as given and derives the viewport and both mappings. The viewport must be
// known before set_axis, which needs its widths. Earlier xtyp, ytyp and shift settings decide how
// the viewport arguments are read.
void SET(PlotPackage& p, Word32 vl, Word32 vr, Word32 vb, Word32 vt, float ul, float ur, float ub,
         float ut, int32_t type) {
    p.set_vl = vl;
    p.set_vr = vr;
    p.set_vb = vb;
    p.set_vt = vt;
    p.ul = ul;
    p.ur = ur;
    p.ub = ub;
    p.ut = ut;
    p.mapping_type = type;
    // Type 1 is linear in both directions, 2 has log Y, 3 log X and 4 both.
    p.log_x = (type - 1) / 2;
    p.log_y = (type - 1) % 2;
    // The last argument is the place in SET's own list, echoed in messages. Checks run in the
    // order VL, VB, VR, VT, so the first bad one in that order is reported.
    p.vl = set_viewport(p, vl, p.xtyp, p.shift_x, 1);
    p.vb = set_viewport(p, vb, p.ytyp, p.shift_y, 3);
    p.vr = set_viewport(p, vr, p.xtyp, p.shift_x, 2);
    p.vt = set_viewport(p, vt, p.ytyp, p.shift_y, 4);
    set_axis(p, p.vr - p.vl, ul, ur, p.log_x, p.vl, p.scale_x, p.offset_x);
    set_axis(p, p.vt - p.vb, ub, ut, p.log_y, p.vb, p.scale_y, p.offset_y);
}

// Gives the viewport back in resolution units counted from 1, the reverse of from_resolution.
// Finer detail is lost: with shift 5, 3276 becomes 103, which maps back to 3264.
void SETQUERY(const PlotPackage& p, int32_t& vl, int32_t& vr, int32_t& vb, int32_t& vt, float& ul,
              float& ur, float& ub, float& ut, int32_t& type) {
    vl = (p.vl >> p.shift_x) + 1;
    vr = (p.vr >> p.shift_x) + 1;
    vb = (p.vb >> p.shift_y) + 1;
    vt = (p.vt >> p.shift_y) + 1;
    ul = p.ul;
    ur = p.ur;
    ub = p.ub;
    ut = p.ut;
    type = p.mapping_type;
}

void GETRES(const PlotPackage& p, int32_t& bits_x, int32_t& bits_y) {
    bits_x = 15 - p.shift_x;
    bits_y = 15 - p.shift_y;
}

// Sets the current point without writing a vector; that takes a following vector_to. The raw
// arguments are kept in pending_x and pending_y.
void MAPUSER(PlotPackage& p, Word32 x, Word32 y) {
    p.pending_x = x;
    p.pending_y = y;
    p.cur_x = map_axis(p, x, p.xtyp, p.shift_x, p.log_x, p.scale_x, p.offset_x);
    p.cur_y = map_axis(p, y, p.ytyp, p.shift_y, p.log_y, p.scale_y, p.offset_y);
}

// Restores the current point, so a mere query doesn't disturb the next PLOTMOVE comparison. The
// pending words do keep the new arguments.
void USERTOMETA(PlotPackage& p, Word32 x, Word32 y, int32_t& mx, int32_t& my) {
    const int32_t cx = p.cur_x, cy = p.cur_y;
    MAPUSER(p, x, y);
    mx = p.cur_x;
    my = p.cur_y;
    p.cur_x = cx;
    p.cur_y = cy;
}

void PLOTLINE(PlotPackage& p, Word32 x1, Word32 y1, Word32 x2, Word32 y2) {
    MAPUSER(p, x1, y1);
    vector_to(p, 0);
    MAPUSER(p, x2, y2);
    vector_to(p, 1);
}

// Coordinates are already in metacode units, so no mapping is applied.
void PLOTPEN(PlotPackage& p, int32_t x, int32_t y, int32_t pen) {
    p.cur_x = std::min(x, 32767);
    p.cur_y = std::min(y, 32767);
    vector_to(p, pen > 0 ? 1 : 0);
}

// Options, extent, move and text follow in this order: the display sets the text at the point
// reached by the move, with the options read before it. x and y mark the middle of the text for
// centring 0, its start for -1 and its end for 1.
void PLOTTEXT(PlotPackage& p, Word32 x, Word32 y, std::string_view chars, int32_t n, int32_t size,
              int32_t orientation, int32_t centring) {
    static constexpr int32_t kSizes[4] = {256, 384, 512, 768};
    // Sizes 0 to 3 pick from the table, negative ones count as 0, and larger ones are resolution
    // units of X: 12 with shift 5 gives 384.
    const int32_t s = size <= 3 ? kSizes[std::max(size, 0)] : size << p.shift_x;
    OPTN(p, "CSIZ", s);
    // A negative angle gets one full turn, so -90 becomes 270. If it is still negative, the
    // orientation option stays as it was.
    int32_t turn = orientation < 0 ? orientation + 360 : orientation;
    if (turn >= 0) OPTN(p, "OREN", turn);
    OPTN(p, "CENT", std::clamp(centring + 1, 0, 2));

    MAPUSER(p, x, y);
    const float a = float(orientation) * kDegree;
    const float c = std::cos(a), sn = std::sin(a);
    // The text length is n sizes less a third of one, for the gap after the last character: four
    // characters of 256 give about 939.
    const float h = float(n * s) - float(s) / 3.0f;
    const int32_t half = s / 2, height = (3 * s) / 4;
    const float back = centring == 0 ? h / 2.0f : centring >= 1 ? h : 0.0f;
    const float sx = float(p.cur_x) - back * c, sy = float(p.cur_y) - back * sn;
    // Widens the extent by the four corners of the turned text box, half a size beyond each end
    // and three quarters to either side.
    for (const float along : {float(-half), h + float(half)})
        for (const float across : {float(-height), float(height)}) {
            const float bx = sx + along * c - across * sn, by = sy + along * sn + across * c;
            widen_extent(p, clamp_meta(std::trunc(bx)), clamp_meta(std::trunc(by)));
        }
    vector_to(p, 0);
    PUTINS(p, 33, chars, n);
    p.last_x = p.last_y = kNoPoint;
}

void TEXTATTR(PlotPackage& p, int32_t text_case, int32_t intensity, int32_t font,
              int32_t orientation) {
    OPTN(p, "CASE", text_case);
    if (intensity == 0) OPTN(p, "INTN", std::string_view("LOW"));
    if (intensity == 1) OPTN(p, "INTN", std::string_view("HIGH"));
    OPTN(p, "FONT", font);
    OPTN(p, "OREN", orientation);
}

void PLOTMOVE(PlotPackage& p, Word32 x, Word32 y) {
    const int32_t cx = p.cur_x, cy = p.cur_y;
    MAPUSER(p, x, y);
    // Nothing is written when the pen already stands there.
    if (p.cur_x != cx || p.cur_y != cy) vector_to(p, 0);
}

void PLOTDRAW(PlotPackage& p, Word32 x, Word32 y) {
    MAPUSER(p, x, y);
    vector_to(p, 1);
}

// Point mode makes the display mark the target of a pen-up move, so no line is needed. It is
// switched off at once, or later vectors would get dots too.
void PLOTPOINT(PlotPackage& p, Word32 x, Word32 y) {
    point_mode(p, 0x0100);
    MAPUSER(p, x, y);
    vector_to(p, 0);
    point_mode(p, 0x0000);
}

// A single point would give only an invisible move, so it is plotted as a dot.
void PLOTCURVE(PlotPackage& p, const float* x, const float* y, int32_t n) {
    if (n <= 0) return;
    if (n == 1) {
        PLOTPOINT(p, x[0], y[0]);
        return;
    }
    MAPUSER(p, x[0], y[0]);
    vector_to(p, 0);
    for (int32_t i = 1; i < n; ++i)
        PLOTDRAW(p, x[i], y[i]);
}

void PLOTMARKS(PlotPackage& p, const float* x, const float* y, int32_t n, char marker,
               int32_t pen) {
    // A blank would draw nothing as a marker, so it selects dots; 'X' gives 0x0258.
    point_mode(p, marker == ' ' ? 0x0100 : uint16_t(0x0200 + uint8_t(marker)));
    for (int32_t i = 0; i < n; ++i) {
        MAPUSER(p, x[i], y[i]);
        // The first point is always a move, so no line comes in from the previous position.
        vector_to(p, i == 0 ? 0 : (pen > 0 ? 1 : 0));
    }
    point_mode(p, 0x0000);
}

void CROSSLINE(PlotPackage& p, Word32 x, Word32 y) {
    MAPUSER(p, x, y);
    // Saved first, because PLOTPEN overwrites the current point.
    const int32_t mx = p.cur_x, my = p.cur_y;
    PLOTPEN(p, mx, p.vb, 0);
    PLOTPEN(p, mx, p.vt, 1);
    PLOTPEN(p, p.vl, my, 0);
    PLOTPEN(p, p.vr, my, 1);
}

void PLOTWHERE(const PlotPackage& p, int32_t& x, int32_t& y) {
    x = (p.cur_x >> p.shift_x) + 1;
    y = (p.cur_y >> p.shift_y) + 1;
}

void PLOTLABEL(PlotPackage& p, Word32 x, Word32 y, char character, int32_t size, int32_t centring,
               int32_t draw) {
    if (draw) {
        MAPUSER(p, x, y);
        vector_to(p, 1);
    }
    // Passing the current orientation keeps that option unchanged, since PLOTTEXT sets it anew.
    PLOTTEXT(p, x, y, std::string_view(&character, 1), 1, size, p.options[OREN - 1], centring);
}

// The four characters are packed lowest byte first: 0x44434241 is "ABCD". Orientation is cut to
// quarter turns and wrapped, so -90 becomes 270 and 100 becomes 90.
void HOLLTEXT(PlotPackage& p, int32_t text, Word32 x, Word32 y, int32_t size, int32_t orientation) {
    const char chars[4] = {char(text & 0xFF), char((text >> 8) & 0xFF), char((text >> 16) & 0xFF),
                           char((text >> 24) & 0xFF)};
    const int32_t quarter = ((orientation / 90) % 4 + 4) % 4;
    PLOTTEXT(p, x, y, std::string_view(chars, 4), 4, size, quarter * 90, -1);
}

void SETDASHPAT(PlotPackage& p, int32_t pattern) {
    OPTN(p, "DPAT", (BITSHIFT(pattern, -4) | BITSHIFT(pattern, 6)) & 0xFFFF);
}

// The shift is what the resolution leaves of 15 bits: 10 bits give 5, a unit of 32 metacode units.
// Scales and offsets already set are not recomputed.
void SETRES(PlotPackage& p, int32_t bits_x, int32_t bits_y) {
    p.shift_x = std::clamp(15 - bits_x, 0, 15);
    p.shift_y = std::clamp(15 - bits_y, 0, 15);
}

// Replaces the scales that SET derived and keeps its offsets. Factors are in resolution units: 2
// with shift 5 gives 64.
void SETSCALE(PlotPackage& p, int32_t sx, int32_t sy) {
    p.scale_x = float(sx) * float(1 << p.shift_x);
    p.scale_y = float(sy) * float(1 << p.shift_y);
}

void SETORIGIN(PlotPackage& p, Word32 x, Word32 y) {
    int32_t mx, my;
    // The point is mapped with the old offsets before they are replaced.
    USERTOMETA(p, x, y, mx, my);
    p.offset_x = float(mx - 1);
    p.offset_y = float(my - 1);
}

void SETLIMITS(PlotPackage& p, int32_t a, int32_t b, int32_t c, int32_t d) {
    const auto scaled = [](int32_t v, int32_t shift) {
        // The size is shifted without its sign, which is put back after: -12 with shift 5 gives
        // -384.
        const int32_t m = std::abs(v) << shift;
        return v < 0 ? -m : m;
    };
    // Marks of the X axis stand upright, so their lengths use the Y resolution, and the other way
    // round.
    p.tick_major_v = scaled(a, p.shift_y);
    p.tick_minor_v = scaled(b, p.shift_y);
    p.tick_major_h = scaled(c, p.shift_x);
    p.tick_minor_h = scaled(d, p.shift_x);
}

void SETLIMIT2(PlotPackage& p, int32_t a, int32_t b) {
    SETLIMITS(p, a, b, a, b);
}

} // namespace sorvan::plotlib
