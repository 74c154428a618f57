// The model, the block discretisation and covariances, the kriging system and its solution.
#include "programs/grest/kriging.h"

#include "engine/display.h"
#include "engine/textscreen.h"
#include "numutil/numutil.h"

#include <algorithm>
#include <cmath>

namespace sorvan::grest {
namespace {

// Computes the kriging estimate and deviation of one list entry at one node. BLOCKDISC must run
// first, then BLKBLKCOV, because the later steps read the block points, sills and block
// covariances these leave behind. For each node KSYSTEM turns GAMMAXY values into covariances in
// g.sys, and KESTIMATE solves that system through LUSOLVE and combines the weights with the sample
// values. The solver works in place, so a system serves for one solution and has to be built again
// for the next.
const Entry& entry(const Grest& g, int32_t k) {
    return g.list.e[std::size_t(std::clamp(k, 1, MAXENTRY) - 1)];
}

// Offsets of zero length would fall below the model's origin rule; nudged off zero they get the
// nugget instead.
float off_zero(float v) {
    if (v >= 0.0f && v < 1.0E-6f) return 1.0E-6f;
    if (v < 0.0f && v > -1.0E-6f) return -1.0E-6f;
    return v;
}

} // namespace

float GAMMAXY(const Grest& g, float dx, float dy, int32_t k) {
    const Entry& m = entry(g, k);
    const double h2 = double(dx) * dx + double(dy) * dy;
    const double h = h2 > 0.0 ? std::sqrt(h2) : 0.0;
    // Truly coincident points differ by nothing, not even the nugget.
    if (h <= 1.0E-20) return 0.0f;
    // The limit lies just above the 1.0E-6 that off_zero produces, so an offset nudged in both
    // directions returns the nugget without any structure.
    if (std::fabs(dx) <= 1.01E-6f && std::fabs(dy) <= 1.01E-6f) return m.nugget;
    double gam = m.nugget;
    for (int32_t s = 0; s < MAXSTRUCT; ++s) {
        const int32_t type = m.type[s];
        if (type == 0) continue;
        const double a = m.rminor[s], c = m.c[s];
        // A structure without a range is a jump at the origin: its whole sill at any offset.
        if (a <= 0.0 || m.rmajor[s] <= 0.0) {
            if (type >= 1 && type <= 4) gam += c;
            continue;
        }
        double dxp = dx, dyp = dy;
        if (m.angle[s] > 1.0E-20) {
            // The factor turns degrees into radians. Turning the offset by the negative angle
            // lines the major axis up with dxp: at 90 degrees the offset (0, 10) becomes about
            // (10, 0).
            const double t = -double(m.angle[s]) * 0.0174533;
            dxp = dx * std::cos(t) - dy * std::sin(t);
            dyp = dy * std::cos(t) + dx * std::sin(t);
        }
        // Shrinks the major direction so that one range, the minor one, holds for every direction.
        // With ranges 200 and 100, an offset of 200 along the major axis counts as 100.
        dxp = dxp * a / m.rmajor[s];
        const double hs = std::sqrt(dxp * dxp + dyp * dyp);
        switch (type) {
        case 1: {
            // Capping r at 1 keeps the value at the full sill c beyond the range, as 1.5 - 0.5 is
            // 1.
            const double r = std::min(hs / a, 1.0);
            gam += c * r * (1.5 - 0.5 * r * r);
            break;
        }
        case 2: {
            // The divisor is the square root of 3, so at hs = a the exponent is -3 and about 95%
            // of the sill is reached.
            const double r = hs / (a / 1.73205);
            gam += c * (1.0 - std::exp(-r * r));
            break;
        }
        case 3: {
            const double r = hs / (a / 3.0);
            gam += c * (1.0 - std::exp(-r));
            break;
        }
        case 4:
            // This one has no ceiling: it passes c at hs = a and keeps growing, which is why
            // BLKBLKCOV moves that point beyond the search radius.
            gam += (c / a) * hs;
            break;
        default:
            break;
        }
    }
    return float(gam);
}

void BLOCKDISC(Grest& g) {
    System& s = g.sys;
    s.dx.fill(0.0f);
    s.dy.fill(0.0f);
    if (s.point) {
        s.ndisc = 1;
        s.nblock = 1;
        return;
    }
    const int32_t n = std::clamp(s.nblock, 2, 4);
    const float hx = g.grid.xcsize / float(n), hy = g.grid.ycsize / float(n);
    s.ndisc = n * n;
    int32_t d = 0;
    for (int32_t i = 1; i <= n; ++i)
        for (int32_t j = 1; j <= n; ++j, ++d) {
            // The centre of sub-cell i, measured from the middle of the block. A size of 10 with n
            // = 2 gives -2.5 and 2.5.
            s.dx[std::size_t(d)] = float(i - 1) * hx + 0.5f * hx - 0.5f * g.grid.xcsize;
            s.dy[std::size_t(d)] = float(j - 1) * hy + 0.5f * hy - 0.5f * g.grid.ycsize;
        }
}

void BLKBLKCOV(Grest& g) {
    const float R = g.search.rmajor;
    const System& s = g.sys;
    for (int32_t k = 1; k <= g.list.ne; ++k) {
        Entry& m = g.list.e[std::size_t(k - 1)];
        m.sill = m.nugget;
        for (int32_t st = 0; st < MAXSTRUCT; ++st) {
            if (m.type[st] <= 0) continue;
            const float a = m.rminor[st];
            // A zero range cannot be stretched (nor divided by): the structure stays as it is.
            if (m.type[st] == 4 && a > 0.0f && a < R) {
                // Sill and ranges grow by the same whole factor, so slope and anisotropy stay as
                // they were. With a = 30 and R = 100, (6.67 + 0.5) * 2 is cut to 14 and the range
                // becomes 420. The new range exceeds R, so a repeated run with the same radius
                // does not stretch it again.
                const float f = float(int32_t(((2.0f * R / a) + 0.5f) * 2.0f));
                m.c[st] *= f;
                m.rminor[st] *= f;
                m.rmajor[st] *= f;
            }
            m.sill += m.c[st];
        }
        // A single point's covariance with itself is the sill.
        if (s.point || s.ndisc <= 1) {
            m.blockcov = m.sill;
            continue;
        }
        double sum = 0.0;
        for (int32_t a = s.ndisc; a >= 1; --a)
            for (int32_t b = 1; b <= s.ndisc; ++b) {
                const float ex = off_zero(s.dx[std::size_t(a - 1)] - s.dx[std::size_t(b - 1)]);
                const float ey = off_zero(s.dy[std::size_t(a - 1)] - s.dy[std::size_t(b - 1)]);
                sum += GAMMAXY(g, ex, ey, k);
            }
        // The mean runs over all ordered pairs, so 4 points give 16 terms, 4 of them a point with
        // itself.
        m.blockcov = float(double(m.sill) - sum / (double(s.ndisc) * s.ndisc));
    }
}

void MAPCLASS(const Grest& g, int32_t column, int32_t count, float& q1, float& q2, float& q3) {
    count = std::clamp(count, 0, MAXDATA);
    if (count < 1) {
        q1 = q2 = q3 = 0.0f;
        return;
    }
    std::array<float, MAXDATA> w{};
    const std::size_t c = std::size_t(std::clamp(column, 1, MAXENTRY) - 1);
    for (int32_t i = 0; i < count; ++i)
        w[std::size_t(i)] = g.data.v[std::size_t(i)][c];
    // Sorts a copy, since row order in g.data ties each value to its coordinates.
    numutil::SORTREAL(w.data(), count);
    // With fewer than four samples a position can be 0: the smallest value serves.
    const auto at = [&](double f) { return w[std::size_t(std::max(int32_t(f * count), 1) - 1)]; };
    // Positions are cut off, not rounded: 10 samples give the 2nd, 5th and 7th smallest.
    q1 = at(0.25);
    q2 = at(0.5);
    q3 = at(0.75);
}

// The block points lie symmetrically about the node, so adding their offsets gives the same
// average as subtracting them.
void PTBLKCOV(const Grest& g, float dx, float dy, int32_t k, float& c) {
    const System& s = g.sys;
    const int32_t nd = std::clamp(s.ndisc, 1, MAXDISC);
    double sum = 0.0;
    for (int32_t d = 0; d < nd; ++d)
        sum +=
            GAMMAXY(g, off_zero(dx + s.dx[std::size_t(d)]), off_zero(dy + s.dy[std::size_t(d)]), k);
    c = float(double(entry(g, k).sill) - sum / nd);
}

void KSYSTEM(Grest& g, float x0, float y0, const int32_t* list, int32_t count, int32_t* kept,
             int32_t& nkept, int32_t k) {
    System& s = g.sys;
    const Data& d = g.data;
    const Entry& m = entry(g, k);
    // Clears the factors and solution that LUSOLVE left from the previous system.
    for (auto& row : s.a)
        row.fill(0.0f);
    s.b.fill(0.0f);
    s.b2.fill(0.0f);
    nkept = 0;
    const std::size_t col = std::size_t(std::clamp(k, 1, MAXENTRY) - 1);
    for (int32_t i = 0; i < std::min(count, MAXNEIGH); ++i) {
        const int32_t p = list[i];
        // A place left empty by the polygon selection holds 0.
        if (p < 1 || p > d.n) continue;
        // The order of list is preserved, and KRIGGRID relies on that when it tests kept[0] for a
        // sample at the node.
        if (d.v[std::size_t(p - 1)][col] < MISSING) kept[nkept++] = p;
    }
    if (nkept == 0) return;
    const int32_t n = nkept;
    for (int32_t i = 1; i <= n; ++i) {
        const std::size_t p = std::size_t(kept[i - 1] - 1);
        PTBLKCOV(g, d.x[p] - x0, d.y[p] - y0, k, s.b[std::size_t(i)]);
        // LUSOLVE replaces b with the weights; KESTIMATE still needs the right-hand side for the
        // variance.
        s.b2[std::size_t(i)] = s.b[std::size_t(i)];
        for (int32_t j = 1; j < i; ++j) {
            const std::size_t q = std::size_t(kept[j - 1] - 1);
            const float gam = GAMMAXY(g, d.x[p] - d.x[q], d.y[p] - d.y[q], k);
            // Two samples at the same place would otherwise get the full sill here, making their
            // rows identical and the matrix singular.
            s.a[i][j] = gam <= 1.0E-30f ? 0.999f * m.sill : m.sill - gam;
            s.a[j][i] = s.a[i][j];
        }
        s.a[i][i] = m.sill;
    }
    s.neq = n;
    if (s.ktype != ORDINARY) return;
    s.neq = n + 1;
    // The extra equation makes the weights sum to 1; its unknown is the Lagrange multiplier.
    for (int32_t i = 1; i <= n; ++i) {
        s.a[n + 1][i] = 1.0f;
        s.a[i][n + 1] = 1.0f;
    }
    s.a[n + 1][n + 1] = 0.0f;
    s.b[n + 1] = 1.0f;
    s.b2[n + 1] = 1.0f;
}

void LUSOLVE(System& s, int32_t neq, bool& failed) {
    failed = true;
    if (neq < 1 || neq > MAXEQ) return;
    auto& a = s.a;
    auto& b = s.b;
    for (int32_t i = 1; i <= neq; ++i) {
        for (int32_t j = 1; j < i; ++j) {
            float sum = a[j][i];
            for (int32_t k = 1; k < j; ++k)
                sum -= a[j][k] * a[k][i];
            a[j][i] = sum;
        }
        for (int32_t j = i; j <= neq; ++j) {
            float sum = a[j][i];
            for (int32_t k = 1; k < i; ++k)
                sum -= a[j][k] * a[k][i];
            a[j][i] = sum;
        }
        if (i < neq) {
            // Without row exchanges a tiny or negative pivot cannot be avoided by reordering, so
            // the solution is abandoned.
            if (a[i][i] < 1.0E-6f) return;
            for (int32_t j = i + 1; j <= neq; ++j)
                a[j][i] /= a[i][i];
        }
    }
    // The last pivot is not tested for size (ordinary systems end on a negative one), but a zero
    // there cannot be divided by.
    if (a[neq][neq] == 0.0f || !std::isfinite(a[neq][neq])) return;
    for (int32_t i = 1; i <= neq; ++i) {
        float sum = b[i];
        for (int32_t k = 1; k < i; ++k)
            sum -= a[i][k] * b[k];
        b[i] = sum;
    }
    for (int32_t i = neq; i >= 1; --i) {
        float sum = b[i];
        for (int32_t k = i + 1; k <= neq; ++k)
            sum -= a[i][k] * b[k];
        b[i] = sum / a[i][i];
        if (!std::isfinite(b[i])) return;
    }
    failed = false;
}

void KESTIMATE(Grest& g, const int32_t* kept, int32_t nkept, float& estimate, float& ksd, int32_t k,
               bool& failed) {
    System& s = g.sys;
    const Entry& m = entry(g, k);
    const int32_t n = std::clamp(nkept, 0, MAXNEIGH);
    LUSOLVE(s, s.ktype == SIMPLE ? n : n + 1, failed);
    if (failed) {
        engine::BUZZ();
        engine::SETCURSOR(g.form.cursor, 24, 2);
        engine::BIOSWRITE(g.form.cursor, "Error in system of equations ...", 0);
        engine::GETKEY();
        engine::BLANKAREA(24, 2, 35);
        estimate = ksd = MISSING;
        return;
    }
    const std::size_t col = std::size_t(std::clamp(k, 1, MAXENTRY) - 1);
    const double mean = m.gmean;
    double z = mean, bw = 0.0;
    // Weights apply to departures from the mean. With mean 5, weights 0.6 and 0.4 and values 10
    // and 20, z is 5 + 3 + 6 = 14.
    for (int32_t i = 1; i <= n; ++i) {
        const float w = s.b[std::size_t(i)];
        z += double(w) * (double(g.data.v[std::size_t(kept[i - 1] - 1)][col]) - mean);
        bw += double(s.b2[std::size_t(i)]) * w;
    }
    estimate = float(z);
    // Element n + 1 is the multiplier under ordinary kriging and the zero left by KSYSTEM under
    // simple kriging, so one formula serves both.
    float s2 = float(double(m.blockcov) - s.b[std::size_t(n + 1)] - bw);
    // Rounding can leave a residue of either sign where the variance is really zero; without this
    // a tiny negative one would raise the message below.
    if (std::fabs(s2) < 1.0E-5f * m.sill) s2 = 0.0f;
    if (s2 >= 0.0f) {
        ksd = std::sqrt(s2);
    } else {
        engine::BUZZ();
        engine::SETCURSOR(g.form.cursor, 24, 2);
        engine::BIOSWRITE(g.form.cursor, "Negative kriging variance ...", 0);
        ksd = MISSING;
    }
}

} // namespace sorvan::grest
