// The pair search, the count of possible pairs, the lagged Fibonacci generator and its clock seed.
#include "programs/duomak/pairs.h"

#include "fortio/format.h"
#include "numutil/numutil.h"

#include <cmath>
#include <string>

namespace sorvan::duomak {
namespace {

// Finds the sample pairs for the comparison file and supplies the random numbers that thin them.
// FINDPAIRS walks the loaded samples, skips those outside the limits, measures distance and
// direction from the later sample to the earlier one, and fills st.pairs, which it then sorts by
// distance. possible_pairs applies the same sample test but ignores the distance window and
// FRACTION, so its count is an upper bound. The generator state stays in st.gen and carries on
// from one search to the next.
constexpr float VERTICAL_TOL = 1.0E-7f;
constexpr float DEG_PER_RAD = 0.017453292f; // used as a divisor

bool inside(const DuomakState& st, int32_t k) {
    const float x = st.X[k - 1], y = st.Y[k - 1];
    return x < MISSING && y < MISSING && st.XMIN <= x && x <= st.XMAX && st.YMIN <= y &&
           y <= st.YMAX;
}

} // namespace

float pair_distance(float dx, float dy) {
    return float(std::sqrt(double(dx) * dx + double(dy) * dy));
}

float pair_direction(float dx, float dy) {
    // Avoids a division by zero. For (0, 5) the ratio becomes 5E7, whose arctangent is about 90
    // degrees; (0, -5) ends at 270.
    if (std::fabs(dx) < VERTICAL_TOL) dx = VERTICAL_TOL;
    const float s = dx > 0 ? 1.0f : -1.0f;
    const float ratio = dy / dx;
    const float rad = float(std::atan(double(ratio)));
    float d = rad / DEG_PER_RAD;
    // atan covers only the eastern half, so a negative dx adds 180: (-1, -1) gives 45, then 225,
    // then 585, and finally 225.
    d = d + (1.0f - s) * 90.0f;
    d = d + 360.0f;
    if (d > 360.0f) d = d - 360.0f;
    return d;
}

void FINDPAIRS(DuomakState& st, Ui& ui, bool& cancel) {
    PairTable& p = st.pairs;
    cancel = false;
    p.nzero = 0;
    p.NPAIRS = 0;
    bool full = false;
    for (int32_t i = 2; i <= st.NSAMP && !full; ++i) {
        ui.write(20, 2,
                 "Computing sample " + fortio::put_int(i, 4) + " of " +
                     fortio::put_int(st.NSAMP, 4) + " samples." + std::string(12, ' '),
                 2);
        if (!inside(st, i)) continue;
        for (int32_t j = 1; j < i; ++j) {
            if (!inside(st, j)) continue;
            const float dx = st.X[j - 1] - st.X[i - 1];
            const float dy = st.Y[j - 1] - st.Y[i - 1];
            float h = 0.0f;
            if (dx == 0.0f && dy == 0.0f) {
                if (st.MINDIST == 0.0f) ++p.nzero;
            } else {
                h = pair_distance(dx, dy);
            }
            if (!(st.MINDIST <= h && h <= st.MAXDIST)) continue;
            // Tested before the random draw, so the question comes at the first further pair
            // inside the distance window, even one that thinning might have dropped. Exactly
            // MAXPAIRS such pairs raise no question.
            if (p.NPAIRS == MAXPAIRS) {
                if (!ui.ask(20, 2, "Max # pairs reached,  write to file? ")) {
                    p.NPAIRS = 0;
                    cancel = true;
                }
                full = true;
                break;
            }
            // Seed 0 continues the sequence. With FRACTION at 1 no number is drawn and the
            // generator does not move.
            if (st.FRACTION < 1.0f && st.FRACTION < RANDFIB(st.gen, 0)) continue;
            const int32_t k = p.NPAIRS;
            p.first[k] = int16_t(i);
            p.second[k] = int16_t(j);
            p.dist[k] = h;
            p.dir[k] = pair_direction(dx, dy);
            p.tag[k] = int16_t(k + 1);
            p.NPAIRS = k + 1;
        }
    }
    ui.blank(20, 2, 50);
    if (!cancel) {
        ui.write(20, 2, " Sorting pairs by distance... ", 2);
        // Reorders dist and tag together; first, second and dir stay in found order and must be
        // read through tag.
        numutil::SORTTAG(p.dist.data(), p.tag.data(), p.NPAIRS);
        if (p.nzero > 0)
            ui.message(20, 2,
                       fortio::put_int(p.nzero, 10) +
                           " Zero Distance Pairs encountered  (Press any key) ");
    }
    ui.blank(20, 2, 50);
}

int32_t possible_pairs(const DuomakState& st) {
    int32_t n = 0;
    for (int32_t k = 1; k <= st.NSAMP; ++k)
        if (inside(st, k)) ++n;
    return n * (n - 1) / 2;
}

void COUNTPOSS(const DuomakState& st, Ui& ui) {
    ui.write(8, 58, fortio::put_int(possible_pairs(st), 8), 0);
}

float RANDFIB(RandState& g, int32_t seed) {
    if (seed > 0 || g.LAST <= 0) {
        // Reduced first: a multiple of 32768 would otherwise seed an even, then negative, state.
        const int32_t s = seed % 32768;
        g.LAST = s > 0 ? s : 7931;
        for (int32_t i = 0; i < 55; ++i) {
            // The product stays below 2^31, since LAST is under 32768. Seed 2 gives 18138, which
            // the next line lowers to 18137, because the table must hold odd numbers.
            int32_t t = (9069 * g.LAST) % 32768;
            if (t % 2 == 0) t -= 1;
            g.S[i] = t;
            g.LAST = t;
        }
        g.J = 0;
        g.K = 24;
    }
    int32_t& a = g.S[54 - g.J]; // S(55 - J)
    // Odd times odd stays odd, so the table never decays to zero. Halving then gives 0 to 16383,
    // which keeps the result below 1.
    a = (a * g.S[54 - g.K]) % 32768;
    g.LAST = a / 2;
    const float r = float(g.LAST) / 16384.0f;
    g.J = (g.J + 1) % 55;
    g.K = (g.K + 1) % 55;
    return r;
}

int32_t clock_seed(int second, int hundredths) {
    int32_t seed = 100 * second + hundredths;
    if (seed % 2 == 0) ++seed;
    return seed;
}

} // namespace sorvan::duomak
