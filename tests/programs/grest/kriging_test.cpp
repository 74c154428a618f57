// grest's kriging core on hand-worked cases: the model near the origin, the block points and
// covariances, systems of two neighbours under ordinary and simple kriging, the kept list, the
// solver's failures and the variance rules; and the neighbour search.
#include "grest_fixture.h"
#include "programs/grest/kriging.h"
#include "programs/grest/search.h"

#include <cmath>

namespace sorvan::grest {
namespace {

using testing::Machine;

TEST(Gammaxy, TheNuggetTestLooksAtEachComponent) {
    Machine m;
    m.model(1, 1, 1.0f, 4.0f, 0.5f); // spherical, range 4, nugget 0.5
    const Grest& g = *m.g;
    EXPECT_FLOAT_EQ(GAMMAXY(g, 0.0f, 0.0f, 1), 0.0f);
    EXPECT_FLOAT_EQ(GAMMAXY(g, 1.0E-6f, -1.0E-6f, 1), 0.5f);
    // A component above 1.01E-6 leaves the nugget rule although the length is tiny.
    EXPECT_NEAR(GAMMAXY(g, 1.1E-6f, 0.0f, 1), 0.5f + 1.1E-6f * 1.5f / 4.0f, 1e-6);
    EXPECT_NEAR(GAMMAXY(g, 1.0f, 0.0f, 1), 0.5f + 0.3671875f, 1e-6);
    EXPECT_FLOAT_EQ(GAMMAXY(g, 0.0f, 9.0f, 1), 1.5f); // the whole sill beyond the range
    // Entry 2 has a model of its own.
    m.model(2, 4, 2.0f, 1.0f);
    EXPECT_NEAR(GAMMAXY(g, 3.0f, 4.0f, 2), 10.0f, 1e-5);
}

TEST(BlockDisc, PointsAreTheCentresOfEqualSubCells) {
    Machine m;
    Grest& g = *m.g;
    g.grid.xcsize = 6.0f;
    g.grid.ycsize = 3.0f;
    g.sys.point = false;
    g.sys.nblock = 3;
    BLOCKDISC(g);
    ASSERT_EQ(g.sys.ndisc, 9);
    // i outer, j inner.
    EXPECT_FLOAT_EQ(g.sys.dx[0], -2.0f);
    EXPECT_FLOAT_EQ(g.sys.dy[0], -1.0f);
    EXPECT_FLOAT_EQ(g.sys.dx[1], -2.0f);
    EXPECT_FLOAT_EQ(g.sys.dy[1], 0.0f);
    EXPECT_FLOAT_EQ(g.sys.dx[8], 2.0f);
    EXPECT_FLOAT_EQ(g.sys.dy[8], 1.0f);
    g.sys.point = true;
    BLOCKDISC(g);
    EXPECT_EQ(g.sys.ndisc, 1);
    EXPECT_EQ(g.sys.nblock, 1);
    EXPECT_FLOAT_EQ(g.sys.dx[0], 0.0f);
}

TEST(BlockCovariance, PointAndBlockCovariancesOfALinearModel) {
    Machine m;
    Grest& g = *m.g;
    m.model(1, 4, 1.0f, 1.0f); // gamma(h) = h
    g.search.rmajor = 0.5f;    // below the range: no stretch
    g.grid.xcsize = g.grid.ycsize = 2.0f;
    g.sys.point = false;
    g.sys.nblock = 2;
    BLOCKDISC(g);
    BLKBLKCOV(g);
    const Entry& e = g.list.e[0];
    EXPECT_FLOAT_EQ(e.sill, 1.0f);
    // 4 pairs at one point (the nugget, 0), 8 at distance 1, 4 at sqrt 2; over 16.
    EXPECT_NEAR(e.blockcov, 1.0f - (8.0f + 4.0f * std::sqrt(2.0f)) / 16.0f, 1e-5);

    // A sample at (3, 0.5) from the node against the points (+-0.5, +-0.5).
    g.list.e[0].sill = 10.0f;
    float c = 0.0f;
    PTBLKCOV(g, 3.0f, 0.5f, 1, c);
    const double mean = (std::hypot(3.5, 1.0) + 3.5 + std::hypot(2.5, 1.0) + 2.5) / 4.0;
    EXPECT_NEAR(c, 10.0 - mean, 1e-5);

    // Under point kriging a sample at the node itself gets the sill less the nugget.
    m.model(1, 1, 1.0f, 4.0f, 0.25f);
    g.sys.point = true;
    BLOCKDISC(g);
    BLKBLKCOV(g);
    EXPECT_FLOAT_EQ(g.list.e[0].blockcov, 1.25f);
    PTBLKCOV(g, 0.0f, 0.0f, 1, c);
    EXPECT_FLOAT_EQ(c, 1.0f);
}

TEST(BlockCovariance, ALinearStructureInsideTheSearchIsStretchedForTheRunOnly) {
    Machine m;
    Grest& g = *m.g;
    Entry& e = m.model(1, 4, 2.0f, 10.0f);
    g.search.rmajor = 100.0f;
    g.sys.point = true;
    BLOCKDISC(g);
    BLKBLKCOV(g);
    EXPECT_FLOAT_EQ(e.c[0], 82.0f); // times int(4 x 100 / 10 + 1) = 41
    EXPECT_FLOAT_EQ(e.rminor[0], 410.0f);
    EXPECT_FLOAT_EQ(e.rmajor[0], 410.0f);
    EXPECT_FLOAT_EQ(e.cshown[0], 2.0f);
    EXPECT_FLOAT_EQ(e.rminorshown[0], 10.0f);
    EXPECT_FLOAT_EQ(e.sill, 82.0f);
    BLKBLKCOV(g); // a second run finds the range no longer inside the search
    EXPECT_FLOAT_EQ(e.c[0], 82.0f);
}

TEST(MapClass, QuartilesByPositionOfTheSortedColumn) {
    Machine m;
    m.samples({{0, 0, 8}, {0, 1, 2}, {0, 2, 6}, {0, 3, 4}, {0, 4, 1.0E31f}});
    float q1, q2, q3;
    MAPCLASS(*m.g, 1, 5, q1, q2, q3); // sorted 2 4 6 8 missing: positions 1, 2, 3
    EXPECT_FLOAT_EQ(q1, 2.0f);
    EXPECT_FLOAT_EQ(q2, 4.0f);
    EXPECT_FLOAT_EQ(q3, 6.0f);
    MAPCLASS(*m.g, 1, 2, q1, q2, q3); // positions 0, 1, 1: the smallest value serves
    EXPECT_FLOAT_EQ(q1, 2.0f);
    EXPECT_FLOAT_EQ(q2, 2.0f);
    EXPECT_FLOAT_EQ(q3, 2.0f);
}

// Node (0, 0); samples at (-1, 0) = 1 and (1, 0) = 3; spherical C 1, range 4: gamma(1) =
// 0.3671875, gamma(2) = 0.6875.
struct TwoNeighbours : ::testing::Test {
    Machine m;
    int32_t list[MAXNEIGH] = {1, 2}, kept[MAXNEIGH] = {};
    int32_t nkept = 0;
    float z = 0, ksd = 0;
    bool failed = true;
    TwoNeighbours() {
        m.samples({{-1, 0, 1}, {1, 0, 3}});
        m.model(1, 1, 1.0f, 4.0f);
        m.g->sys.point = true;
        BLOCKDISC(*m.g);
    }
};

TEST_F(TwoNeighbours, OrdinaryKriging) {
    Grest& g = *m.g;
    g.sys.ktype = ORDINARY;
    KSYSTEM(g, 0.0f, 0.0f, list, 2, kept, nkept, 1);
    ASSERT_EQ(nkept, 2);
    EXPECT_EQ(g.sys.neq, 3);
    EXPECT_FLOAT_EQ(g.sys.b[1], 0.6328125f);
    EXPECT_FLOAT_EQ(g.sys.a[1][2], 0.3125f);
    EXPECT_FLOAT_EQ(g.sys.a[3][1], 1.0f);
    KESTIMATE(g, kept, nkept, z, ksd, 1, failed);
    ASSERT_FALSE(failed);
    EXPECT_NEAR(g.sys.b[1], 0.5f, 1e-6);
    EXPECT_NEAR(g.sys.b[3], -0.0234375f, 1e-6); // the Lagrange multiplier
    EXPECT_NEAR(z, 2.0f, 1e-6);
    EXPECT_NEAR(ksd, 0.625f, 1e-5); // s2 = 1 + 0.0234375 - 0.6328125
}

TEST_F(TwoNeighbours, SimpleKrigingWithTheGlobalMean) {
    Grest& g = *m.g;
    g.sys.ktype = SIMPLE;
    g.list.e[0].gmean = 1.0f;
    KSYSTEM(g, 0.0f, 0.0f, list, 2, kept, nkept, 1);
    EXPECT_EQ(g.sys.neq, 2);
    KESTIMATE(g, kept, nkept, z, ksd, 1, failed);
    ASSERT_FALSE(failed);
    const double w = 0.6328125 / 1.3125;
    EXPECT_NEAR(g.sys.b[1], w, 1e-6);
    EXPECT_NEAR(z, 1.0 + w * (0.0 + 2.0), 1e-5);
    EXPECT_NEAR(ksd, std::sqrt(1.0 - 2.0 * 0.6328125 * w), 1e-5);
}

TEST_F(TwoNeighbours, KeptListSkipsEmptyPlacesAndMissingValues) {
    Grest& g = *m.g;
    m.model(2, 1, 1.0f, 4.0f);
    g.data.v[0][1] = MISSING; // sample 1 has no value of entry 2's variable
    g.data.v[1][1] = 5.0f;
    int32_t with_gap[MAXNEIGH] = {0, 1, 2};
    KSYSTEM(g, 0.0f, 0.0f, with_gap, 3, kept, nkept, 1);
    ASSERT_EQ(nkept, 2);
    EXPECT_EQ(kept[0], 1);
    KSYSTEM(g, 0.0f, 0.0f, with_gap, 3, kept, nkept, 2);
    ASSERT_EQ(nkept, 1);
    EXPECT_EQ(kept[0], 2);
    KESTIMATE(g, kept, nkept, z, ksd, 2, failed);
    EXPECT_FLOAT_EQ(z, 5.0f);
}

TEST(KEstimate, AVanishingVarianceIsZeroAndANegativeOneIsMissing) {
    Machine m;
    Grest& g = *m.g;
    m.samples({{0, 0, 7}});
    m.model(1, 1, 1.0f, 4.0f);
    g.sys.point = true;
    g.sys.ktype = ORDINARY;
    BLOCKDISC(g);
    int32_t list[MAXNEIGH] = {1}, kept[MAXNEIGH] = {};
    int32_t nkept = 0;
    float z = 0, ksd = 0;
    bool failed = true;
    KSYSTEM(g, 0.0f, 0.0f, list, 1, kept, nkept, 1);
    KESTIMATE(g, kept, nkept, z, ksd, 1, failed);
    EXPECT_FLOAT_EQ(z, 7.0f);
    EXPECT_FLOAT_EQ(ksd, 0.0f);
    // A block covariance below what the system explains gives a negative variance.
    g.list.e[0].blockcov = 0.5f;
    KSYSTEM(g, 0.0f, 0.0f, list, 1, kept, nkept, 1);
    KESTIMATE(g, kept, nkept, z, ksd, 1, failed);
    EXPECT_FALSE(failed);
    EXPECT_FLOAT_EQ(z, 7.0f);
    EXPECT_EQ(ksd, MISSING);
}

TEST(KEstimate, ASingularSystemFailsWithoutEndingTheRun) {
    Machine m("{Space}"); // the key that leaves the solver's message
    Grest& g = *m.g;
    m.samples({{1, 0, 1}, {1, 0, 2}});
    m.model(1, 1, 1.0f, 4.0f);
    g.sys.point = true;
    g.sys.ktype = SIMPLE;
    BLOCKDISC(g);
    // Two samples at one place under simple kriging without a nugget: A = [[1, .999], [.999, 1]]
    // solves; a zero sill gives a zero pivot.
    g.list.e[0].c[0] = 0.0f;
    g.list.e[0].sill = g.list.e[0].blockcov = 0.0f;
    int32_t list[MAXNEIGH] = {1, 2}, kept[MAXNEIGH] = {};
    int32_t nkept = 0;
    float z = 0, ksd = 0;
    bool failed = false;
    KSYSTEM(g, 0.0f, 0.0f, list, 2, kept, nkept, 1);
    KESTIMATE(g, kept, nkept, z, ksd, 1, failed);
    EXPECT_TRUE(failed);
    EXPECT_EQ(z, MISSING);
    EXPECT_EQ(ksd, MISSING);
}

TEST(NbSearch, ASampleAtTheNodeIsANeighbour) {
    Machine m;
    m.samples({{0, 0, 1}, {3, 0, 2}, {0, 4, 3}, {9, 9, 4}});
    m.search(5.0f, 1, 16, 1);
    int32_t list[MAXNEIGH] = {}, count = 0;
    bool rejected = true;
    NBSEARCH(*m.g, 0.0f, 0.0f, list, count, 1, rejected);
    EXPECT_FALSE(rejected);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(list[0], 1);
    EXPECT_EQ(list[1], 2);
    EXPECT_EQ(list[2], 3);
}

TEST(NbSearch, SamplesOnTheLowerEdgeOfTheBandAreFound) {
    Machine m;
    // Several samples share the Y of the band's lower edge; the one straight below the node
    // lies on the search circle.
    m.samples(
        {{-5, 10, 1}, {0, 10, 2}, {5, 10, 3}, {20, 10, 4}, {20, 20, 5}, {20, 30, 6}, {100, 0, 7}});
    m.search(10.0f, 1, 16, 1);
    int32_t list[MAXNEIGH] = {}, count = 0;
    bool rejected = true;
    NBSEARCH(*m.g, 0.0f, 20.0f, list, count, 1, rejected);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(list[0], 2);
    // The node's band starts at the highest Y of all.
    NBSEARCH(*m.g, 20.0f, 40.0f, list, count, 1, rejected);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(list[0], 6);
}

TEST(NbSearch, SamplesOutsideThePolygonsKeepTheirPlaceAsZeros) {
    Machine m;
    std::vector<std::array<float, 3>> s;
    for (int32_t k = 1; k <= 10; ++k)
        s.push_back({float(k), 0.0f, float(k)});
    m.samples(s);
    m.search(20.0f, 1, 8, 8);
    Grest& g = *m.g;
    g.poly.select = true;
    g.poly.flags[1] = g.poly.flags[4] = 0; // samples 2 and 5
    int32_t list[MAXNEIGH], count = 0;
    std::fill(std::begin(list), std::end(list), 99); // a stale list from an earlier entry
    bool rejected = true;
    NBSEARCH(g, 0.0f, 0.0f, list, count, 1, rejected);
    EXPECT_FALSE(rejected); // the minimum counts the excluded samples too
    ASSERT_EQ(count, 8);
    const int32_t expected[8] = {1, 0, 3, 4, 0, 6, 7, 8};
    for (int32_t k = 0; k < 8; ++k)
        EXPECT_EQ(list[k], expected[k]) << k;
    g.poly.select = false;
    NBSEARCH(g, 0.0f, 0.0f, list, count, 1, rejected);
    EXPECT_EQ(list[1], 2);
}

TEST(NbSearch, RunsOfEmptyOctants) {
    Machine m;
    // One sample in every octant but octant 3 (or 3 and 4).
    const std::vector<std::array<float, 3>> all = {{2, 1, 1},  {1, 2, 2},   {-1, 2, 3},
                                                   {-2, 1, 4}, {-2, -1, 5}, {-1, -2, 6},
                                                   {1, -2, 7}, {2, -1, 8}};
    const auto without = [&](std::initializer_list<int> gone) {
        std::vector<std::array<float, 3>> s;
        for (int k = 0; k < 8; ++k)
            if (std::find(gone.begin(), gone.end(), k + 1) == gone.end()) s.push_back(all[k]);
        return s;
    };
    int32_t list[MAXNEIGH] = {}, count = 0;
    bool rejected = false;
    m.samples(without({3}));
    m.search(5.0f, 8, 1, 1, 1);
    NBSEARCH(*m.g, 0.0f, 0.0f, list, count, 1, rejected);
    EXPECT_FALSE(rejected);
    EXPECT_EQ(count, 7);
    m.samples(without({3, 4}));
    NBSEARCH(*m.g, 0.0f, 0.0f, list, count, 1, rejected);
    EXPECT_TRUE(rejected);
}

TEST(NbSearch, VariogramDistanceOrdersByTheEntrysModel) {
    Machine m;
    m.samples({{0, 3, 1}, {4, 0, 2}});
    m.search(10.0f, 1, 1, 1);
    Entry& e = m.model(2, 1, 1.0f, 8.0f);
    e.rmajor[0] = 16.0f; // entry 2's major axis along X: (4, 0) is nearer in its model
    Grest& g = *m.g;
    int32_t list[MAXNEIGH] = {}, count = 0;
    bool rejected = true;
    NBSEARCH(g, 0.0f, 0.0f, list, count, 2, rejected);
    EXPECT_EQ(list[0], 1); // Euclidean: (0, 3) first
    g.search.euclid = false;
    NBSEARCH(g, 0.0f, 0.0f, list, count, 2, rejected);
    EXPECT_EQ(list[0], 2);
}

} // namespace
} // namespace sorvan::grest
