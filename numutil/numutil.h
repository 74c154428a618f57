// Array helpers of the analysis programs: sorts, extrema, bisection and summary statistics.
//
// Arrays are passed as a pointer to their first element and an explicit count n; element a(k) of
// the 1-based descriptions (k = 1..n) is a[k - 1]. Indexes these routines return (LOCATE) are
// 1-based: 0 means "below a(1)" and n + 1 "at or above a(n)". Counts and indexes are 32-bit,
// values 32-bit reals, carried tags 16-bit.
//
// The sorts are not std::sort on purpose: the order in which equal values and their tags come
// out is seen by users (ranked lists, record order of sorted files, ties in quantiles) and must
// not change.
#pragma once

#include <cstdint>

namespace sorvan::numutil {

// Values at or above this are missing.
inline constexpr float MISSING = 1.0E31f;

// a(1..n) ascending, in place. n <= 1 does nothing.
void SORTREAL(float* a, int32_t n);

// As SORTREAL; tag(k) moves whenever a(k) moves, so it tells where each value came from.
void SORTTAG(float* a, int16_t* tag, int32_t n);

// Smallest and largest of a(1..n); missing values count like any other. n < 1 gives 0.0.
float MINREAL(const float* a, int32_t n);
float MAXREAL(const float* a, int32_t n);

// Position of v in ascending a(1..n): i = 0 when v < a(1) (and whenever n < 1), n + 1 when
// v >= a(n), otherwise an index with a(i) <= v < a(i + 1), or one with a(i) = v.
void LOCATE(const float* a, int32_t n, float v, int32_t& i);

// Statistics of the valid values (below MISSING) of x(1..n). n = 0 touches nothing; with no
// valid value the seven statistics are 0.0. Quartiles are order statistics picked by index,
// int(nvalid * 0.25), int(nvalid * 0.5), int(nvalid * 0.75), and never below the first value;
// sd uses nvalid - 1.
void SUMSTATS(const float* x, int32_t n, int32_t& nvalid, int32_t& nmissing, float& min, float& q1,
              float& median, float& q3, float& max, float& mean, float& sd);

} // namespace sorvan::numutil
