// The polygon boundary file: which grid nodes are estimated (the grid mask) and which samples
// may be neighbours (the sample flags).
#pragma once

#include "state.h"

#include <cstdint>
#include <string>

namespace sorvan::grest {

// 2 when (px, py) is a vertex, 0 when it lies on an edge, 1 inside, -1 outside; callers take 0
// or more as inside. A polygon without vertices contains no point.
int32_t INPOLY(int32_t nvert, const float* vx, const float* vy, float px, float py);

// Every node masked.
void MASKINIT(Grest& g);

// Reads the polygons of the file in order and applies each to the sample flags and the grid
// mask by its code (0 include, 1 exclude, 2 toggle the inside, 3 toggle the outside). failed on
// an unreadable file or a polygon of more than 100 vertices; the polygons before it stay applied.
void POLYREAD(Grest& g, const std::string& path, bool& failed);

} // namespace sorvan::grest
