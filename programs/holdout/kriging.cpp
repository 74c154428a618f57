// The variogram model, the kriging system and its solution.
#include "programs/holdout/kriging.h"

#include "engine/display.h"

#include <algorithm>
#include <cmath>

namespace sorvan::holdout {

// Turns a variogram model and a target's neighbours into an estimate and its kriging standard
// deviation. PREPMODEL must run first, because it sets the total sill that the rest relies on.
// KSYSTEM then writes covariances, sill minus GAMMAXY, into the 1-based arrays of System, and
// KESTIMATE passes them to LUSOLVE, which overwrites the matrix and the right-hand side. A solved
// system can therefore not be solved again without a new KSYSTEM call. Sample numbers count from
// 1, while the Data arrays count from 0.
void PREPMODEL(Model& m, float rmajor) {
    m.sill = m.nugget;
    for (int32_t k = 0; k < MAXSTRUCT; ++k) {
        if (m.type[k] <= 0) continue;
        const float a = m.rminor[k];
        // A zero range cannot be stretched (nor divided by): the structure stays as it is.
        if (m.type[k] == 4 && a > 0.0f && a < rmajor) {
            // Sill and ranges grow by the same whole factor, so the slope c / a stays the same.
            // With a = 10 and rmajor = 30, (6 + 0.5) * 2 gives n = 13 and a minor range of 130.
            // That exceeds rmajor, so a second call with the same radius changes nothing.
            const float n = float(int32_t(((2.0f * rmajor / a) + 0.5f) * 2.0f));
            m.c[k] *= n;
            m.rminor[k] *= n;
            m.rmajor[k] *= n;
        }
        m.sill += m.c[k];
    }
}

float GAMMAXY(const Model& m, float dx, float dy) {
    const double h2 = double(dx) * dx + double(dy) * dy;
    const double h = h2 > 0.0 ? std::sqrt(h2) : 0.0;
    if (h <= 1.0E-20) return 0.0f;
    // Offsets of about a millionth or less count as the nugget alone; an exact zero offset has
    // already returned 0.
    if (h <= 1.01E-6) return m.nugget;
    double g = m.nugget;
    for (int32_t k = 0; k < MAXSTRUCT; ++k) {
        const int32_t type = m.type[k];
        if (type == 0) continue;
        const double a = m.rminor[k], c = m.c[k];
        // A structure without a range is a jump at the origin: its whole sill at any offset.
        if (a <= 0.0 || m.rmajor[k] <= 0.0) {
            if (type >= 1 && type <= 4) g += c;
            continue;
        }
        double dxp = dx, dyp = dy;
        if (m.angle[k] > 1.0E-20) {
            // The angle is in degrees. At 90, an offset along y turns into one along dxp, the
            // major axis.
            const double t = -double(m.angle[k]) * 0.0174533;
            dxp = dx * std::cos(t) - dy * std::sin(t);
            dyp = dy * std::cos(t) + dx * std::sin(t);
        }
        // Shrinks the major axis to the minor range, so one isotropic distance serves. With ranges
        // 10 and 20, an offset of 20 along the major axis becomes 10.
        dxp = dxp * a / m.rmajor[k];
        const double hs = std::sqrt(dxp * dxp + dyp * dyp);
        switch (type) {
        case 1: {
            // Capped at 1, where the polynomial gives exactly c; past that it would fall again.
            // Half the range gives 0.6875 c.
            const double r = std::min(hs / a, 1.0);
            g += c * r * (1.5 - 0.5 * r * r);
            break;
        }
        case 2: {
            // Here a is the practical range: at hs = a, r * r is 3 and the structure reaches about
            // 95% of c. Case 3 arrives at the same share.
            const double r = hs / (a / 1.73205);
            g += c * (1.0 - std::exp(-r * r));
            break;
        }
        case 3: {
            const double r = hs / (a / 3.0);
            g += c * (1.0 - std::exp(-r));
            break;
        }
        case 4:
            g += (c / a) * hs;
            break;
        default:
            break;
        }
    }
    return float(g);
}

void KSYSTEM(System& s, const Model& m, const Data& d, float x0, float y0, const int32_t* list,
             int32_t count, int32_t* kept, int32_t& nkept, int32_t& dups) {
    dups = 0;
    for (auto& row : s.a)
        row.fill(0.0f);
    s.b.fill(0.0f);
    s.b2.fill(0.0f);
    nkept = 0;
    for (int32_t k = 0; k < count && nkept < MAXNEIGH; ++k) {
        const int32_t p = list[k];
        // Numbers outside 1..n and missing values are dropped here, so later loops can index with
        // kept unchecked.
        if (p >= 1 && p <= d.n && d.v[p - 1] < MISSING) kept[nkept++] = p;
    }
    if (nkept == 0) return;
    const int32_t n = nkept;
    for (int32_t i = 1; i <= n; ++i) {
        const int32_t p = kept[i - 1] - 1;
        s.b[i] = m.sill - GAMMAXY(m, d.x[p] - x0, d.y[p] - y0);
        // LUSOLVE replaces b with the weights, and the variance needs the right-hand side as well.
        s.b2[i] = s.b[i];
        for (int32_t j = 1; j < i; ++j) {
            const int32_t q = kept[j - 1] - 1;
            const float g = GAMMAXY(m, d.x[p] - d.x[q], d.y[p] - d.y[q]);
            if (g <= 1.0E-20f) {
                // Two equal rows would make the matrix singular. With a sill of 10 the entry is
                // 9.99, which leaves a second pivot near 0.02. Three samples at one place count as
                // three pairs.
                s.a[i][j] = 0.999f * m.sill;
                ++dups;
            } else {
                s.a[i][j] = m.sill - g;
            }
            s.a[j][i] = s.a[i][j];
        }
        s.a[i][i] = m.sill;
    }
    s.neq = n;
    if (s.ktype == SIMPLE) return;
    s.neq = n + 1;
    // The extra row of ones forces the weights to sum to 1; its unknown, b[n + 1], is the Lagrange
    // multiplier.
    for (int32_t i = 1; i <= n; ++i) {
        s.a[n + 1][i] = 1.0f;
        s.a[i][n + 1] = 1.0f;
    }
    s.a[n + 1][n + 1] = 0.0f;
    s.b[n + 1] = 1.0f;
    s.b2[n + 1] = 1.0f;
}

void LUSOLVE(System& s, int32_t neq, bool& failed) {
    // Set first, so that each early return reports failure.
    failed = true;
    if (neq < 1 || neq > MAXEQ) return;
    auto& a = s.a;
    auto& b = s.b;
    for (int32_t i = 1; i <= neq; ++i) {
        for (int32_t j = 1; j < i; ++j) {
            float sum = a[j][i];
            for (int32_t k = 1; k < j; ++k)
                sum -= a[j][k] * a[k][i];
            // Factors are stored in place: U on and above the diagonal, L below it with an implied
            // diagonal of 1. That is why forward substitution does not divide.
            a[j][i] = sum;
        }
        for (int32_t j = i; j <= neq; ++j) {
            float sum = a[j][i];
            for (int32_t k = 1; k < i; ++k)
                sum -= a[j][k] * a[k][i];
            a[j][i] = sum;
        }
        if (i < neq) {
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

void KESTIMATE(System& s, const Model& m, const Data& d, const int32_t* kept, int32_t nkept,
               bool& failed, engine::TextCursor& cursor) {
    const int32_t n = nkept;
    LUSOLVE(s, s.ktype == SIMPLE ? n : n + 1, failed);
    if (failed) {
        engine::BUZZ();
        engine::SETCURSOR(cursor, 24, 2);
        engine::BIOSWRITE(cursor, "Error in system of equations ...", 0);
        engine::GETKEY();
        engine::BLANKAREA(24, 2, 35);
        s.zstar = MISSING;
        s.ksd = MISSING;
        return;
    }
    const double mean = s.ktype == SIMPLE ? m.gmean : 0.0; // ordinary weights sum to 1
    double z = mean, bw = 0.0;
    for (int32_t i = 1; i <= n; ++i) {
        // Weights apply to departures from the mean. With mean 5, weights 0.6 and 0.3 on values 8
        // and 4 give 5 + 1.8 - 0.3 = 6.5.
        z += double(s.b[i]) * (double(d.v[kept[i - 1] - 1]) - mean);
        bw += double(s.b2[i]) * s.b[i];
    }
    s.zstar = float(z);
    // For simple kriging b[n + 1] is still the zero KSYSTEM put there, so one formula serves both
    // types.
    const float s2 = float(double(m.sill) - s.b[n + 1] - bw);
    if (s2 > 0.0f) {
        s.ksd = std::sqrt(s2);
    } else {
        engine::BUZZ();
        engine::SETCURSOR(cursor, 24, 2);
        engine::BIOSWRITE(cursor, "Negative kriging variance ...", 0);
        // The estimate is kept and failed stays false; just the deviation is marked missing.
        s.ksd = MISSING;
    }
}

} // namespace sorvan::holdout
