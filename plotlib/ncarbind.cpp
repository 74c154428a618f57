// The lower entry points NCAR Graphics calls, answered by the plot package so that AUTOGRAPH and
// the dash package draw into the metacode file.
#include "ncar.h"

#include <cmath>

namespace sorvan::plotlib {

namespace {

PlotPackage* attached = nullptr;

PlotPackage& package() {
    // A program that draws before attaching gets a package without a file: nothing is kept.
    static PlotPackage unattached;
    return attached ? *attached : unattached;
}

// The user coordinate of a plotter position (1..2^bits) on one axis, the mapping inverted.
float plotter_to_user(int32_t v, int32_t shift, int32_t log, float scale, float offset) {
    const float m = float((int64_t(v) - 1) * (int64_t(1) << shift));
    const float u = (m - offset) / scale;
    return log ? std::pow(10.0f, u) : u;
}

} // namespace

void attach_ncar(PlotPackage& p) {
    attached = &p;
}

} // namespace sorvan::plotlib

using sorvan::plotlib::package;
using sorvan::plotlib::Word32;
namespace pl = sorvan::plotlib;

extern "C" {

void set_(const float* vl, const float* vr, const float* vb, const float* vt, const float* wl,
          const float* wr, const float* wb, const float* wt, const int32_t* ls) {
    pl::SET(package(), *vl, *vr, *vb, *vt, *wl, *wr, *wb, *wt, *ls);
}

// The library takes the viewport back as fractions of the plotting area.
void getset_(float* vl, float* vr, float* vb, float* vt, float* wl, float* wr, float* wb, float* wt,
             int32_t* ls) {
    const pl::PlotPackage& p = package();
    *vl = float(p.vl) / 32767.0f;
    *vr = float(p.vr) / 32767.0f;
    *vb = float(p.vb) / 32767.0f;
    *vt = float(p.vt) / 32767.0f;
    *wl = p.ul;
    *wr = p.ur;
    *wb = p.ub;
    *wt = p.ut;
    *ls = p.mapping_type;
}

void getsi_(int32_t* ix, int32_t* iy) {
    pl::GETRES(package(), *ix, *iy);
}

void getusv_(const char* name, int32_t* value, std::size_t len) {
    const std::string_view n(name, len);
    int32_t bx, by;
    pl::GETRES(package(), bx, by);
    const int32_t key = pl::NAMEKEY(n);
    *value = key == pl::NAMEKEY("XF")   ? bx
             : key == pl::NAMEKEY("YF") ? by
             : key == pl::NAMEKEY("LS") ? package().mapping_type
             : key == pl::NAMEKEY("MU") ? package().muni
             : key == pl::NAMEKEY("MI") ? 1
             : key == pl::NAMEKEY("PB") ? 2
                                        : 0;
}

void fl2int_(const float* px, const float* py, int32_t* ix, int32_t* iy) {
    pl::USERTOMETA(package(), *px, *py, *ix, *iy);
}

// Pen 2, and a pen-up move to the origin, only flush the library's pen buffer; there is none.
void plotit_(const int32_t* ix, const int32_t* iy, const int32_t* ip) {
    if (*ip == 2 || (*ix == 0 && *iy == 0 && *ip == 0)) return;
    pl::PLOTPEN(package(), *ix, *iy, *ip);
}

void line_(const float* x1, const float* y1, const float* x2, const float* y2) {
    pl::PLOTLINE(package(), *x1, *y1, *x2, *y2);
}

void pwrit_(const float* px, const float* py, const char* ch, const int32_t* nc, const int32_t* is,
            const int32_t* io, const int32_t* ic, std::size_t len) {
    pl::PLOTTEXT(package(), *px, *py, std::string_view(ch, len), *nc, *is, *io, *ic);
}

void wtstr_(const float* px, const float* py, const char* ch, const int32_t* is, const int32_t* io,
            const int32_t* ic, std::size_t len) {
    if (len == 0) return;
    pl::PLOTTEXT(package(), *px, *py, std::string_view(ch, len), int32_t(len), *is, *io, *ic);
}

void frame_() {
    pl::ENDFRAME(package());
}

void seter_(const char* message, const int32_t* number, const int32_t* /*level*/, std::size_t len) {
    pl::PLOTERROR(package(), *number, std::string_view(message, len), int32_t(len));
    pl::PLOTABORT(package());
}

int32_t ishift_(const int32_t* value, const int32_t* count) {
    return pl::BITSHIFT(*value, *count);
}

int32_t i1mach_(const int32_t* i) {
    static constexpr int32_t kMachine[16] = {5,          6, 7,  6,    32,  4,  2,     31,
                                             2147483647, 2, 24, -125, 128, 53, -1021, 1024};
    if (*i >= 1 && *i <= 16) return kMachine[*i - 1];
    constexpr std::string_view kMessage = "I1MACH - I OUT OF BOUNDS";
    pl::PLOTERROR(package(), *i, kMessage, int32_t(kMessage.size()));
    pl::PLOTABORT(package());
}

float cpux_(const int32_t* ix) {
    const pl::PlotPackage& p = package();
    return pl::plotter_to_user(*ix, p.shift_x, p.log_x, p.scale_x, p.offset_x);
}

float cpuy_(const int32_t* iy) {
    const pl::PlotPackage& p = package();
    return pl::plotter_to_user(*iy, p.shift_y, p.log_y, p.scale_y, p.offset_y);
}

} // extern "C"
