// NCAR Graphics drawing into metacode: the library routines the plot programs call (Fortran
// convention: trailing underscore, arguments by reference, string lengths last), the dash
// package's parameter blocks, and the attachment of the program's plot package.
//
// Link a program with sorvan_link_ncar(<target>) (plotlib/CMakeLists.txt): our entries for the
// library's lower layer (SET, GETSET, FL2INT, PLOTIT, LINE, PWRIT, WTSTR, FRAME, SETER, ISHIFT,
// I1MACH, ...) go in as plain object files ahead of the library, so the library's own lower layer
// and its graphics kernel are never linked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "package.h"

namespace sorvan::plotlib {

// Every NCAR Graphics drawing from now on goes through this plot package.
void attach_ncar(PlotPackage& p);

} // namespace sorvan::plotlib

extern "C" {
// AUTOGRAPH.
void agsetc_(const char* name, const char* value, std::size_t name_len, std::size_t value_len);
void agsetf_(const char* name, const float* value, std::size_t name_len);
void agseti_(const char* name, const int32_t* value, std::size_t name_len);
void agsetp_(const char* name, const float* values, const int32_t* count, std::size_t name_len);
void agstup_(const float* xdra, const int32_t* nvix, const int32_t* iivx, const int32_t* nevx,
             const int32_t* iiex, const float* ydra, const int32_t* nviy, const int32_t* iivy,
             const int32_t* nevy, const int32_t* iiey);
void agback_();

// The smoothing dashed-line package; reset_ is its empty entry, lastd_ its end of line.
void dashdc_(const char* pattern, const int32_t* jcrt, const int32_t* jsize, std::size_t len);
void dashdb_(const int32_t* pattern);
void curved_(const float* x, const float* y, const int32_t* n);
void frstd_(const float* x, const float* y);
void vectd_(const float* x, const float* y);
void lastd_();
void lined_(const float* xa, const float* ya, const float* xb, const float* yb);
void reset_();

// The contour-label encoder: value, scale, text out, length out, offset flag.
void encd_(const float* value, const float* scale, char* out, int32_t* nc, const int32_t* ioffd,
           std::size_t out_len);

int32_t i1mach_(const int32_t* i);

// Parameter blocks of the dash package.
struct NcarIntpr {
    int32_t ipau;
    float fpart; // length factor of the first solid segment
    float tensn; // smoothing tension
    int32_t np;
    float small;
    int32_t l1;
    float addlr, addtb;
    int32_t mlline, iclose;
};
extern NcarIntpr intpr_;
struct NcarSmflag {
    int32_t ioffs; // 1 turns smoothing off
};
extern NcarSmflag smflag_;
}

namespace sorvan::plotlib::ncar {

// The string-taking routines with their lengths filled in.
inline void AGSETC(std::string_view name, std::string_view value) {
    agsetc_(name.data(), value.data(), name.size(), value.size());
}
inline void AGSETF(std::string_view name, float value) {
    agsetf_(name.data(), &value, name.size());
}
inline void AGSETI(std::string_view name, int32_t value) {
    agseti_(name.data(), &value, name.size());
}
inline void AGSETP(std::string_view name, const float* values, int32_t count) {
    agsetp_(name.data(), values, &count, name.size());
}
inline void DASHDC(std::string_view pattern, int32_t jcrt, int32_t jsize) {
    dashdc_(pattern.data(), &jcrt, &jsize, pattern.size());
}

} // namespace sorvan::plotlib::ncar
