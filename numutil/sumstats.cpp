// Summary statistics of a column of values, skipping missing ones.
#include "numutil/numutil.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace sorvan::numutil {

void SUMSTATS(const float* x, int32_t n, int32_t& nvalid, int32_t& nmissing, float& min, float& q1,
              float& median, float& q3, float& max, float& mean, float& sd) {
    if (n == 0) return;
    min = q1 = median = q3 = max = mean = sd = 0.0f;
    nvalid = nmissing = 0;
    // Sized from n: callers are not held to a fixed maximum.
    std::vector<float> work;
    work.reserve(static_cast<size_t>(std::max(n, 0)));
    double sum = 0.0, sumsq = 0.0;
    for (int32_t k = 0; k < n; ++k) {
        if (x[k] < MISSING) {
            work.push_back(x[k]);
            sum += x[k];
            sumsq += double(x[k]) * double(x[k]);
        } else {
            ++nmissing;
        }
    }
    nvalid = static_cast<int32_t>(work.size());
    if (nvalid == 0) return;

    SORTREAL(work.data(), nvalid);
    // 1-based order statistics; small samples would truncate to index 0, which holds nothing,
    // so they take the first value instead.
    auto order_stat = [&](double fraction) {
        const int32_t k = std::max(1, static_cast<int32_t>(nvalid * fraction));
        return work[k - 1];
    };
    min = work.front();
    q1 = order_stat(0.25);
    median = order_stat(0.5);
    q3 = order_stat(0.75);
    max = work.back();
    mean = static_cast<float>(sum / nvalid);
    const double d = nvalid * sumsq - sum * sum;
    // A single value has no spread (and nvalid - 1 would be 0).
    if (nvalid < 2 || d < 1.0E-10) {
        sd = 0.0f;
    } else {
        sd = static_cast<float>(std::sqrt(d / (double(nvalid) * (nvalid - 1))));
    }
}

} // namespace sorvan::numutil
