// The neighbour search helpers shared with grest.
#include "programs/holdout/sectors.h"

#include "numutil/numutil.h"

#include <cmath>

namespace sorvan::holdout {

// Supplies the neighbour search with its bisection for the scan start, its sector test and its
// sorted insertion, none of which keeps state between calls.
void FINDSTART(const float* a, int32_t n, float v, int32_t& start) {
    if (n < 1 || v < a[0]) {
        start = 1;
        return;
    }
    if (v >= a[n - 1]) {
        start = n;
        return;
    }
    int32_t lo = 1, hi = n;
    for (;;) {
        // a(lo) <= v < a(hi) holds throughout, so adjacent bounds settle it: for 1, 3, 5, 7 and v
        // = 4, the answer is 2.
        if (lo + 1 >= hi) {
            start = lo;
            return;
        }
        const int32_t mid = (lo + hi) / 2;
        if (a[mid - 1] > v) {
            hi = mid;
        } else if (a[mid - 1] < v) {
            lo = mid;
        } else {
            start = mid;
            return;
        }
    }
}

void NBSECTOR(float dxp, float dyp, int32_t& quadrant, int32_t& octant) {
    const float ax = std::fabs(dxp), ay = std::fabs(dyp);
    if (dxp == 0.0f && dyp == 0.0f) {
        quadrant = 1;
        octant = 1;
    } else if (dyp >= 0.0f && dxp > 0.0f) {
        quadrant = 1;
        // Equal sides fall to the even octant: (3, 3) gives octant 2.
        octant = ax > ay ? 1 : 2;
    } else if (dyp > 0.0f && dxp <= 0.0f) {
        quadrant = 2;
        octant = ax < ay ? 3 : 4;
    } else if (dyp <= 0.0f && dxp < 0.0f) {
        quadrant = 3;
        octant = ax > ay ? 5 : 6;
    } else {
        quadrant = 4;
        octant = ax < ay ? 7 : 8;
    }
}

void NBINSERT(float* distances, int32_t* indexes, float d, int32_t j, int32_t& n, int32_t m) {
    if (m < 1) return;
    if (n <= 0) {
        distances[0] = d;
        indexes[0] = j;
        n = 1;
        return;
    }
    int32_t p = 0;
    numutil::LOCATE(distances, n, d, p);
    // Past the end, the candidate is appended only while there is room.
    if (p > n) {
        if (n < m) {
            distances[n] = d;
            indexes[n] = j;
            ++n;
        }
        return;
    }
    if (p >= m) return; // LOCATE answers p < n here; kept inside the lists all the same
    // 1-based entries p+1 .. min(n, m-1) move up one place; the new one takes place p+1.
    const int32_t top = n < m - 1 ? n : m - 1;
    // Runs from the end down so no entry is overwritten before it is copied. With n = m = 3 and p
    // = 0, entries 2 and 1 move up and the old third is lost.
    for (int32_t k = top; k >= p + 1; --k) {
        distances[k] = distances[k - 1];
        indexes[k] = indexes[k - 1];
    }
    distances[p] = d;
    indexes[p] = j;
    if (n < m) ++n;
}

} // namespace sorvan::holdout
