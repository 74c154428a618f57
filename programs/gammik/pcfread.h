// Reading a pair comparison file: the header with its checks, then the sample values and pairs.
#pragma once

#include "state.h"

#include <cstdint>
#include <istream>

namespace sorvan::gammik {

enum class PcfStatus {
    ok,
    bad_marker,     // not a pair comparison file
    read_failed,    // a read failed or the file ended early
    too_many_data,  // more samples than gammik holds
    too_many_pairs, // more pairs than gammik holds
    too_many_vars,  // more variables than gammik holds
    bad_header,     // counts or coordinate columns that cannot be right
    bad_pair,       // a pair names a sample that is not in the file
};

// Reads and checks the header: marker, the two header groups, names and units. The counts and
// columns are checked before any name is read. On failure the counts are left at 0.
PcfStatus pcf_read_header(std::istream& in, PairData& pcf);

// Reads the whole file for the chosen Z column and log option: header again (checked again, as the
// file may have changed), the sample values, the pairs. Sets MINZ and MAXZ to the range of the
// stored Z values. `record` tells which sample record was being read (0 in the header, the number
// of samples + 1 in the pair list).
PcfStatus pcf_read_data(std::istream& in, PairData& pcf, Options& opt, int32_t& record);

} // namespace sorvan::gammik
