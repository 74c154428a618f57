// The metacode record writer: words into 1440-byte records, vectors, instructions, frame ends.
#include "package.h"

#include <algorithm>
#include <cstdlib>

#include "fortio/format.h"

namespace sorvan::plotlib {

// Packs drawing items into 16-bit words collected in p.words and writes them out as fixed-size
// records. PUTVECTOR and PUTINS append through PUTWORD, which flushes a full record; ENDFRAME adds
// the extent gathered by widen_extent, flushes and resets the frame state. OPENMETA must come
// first, and ENDFRAME or FLUSHREC before CLOSEMETA, or the last partial record is lost.
void widen_extent(PlotPackage& p, int32_t x, int32_t y) {
    p.ext_minx = std::min(p.ext_minx, x);
    p.ext_miny = std::min(p.ext_miny, y);
    p.ext_maxx = std::max(p.ext_maxx, x);
    p.ext_maxy = std::max(p.ext_maxy, y);
}

bool OPENMETA(PlotPackage& p, const std::string& path) {
    if (p.file.is_open()) p.file.close();
    p.file.clear();
    p.file.open(path, std::ios::binary | std::ios::trunc);
    p.words = PlotPackage::make_record();
    p.count = 2;
    return p.file.is_open();
}

void CLOSEMETA(PlotPackage& p) {
    if (p.file.is_open()) p.file.close();
}

void PUTWORD(PlotPackage& p, uint16_t w) {
    p.words[p.count] = w;
    ++p.count;
    if (p.count == kRecordWords) FLUSHREC(p);
}

void FLUSHREC(PlotPackage& p) {
    // Word 0 holds the used length in bytes, header included: a count of 5 gives 10. The rest of
    // the record is filler.
    p.words[0] = uint16_t(2 * p.count);
    for (int i = p.count; i < kRecordWords; ++i)
        p.words[i] = kFiller;
    char bytes[kRecordBytes];
    for (int i = 0; i < kRecordWords; ++i) {
        bytes[2 * i] = char(p.words[i] & 0xFF);
        bytes[2 * i + 1] = char(p.words[i] >> 8);
    }
    // The writer does not check its writes; a file that is not open takes nothing.
    if (p.file.is_open()) p.file.write(bytes, kRecordBytes);
    p.count = 2;
    p.words[0] = 0;
    p.words[1] = kRecordMarker;
}

void PUTVECTOR(PlotPackage& p) {
    const int32_t x = p.cur_x, y = p.cur_y;
    widen_extent(p, x, y);
    const int32_t dx = x - p.last_x, dy = y - p.last_y;
    // A short vector needs a previous point and small steps. With divisors of 1, pen 1, dx 5 and
    // dy -3 give ex 37 and ey 29, so the word is 0xA59D.
    if (p.last_x != kNoPoint && std::abs(dx) <= p.short_limit_x &&
        std::abs(dy) <= p.short_limit_y) {
        const int32_t ex = dx / p.short_div_x + 32, ey = dy / p.short_div_y + 32;
        PUTWORD(p, uint16_t(((0x80 + ex) << 8) | (p.pen * 128 + ey)));
    } else {
        // A clear top bit marks the long form; short vectors start at 0x81 and instructions at
        // 0xC0.
        PUTWORD(p, uint16_t(x & 0x7FFF));
        PUTWORD(p, uint16_t(p.pen * 32768 + (y & 0x7FFF)));
    }
    p.last_x = x;
    p.last_y = y;
}

void PUTINS(PlotPackage& p, int32_t opcode, std::string_view chars, int32_t n) {
    if (opcode < 0 || opcode > 63) {
        PLOTERROR(p, 0, fortio::write("(I11)", {opcode}), 11);
        PLOTERROR(p, 0, "IN PUTINS CALL, NOPCD .LT. 0 OR .GE. 63", 39);
        PLOTABORT(p);
    }
    PUTWORD(p, uint16_t(((0xC0 + opcode) << 8) | (n & 0xFF)));
    if (n < 0 || n > 254) {
        PLOTERROR(p, 0, fortio::write("(I11)", {n}), 11);
        PLOTERROR(p, 0, "IN PUTINS CALL, NCHAR .LE. 0 OR .GE. 255", 40);
        PLOTABORT(p);
    }
    const auto at = [&](int32_t i) -> uint8_t {
        return i < int32_t(chars.size()) ? uint8_t(chars[i]) : uint8_t(' ');
    };
    // Two characters share a word, the first in the high byte; "ABC" with n = 3 gives 0x4142,
    // 0x4320.
    for (int32_t i = 0; i < n; i += 2)
        PUTWORD(p, uint16_t((at(i) << 8) | (i + 1 < n ? at(i + 1) : uint8_t(' '))));
}

void ENDFRAME(PlotPackage& p) {
    PUTWORD(p, 0xE200);
    // Five words must fit: a count of 715 fills the record exactly, 716 starts a new one. PUTWORD
    // would flush at 720 and leave the final FLUSHREC an empty record to write.
    if (p.count + 5 > kRecordWords) FLUSHREC(p);
    // The extent stays in one record with its instruction, so no flush in between.
    const int32_t extent[4] = {p.ext_minx, p.ext_miny, p.ext_maxx, p.ext_maxy};
    p.words[p.count++] = 0xE708;
    for (const int32_t v : extent)
        p.words[p.count++] = uint16_t(v & 0xFFFF);
    FLUSHREC(p);
    p.ext_minx = p.ext_miny = 32767;
    p.ext_maxx = p.ext_maxy = 0;
    p.last_x = p.last_y = kNoPoint;
    p.options = kOptionDefaults;
    p.colour = {' ', ' ', ' '};
}

} // namespace sorvan::plotlib
