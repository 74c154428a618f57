// The weighted statistics: counts, moments, percentiles by cumulative weight, plotting positions.
#include "stats.h"

#include "engine/display.h"
#include "engine/frame.h"
#include "engine/textscreen.h"

#include <cmath>

namespace sorvan::unisum {

float QINTERP(float previous, float value, double cb, double w, double target) {
    const double f = (target - cb) / w;
    return float(previous * (1.0 - f) + value * f);
}

void UNISTATS(Unisum& u, bool quiet) {
    SampleStore& s = u.s;
    Stats& st = u.st;
    const float lower = st.lower, upper = st.upper;
    st = Stats{};
    st.lower = lower;
    st.upper = upper;
    s.nret = 0;
    engine::WRITETEXT("Computing Statistics ... ", 20, 2, 2);

    const auto value = [&](int32_t k) { return s.values[k - 1]; };
    const auto weight = [&](int32_t k) { return double(s.weights[s.recno[k - 1] - 1]); };
    const int32_t nvalid = s.n - s.nmiss;

    int32_t i = 1;
    while (i < s.n && value(i) < lower)
        ++i;
    double sumw = 0, wsum = 0;
    if (i <= nvalid && value(i) >= lower) {
        st.min = st.max = value(i);
        s.first = i;
        s.last = i - 1;
        for (int32_t k = i; k <= nvalid && value(k) <= upper; ++k) {
            s.last = k;
            ++s.nret;
            const double w = weight(k);
            sumw += w;
            wsum += w * value(k);
            if (value(k) < st.min) st.min = value(k);
            if (value(k) > st.max) st.max = value(k);
        }
    }
    if (s.nret == 0) {
        engine::BLANKAREA(20, 1, 78);
        if (!quiet) engine::SHOWMSG(20, 2, "No Samples were retained - (check subsetting limits)");
        return;
    }
    st.sumw = float(sumw);
    const double c = u.weighted ? sumw / s.nret : 1.0;

    // Plotting positions go with every retained value, also when all of them are equal, so that
    // the ranked list and the probability plot never show those of an earlier variable.
    double cum = 0;
    for (int32_t k = s.first; k <= s.last; ++k) {
        const double w = weight(k);
        cum += w;
        if (sumw > 0) s.pp[k - 1] = float((cum - 0.5 * w) / sumw);
    }
    if (st.min == st.max) {
        st.mean = st.median = st.q1 = st.q3 = st.min;
        return;
    }

    if (sumw != 0) st.mean = float(wsum / sumw);
    const double target[3] = {0.25 * sumw, 0.5 * sumw, 0.75 * sumw};
    float* quartile[3] = {&st.q1, &st.median, &st.q3};
    double m2 = 0, m3 = 0, m4 = 0, cb = 0;
    cum = 0;
    for (int32_t k = s.first; k <= s.last; ++k) {
        const double d = value(k) - st.mean, w = weight(k);
        m2 += d * d * w;
        m3 += d * d * d * w;
        m4 += d * d * d * d * w;
        cum += w;
        for (int j = 0; j < 3; ++j) {
            if (!(cb < target[j] && target[j] <= cb + w)) continue;
            // Within the first value's weight there is nothing to interpolate from: the
            // percentile is that value.
            *quartile[j] =
                k == s.first ? value(k) : QINTERP(value(k - 1), value(k), cb, w, target[j]);
        }
        cb = cum;
    }

    if (!u.weighted || sumw == double(s.nret)) {
        const int32_t n = s.nret, mid = s.first + n / 2;
        st.median = n % 2 == 1 ? value(mid) : (value(mid - 1) + value(mid)) / 2.0f;
    }
    if (sumw > c) st.variance = float(m2 / (sumw - c));
    if (st.variance > 0.0f) st.sd = std::sqrt(st.variance);
    if (st.mean != 0.0f) st.cv = std::fabs(st.sd / st.mean) * 100.0f;
    // Zero weights can leave no spread at all; skewness and kurtosis then stay 0.
    if (sumw != 0 && m2 != 0) {
        m2 /= sumw;
        m3 /= sumw;
        m4 /= sumw;
        st.skew = float(m3 / std::pow(m2, 1.5));
        st.kurt = float(m4 / (m2 * m2));
    }
    st.iqr = st.q3 - st.q1;
}

} // namespace sorvan::unisum
