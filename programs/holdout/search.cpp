// The neighbour search: a band of the Y-sorted data, the ellipse test and the sector walk.
#include "programs/holdout/search.h"

#include "programs/holdout/kriging.h"
#include "programs/holdout/sectors.h"

#include <algorithm>
#include <cmath>

namespace sorvan::holdout {

// Gathers the neighbours of one target and decides whether it can be estimated. Walks the Y-sorted
// samples from the place FINDSTART gives, keeps those inside the ellipse and has NBINSERT order
// them by distance in s.cdist and s.cindex. A second pass, nearest first, lets NBSECTOR assign
// sectors and limits how many each one gives. The work lists and sector counts in s are
// overwritten by every call.
void NBSEARCH(Search& s, const Model& m, const Data& d, float x0, float y0, int32_t* list,
              int32_t& count, bool& rejected) {
    rejected = false;
    count = 0;
    const float R = s.rmajor, r = s.rminor;
    const bool rotate = !(s.angle <= 1.0E-8f || std::fabs(R - r) <= 1.0E-8f);
    float cs = 1.0f, sn = 0.0f;
    if (rotate) {
        const float t = -s.angle * 0.0174533f;
        cs = std::cos(t);
        sn = std::sin(t);
    }
    // Turns an offset by minus the angle so the major axis lies along dxp: at 90 degrees, (0, 5)
    // becomes (5, 0).
    const auto frame = [&](float dx, float dy, float& dxp, float& dyp) {
        if (rotate) {
            dxp = dx * cs - dy * sn;
            dyp = dy * cs + dx * sn;
        } else {
            dxp = dx;
            dyp = dy;
        }
    };
    const float xlo = std::max(x0 - R, d.xmin), xhi = std::min(x0 + R, d.xmax);
    const float ylo = std::max(y0 - R, d.ymin), yhi = std::min(y0 + R, d.ymax);
    s.quad.fill(0);
    s.oct.fill(0);
    s.maxall = s.sectors * s.maxper;
    if (d.n < 1 || R <= 0.0f || r <= 0.0f) {
        rejected = true;
        return;
    }

    int32_t start = 1;
    if (d.ysorted[0] < ylo) {
        FINDSTART(d.ysorted.data(), d.n, ylo, start);
        if (start <= 0) start = 1;
    }
    int32_t ncand = 0;
    for (int32_t i = start; i <= d.n; ++i) {
        const int32_t j = d.yindex[i - 1];
        const float xj = d.x[j - 1], yj = d.y[j - 1];
        // yindex runs in ascending Y, so no later sample can come back into the band.
        if (yj > yhi) break;
        if (xj < xlo || xj > xhi) continue;
        const float dx = xj - x0, dy = yj - y0;
        // Drops the held-out sample itself, along with any other sample at the same place.
        if (std::fabs(dx) < 1.0E-8f && std::fabs(dy) < 1.0E-8f) continue;
        float dist = dx * dx + dy * dy;
        // The minimum distance between neighbours is not applied: its threshold was never set.
        float dxp, dyp;
        frame(dx, dy, dxp, dyp);
        // With R = 10 and r = 5, offset (6, 3) gives 0.72 and stays; (6, 5) gives 1.36 and goes.
        if ((dxp / R) * (dxp / R) + (dyp / r) * (dyp / r) > 1.0f) continue;
        // Variogram distance changes only the order of candidates; the ellipse test stays
        // geometric.
        if (!s.euclid) dist = GAMMAXY(m, dx, dy);
        NBINSERT(s.cdist.data(), s.cindex.data(), dist, j, ncand, d.n);
    }

    if (ncand < s.minpts || ncand == 0) {
        rejected = true;
        for (int32_t k = 0; k < std::min(ncand, MAXNEIGH); ++k)
            list[k] = s.cindex[k];
        count = ncand;
        return;
    }
    if (s.sectors == 1) {
        for (int32_t k = 0; k < ncand && count < s.maxall && count < MAXNEIGH; ++k)
            list[count++] = s.cindex[k];
        return;
    }
    for (int32_t k = 0; k < ncand; ++k) {
        const int32_t j = s.cindex[k];
        float dxp, dyp;
        frame(d.x[j - 1] - x0, d.y[j - 1] - y0, dxp, dyp);
        int32_t q = 1, o = 1;
        NBSECTOR(dxp, dyp, q, o);
        ++s.quad[q - 1];
        ++s.oct[o - 1];
        bool accept = false;
        if (s.sectors == 4) accept = s.quad[q - 1] <= s.maxper;
        if (s.sectors == 8) accept = s.oct[o - 1] <= s.maxper;
        if (!accept) continue;
        if (count >= s.maxall || count >= MAXNEIGH) break;
        list[count++] = j;
    }
    if (s.sectors != 4 && s.sectors != 8) return;
    const int32_t K = s.sectors;
    const int32_t* counts = K == 4 ? s.quad.data() : s.oct.data();
    // Sectors form a ring: counts 0, 3, 2, 0 hold a run of two starting at k = 3, rejected when
    // maxempty is 1.
    for (int32_t k = 0; k < K; ++k) {
        if (counts[k] != 0) continue;
        int32_t run = 0;
        while (run < K && counts[(k + run) % K] == 0)
            ++run;
        if (run > s.maxempty) {
            rejected = true;
            return;
        }
    }
}

} // namespace sorvan::holdout
