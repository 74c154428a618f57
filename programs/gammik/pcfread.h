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

// Reads the file again for the chosen Z column and log option, up to the pair list: the header
// (checked again, as the file may have changed since) and every sample record. Sets MINZ and MAXZ
// to the range of the stored Z values. `record` is the sample record being read, 0 in the header.
PcfStatus pcf_read_values(std::istream& in, PairData& pcf, Options& opt, int32_t& record);
// Then the pair list; `record` is the number of samples + 1.
PcfStatus pcf_read_pairs(std::istream& in, PairData& pcf, int32_t& record);

// The reader on the main screen: messages, error boxes, the variable list and the counts. The
// error flag is set on any failure, after the user has seen why.
void PCFHEAD(Gammik& g, bool& error);
void PCFDATA(Gammik& g, bool& error);

} // namespace sorvan::gammik
