// The lag table's arithmetic: generating class limits, sorting them and the limits of one class.
#include "lags.h"

#include <utility>

namespace sorvan::gammik {

void SHELLSORT(float* a, int32_t n) {
    for (int32_t gap = n / 2; gap > 0; gap /= 2) {
        bool exchanged;
        do {
            exchanged = false;
            for (int32_t i = 0; i + gap < n; ++i) {
                if (a[i] - a[i + gap] > 0.0f) {
                    std::swap(a[i], a[i + gap]);
                    exchanged = true;
                }
            }
        } while (exchanged);
    }
}

std::array<bool, MAXLAGS> lag_generate(LagTable& t) {
    std::array<bool, MAXLAGS> exists{};
    t.nlags = 0;
    // Repeated addition in 32 bits, so the limits are the ones users have always seen.
    float v = t.mindist + t.incdist;
    for (int32_t k = 1; k <= MAXLAGS; ++k) {
        if (v <= t.maxdist || v - t.incdist <= t.maxdist) {
            exists[k - 1] = true;
            t.nlags = k;
            t.upper[k - 1] = v;
        }
        v = v + t.incdist;
    }
    return exists;
}

void lag_default_spacing(LagTable& t, float largest) {
    t.mindist = 0.0f;
    t.maxdist = largest;
    t.incdist = largest / 19.9f;
}

float lag_lower(const LagTable& t, int32_t k) {
    return k <= 1 ? t.mindist : t.upper[k - 2];
}

float lag_upper(const LagTable& t, const PairData& pcf, int32_t k) {
    return k > t.nlags ? pcf.maxdist : t.upper[k - 1];
}

} // namespace sorvan::gammik
