// The neighbour search: a band of the Y-sorted samples, the ellipse test and the sector walk.
#include "programs/grest/search.h"

#include "numutil/numutil.h"
#include "programs/grest/kriging.h"
#include "programs/holdout/sectors.h"

#include <algorithm>
#include <cmath>

namespace sorvan::grest {

// Scans a band of the Y-sorted samples, keeps those inside the ellipse around (x0, y0) and ranks
// them by distance before the sector limits pick from them. list receives sample numbers counted
// from 1. ysorted, yindex and the extents must come from GRESTCOORD first.
void NBSEARCH(Grest& g, float x0, float y0, int32_t* list, int32_t& count, int32_t k,
              bool& rejected) {
    Search& s = g.search;
    const Data& d = g.data;
    rejected = false;
    count = 0;
    const float R = s.rmajor, r = s.rminor;
    // A circle or a zero angle needs no turning. Otherwise offsets are turned by minus the angle,
    // which puts the major axis on dxp: at 90 degrees the offset (0, 5) becomes (5, 0).
    const bool rotate = !(s.angle <= 1.0E-8f || std::fabs(R - r) <= 1.0E-8f);
    float cs = 1.0f, sn = 0.0f;
    if (rotate) {
        const float t = -s.angle * 0.0174533f;
        cs = std::cos(t);
        sn = std::sin(t);
    }
    const auto frame = [&](float dx, float dy, float& dxp, float& dyp) {
        dxp = rotate ? dx * cs - dy * sn : dx;
        dyp = rotate ? dy * cs + dx * sn : dy;
    };
    // Half-width R on both axes encloses the ellipse at any angle while r is no larger than R.
    const float xlo = std::max(x0 - R, d.xmin), xhi = std::min(x0 + R, d.xmax);
    const float ylo = std::max(y0 - R, d.ymin), yhi = std::min(y0 + R, d.ymax);
    s.quad.fill(0);
    s.oct.fill(0);
    s.maxall = s.sectors * s.maxper;
    const int32_t n = std::clamp(d.n, 0, MAXDATA);
    if (n < 1 || R <= 0.0f || r <= 0.0f) {
        rejected = true;
        return;
    }

    int32_t start = 1;
    if (d.ysorted[0] < ylo) {
        numutil::LOCATE(d.ysorted.data(), n, ylo, start);
        if (start == 0) start = 1;
        // LOCATE may land on the last of several samples at ylo, or past them all: the band
        // starts at the first of them, which lie on the window's lower edge.
        while (start > 1 && d.ysorted[std::size_t(start - 2)] >= ylo)
            --start;
    }
    int32_t ncand = 0;
    for (int32_t i = start; i <= n; ++i) {
        const int32_t j = d.yindex[std::size_t(i - 1)];
        if (j < 1 || j > n) continue;
        const float xj = d.x[std::size_t(j - 1)], yj = d.y[std::size_t(j - 1)];
        // Y does not decrease from here on, so no later sample can be inside the window.
        if (yj > yhi) break;
        if (xj < xlo || xj > xhi) continue;
        const float dx = xj - x0, dy = yj - y0;
        float dist = dx * dx + dy * dy;
        float dxp, dyp;
        frame(dx, dy, dxp, dyp);
        if ((dxp / R) * (dxp / R) + (dyp / r) * (dyp / r) > 1.0f) continue;
        // Only the ranking changes with this; the ellipse test above stays geometric.
        if (!s.euclid) dist = GAMMAXY(g, dx, dy, k);
        holdout::NBINSERT(s.cdist.data(), s.cindex.data(), dist, j, ncand, n);
    }

    // A sample the polygons leave out keeps its place and its count, with 0 in the list.
    const auto place = [&](int32_t j) {
        return g.poly.select && g.poly.flags[std::size_t(j - 1)] == 0 ? 0 : j;
    };
    if (ncand < s.minpts || ncand == 0) {
        rejected = true;
        for (int32_t c = 0; c < std::min(ncand, MAXNEIGH); ++c)
            list[c] = place(s.cindex[std::size_t(c)]);
        count = ncand;
        return;
    }
    if (s.sectors == 1) {
        for (int32_t c = 0; c < ncand && count < s.maxall && count < MAXNEIGH; ++c)
            list[count++] = place(s.cindex[std::size_t(c)]);
        return;
    }
    // Candidates come in distance order, so a full sector refuses the farther ones. Refused
    // candidates still raise the sector count, which the empty-sector test below only compares
    // with 0.
    for (int32_t c = 0; c < ncand; ++c) {
        const int32_t j = s.cindex[std::size_t(c)];
        float dxp, dyp;
        frame(d.x[std::size_t(j - 1)] - x0, d.y[std::size_t(j - 1)] - y0, dxp, dyp);
        int32_t q = 1, o = 1;
        holdout::NBSECTOR(dxp, dyp, q, o);
        ++s.quad[std::size_t(q - 1)];
        ++s.oct[std::size_t(o - 1)];
        bool accept = false;
        if (s.sectors == 4) accept = s.quad[std::size_t(q - 1)] <= s.maxper;
        if (s.sectors == 8) accept = s.oct[std::size_t(o - 1)] <= s.maxper;
        if (!accept) continue;
        if (count >= s.maxall || count >= MAXNEIGH) break;
        list[count++] = place(j);
    }
    if (s.sectors != 4 && s.sectors != 8) return;
    const int32_t K = s.sectors;
    const int32_t* counts = K == 4 ? s.quad.data() : s.oct.data();
    for (int32_t c = 0; c < K; ++c) {
        if (counts[c] != 0) continue;
        // The run wraps past the last sector. With four sectors holding 0, 3, 0 and 0, the run
        // from the third covers three sectors, and a maxempty of 2 rejects the point although list
        // is already filled.
        int32_t run = 0;
        while (run < K && counts[(c + run) % K] == 0)
            ++run;
        if (run > s.maxempty) {
            rejected = true;
            return;
        }
    }
}

} // namespace sorvan::grest
