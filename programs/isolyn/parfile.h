// The contour parameter file (".ipf"): everything a contour plot is made from, saved and read
// back, and the loaded set shown in the fields of every screen.
#pragma once

#include "state.h"

#include <cstdint>
#include <vector>

namespace sorvan::isolyn {

// Writes the current set to the file named by `OPARFILE`.
void IPFWRITE(Isolyn& s, bool& failed);
// Reads the file named by `IPARFILE`, rebuilds the grid and shows the set.
void IPFREAD(Isolyn& s, bool& failed);
// The loaded set into the fields of all screens.
void IPFFIELDS(Isolyn& s);

// The file's bytes for the current set (594 + 20 x levels).
std::vector<uint8_t> IPFBYTES(const Isolyn& s);

} // namespace sorvan::isolyn
