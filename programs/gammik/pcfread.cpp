// Reading a pair comparison file: the header with its checks, then the sample values and pairs.
#include "pcfread.h"

#include "fortio/binary.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace sorvan::gammik {
namespace {

constexpr uint8_t MARKER[12] = {2, 1, 2, 'D', 'U', 'O', 'M', 'A', 'K', 2, 1, 2};

bool read_group(std::istream& in, std::vector<uint8_t>& buf, std::size_t n) {
    buf.assign(n, 0);
    return fortio::read_bytes(in, buf);
}

// Marker, both header groups, names and units; the counts are checked before the names are read.
PcfStatus read_header(std::istream& in, PairData& pcf) {
    std::vector<uint8_t> b;
    if (!read_group(in, b, sizeof MARKER)) return PcfStatus::read_failed;
    if (!std::equal(b.begin(), b.end(), MARKER)) return PcfStatus::bad_marker;

    if (!read_group(in, b, 46)) return PcfStatus::read_failed;
    pcf.datafile.assign(std::string_view(reinterpret_cast<const char*>(b.data()), 14));
    const uint8_t* p = b.data() + 14;
    pcf.xcol = fortio::load_i32(p);
    pcf.ycol = fortio::load_i32(p + 4);
    pcf.xmin = fortio::load_f32(p + 8);
    pcf.xmax = fortio::load_f32(p + 12);
    pcf.ymin = fortio::load_f32(p + 16);
    pcf.ymax = fortio::load_f32(p + 20);
    pcf.mindist = fortio::load_f32(p + 24);
    pcf.maxdist = fortio::load_f32(p + 28);

    if (!read_group(in, b, 12)) return PcfStatus::read_failed;
    const int32_t nvar = fortio::load_i32(b.data());
    const int32_t nd = fortio::load_i32(b.data() + 4);
    const int32_t np = fortio::load_i32(b.data() + 8);
    if (nd > MAXDATA) return PcfStatus::too_many_data;
    if (np > MAXPAIRS) return PcfStatus::too_many_pairs;
    if (nvar > MAXVARS) return PcfStatus::too_many_vars;
    if (nvar < MINVARS || nd < 1 || np < 1) return PcfStatus::bad_header;
    if (pcf.xcol < 1 || pcf.xcol > nvar || pcf.ycol < 1 || pcf.ycol > nvar)
        return PcfStatus::bad_header;

    for (auto* list : {&pcf.names, &pcf.units}) {
        if (!read_group(in, b, 10 * std::size_t(nvar))) return PcfStatus::read_failed;
        for (int32_t v = 0; v < nvar; ++v)
            (*list)[v].assign(
                std::string_view(reinterpret_cast<const char*>(b.data()) + 10 * v, 10));
    }
    pcf.nvar = nvar;
    pcf.nd = nd;
    pcf.np = np;
    return PcfStatus::ok;
}

PcfStatus failed(PairData& pcf, PcfStatus s) {
    pcf.nvar = pcf.nd = pcf.np = 0;
    return s;
}

} // namespace

PcfStatus pcf_read_header(std::istream& in, PairData& pcf) {
    const PcfStatus s = read_header(in, pcf);
    if (s != PcfStatus::ok) return failed(pcf, s);
    pcf.logopt = false;
    pcf.zcol = 3;
    return s;
}

PcfStatus pcf_read_data(std::istream& in, PairData& pcf, Options& opt, int32_t& record) {
    record = 0;
    PcfStatus s = read_header(in, pcf);
    if (s != PcfStatus::ok) return failed(pcf, s);
    if (pcf.zcol < 1 || pcf.zcol > pcf.nvar) return failed(pcf, PcfStatus::bad_header);

    pcf.nmissing = pcf.nnonpos = pcf.nstored = 0;
    opt.minz = NOLIMIT;
    opt.maxz = -NOLIMIT;
    std::vector<uint8_t> b;
    for (record = 1; record <= pcf.nd; ++record) {
        if (!read_group(in, b, 4 * std::size_t(pcf.nvar)))
            return failed(pcf, PcfStatus::read_failed);
        const float x = fortio::load_f32(b.data() + 4 * (pcf.xcol - 1));
        const float y = fortio::load_f32(b.data() + 4 * (pcf.ycol - 1));
        const float z = fortio::load_f32(b.data() + 4 * (pcf.zcol - 1));
        const int32_t i = record - 1;
        if (z >= MISSING || x >= MISSING || y >= MISSING) ++pcf.nmissing;
        // Every record is stored so that the pair list's sample numbers stay valid.
        ++pcf.nstored;
        pcf.x[i] = x < MISSING ? x : MISSING;
        pcf.y[i] = y < MISSING ? y : MISSING;
        pcf.z[i] = MISSING;
        if (z <= 0.0f) ++pcf.nnonpos;
        if (z < MISSING) {
            if (pcf.logopt && z <= 0.0f) {
                ++pcf.nmissing;
                continue;
            }
            pcf.z[i] = pcf.logopt ? std::log(z) : z;
            opt.minz = std::min(opt.minz, pcf.z[i]);
            opt.maxz = std::max(opt.maxz, pcf.z[i]);
        }
    }

    record = pcf.nd + 1;
    const std::size_t np = std::size_t(pcf.np);
    if (!read_group(in, b, 12 * np)) return failed(pcf, PcfStatus::read_failed);
    for (std::size_t k = 0; k < np; ++k) {
        pcf.first[k] = fortio::load_i16(b.data() + 2 * k);
        pcf.second[k] = fortio::load_i16(b.data() + 2 * (np + k));
        pcf.dist[k] = fortio::load_f32(b.data() + 4 * (np + k));
        pcf.dir[k] = fortio::load_f32(b.data() + 4 * (2 * np + k));
        const auto in_file = [&](int16_t smp) { return smp >= 1 && smp <= pcf.nd; };
        if (!in_file(pcf.first[k]) || !in_file(pcf.second[k]))
            return failed(pcf, PcfStatus::bad_pair);
    }
    return PcfStatus::ok;
}

} // namespace sorvan::gammik
