// The neighbour search of one grid node: candidates in the search ellipse, nearest first (or
// lowest in entry k's model), chosen by sector.
#pragma once

#include "state.h"

#include <cstdint>

namespace sorvan::grest {

// list(1..count) receives the chosen sample numbers, 0 in the places of samples the polygon
// selection leaves out; rejected when the node must go without an estimate (too few candidates,
// or too many consecutive empty sectors). When too few, count is the number of candidates, which
// may exceed what list holds.
void NBSEARCH(Grest& g, float x0, float y0, int32_t* list, int32_t& count, int32_t k,
              bool& rejected);

} // namespace sorvan::grest
