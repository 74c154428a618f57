// The pair search, the count of possible pairs, the lagged Fibonacci generator and its clock seed.
#pragma once

#include "programs/duomak/state.h"
#include "programs/duomak/ui.h"

#include <cstdint>

namespace sorvan::duomak {

// Fills the pair table from the samples inside the limits and the distance window, thinned to
// FRACTION, sorted by distance. cancel is set when the user refuses a search cut at capacity.
void FINDPAIRS(DuomakState& st, Ui& ui, bool& cancel);

// Samples inside the coordinate limits (missing coordinates never count), and the pairs they give.
int32_t possible_pairs(const DuomakState& st);
// Shows possible_pairs in the status panel.
void COUNTPOSS(const DuomakState& st, Ui& ui);

// A real in [0, 1). A positive seed (taken modulo 32768, 0 counting as 7931) restarts the
// sequence; so does any call while the generator has no usable state.
float RANDFIB(RandState& g, int32_t seed);

// The default seed from the clock's seconds and hundredths, always odd.
int32_t clock_seed(int second, int hundredths);

// Direction in degrees of the vector (dx, dy), 0 < direction <= 360: east 360, north 90.
float pair_direction(float dx, float dy);
// Euclidean length of (dx, dy), without overflow for any pair of reals.
float pair_distance(float dx, float dy);

} // namespace sorvan::duomak
