// The search helpers grest shares: scan start, sectors of an offset and sorted insertion.
#include "programs/holdout/sectors.h"

#include <gtest/gtest.h>

#include <vector>

namespace sorvan::holdout {
namespace {

// Pins down three helpers with small tables: FINDSTART picks a one-based place in an ascending
// array to scan from, NBSECTOR turns an offset into a quadrant and an octant, and NBINSERT keeps
// two parallel lists sorted by distance. In the cases here FINDSTART gives the last entry not
// above the value, held within 1 to 5: 3.0 gives entry 3, and 0.5 gives entry 1.
TEST(FindStart, EndsAndBisection) {
    const float a[] = {1, 2, 2, 4, 8};
    const struct {
        float v;
        int32_t start;
    } cases[] = {{0.5f, 1}, {1.0f, 1}, {3.0f, 3}, {4.0f, 4}, {5.0f, 4}, {8.0f, 5}, {9.0f, 5}};
    for (const auto& c : cases) {
        int32_t start = -1;
        FINDSTART(a, 5, c.v, start);
        EXPECT_EQ(start, c.start) << c.v;
        // Whatever it answers, the scan from there misses no entry at or above v.
        for (int32_t i = 1; i < start; ++i)
            EXPECT_LT(a[i - 1], c.v) << c.v;
    }
}

// Sectors run counterclockwise from the positive X axis, and a boundary belongs to the sector it
// opens: (0, 1) is already quadrant 2, and (1, 1) already octant 2. A zero offset falls in sector
// 1 of both.
TEST(Sector, QuadrantsOctantsAndTheirBoundaries) {
    const struct {
        float dx, dy;
        int32_t q, o;
    } cases[] = {
        {0, 0, 1, 1},  {1, 0, 1, 1},  {2, 1, 1, 1},  {1, 1, 1, 2},  {1, 2, 1, 2},   {0, 1, 2, 3},
        {-1, 2, 2, 3}, {-1, 1, 2, 4}, {-2, 1, 2, 4}, {-1, 0, 3, 5}, {-2, -1, 3, 5}, {-1, -1, 3, 6},
        {0, -1, 4, 7}, {1, -2, 4, 7}, {1, -1, 4, 8}, {2, -1, 4, 8},
    };
    for (const auto& c : cases) {
        int32_t q = 0, o = 0;
        NBSECTOR(c.dx, c.dy, q, o);
        EXPECT_EQ(q, c.q) << c.dx << "," << c.dy;
        EXPECT_EQ(o, c.o) << c.dx << "," << c.dy;
    }
}

struct Lists {
    std::vector<float> d;
    std::vector<int32_t> j;
    int32_t n = 0;
    // The -1 fill marks unused slots; m is the capacity, and the m given to insert must not exceed
    // it.
    explicit Lists(int32_t m) : d(std::size_t(m), -1.0f), j(std::size_t(m), -1) {}
    void insert(float dist, int32_t index, int32_t m) {
        NBINSERT(d.data(), j.data(), dist, index, n, m);
    }
};

TEST(Insert, KeepsAscendingOrderAndTiesAfterTheirEquals) {
    Lists l(8);
    for (auto [d, j] : {std::pair{5.0f, 1}, {2.0f, 2}, {9.0f, 3}, {5.0f, 4}, {1.0f, 5}, {9.0f, 6}})
        l.insert(d, j, 8);
    ASSERT_EQ(l.n, 6);
    EXPECT_EQ(std::vector<int32_t>(l.j.begin(), l.j.begin() + 6),
              (std::vector<int32_t>{5, 2, 1, 4, 3, 6}));
    EXPECT_EQ(std::vector<float>(l.d.begin(), l.d.begin() + 6),
              (std::vector<float>{1, 2, 5, 5, 9, 9}));
}

// Once n reaches the capacity it stays there: 4, 6, 8 becomes 4, 5, 6 when 5 goes in, and then 1,
// 4, 5 when 1 does.
TEST(Insert, FullListsDropTheFarthest) {
    Lists l(3);
    for (auto [d, j] : {std::pair{4.0f, 1}, {6.0f, 2}, {8.0f, 3}})
        l.insert(d, j, 3);
    l.insert(9.0f, 4, 3); // farther than all: dropped
    EXPECT_EQ(l.j, (std::vector<int32_t>{1, 2, 3}));
    l.insert(5.0f, 5, 3); // in the middle: the last falls off
    EXPECT_EQ(l.j, (std::vector<int32_t>{1, 5, 2}));
    l.insert(1.0f, 6, 3); // before all
    EXPECT_EQ(l.j, (std::vector<int32_t>{6, 1, 5}));
    EXPECT_EQ(l.n, 3);
    EXPECT_EQ(l.d, (std::vector<float>{1, 4, 5}));
}

} // namespace
} // namespace sorvan::holdout
