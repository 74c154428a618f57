// The neighbour search on small hand-placed data: the target's place, the ellipse, sectors,
// refusals and the variogram distance.
#include "numutil/numutil.h"
#include "programs/holdout/search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace sorvan::holdout {
namespace {

// Runs NBSEARCH on points placed by hand and checks which neighbours come back, in what order, and
// whether the target is refused. The constructor fills the data arrays, sorts the Y copy with its
// tags and takes the bounds. A test then adjusts the search or model settings and calls run, which
// leaves list, count and rejected behind for the checks. Point numbers are one-based, so the first
// pair given is neighbour 1. Settings persist between runs, so one Case can be searched again
// after a change.
struct Case {
    std::unique_ptr<Data> d = std::make_unique<Data>();
    std::unique_ptr<Search> s = std::make_unique<Search>();
    Model m;
    int32_t list[MAXNEIGH] = {};
    int32_t count = 0;
    bool rejected = false;

    explicit Case(const std::vector<std::pair<float, float>>& xy, float R = 10, float r = 10) {
        d->n = int32_t(xy.size());
        for (int32_t i = 0; i < d->n; ++i) {
            d->x[std::size_t(i)] = xy[std::size_t(i)].first;
            d->y[std::size_t(i)] = d->ysorted[std::size_t(i)] = xy[std::size_t(i)].second;
            d->v[std::size_t(i)] = 1.0f;
            d->yindex[std::size_t(i)] = int16_t(i + 1);
        }
        // The one-based tags move with the sorted Y copy, so yindex still leads from a sorted Y
        // back to its point, while x, y and v stay in data order.
        numutil::SORTTAG(d->ysorted.data(), d->yindex.data(), d->n);
        d->xmin = numutil::MINREAL(d->x.data(), d->n);
        d->xmax = numutil::MAXREAL(d->x.data(), d->n);
        d->ymin = numutil::MINREAL(d->y.data(), d->n);
        d->ymax = numutil::MAXREAL(d->y.data(), d->n);
        s->rmajor = R;
        s->rminor = r;
        s->maxper = 64;
    }
    std::vector<int32_t> run(float x0, float y0) {
        NBSEARCH(*s, m, *d, x0, y0, list, count, rejected);
        return std::vector<int32_t>(list, list + std::min(count, MAXNEIGH));
    }
};

TEST(Search, LeavesTheTargetsPlaceOutAndKeepsTheEllipseBoundary) {
    Case c({{0, 0}, {0, 0}, {5e-9f, 0}, {10, 0}, {0, 5}, {0, 5.1f}, {-3, 0}, {20, 20}}, 10, 5);
    // Points 1 to 3 lie on the target or 5e-9 from it and drop out. The rest come by plain
    // distance, 3, 5 and 10; point 6 at 5.1 is just past the minor radius of 5.
    EXPECT_EQ(c.run(0, 0), (std::vector<int32_t>{7, 5, 4}));
    EXPECT_FALSE(c.rejected);

    // Rotated by 90 degrees the ellipse stands upright.
    c.s->angle = 90;
    EXPECT_EQ(c.run(0, 0), (std::vector<int32_t>{7, 5, 6}));
}

TEST(Search, EightSectorsTakeTheNearestOfEachOctant) {
    // Two candidates per octant, the nearer one second in data order.
    std::vector<std::pair<float, float>> xy = {{0, 0}};
    const float dir[8][2] = {{2, 1},   {1, 2},   {-1, 2}, {-2, 1},
                             {-2, -1}, {-1, -2}, {1, -2}, {2, -1}};
    for (const auto& o : dir) {
        xy.push_back({o[0] * 2, o[1] * 2});
        xy.push_back({o[0], o[1]});
    }
    Case c(xy, 10, 10);
    c.s->sectors = 8;
    c.s->maxper = 1;
    std::vector<int32_t> got = c.run(0, 0);
    // The eight nearer points are all sqrt(5) from the target, so sorting by number keeps the
    // check free of how ties are ordered.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<int32_t>{3, 5, 7, 9, 11, 13, 15, 17}));
    EXPECT_FALSE(c.rejected);
}

TEST(Search, StopsAtSixtyFourNeighbours) {
    std::vector<std::pair<float, float>> xy;
    for (int i = 0; i < 15; ++i)
        for (int j = 0; j < 15; ++j)
            xy.push_back({float(i), float(j)});
    Case c(xy, 100, 100);
    c.s->sectors = 8;
    c.s->maxper = 24;
    c.run(7, 7);
    // Eight sectors of 24 would admit up to 192 of the 224 other nodes, so the overall cap decides
    // here, and reaching it is no refusal.
    EXPECT_EQ(c.count, 64);
    EXPECT_FALSE(c.rejected);
}

TEST(Search, TooFewCandidatesAreRefusedWithTheirCount) {
    Case c({{0, 0}, {1, 0}, {0, 1}, {-1, 0}, {0, -1}}, 5, 5);
    c.s->minpts = 5;
    EXPECT_EQ(c.run(0, 0).size(), 4u);
    EXPECT_TRUE(c.rejected);
    EXPECT_EQ(c.count, 4);

    Case alone({{0, 0}, {50, 50}}, 5, 5);
    alone.run(0, 0);
    EXPECT_EQ(alone.count, 0);
    EXPECT_TRUE(alone.rejected);
}

TEST(Search, RunsOfEmptySectors) {
    // Quadrants 1 and 3: two runs of one empty quadrant.
    Case both({{0, 0}, {1, 1}, {-1, -1}}, 5, 5);
    both.s->sectors = 4;
    both.s->maxempty = 1;
    EXPECT_EQ(both.run(0, 0).size(), 2u);
    EXPECT_FALSE(both.rejected);
    // Quadrant 1 only: quadrants 2, 3 and 4 make a run of three.
    Case one({{0, 0}, {1, 1}, {2, 1}}, 5, 5);
    one.s->sectors = 4;
    one.s->maxempty = 2;
    one.run(0, 0);
    EXPECT_TRUE(one.rejected);
    one.s->maxempty = 3;
    one.run(0, 0);
    // The run of three empty quadrants equals the limit and passes. The flag was true after the
    // run before, so this also shows that the search resets it.
    EXPECT_FALSE(one.rejected);
}

TEST(Search, VariogramDistanceOrdersByTheModel) {
    Case c({{0, 0}, {0, 3}, {5, 0}}, 10, 10);
    c.m.type[0] = 1;
    c.m.c[0] = 1;
    c.m.rmajor[0] = 20; // long along X: the point at 5 along X is nearer by the model
    c.m.rminor[0] = 4;
    EXPECT_EQ(c.run(0, 0), (std::vector<int32_t>{2, 3}));
    c.s->euclid = false;
    // Scaled by the model's ranges, point 2 is at 3/4 = 0.75 and point 3 at 5/20 = 0.25, which
    // reverses the order.
    EXPECT_EQ(c.run(0, 0), (std::vector<int32_t>{3, 2}));
}

} // namespace
} // namespace sorvan::holdout
