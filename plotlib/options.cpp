// The plot package's named options and conditions, label settings, support routines and its
// error reporting and fatal end.
#include "package.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "fortio/format.h"
#include "platform/pc.h"

namespace sorvan::plotlib {

namespace {

// Looks up options and conditions by name, keeps their values in the PlotPackage and writes option
// changes to the metacode. Both OPTN forms turn the name into a number with option_of and meet in
// set_option, which stores the value and has it written; conditions and label settings change only
// the package. Unknown names and excessive label counts end in PLOTERROR followed by PLOTABORT.
// The remaining routines are small bit, text and formatting helpers, with NAMEKEY behind the name
// comparisons.
constexpr std::string_view kOptionNames[9] = {"CASE", "INTN", "OREN", "CSIZ", "FONT",
                                              "DPAT", "SSIZ", "CENT", "COLR"};

[[noreturn]] void fails(PlotPackage& p, std::string_view message) {
    PLOTERROR(p, 0, message, int32_t(message.size()));
    PLOTABORT(p);
}

// Option number 1..9 of a name.
int option_of(PlotPackage& p, std::string_view name) {
    // The position in kOptionNames plus one is the option number, so the table must keep the order
    // of the Option enum.
    for (int i = 0; i < 9; ++i)
        if (NAMEKEY(kOptionNames[i]) == NAMEKEY(name)) return i + 1;
    fails(p, "UNKNOWN NAME IN OPTN OR GETOPT CALL");
}

// The first four characters as the 32-bit word a caller would have passed them in.
int32_t text_word(std::string_view s) {
    // The first character lands in the lowest byte and short texts are padded with blanks: "HI"
    // becomes 0x20204948.
    uint32_t w = 0;
    for (std::size_t i = 0; i < 4; ++i)
        w |= uint32_t(uint8_t(i < s.size() ? s[i] : ' ')) << (8 * i);
    return int32_t(w);
}

void write_option(PlotPackage& p, int option, int32_t value) {
    const uint16_t code = uint16_t(option << 8);
    // These four options carry a 16-bit value in a word of its own; the others pack the low byte
    // beside the code. INTN at 204 is written as 0xE302, 0x02CC.
    switch (option) {
    case OREN:
    case CSIZ:
    case DPAT:
    case SSIZ:
        PUTWORD(p, 0xE304);
        PUTWORD(p, code);
        PUTWORD(p, uint16_t(value & 0xFFFF));
        break;
    default:
        PUTWORD(p, 0xE302);
        PUTWORD(p, uint16_t(code + (value & 0xFF)));
    }
}

void set_option(PlotPackage& p, int option, int32_t value, std::string_view colour) {
    // A colour is written even when unchanged, and its slot in p.options is not used.
    if (option == COLR) {
        for (std::size_t i = 0; i < 3; ++i)
            p.colour[i] = i < colour.size() ? colour[i] : ' ';
        PUTWORD(p, 0xE304);
        PUTWORD(p, uint16_t(0x0900 + uint8_t(p.colour[0])));
        PUTWORD(p, uint16_t(uint8_t(p.colour[1]) * 256 + uint8_t(p.colour[2])));
        return;
    }
    // Repeated values produce no output. ENDFRAME puts the defaults back, so a non-default value
    // has to be set again in the next frame and is then written again.
    if (p.options[option - 1] == value) return;
    p.options[option - 1] = value;
    write_option(p, option, value);
}

// Returns a reference so that SETCND can assign and GETCND can read through the same lookup.
int32_t& condition(PlotPackage& p, std::string_view name, std::string_view unknown) {
    const int32_t key = NAMEKEY(name);
    if (key == NAMEKEY("XT")) return p.xtyp;
    if (key == NAMEKEY("YT")) return p.ytyp;
    if (key == NAMEKEY("MU")) return p.muni;
    fails(p, unknown);
}

// 0 selects the default of 655 and 1 means no distance; other values are scaled from resolution
// units. With a shift of 5, 20 gives 640 and -20 gives -640.
int32_t label_distance(int32_t d, int32_t shift) {
    if (d == 0) return 655;
    if (d == 1) return 0;
    const int32_t m = std::abs(d) << shift;
    return d < 0 ? -m : m;
}

} // namespace

void OPTN(PlotPackage& p, std::string_view name, int32_t value) {
    const int option = option_of(p, name);
    // An integer colour holds its first character in the lowest byte, the same layout GETOPT
    // returns.
    const char bytes[3] = {char(value & 0xFF), char((value >> 8) & 0xFF),
                           char((value >> 16) & 0xFF)};
    set_option(p, option, value, std::string_view(bytes, 3));
}

void OPTN(PlotPackage& p, std::string_view name, std::string_view value) {
    const int option = option_of(p, name);
    int32_t v = text_word(value);
    if (option == INTN) {
        const int32_t key = NAMEKEY(value);
        if (key == NAMEKEY("HI")) v = 204;
        if (key == NAMEKEY("LO")) v = 127;
    }
    set_option(p, option, v, value);
}

int32_t GETOPT(PlotPackage& p, std::string_view name) {
    const int option = option_of(p, name);
    // The mask drops the blank that text_word puts in the fourth byte.
    if (option == COLR) return text_word(std::string_view(p.colour.data(), 3)) & 0xFFFFFF;
    return p.options[option - 1];
}

void SETCND(PlotPackage& p, std::string_view name, int32_t value) {
    condition(p, name, "UNKNOWN PARAMETER IN SETCND CALL") = value;
}

int32_t GETCND(PlotPackage& p, std::string_view name) {
    return condition(p, name, "UNKNOWN NAME IN GETCND CALL");
}

void LABMOD(PlotPackage& p, std::string_view xformat, std::string_view yformat, int32_t numx,
            int32_t numy, int32_t xsize, int32_t ysize, int32_t hdist, int32_t vdist,
            int32_t xorient) {
    p.xformat.assign(xformat);
    p.yformat.assign(yformat);
    p.numx = numx;
    p.numy = numy;
    if (std::max(numx, numy) > 20) {
        const std::string echo = fortio::write("(2I11)", {numx, numy});
        PLOTERROR(p, 0, echo, int32_t(echo.size()));
        fails(p, "NUMX OR NUMY .GT. 20 IN LABMOD CALL");
    }
    p.xlabel_size = xsize;
    p.ylabel_size = ysize;
    // Converted with the shifts in force now; the stored distances are metacode units.
    p.hdist = label_distance(hdist, p.shift_x);
    p.vdist = label_distance(vdist, p.shift_y);
    p.xorient = xorient;
}

// A positive count rotates left, a negative one shifts right and fills with zeros: 0x80000001 by 4
// gives 0x00000018, by -4 gives 0x08000000. Counts of -32 and below are answered separately
// because C++ does not define a shift by the full width.
int32_t BITSHIFT(int32_t value, int32_t count) {
    const uint32_t v = uint32_t(value);
    if (count > 0) return int32_t(std::rotl(v, int(count & 0xFF)));
    if (count < 0) return count <= -32 ? 0 : int32_t(v >> -count);
    return value;
}

bool ISINTARG(Word32 value) {
    const int32_t v = value.as_int();
    // Ordinary REAL values have bit patterns far outside this range: 1.0f reads as 1065353216.
    // Zero has the same bits in both forms and counts as REAL.
    return v != 0 && v >= -100 && v <= 4096;
}

int32_t CHARGET(std::string_view s, int32_t length, int32_t i) {
    // A position outside the stated length or the actual text reads as a blank.
    if (i < 1 || i > length || i > int32_t(s.size())) return 32;
    return uint8_t(s[i - 1]);
}

void CHARPUT(std::string& s, int32_t length, int32_t i, int32_t code) {
    // Writes out of range are dropped; the string never grows.
    if (i < 1 || i > length || i > int32_t(s.size())) return;
    s[i - 1] = char(code);
}

int32_t NAMEKEY(std::string_view name) {
    const auto at = [&](std::size_t i) {
        return i < name.size() ? uint8_t(name[i]) : uint8_t(' ');
    };
    // "HI" gives 72 * 256 + 73 = 18505. A one-letter name is keyed as if followed by a blank, and
    // case matters.
    return at(0) * 256 + at(1);
}

void STRIPLEAD(std::string& s, int32_t length, int32_t& kept) {
    const int32_t n = std::clamp(length, 0, int32_t(s.size()));
    int32_t lead = 0;
    while (lead < n && s[lead] == ' ')
        ++lead;
    // Copying upwards is needed because the ranges overlap. The string keeps its size and old
    // tail: "  AB" with length 4 becomes "ABAB" with kept = 2, so callers must go by kept.
    for (int32_t i = lead; i < n; ++i)
        s[i - lead] = s[i];
    kept = n - lead;
}

std::string ENCODEVAL(int32_t n, std::string_view format, float value) {
    std::string f;
    for (const char c : format) {
        // The format ends at its first closing parenthesis or after 16 characters, whichever comes
        // first.
        if (f.size() == 16) break;
        f += c;
        if (c == ')') break;
    }
    std::string text;
    if (f.size() > 1 && f[1] == 'I') {
        const float t = std::trunc(value);
        // Converting NaN or an out-of-range float to an integer is undefined in C++, so those
        // cases are settled first. In range the fraction is dropped: 12.7 prints as 12.
        const int32_t i = std::isnan(t)         ? 0
                          : t >= 2147483647.0f  ? std::numeric_limits<int32_t>::max()
                          : t <= -2147483648.0f ? std::numeric_limits<int32_t>::min()
                                                : int32_t(t);
        fortio::write(text, f, {i});
    } else {
        fortio::write(text, f, {value});
    }
    return fortio::pad(text, std::size_t(std::max(n, 0)));
}

void PLOTERROR(PlotPackage&, int32_t number, std::string_view message, int32_t n) {
    if (number != 0) platform::console_write("Error number " + std::to_string(number));
    // A negative n prints an empty line, and an n beyond the message prints all of it.
    const std::size_t len = std::clamp<std::size_t>(std::size_t(std::max(n, 0)), 0, message.size());
    platform::console_write(std::string(message.substr(0, len)));
}

void PLOTABORT(PlotPackage& p) {
    platform::console_write("");
    platform::console_write("Fatal error in the system plot package.");
    platform::console_write("NCAR aborted.");
    // The hook may leave by throwing; if it returns, the exit below still keeps the promise not to
    // return.
    if (p.fatal_end) p.fatal_end();
    std::exit(1);
}

} // namespace sorvan::plotlib
