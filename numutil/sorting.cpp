// The partition sort (with and without carried tags), extrema and bisection search.
#include "numutil/numutil.h"

#include <utility>

namespace sorvan::numutil {
namespace {

// Works 0-based; (L + R) / 2 picks the same element as in 1-based terms. tag may be null.
void partition_sort(float* a, int16_t* tag, int32_t n) {
    auto swap_at = [&](int32_t p, int32_t q) {
        std::swap(a[p], a[q]);
        if (tag) std::swap(tag[p], tag[q]);
    };
    // The larger part is pushed and the smaller one sorted next, so at most log2(n) + 1 pairs
    // are pending; 64 covers every 32-bit n.
    struct Segment {
        int32_t lo, hi;
    };
    Segment stack[64];
    int depth = 0;
    int32_t l = 0, r = n - 1;
    for (;;) {
        while (r - l >= 1) {
            const int32_t m = l + (r - l) / 2;
            float t = a[m];
            if (a[l] > t) {
                swap_at(l, m);
                t = a[m];
            }
            if (a[r] < t) {
                swap_at(m, r);
                t = a[m];
                if (a[l] > t) {
                    swap_at(l, m);
                    t = a[m];
                }
            }
            // a(l) and a(r) now stop the scans, so neither runs off the segment.
            int32_t i = l, j = r;
            for (;;) {
                do
                    --j;
                while (a[j] > t);
                do
                    ++i;
                while (a[i] < t);
                if (i > j) break;
                swap_at(i, j);
            }
            if (j - l > r - i) {
                stack[depth++] = {l, j};
                l = i;
            } else {
                stack[depth++] = {i, r};
                r = j;
            }
        }
        if (depth == 0) return;
        --depth;
        l = stack[depth].lo;
        r = stack[depth].hi;
    }
}

} // namespace

void SORTREAL(float* a, int32_t n) {
    partition_sort(a, nullptr, n);
}

void SORTTAG(float* a, int16_t* tag, int32_t n) {
    partition_sort(a, tag, n);
}

float MINREAL(const float* a, int32_t n) {
    if (n < 1) return 0.0f;
    float v = a[0];
    for (int32_t k = 1; k < n; ++k)
        if (a[k] < v) v = a[k];
    return v;
}

float MAXREAL(const float* a, int32_t n) {
    if (n < 1) return 0.0f;
    float v = a[0];
    for (int32_t k = 1; k < n; ++k)
        if (a[k] > v) v = a[k];
    return v;
}

void LOCATE(const float* a, int32_t n, float v, int32_t& i) {
    // 1-based throughout: a(k) is a[k - 1].
    if (n < 1 || v < a[0]) {
        i = 0;
        return;
    }
    if (v >= a[n - 1]) {
        i = n + 1;
        return;
    }
    int32_t lo = 1, hi = n;
    do {
        const int32_t mid = lo + (hi - lo) / 2;
        if (a[mid - 1] > v) {
            hi = mid;
        } else if (a[mid - 1] < v) {
            lo = mid;
        } else {
            i = mid;
            return;
        }
    } while (lo + 1 < hi);
    i = lo;
}

} // namespace sorvan::numutil
