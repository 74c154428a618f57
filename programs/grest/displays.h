// The grid map that shows a run's progress on a graphics screen, and the diagnostic displays the
// lock keys switch on: the search, the system of equations and the weights.
#pragma once

#include "state.h"

#include <cstdint>

namespace sorvan::grest {

// The map with the samples by class; with i and j above 0 also the cells of every node up to
// node (i, j) in the run's order. Nothing without a graphics adapter.
void GRIDMAP(Grest& g, int32_t i, int32_t j);
void MAPLEGEND(Grest& g);
// A sample: a diagonal cross in its class colour (plot colour 1 for any other class).
void MAPCELL(Grest& g, float x, float y, float sx, float sy, int32_t cls);
// The mark of one node whose cell (cw by ch) is centred at (x, y): a large cross without an
// estimate, nothing when masked, k x k small squares for class k.
void CELLMARKS(Grest& g, float x, float y, int32_t status, float cw, float ch);

// list(1..count) is a neighbour list (0: a place the polygon selection left empty).
void NBPLOT(Grest& g, float x0, float y0, const int32_t* list, int32_t count);
void NBLIST(Grest& g, float x0, float y0, const int32_t* list, int32_t count);
// Entry k's system of n kept neighbours, and its weights and results.
void MATDUMP(Grest& g, float x0, float y0, int32_t n, int32_t k);
void WEIGHTLIST(Grest& g, float x0, float y0, const int32_t* kept, int32_t n, float estimate,
                float ksd, int32_t k);

// Class 1..4 of a value by the run's class limits (a limit belongs to the class above).
int32_t value_class(const Grest& g, float v);

} // namespace sorvan::grest
