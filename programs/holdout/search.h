// The neighbour search of one target: candidates in the search ellipse, nearest first, chosen
// by sector.
#pragma once

#include "state.h"

#include <cstdint>

namespace sorvan::holdout {

// list(1..count) receives the chosen sample numbers (at most MAXNEIGH); rejected when the target
// must go without an estimate (too few candidates, or too many consecutive empty sectors). When
// too few, count is the number of candidates, which may exceed what list holds.
void NBSEARCH(Search& s, const Model& m, const Data& d, float x0, float y0, int32_t* list,
              int32_t& count, bool& rejected);

} // namespace sorvan::holdout
