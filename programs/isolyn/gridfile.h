// The contour grid from a Sorvan data file: its header, the grid inferred from the distinct X
// and Y values of its records, and the grid summary panel.
#pragma once

#include "state.h"

namespace sorvan::isolyn {

// The header of the file named by the prefix and `DATAFILE`; failed with its box shown.
void GRIDHEAD(Isolyn& s, bool& failed);
// The grid from the same file with the current X, Y and contour variables.
void GRIDBUILD(Isolyn& s, bool& failed);
// The 1-based index of the first of list[0..n-1] within 1.0E-4 of value; 0 when none.
int32_t GRIDFIND(const float* list, float value, int32_t n);
// The counts, limits and cell sizes on screen 2 or 3.
void GRIDSUMM(const Isolyn& s, int32_t screen);

} // namespace sorvan::isolyn
