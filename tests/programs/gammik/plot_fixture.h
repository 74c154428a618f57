// The plot tests' pair file: a 30 x 10 grid of eight samples, and its results worked out apart.
#pragma once

#include "pcf_fixture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace sorvan::gammik::testing {

// X, Y, Lead at the nodes of a 10 m grid three cells wide and one high; wider than high, so the
// sample map moves its window down.
inline PcfSpec grid_pcf() {
    PcfSpec s;
    s.datafile = "GRID.DAT";
    s.names = {"EAST", "NORTH", "LEAD"};
    s.units = {"m", "m", "ppm"};
    s.xmin = 0, s.xmax = 30, s.ymin = 0, s.ymax = 10, s.mindist = 0, s.maxdist = 35;
    const float lead[8] = {1, 3, 2, 6, 4, 5, 9, 7};
    for (int i = 0; i < 8; ++i)
        s.values.push_back({float(i % 4) * 10, float(i / 4) * 10, lead[i]});
    for (int i = 0; i < 8; ++i)
        for (int j = i + 1; j < 8; ++j) {
            const float dx = s.values[size_t(j)][0] - s.values[size_t(i)][0];
            const float dy = s.values[size_t(j)][1] - s.values[size_t(i)][1];
            float dir = float(std::atan2(dy, dx) * 180.0 / M_PI);
            if (dir < 0) dir += 360;
            s.pairs.push_back({int16_t(i + 1), int16_t(j + 1), std::hypot(dx, dy), dir});
        }
    std::stable_sort(s.pairs.begin(), s.pairs.end(),
                     [](const PcfPair& a, const PcfPair& b) { return a.dist < b.dist; });
    return s;
}

// The pairs of one distance: each distance of the grid falls into a class of its own.
struct DistanceGroup {
    float distance = 0;
    std::vector<float> d2;                       // ascending
    std::vector<std::pair<float, float>> values; // (first, second) as the file stores them
    float variogram() const {
        double sum = 0;
        for (float v : d2)
            sum += v;
        return float(sum / (2.0 * double(d2.size())));
    }
};

inline std::vector<DistanceGroup> distance_groups(const PcfSpec& s) {
    std::map<float, DistanceGroup> by;
    for (const PcfPair& p : s.pairs) {
        DistanceGroup& g = by[p.dist];
        const float a = s.values[size_t(p.first - 1)][2], b = s.values[size_t(p.second - 1)][2];
        g.distance = p.dist;
        g.d2.push_back((a - b) * (a - b));
        g.values.push_back({a, b});
    }
    std::vector<DistanceGroup> out;
    for (auto& [d, g] : by) {
        std::sort(g.d2.begin(), g.d2.end());
        out.push_back(g);
    }
    return out;
}

} // namespace sorvan::gammik::testing
