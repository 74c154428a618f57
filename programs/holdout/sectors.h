// The neighbour search helpers that grest shares with holdout: the scan start in sorted data, the
// sector of an offset and the insertion into a list kept in ascending distance.
//
// Arrays are passed as a pointer to their first element; entry k (1-based) is a[k - 1]. Indexes
// answered are 1-based.
#pragma once

#include <cstdint>

namespace sorvan::holdout {

// An index i of ascending a(1..n) with a(i) <= v < a(i + 1), or one holding v; 1 when v < a(1)
// and n when v >= a(n).
void FINDSTART(const float* a, int32_t n, float v, int32_t& start);

// Quadrant 1-4 and octant 1-8 of the offset (dxp, dyp), counted counter-clockwise from the
// positive dxp axis; each sector takes its starting boundary, a diagonal the even octant.
void NBSECTOR(float dxp, float dyp, int32_t& quadrant, int32_t& octant);

// Inserts the candidate (d, j) into the ascending lists of length n that hold at most m entries;
// when they are full the farthest entry falls off (or the candidate is dropped). A candidate as
// far as listed ones goes after the one that LOCATE finds.
void NBINSERT(float* distances, int32_t* indexes, float d, int32_t j, int32_t& n, int32_t m);

} // namespace sorvan::holdout
