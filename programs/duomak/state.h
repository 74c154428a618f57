// duomak's run-long state: the loaded coordinates, the search limits, the pair table and the
// random generator.
#pragma once

#include "fortio/fixed_text.h"

#include <array>
#include <cstdint>

namespace sorvan::duomak {

using Name = fortio::FixedText<10>;
using FileName = fortio::FixedText<14>;

inline constexpr int32_t MAXSAMP = 1000;   // records duomak keeps
inline constexpr int32_t MAXPAIRS = 16384; // the pair table's capacity
inline constexpr int32_t MINVARS = 3;
inline constexpr int32_t MAXVARS = 48;
inline constexpr float MISSING = 1.0E31f;
inline constexpr float UNSET_LOW = 1.0E30f; // lower limits before any data are read
inline constexpr float UNSET_HIGH = -1.0E30f;

// Pairs in the order found; after the search's sort, dist is ascending and tag(k) is the found
// position of the k-th smallest distance (1-based), through which first, second and dir are read.
struct PairTable {
    int32_t NPAIRS = 0;
    int32_t nzero = 0; // pairs of distance 0 met while MINDIST was 0
    std::array<int16_t, MAXPAIRS> first{};
    std::array<int16_t, MAXPAIRS> second{};
    std::array<float, MAXPAIRS> dist{};
    std::array<float, MAXPAIRS> dir{};
    std::array<int16_t, MAXPAIRS> tag{};

    void reset() {
        NPAIRS = 0;
        nzero = 0;
        for (int32_t k = 0; k < MAXPAIRS; ++k)
            tag[k] = int16_t(k + 1);
    }
};

// The lagged Fibonacci generator; lives for the whole run.
struct RandState {
    std::array<int32_t, 55> S{}; // S(1..55) is S[0..54]
    int32_t J = 0, K = 0;
    int32_t LAST = 0;
};

struct DuomakState {
    int32_t NSAMP = 0;
    int32_t NVAR = 0;
    int32_t xcol = 1, ycol = 2; // 1-based
    std::array<float, MAXSAMP> X{}, Y{};
    float XMIN = UNSET_LOW, YMIN = UNSET_LOW, MINDIST = UNSET_LOW;
    float XMAX = UNSET_HIGH, YMAX = UNSET_HIGH, MAXDIST = UNSET_HIGH;
    float FRACTION = 1.0f;
    std::array<Name, MAXVARS> names{}, units{};
    PairTable pairs;

    // Kept across the reset.
    FileName datafile, pairfile;
    fortio::FixedText<50> prefix;
    int32_t SEED = 0;
    RandState gen;

    DuomakState() { pairs.reset(); }

    // Back to no data loaded; file names, prefix, seed and generator stay.
    void reset() {
        NSAMP = 0;
        NVAR = 0;
        xcol = 1;
        ycol = 2;
        XMIN = YMIN = MINDIST = UNSET_LOW;
        XMAX = YMAX = MAXDIST = UNSET_HIGH;
        FRACTION = 1.0f;
        names.fill(Name());
        units.fill(Name());
        pairs.reset();
    }
};

} // namespace sorvan::duomak
