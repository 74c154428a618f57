// The plot package: one mapping from user coordinates into metacode space (0..32767 on both
// axes), pen moves, lines and texts written as metacode items, named options and conditions,
// label settings, the grid drawer and the package's error reporting.
//
// Every routine works on the PlotPackage the program owns. The metacode file is its channel 8.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>

#include "fortio/fixed_text.h"

namespace sorvan::plotlib {

// A 32-bit argument that a caller may pass as a REAL or as an INTEGER; the package tells them
// apart by ISINTARG where its conditions say "automatic".
struct Word32 {
    uint32_t bits = 0;

    Word32() = default;
    Word32(int32_t v) : bits(uint32_t(v)) {}
    Word32(float v) : bits(std::bit_cast<uint32_t>(v)) {}
    Word32(double v) : Word32(float(v)) {}

    int32_t as_int() const { return int32_t(bits); }
    float as_real() const { return std::bit_cast<float>(bits); }
};

inline constexpr int32_t kNoPoint = -9999; // no last point written: the next vector is long
inline constexpr uint16_t kRecordMarker = 0x2800;
inline constexpr uint16_t kFiller = 0xA020;
inline constexpr int kRecordWords = 720;
inline constexpr int kRecordBytes = 1440;

// Option numbers (1..9) in the order of their codes.
enum Option : int { CASE = 1, INTN, OREN, CSIZ, FONT, DPAT, SSIZ, CENT, COLR };

inline constexpr std::array<int32_t, 9> kOptionDefaults = {0, 204, 0, 128, 0, 0xFFFF, 8, 0, 0};

struct PlotPackage {
    // Mapping.
    int32_t mapping_type = 1;
    int32_t vl = 1, vb = 1, vr = 32767, vt = 32767; // viewport, metacode units
    int32_t cur_x = 0, cur_y = 0;
    int32_t log_x = 0, log_y = 0;
    Word32 set_vl{0}, set_vr{1.0f}, set_vb{0}, set_vt{1.0f}; // SET's arguments as given
    float ul = 0.0f, ur = 1.0f, ub = 0.0f, ut = 1.0f;
    float scale_x = 32767.0f, scale_y = 32767.0f;
    float offset_x = 1.0f, offset_y = 1.0f;
    Word32 pending_x, pending_y;

    // Vector encoding.
    int32_t last_x = kNoPoint, last_y = kNoPoint;
    int32_t short_limit_x = 31, short_limit_y = 31;
    int32_t short_div_x = 1, short_div_y = 1;
    int32_t shift_x = 5, shift_y = 5; // 15 - resolution bits
    int32_t pen = 0;

    // Tick lengths of the grid drawer: horizontal ones for the Y axis, vertical for the X axis.
    int32_t tick_major_h = 385, tick_major_v = 385, tick_minor_h = 255, tick_minor_v = 255;

    int32_t ext_minx = 32767, ext_miny = 32767, ext_maxx = 0, ext_maxy = 0;
    int32_t console_unit = 6;

    // Options; COLR keeps its three characters apart.
    std::array<int32_t, 9> options = kOptionDefaults;
    std::array<char, 3> colour{' ', ' ', ' '};

    // Conditions: how X and Y are given (1 automatic, 2 resolution units, 3 REAL user values),
    // and the metacode channel as told.
    int32_t xtyp = 1, ytyp = 1, muni = 8;

    // Label settings of the grid drawer.
    fortio::FixedText<10> xformat{"(E10.3)"}, yformat{"(E10.3)"};
    int32_t numx = 10, numy = 10;
    int32_t xlabel_size = 0, ylabel_size = 0;
    int32_t hdist = 655, vdist = 655; // metacode units
    int32_t xorient = 0;

    // The record being filled and the file it goes to.
    std::array<uint16_t, kRecordWords> words = make_record();
    int32_t count = 2;
    std::ofstream file;

    // The fatal end; empty: the program stops with status 1. Tests put their own here.
    std::function<void()> fatal_end;

    static std::array<uint16_t, kRecordWords> make_record() {
        std::array<uint16_t, kRecordWords> w{};
        w[1] = kRecordMarker;
        return w;
    }
};

// The metacode file on channel 8: created (or emptied) for writing; false when it cannot be.
bool OPENMETA(PlotPackage& p, const std::string& path);
void CLOSEMETA(PlotPackage& p); // the record in memory is not written

// Record writer.
void PUTWORD(PlotPackage& p, uint16_t w); // the word appender
void FLUSHREC(PlotPackage& p);
void PUTVECTOR(PlotPackage& p);
void PUTINS(PlotPackage& p, int32_t opcode, std::string_view chars, int32_t n);
void ENDFRAME(PlotPackage& p);
void widen_extent(PlotPackage& p, int32_t x, int32_t y); // the frame extent takes in the point

// Mapping, lines and text.
void SET(PlotPackage& p, Word32 vl, Word32 vr, Word32 vb, Word32 vt, float ul, float ur, float ub,
         float ut, int32_t type);
void SETQUERY(const PlotPackage& p, int32_t& vl, int32_t& vr, int32_t& vb, int32_t& vt, float& ul,
              float& ur, float& ub, float& ut, int32_t& type);
void GETRES(const PlotPackage& p, int32_t& bits_x, int32_t& bits_y);
void MAPUSER(PlotPackage& p, Word32 x, Word32 y); // the current point := the mapped point
void USERTOMETA(PlotPackage& p, Word32 x, Word32 y, int32_t& mx, int32_t& my);
void PLOTLINE(PlotPackage& p, Word32 x1, Word32 y1, Word32 x2, Word32 y2);
void PLOTPEN(PlotPackage& p, int32_t x, int32_t y, int32_t pen);
// Characters are consecutive bytes; n must be 1..254.
void PLOTTEXT(PlotPackage& p, Word32 x, Word32 y, std::string_view chars, int32_t n, int32_t size,
              int32_t orientation, int32_t centring);
void TEXTATTR(PlotPackage& p, int32_t text_case, int32_t intensity, int32_t font,
              int32_t orientation);

// Routines no program of the suite calls; they follow the same rules.
void PLOTMOVE(PlotPackage& p, Word32 x, Word32 y);
void PLOTDRAW(PlotPackage& p, Word32 x, Word32 y);
void PLOTPOINT(PlotPackage& p, Word32 x, Word32 y);
void PLOTCURVE(PlotPackage& p, const float* x, const float* y, int32_t n);
void PLOTMARKS(PlotPackage& p, const float* x, const float* y, int32_t n, char marker, int32_t pen);
void CROSSLINE(PlotPackage& p, Word32 x, Word32 y);
void PLOTWHERE(const PlotPackage& p, int32_t& x, int32_t& y); // resolution units
void PLOTLABEL(PlotPackage& p, Word32 x, Word32 y, char character, int32_t size, int32_t centring,
               int32_t draw);
void HOLLTEXT(PlotPackage& p, int32_t text, Word32 x, Word32 y, int32_t size, int32_t orientation);
void SETDASHPAT(PlotPackage& p, int32_t pattern);
void SETRES(PlotPackage& p, int32_t bits_x, int32_t bits_y);
void SETSCALE(PlotPackage& p, int32_t sx, int32_t sy);
void SETORIGIN(PlotPackage& p, Word32 x, Word32 y);
void SETLIMITS(PlotPackage& p, int32_t a, int32_t b, int32_t c, int32_t d);
void SETLIMIT2(PlotPackage& p, int32_t a, int32_t b);

// Options, conditions and label settings. Names match on their first two characters.
// INTN takes "HI..." (204), "LO..." (127) or a number; COLR the first three characters of a text.
void OPTN(PlotPackage& p, std::string_view name, int32_t value);
void OPTN(PlotPackage& p, std::string_view name, std::string_view value);
// COLR answers its three characters as consecutive bytes of the value.
int32_t GETOPT(PlotPackage& p, std::string_view name);
void SETCND(PlotPackage& p, std::string_view name, int32_t value);
int32_t GETCND(PlotPackage& p, std::string_view name);
void LABMOD(PlotPackage& p, std::string_view xformat, std::string_view yformat, int32_t numx,
            int32_t numy, int32_t xsize, int32_t ysize, int32_t hdist, int32_t vdist,
            int32_t xorient);

// Support routines shared with the NCAR Graphics entries.
int32_t BITSHIFT(int32_t value, int32_t count);
bool ISINTARG(Word32 value);
int32_t CHARGET(std::string_view s, int32_t length, int32_t i); // i is 1-based
void CHARPUT(std::string& s, int32_t length, int32_t i, int32_t code);
int32_t NAMEKEY(std::string_view name);
void STRIPLEAD(std::string& s, int32_t length, int32_t& kept);
// The value written with a run-time format into n characters.
std::string ENCODEVAL(int32_t n, std::string_view format, float value);
void PLOTERROR(PlotPackage& p, int32_t number, std::string_view message, int32_t n);
[[noreturn]] void PLOTABORT(PlotPackage& p);

// Grid drawer.
void GRIDDRAW(PlotPackage& p, int32_t major_x, int32_t minor_x, int32_t major_y, int32_t minor_y,
              int32_t label_x, int32_t label_y, int32_t kind, float cross_x, float cross_y);
void TICKBOX(PlotPackage& p, int32_t major_x, int32_t minor_x, int32_t major_y, int32_t minor_y);
void TICKBOXLAB(PlotPackage& p, int32_t major_x, int32_t minor_x, int32_t major_y, int32_t minor_y);
void GRIDPLAIN(PlotPackage& p, int32_t major_x, int32_t minor_x, int32_t major_y, int32_t minor_y);
void GRIDLABEL(PlotPackage& p, int32_t major_x, int32_t minor_x, int32_t major_y, int32_t minor_y);
void HALFAXES(PlotPackage& p, int32_t major_x, int32_t minor_x, int32_t major_y, int32_t minor_y,
              float cross_x, float cross_y, int32_t label_x, int32_t label_y);

} // namespace sorvan::plotlib
