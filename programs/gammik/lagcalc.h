// The lag calculator: data statistics, the pairs of one class and their four estimators.
#pragma once

#include "state.h"

#include <cstdint>

namespace sorvan::gammik {

// Mean and variance (divisor m) of the usable Z values within MINZ..MAXZ.
void data_stats(Gammik& g);

// Every result of class k (1 .. 24) and the work lists of its pairs. Nothing is shown.
void lag_compute(Gammik& g, int32_t k);

// The estimator selected by code 0..3 (Variogram, Relative, Madogram, InvCov).
float estimator_value(const LagResult& r, int32_t code);

// Copies the chosen estimator into the estimate of every computed class with pairs.
void SETESTIM(Gammik& g);

// The classes that results exist for: the table's classes plus the one beyond them, at most 24.
inline int32_t computed_lags(const LagTable& t) {
    return t.nlags + 1 > MAXLAGS ? MAXLAGS : t.nlags + 1;
}

} // namespace sorvan::gammik
