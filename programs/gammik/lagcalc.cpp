// The lag calculator: data statistics, the pairs of one class and their four estimators.
#include "lagcalc.h"

#include "lags.h"
#include "numutil/numutil.h"

#include <algorithm>
#include <cmath>

namespace sorvan::gammik {
namespace {

// Turns the pairs of a comparison file, taken one distance class at a time, into means, variances,
// four estimators and quartiles. data_stats has to run before lag_compute, because invcov starts
// from the data variance it leaves in the results. Each lag_compute call refills the shared work
// lists of squared differences and pair numbers, so they describe the class in worklag and no
// other. SETESTIM later switches the estimator from the stored values without another pass over
// the pairs.
constexpr float DEGREE = 0.0174533f;

// A value takes part when it lies within the limits and is not missing, whatever limit was typed.
bool usable(const Options& o, float v) {
    return v < MISSING && o.minz <= v && v <= o.maxz;
}

} // namespace

void data_stats(Gammik& g) {
    g.res.datamean = 0.0f;
    g.res.datavar = 0.0f;
    int32_t m = 0;
    double sum = 0.0, squares = 0.0;
    for (int32_t i = 0; i < g.pcf.nd; ++i) {
        const double v = g.pcf.z[i];
        if (!usable(g.opt, g.pcf.z[i])) continue;
        ++m;
        sum += v;
        squares += v * v;
    }
    // With no usable value both results stay at the zeros set above, and the divisions are not
    // reached.
    if (m == 0) return;
    const int32_t mm = m * m;
    // Values 1 and 3 give m = 2, sum = 4 and squares = 10, so the variance is (2 * 10 - 16) / 4 =
    // 1.
    g.res.datavar = float((m * squares - sum * sum) / mm);
    g.res.datamean = float(sum / m);
}

float estimator_value(const LagResult& r, int32_t code) {
    switch (code) {
    case 1:
        return r.relative;
    case 2:
        return r.madogram;
    case 3:
        return r.invcov;
    default:
        return r.variogram;
    }
}

void lag_compute(Gammik& g, int32_t k) {
    const PairData& pcf = g.pcf;
    const Options& o = g.opt;
    Results& res = g.res;
    LagResult& r = res.lag[k - 1];
    r = LagResult{};
    // Set before the early returns, so a class without pairs becomes the work class too.
    res.worklag = k;

    // Direction 0 with tolerance 90 stands for all directions: the angle and bandwidth tests are
    // then skipped.
    const bool omni =
        std::fabs(o.direction) <= 1.0E-5f && std::fabs(o.tolerance - 90.0f) <= 1.0E-5f;
    const float stol = std::sin(o.tolerance * DEGREE);
    const float lower = lag_lower(g.lags, k);
    const float upper = lag_upper(g.lags, pcf, k);
    const int32_t np = pcf.np;
    if (np < 1) return;

    // Start at the first pair beyond the lower limit; LOCATE may answer np + 1 for a limit at or
    // above the last distance, which is kept inside the list.
    int32_t p = 0;
    numutil::LOCATE(pcf.dist.data(), np, lower, p);
    p = std::clamp(p, 1, np);
    // A class holds lower < distance <= upper, so a pair exactly on a limit counts in the class
    // below it. This search and the loop's stop at the upper limit both need distances in
    // ascending order.
    while (pcf.dist[p - 1] <= lower && p < np)
        ++p;
    if (pcf.dist[p - 1] <= lower) return;

    int32_t n = 0;
    double fromsum = 0, tosum = 0, fromsq = 0, tosq = 0;
    double madsum = 0, d2sum = 0, distsum = 0, prodsum = 0;
    for (; p <= np && pcf.dist[p - 1] <= upper && n < MAXLAGPAIRS; ++p) {
        const float z1 = pcf.z[pcf.first[p - 1] - 1];
        const float z2 = pcf.z[pcf.second[p - 1] - 1];
        if (!usable(o, z1) || !usable(o, z2)) continue;
        const float a = std::fabs(pcf.dir[p - 1] - o.direction) * DEGREE;
        if (!omni) {
            const float s = std::sin(a);
            const float w = std::fabs(pcf.dist[p - 1]) * s;
            // The sine is small near 180 degrees as well, so a pair passes in either sense: 170
            // degrees off gives 0.17, within a tolerance of 22.5 degrees (0.38). w is the pair's
            // offset across the chosen direction.
            if (std::fabs(s) > stol || std::fabs(w) > o.bandwidth) continue;
        }
        // Pairs pointing the opposite way are turned round so From is always the tail.
        const bool reversed = std::cos(a) < 0.0f;
        const double from = reversed ? z2 : z1;
        const double to = reversed ? z1 : z2;
        fromsum += from;
        tosum += to;
        fromsq += from * from;
        tosq += to * to;
        const float d = std::fabs(z1 - z2);
        const float d2 = d * d;
        res.d2[n] = d2;
        res.pairno[n] = int16_t(p);
        ++n;
        madsum += d;
        d2sum += d2;
        distsum += pcf.dist[p - 1];
        prodsum += double(z1) * double(z2);
    }
    if (n == 0) return;

    r.npairs = n;
    double frommean = fromsum / n, tomean = tosum / n;
    const double meanofmeans = (frommean + tomean) / 2.0;
    r.meanofmeans = float(meanofmeans);
    r.avgdist = float(distsum / n);
    r.msd = float(d2sum / n);
    r.madogram = float(madsum / (2.0 * n));
    // Two pairs differing by 2 and 4 give d2sum = 20 and madsum = 6: msd 10, variogram 5, madogram
    // 1.5.
    const double variogram = d2sum / (2.0 * n);
    r.variogram = float(variogram);
    if (meanofmeans != 0.0) r.relative = float(variogram / (meanofmeans * meanofmeans));

    const double s = fromsum + tosum, q = fromsq + tosq;
    const double nn = 2.0 * n;
    // Without a direction the two ends are interchangeable, so both take the common mean here and
    // the averaged variance below.
    if (omni) frommean = tomean = meanofmeans;
    r.frommean = float(frommean);
    r.tomean = float(tomean);
    r.invcov = float(double(res.datavar) - (prodsum / n - frommean * tomean));

    // These variances divide by n - 1, so a single pair keeps the reset values.
    if (n > 1) {
        const int32_t nn1 = n * (n - 1);
        double lagvar = (nn * q - s * s) / (nn * (nn - 1.0));
        double tovar = (n * tosq - tosum * tosum) / nn1;
        double fromvar = (n * fromsq - fromsum * fromsum) / nn1;
        if (omni) lagvar = tovar = fromvar = (tovar + fromvar) / 2.0;
        r.lagvar = float(lagvar);
        r.tovar = float(tovar);
        r.fromvar = float(fromvar);
    }
    r.estimate = estimator_value(r, o.estimator);

    float* d2 = res.d2.data();
    if (n >= 2) {
        // Pair numbers move with their squared differences, so one index still means one pair in
        // both lists. From here on they run by difference, not by distance.
        numutil::SORTTAG(d2, res.pairno.data(), n);
        r.median = n % 2 == 1 ? d2[(n + 1) / 2 - 1] : (d2[n / 2 - 1] + d2[n / 2]) / 2.0f;
        r.dmin = d2[0];
        // For 2 or 3 pairs the quarter position is 0, which is no entry: the minimum stands in.
        r.q25 = d2[std::max(1, int32_t(float(n) * 0.25f)) - 1];
        // With 10 pairs, 7.5 is cut to 7 and the seventh smallest is taken; the lower quarter
        // takes the second.
        r.q75 = d2[int32_t(float(n) * 0.75f) - 1];
        r.dmax = d2[n - 1];
    } else {
        r.dmin = r.q25 = r.median = r.q75 = r.dmax = d2[0];
    }
}

void SETESTIM(Gammik& g) {
    for (int32_t k = 1; k <= computed_lags(g.lags); ++k) {
        LagResult& r = g.res.lag[k - 1];
        if (r.npairs != 0) r.estimate = estimator_value(r, g.opt.estimator);
    }
}

} // namespace sorvan::gammik
