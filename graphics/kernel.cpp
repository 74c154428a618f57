// Graphics kernel: device table, world-to-pixel transform, clipping, text placement.
#include "kernel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/textscreen.h"
#include "primitives.h"

namespace sorvan::graphics {
namespace {

// One supported display. The maxima are the last valid pixel indices, not counts, so 319 means 320
// columns, and GINIT copies them unchanged into the state.
struct DeviceEntry {
    int code;
    int16_t mode, max_x, max_y, max_colour;
    float aspect;
};

// Must stay above 30, the limit hercules() tests here and GKEYLOOP tests again. It is not handed
// to SETVMODE, because GINIT and GLEAVE branch on the Hercules case first.
constexpr int16_t kHerculesMode = 31;

constexpr std::array<DeviceEntry, 11> kDevices = {{
    {1, 4, 319, 199, 3, 0.8333333f},
    {2, 5, 319, 199, 3, 0.8333333f},
    {3, 6, 639, 199, 1, 0.4166667f},
    {11, 8, 159, 199, 15, 1.6666666f},
    {12, 9, 319, 199, 15, 0.8333333f},
    {13, 10, 639, 199, 3, 0.4166667f},
    {21, 13, 319, 199, 15, 0.8333333f},
    {22, 14, 639, 199, 15, 0.4166667f},
    {23, 15, 639, 349, 1, 0.7291667f},
    {24, 16, 639, 349, 15, 0.7291667f},
    {31, kHerculesMode, 719, 347, 1, 0.6444444f},
}};

constexpr double kRounding = 0.49;

bool hercules(const GraphicsState& g) {
    return g.device.mode > 30;
}

// Clamps before the cast, since converting a double outside the 16-bit range is undefined: 40000
// gives 32767.
int16_t hold16(double v) {
    return int16_t(std::clamp(v, -32768.0, 32767.0));
}

// World (or pixel) coordinates to whole-pixel numbers, not yet held to 16 bits.
double to_pixel(double w, float wmin, float wrange, float vmin, float vrange) {
    // With a window of 0 to 100 on a viewport of 0 to 319, w = 50 gives 159.5 + 0.49 = 159.99, so
    // pixel 159.
    return std::trunc((w - wmin) / wrange * vrange + vmin + kRounding);
}

struct Pixel {
    double x, y;
};

// Pixel units bypass window, viewport and logarithms. An empty result means the point has no
// pixel, and GMOVE and GDRAW then leave the current point where it was.
std::optional<Pixel> transform(const GraphicsState& g, float x, float y) {
    Pixel p;
    if (g.device.coord_mode == kPixelUnits) {
        p = {std::trunc(double(x)), std::trunc(double(y))};
    } else {
        float lx, ly;
        int error;
        GLOGPT(g, x, y, lx, ly, error);
        if (error > 0) return std::nullopt;
        const auto& w = g.window;
        const auto& v = g.viewport;
        p = {to_pixel(lx, w.xmin, w.xrange, v.xmin, v.xrange),
             to_pixel(ly, w.ymin, w.yrange, v.ymin, v.yrange)};
    }
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return std::nullopt;
    return p;
}

// Stores the position in three forms: full doubles for clipping, 16-bit values for text and
// GWHERE, and world coordinates recomputed from the pixel. The world value is therefore that of
// the pixel reached: 159 in the example above reads back as about 49.84, not 50. On a log axis it
// is the logarithm.
void move_to_pixel(GraphicsState& g, Pixel p) {
    auto& cp = g.point;
    const auto& w = g.window;
    const auto& v = g.viewport;
    cp.px = p.x;
    cp.py = p.y;
    cp.ix = hold16(p.x);
    cp.iy = hold16(p.y);
    cp.x = float((p.x - v.xmin) / v.xrange * w.xrange + w.xmin);
    cp.y = float((p.y - v.ymin) / v.yrange * w.yrange + w.ymin);
}

} // namespace

void GINIT(GraphicsState& g, int device_code, int& status) {
    status = 1;
    const auto entry = std::find_if(kDevices.begin(), kDevices.end(),
                                    [&](const DeviceEntry& e) { return e.code == device_code; });
    // An unknown code leaves with status 1, before any state or the video mode has changed.
    if (entry == kDevices.end()) return;
    g.device.mode = entry->mode;
    g.screen.max_x = entry->max_x;
    g.screen.max_y = entry->max_y;
    g.colour.max_colour = entry->max_colour;
    g.device.aspect = entry->aspect;
    g.colour.current = 0;

    const float mx = entry->max_x, my = entry->max_y;
    // The default viewport is upside down on purpose: lines are rejected until GVIEWPORT.
    g.viewport = {10.0f, mx - 10.0f, mx - 20.0f, my - 10.0f, 10.0f, 20.0f - my};
    g.window = {10.0f, mx - 10.0f, mx - 20.0f, 10.0f, my - 10.0f, my - 20.0f};

    g.colour.char_size = 8.0f;
    g.device.coord_mode = kPixelUnits;
    g.device.arc_step = 1.0f;
    g.just.code = 5;
    GTXANGLE(g, 0.0f);
    g.ticks = {5.0f, 0.0f};
    // Needs the viewport and window set above, because move_to_pixel divides by the viewport
    // ranges.
    GHOME(g);
    status = 0;

    if (hercules(g))
        HERCGFXON();
    else
        engine::SETVMODE(g.device.mode);
}

void GLEAVE(GraphicsState& g) {
    if (hercules(g)) {
        HERCTXTON();
        engine::SETVMODE(7);
    } else {
        engine::SETVMODE(3);
    }
}

// A number outside the device's range keeps the old colour. GINIT sets the limit and resets the
// colour to 0, so choose colours after it.
void GCOLOUR(GraphicsState& g, int colour) {
    if (colour >= 0 && colour <= g.colour.max_colour) g.colour.current = int16_t(colour);
}

// Snaps the angle to the nearest quarter turn, an exact middle going down: 135 stays at code 1 (90
// degrees), 136 gives code 2 (180), and -90 wraps to 270, code 3.
void GTXANGLE(GraphicsState& g, float angle) {
    if (!std::isfinite(angle)) return;
    float a = std::fmod(angle, 360.0f);
    if (a < 0) a += 360.0f;
    int code = int(a / 90.0f);
    if (a - 90.0f * code > 45.0f) ++code;
    // Reached from angles such as 316, where code 3 leaves 46 degrees and is raised to 4, a full
    // turn.
    if (code >= 4) code = 0;
    static constexpr float kCos[4] = {1, 0, -1, 0};
    static constexpr float kNegSin[4] = {0, -1, 0, 1};
    g.text = {int16_t(code), 90.0f * code, kCos[code], kNegSin[code]};
}

void GTXJUST(GraphicsState& g, int code) {
    if (code >= 1 && code <= 9) g.just.code = int16_t(code);
}

// Limits are pixels with y counted upwards from the bottom. The strict order keeps both ranges at
// 1 or more, so later divisions by them are defined. A bad set is ignored whole.
void GVIEWPORT(GraphicsState& g, int ix1, int ix2, int iy1, int iy2) {
    if (ix1 < 0 || ix1 >= ix2 || ix2 > g.screen.max_x || iy1 < 0 || iy1 >= iy2 ||
        iy2 > g.screen.max_y)
        return;
    g.viewport = {float(ix1), float(ix2), float(ix2 - ix1),
                  float(iy1), float(iy2), float(iy2 - iy1)};
}

// Equal limits are refused because to_pixel divides by the range; reversed ones are accepted and
// flip the axis. Log state and units are set before GMOVE because transform reads both.
void GWINDOW(GraphicsState& g, float x1, float x2, float y1, float y2) {
    if (x1 == x2 || y1 == y2) return;
    g.window = {x1, x2, x2 - x1, y1, y2, y2 - y1};
    g.log = {};
    g.device.coord_mode = kWorldUnits;
    GMOVE(g, x1, y1);
}

void GMOVE(GraphicsState& g, float x, float y) {
    if (const auto p = transform(g, x, y)) move_to_pixel(g, *p);
}

// Cuts the segment in place, so the ends may have changed even when the answer is false. For a box
// of 0 to 319 by 0 to 199, the line (0,0) to (400,200) has slope 0.5 and its second end becomes
// (319,159).
bool clip_segment(double& x1, double& y1, double& x2, double& y2, int xmin, int xmax, int ymin,
                  int ymax) {
    if ((x1 < xmin && x2 < xmin) || (x1 > xmax && x2 > xmax) || (y1 < ymin && y2 < ymin) ||
        (y1 > ymax && y2 > ymax))
        return false;
    // An exactly vertical line keeps its column; only its ends are cut.
    const bool vertical = x2 == x1;
    const double m = vertical ? 0.0 : (y2 - y1) / (x2 - x1);
    const double b = y2 - m * x2;
    // The y test must follow the x cut, as it works on the new y. The final check catches lines
    // that pass a corner: in a box of 0 to 10, the end (-10,5) of a line to (5,-10) moves to
    // (0,-5), then to (-5,0), and is refused.
    const auto clip_end = [&](double& x, double& y) {
        if (!vertical) {
            if (x < xmin) {
                x = xmin;
                y = std::trunc(m * xmin + b);
            } else if (x > xmax) {
                x = xmax;
                y = std::trunc(m * xmax + b);
            }
        }
        if (y < ymin) {
            // A level line outside the box was rejected at the top, so m is not zero here.
            if (!vertical) x = std::trunc((ymin - b) / m);
            y = ymin;
        } else if (y > ymax) {
            if (!vertical) x = std::trunc((ymax - b) / m);
            y = ymax;
        }
        return x >= xmin && x <= xmax && y >= ymin && y <= ymax;
    };
    return clip_end(x1, y1) && clip_end(x2, y2);
}

void GDRAW(GraphicsState& g, float x, float y) {
    const auto end = transform(g, x, y);
    if (!end) return;
    // Starts from the doubles, not the 16-bit copies, so a line from far outside keeps its slope.
    double x1 = g.point.px, y1 = g.point.py, x2 = end->x, y2 = end->y;
    const auto& v = g.viewport;
    if (clip_segment(x1, y1, x2, y2, int(v.xmin), int(v.xmax), int(v.ymin), int(v.ymax))) {
        const int my = g.screen.max_y;
        // The drawing routines count rows from the top, so y = 0 is row max_y.
        const int row1 = my - int(y1), row2 = my - int(y2);
        if (hercules(g))
            HERCLINE(int(x1), row1, int(x2), row2, 0);
        else
            BIOSLINE(int(x1), row1, int(x2), row2, g.colour.current);
    }
    // The point moves to the unclipped end even when nothing was drawn, so the next segment starts
    // where the caller meant.
    move_to_pixel(g, *end);
}

void GHLINE(GraphicsState& g, float x1, float x2, float y) {
    GMOVE(g, x1, y);
    GDRAW(g, x2, y);
}

void GVLINE(GraphicsState& g, float y1, float y2, float x) {
    GMOVE(g, x, y1);
    GDRAW(g, x, y2);
}

void GTEXT(GraphicsState& g, std::string_view text) {
    // Text ends at the first NUL or backslash. The explicit length 2 is needed, or the set would
    // end at its own NUL.
    text = text.substr(0, text.find_first_of(std::string_view("\0\\", 2)));
    if (text.empty()) return;
    const int n = int(text.size());
    const float s = g.colour.char_size, c = g.text.cosine, t = -g.text.neg_sine;
    const int dxl = int(c * n * s), dyl = int(t * n * s);
    const int cx = int(c * s), cy = int(t * s), cs = int(s);
    const int dir = g.text.code;

    int sx = g.point.ix, sy = g.point.iy;
    // Turned text shifts by one cell before justification, so both the start and the final point
    // include the shift.
    if (dir == 1 || dir == 2) sx -= cs;
    if (dir == 2 || dir == 3) sy -= cs;
    int rx = sx, ry = sy;

    // The code splits into position along the text (quotient) and across it (remainder). Code 5 is
    // centred and middle: four characters of size 8 at (100,50), angle 0, start at (84,46) and
    // leave the point at (116,46).
    switch ((g.just.code - 1) / 3) {
    case 1: // centred
        sx = rx - dxl / 2;
        sy = ry - dyl / 2;
        rx += dxl / 2;
        ry += dyl / 2;
        break;
    case 2: // end
        sx = rx - dxl;
        sy = ry - dyl;
        break;
    default:
        break;
    }
    switch ((g.just.code - 1) % 3) {
    case 1: // middle
        sx += cy / 2;
        sy -= cx / 2;
        ry = sy;
        break;
    case 2: // top
        sx += cy;
        sy -= cx;
        ry = sy;
        break;
    default:
        break;
    }

    const int mx = g.screen.max_x, my = g.screen.max_y;
    for (const char ch : text) {
        const int code = uint8_t(ch), row = my - sy;
        // Tests the screen, not the viewport. A skipped character still advances the position, so
        // the rest keep their places.
        if (sx >= 0 && sx <= mx && row >= 0 && row <= my) {
            if (hercules(g))
                HERCCHAR(code, row, sx, dir, 0);
            else
                BIOSCHAR(code, row, sx, g.colour.current, dir);
        }
        sx += cx;
        sy += cy;
    }
    const int16_t mode = g.device.coord_mode;
    // rx and ry are pixels, so GMOVE must not read them as world coordinates; the caller's units
    // return afterwards.
    g.device.coord_mode = kPixelUnits;
    GMOVE(g, float(rx), float(ry));
    g.device.coord_mode = mode;
}

void GGETWIN(const GraphicsState& g, float& x1, float& x2, float& y1, float& y2) {
    x1 = g.window.xmin;
    x2 = g.window.xmax;
    y1 = g.window.ymin;
    y2 = g.window.ymax;
}

void GGETVIEW(const GraphicsState& g, int& ix1, int& ix2, int& iy1, int& iy2) {
    ix1 = int(g.viewport.xmin);
    ix2 = int(g.viewport.xmax);
    iy1 = int(g.viewport.ymin);
    iy2 = int(g.viewport.ymax);
}

void GWHERE(const GraphicsState& g, float& x, float& y) {
    if (g.device.coord_mode == kPixelUnits) {
        x = g.point.ix;
        y = g.point.iy;
        return;
    }
    // The stored position is a logarithm on a log axis, so 2 answers 100.
    x = g.log.log_x ? std::pow(10.0f, g.point.x) : g.point.x;
    y = g.log.log_y ? std::pow(10.0f, g.point.y) : g.point.y;
}

void GPIXUNITS(GraphicsState& g) {
    g.device.coord_mode = kPixelUnits;
}
void GWLDUNITS(GraphicsState& g) {
    g.device.coord_mode = kWorldUnits;
}

void GHOME(GraphicsState& g) {
    const int16_t mode = g.device.coord_mode;
    g.device.coord_mode = kPixelUnits;
    GMOVE(g, 0.0f, 0.0f);
    g.device.coord_mode = mode;
}

// A negative length leaves that side as it is, so one can be set alone.
void GTICKLEN(GraphicsState& g, int length1, int length2) {
    if (length1 >= 0) g.ticks.above = float(length1);
    if (length2 >= 0) g.ticks.below = float(length2);
}

void GARCSTEP(GraphicsState& g, float step) {
    float a = std::fmod(step, 360.0f);
    if (a < 0) a += 360.0f;
    g.device.arc_step = a;
}

// Uses window and viewport whatever the units, and takes no logarithm: on a log axis x must
// already be one. GWTOVXY goes through transform and handles both.
void GWTOVX(const GraphicsState& g, float x, int& pixel) {
    pixel = hold16(to_pixel(x, g.window.xmin, g.window.xrange, g.viewport.xmin, g.viewport.xrange));
}

void GWTOVY(const GraphicsState& g, float y, int& pixel) {
    pixel = hold16(to_pixel(y, g.window.ymin, g.window.yrange, g.viewport.ymin, g.viewport.yrange));
}

// On error 1 the outputs ix and iy are not written.
void GWTOVXY(const GraphicsState& g, float x, float y, int& ix, int& iy, int& error) {
    error = 0;
    const auto p = transform(g, x, y);
    if (!p) {
        error = 1;
        return;
    }
    ix = hold16(p->x);
    iy = hold16(p->y);
}

// Mode 1 makes x logarithmic, 2 makes y, 3 both. On error lx and ly hold the inputs unconverted.
void GLOGPT(const GraphicsState& g, float x, float y, float& lx, float& ly, int& error) {
    error = 0;
    lx = x;
    ly = y;
    const bool log_x = g.log.mode == 1 || g.log.mode == 3;
    const bool log_y = g.log.mode == 2 || g.log.mode == 3;
    if ((log_x && x <= 0) || (log_y && y <= 0)) {
        error = 1;
        return;
    }
    if (log_x) lx = std::log10(x);
    if (log_y) ly = std::log10(y);
}

} // namespace sorvan::graphics
