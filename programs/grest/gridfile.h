// The grid file: a Sorvan data file whose samples are the grid nodes, with the node coordinates
// and each kriging-list entry's estimate and kriging standard deviation.
#pragma once

#include "state.h"

#include <array>
#include <cstdint>
#include <ostream>
#include <string>

namespace sorvan::grest {

using Slot = FixedText<10>;
inline constexpr int32_t MAXSLOT = 2 * MAXENTRY + 2;

// The record format of slots 1..n: each slot followed by 1X but the last, runs of equal
// neighbours grouped with a repeat count ("( 2(F10.3,1X),G16.7,1X,G16.7)").
void FMTBUILD(int32_t n, const Slot* slots, std::string& format);

// A data-file format with its width one larger ("F8.2" -> "F9.2"); a blank or unusable one
// becomes "E14.7".
Slot widen_format(const VarName& format);

// The formats of one run: X, Y, then each entry's format twice.
struct GridFormats {
    int32_t nvar = 0;
    std::array<Slot, MAXSLOT> slots;
};

// Lines 1 to 4 + 2 NE; false when a line could not be written.
bool write_grid_header(const Grest& g, std::ostream& out, GridFormats& f);

// One node: x, y, then each entry's estimate and deviation. A record holding a missing value
// writes every estimate and deviation as G14.7; so does any value too wide for its format, so
// that no record holds asterisks.
bool write_grid_record(const Grest& g, std::ostream& out, const GridFormats& f, float x, float y);

} // namespace sorvan::grest
