// Builds small pair comparison files byte by byte for the reader's tests.
#pragma once

#include "fortio/binary.h"

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace sorvan::gammik::testing {

// Describes a pair file as plain data and turns it into bytes, so that a test can change one field
// and get a file wrong in just that respect. small_pcf gives a consistent starting point,
// pcf_bytes encodes it and write_file puts the bytes on disk.
struct PcfPair {
    int16_t first, second;
    float dist, dir;
};

struct PcfSpec {
    std::string datafile = "SMALL.DAT";
    int32_t xcol = 1, ycol = 2;
    float xmin = 0, xmax = 20, ymin = 0, ymax = 10, mindist = 0, maxdist = 25;
    std::vector<std::string> names = {"X", "Y", "Lead", "Zinc", "Depth"};
    std::vector<std::string> units = {"m", "m", "ppm", "ppm", "cm"};
    std::vector<std::vector<float>> values; // one record per sample
    std::vector<PcfPair> pairs;
    // Counts written into the header in place of the true ones.
    std::optional<int32_t> nvar, nd, np;
};

// Does no checking: counts, columns and pair numbers go out as given, which is how the tests
// obtain bad files.
inline std::vector<uint8_t> pcf_bytes(const PcfSpec& s) {
    fortio::ByteWriter w;
    for (uint8_t b : {2, 1, 2})
        w.u8(b);
    w.text("DUOMAK", 6);
    for (uint8_t b : {2, 1, 2})
        w.u8(b);
    w.text(s.datafile, 14);
    w.i32(s.xcol);
    w.i32(s.ycol);
    for (float v : {s.xmin, s.xmax, s.ymin, s.ymax, s.mindist, s.maxdist})
        w.f32(v);
    // An override changes only the number in the header; the names, values and pairs that follow
    // keep their true amounts.
    w.i32(s.nvar.value_or(int32_t(s.names.size())));
    w.i32(s.nd.value_or(int32_t(s.values.size())));
    w.i32(s.np.value_or(int32_t(s.pairs.size())));
    for (const auto& n : s.names)
        w.text(n, 10);
    for (const auto& u : s.units)
        w.text(u, 10);
    for (const auto& rec : s.values)
        for (float v : rec)
            w.f32(v);
    // Pairs are stored by field, not by pair: all first samples, all second samples, all
    // distances, then all directions.
    for (const auto& p : s.pairs)
        w.i16(p.first);
    for (const auto& p : s.pairs)
        w.i16(p.second);
    for (const auto& p : s.pairs)
        w.f32(p.dist);
    for (const auto& p : s.pairs)
        w.f32(p.dir);
    return w.bytes();
}

inline void write_file(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Five variables (X, Y, Lead, Zinc, Depth), four samples, three pairs.
inline PcfSpec small_pcf() {
    PcfSpec s;
    // 1e31f marks a missing value: Lead in sample 3 and X in sample 4. Tests rely on these places
    // for their counts.
    s.values = {{0, 0, 4, 1, 0}, {10, 0, 2, 0, -3}, {0, 10, 1e31f, 2, 5}, {1e31f, 10, 8, 3, 6}};
    s.pairs = {{2, 1, 10, 180}, {3, 1, 10, 270}, {3, 2, 14.142f, 135}};
    return s;
}

} // namespace sorvan::gammik::testing
