// Tie orders of the sorts, extrema and bisection search, checked against hand-traced tables.
#include "numutil/numutil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

using namespace sorvan::numutil;

namespace {

// Numbers the elements from 1, so after a sort tag[k] - 1 is the index its value had before. The
// 16-bit type limits n to 32,767.
std::vector<int16_t> tags_1_to(size_t n) {
    std::vector<int16_t> tag(n);
    for (size_t k = 0; k < n; ++k)
        tag[k] = int16_t(k + 1);
    return tag;
}

// Sorted ascending, and every tag still names the original position of its value.
void expect_sorted_with_tags(const std::vector<float>& before, const std::vector<float>& a,
                             const std::vector<int16_t>& tag) {
    // With as many tags as values, all in range and none seen twice, the tags form a permutation
    // and no value was lost or copied.
    std::vector<bool> seen(before.size(), false);
    for (size_t k = 0; k < a.size(); ++k) {
        if (k > 0) {
            ASSERT_LE(a[k - 1], a[k]) << "at " << k;
        }
        // The range is checked before the tag serves as an index; a failed ASSERT leaves this
        // function at once.
        ASSERT_GE(tag[k], 1);
        ASSERT_LE(size_t(tag[k]), before.size());
        ASSERT_FALSE(seen[tag[k] - 1]) << "tag " << tag[k] << " twice";
        seen[tag[k] - 1] = true;
        ASSERT_EQ(a[k], before[tag[k] - 1]) << "at " << k;
    }
}

} // namespace

TEST(SortTag, TieOrdersFollowThePartitionSwaps) {
    struct Case {
        std::vector<float> a;
        std::vector<float> sorted;
        std::vector<int16_t> tag;
    };
    // A tag row says where each sorted value came from: {3, 1, 2} gives {2, 3, 1} because 1 stood
    // second, 2 third and 3 first. The sort is not stable and the table pins its exact tie order:
    // four equal keys come back as 1, 3, 2, 4, so a stable sort would fail here.
    const std::vector<Case> cases = {
        {{3, 1, 2}, {1, 2, 3}, {2, 3, 1}},
        {{2, 1}, {1, 2}, {2, 1}},
        {{5, 5, 5}, {5, 5, 5}, {1, 2, 3}},
        {{5, 5, 5, 5}, {5, 5, 5, 5}, {1, 3, 2, 4}},
        {{1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1}, {1, 6, 7, 5, 4, 2, 3, 8}},
        {{2, 1, 2, 1, 2, 1}, {1, 1, 1, 2, 2, 2}, {6, 2, 4, 5, 1, 3}},
        {{3, 3, 1, 1, 2, 2, 3}, {1, 1, 2, 2, 3, 3, 3}, {4, 3, 6, 5, 1, 2, 7}},
        {{4, 2, 4, 2, 4, 2, 4, 2, 4}, {2, 2, 2, 2, 4, 4, 4, 4, 4}, {8, 4, 6, 2, 7, 1, 5, 3, 9}},
        {{1, 2, 2, 2, 1}, {1, 1, 2, 2, 2}, {1, 5, 2, 4, 3}},
    };
    for (const Case& c : cases) {
        std::vector<float> a = c.a;
        std::vector<int16_t> tag = tags_1_to(a.size());
        SORTTAG(a.data(), tag.data(), int32_t(a.size()));
        EXPECT_EQ(a, c.sorted) << "case of " << c.a.size();
        EXPECT_EQ(tag, c.tag) << "case of " << c.a.size();
    }
}

// +0 and -0 compare equal, so their signs show where SORTREAL put equal keys; they must land
// exactly where SORTTAG puts them.
TEST(SortReal, EqualKeysEndWhereSortTagPutsThem) {
    const std::vector<std::vector<float>> inputs = {
        {0.0f, -0.0f, 0.0f, -0.0f, 0.0f},
        {-0.0f, 0.0f, 0.0f, -0.0f, -0.0f, 0.0f, 0.0f},
    };
    const std::vector<std::vector<bool>> negative_after = {
        {false, true, false, true, false},
        {true, false, true, true, false, false, false},
    };
    for (size_t c = 0; c < inputs.size(); ++c) {
        std::vector<float> a = inputs[c];
        SORTREAL(a.data(), int32_t(a.size()));
        std::vector<float> b = inputs[c];
        std::vector<int16_t> tag = tags_1_to(b.size());
        SORTTAG(b.data(), tag.data(), int32_t(b.size()));
        for (size_t k = 0; k < a.size(); ++k) {
            // signbit is needed because == cannot tell the two zeros apart. The first check holds
            // SORTREAL to the table, the second follows SORTTAG's tag back to the input's sign.
            EXPECT_EQ(std::signbit(a[k]), negative_after[c][k]) << "case " << c << " at " << k;
            EXPECT_EQ(std::signbit(a[k]), std::signbit(inputs[c][tag[k] - 1]))
                << "case " << c << " at " << k;
        }
    }
}

TEST(SortReal, ShortArraysAndCountsBelowTheArray) {
    std::vector<float> a = {9, 4};
    SORTREAL(a.data(), 2);
    EXPECT_EQ(a, (std::vector<float>{4, 9}));

    a = {9, 4};
    SORTREAL(a.data(), 1);
    EXPECT_EQ(a, (std::vector<float>{9, 4}));
    SORTREAL(a.data(), 0);
    SORTREAL(a.data(), -5);
    EXPECT_EQ(a, (std::vector<float>{9, 4}));

    // Only a(1..n) is sorted.
    a = {5, 3, 1, 0};
    std::vector<int16_t> tag = {1, 2, 3, 4};
    // The 0 lies past the count and is smaller than the rest, so if it were sorted too it would
    // move to the front and take tag 4 with it.
    SORTTAG(a.data(), tag.data(), 3);
    EXPECT_EQ(a, (std::vector<float>{1, 3, 5, 0}));
    EXPECT_EQ(tag, (std::vector<int16_t>{3, 2, 1, 4}));
}

// Large arrays in the shapes that break partition sorts: random with many ties, already
// sorted, reversed, all equal, organ pipe. Missing value codes sort like any value.
TEST(SortTag, LargeArraysOfEveryShape) {
    const size_t n = 30000; // above 16,384 reals, within 16-bit tags
    std::mt19937 rng(7);
    std::vector<std::vector<float>> shapes(5, std::vector<float>(n));
    // Shape 0 has only 50 different values for 30,000 places, about 600 of each; shape 4 climbs to
    // 15,000 in the middle and falls back to 1.
    for (size_t k = 0; k < n; ++k) {
        shapes[0][k] = float(rng() % 50);
        shapes[1][k] = float(k);
        shapes[2][k] = float(n - k);
        shapes[3][k] = 2.5f;
        shapes[4][k] = float(k < n / 2 ? k : n - k);
    }
    shapes[0][17] = MISSING;
    for (const auto& before : shapes) {
        std::vector<float> a = before;
        std::vector<int16_t> tag = tags_1_to(n);
        SORTTAG(a.data(), tag.data(), int32_t(n));
        expect_sorted_with_tags(before, a, tag);

        std::vector<float> b = before;
        SORTREAL(b.data(), int32_t(n));
        EXPECT_EQ(a, b);
    }
}

TEST(SortReal, ArraysBeyondSixteenBitIndexes) {
    // More than 65,535, so a 16-bit index would overflow. SORTTAG has no part here because its
    // tags could not number this many.
    const int32_t n = 100000;
    std::vector<float> a(n);
    std::mt19937 rng(11);
    for (float& v : a)
        v = float(rng() % 1000) - 500.0f;
    SORTREAL(a.data(), n);
    for (int32_t k = 1; k < n; ++k)
        ASSERT_LE(a[k - 1], a[k]) << "at " << k;
}

TEST(Extrema, StrictComparisonsMissingCodesAndEmptyArrays) {
    const std::vector<float> a = {3, -1, 7, MISSING, -1};
    EXPECT_EQ(MINREAL(a.data(), 5), -1.0f);
    EXPECT_EQ(MAXREAL(a.data(), 5), MISSING);
    EXPECT_EQ(MAXREAL(a.data(), 3), 7.0f);
    EXPECT_EQ(MINREAL(a.data(), 1), 3.0f);
    EXPECT_EQ(MAXREAL(a.data(), 1), 3.0f);

    // Only a strictly smaller or larger value replaces the first.
    const std::vector<float> z = {0.0f, -0.0f};
    // The two zeros are equal, so the first one stays; only its sign shows which was returned.
    EXPECT_FALSE(std::signbit(MINREAL(z.data(), 2)));
    const std::vector<float> mz = {-0.0f, 0.0f};
    EXPECT_TRUE(std::signbit(MAXREAL(mz.data(), 2)));

    // No element is read when there is none.
    for (int32_t n : {0, -3}) {
        EXPECT_EQ(MINREAL(nullptr, n), 0.0f);
        EXPECT_EQ(MAXREAL(nullptr, n), 0.0f);
    }
}

TEST(Locate, EndsInteriorAndDuplicates) {
    struct Case {
        std::vector<float> a;
        float v;
        int32_t i;
    };
    // Without duplicates the result is the 1-based place with a(i) <= v < a(i+1): 3.5 in 1..5
    // gives 3. Below the first value it is 0, and from the last value on it is n + 1, so 5 gives
    // 6. Inside a run of duplicates it is the one the halving meets: 2 in {1, 2, 2, 2, 2, 3} gives
    // 3, the midpoint (1 + 6) / 2.
    const std::vector<Case> cases = {
        {{1, 2, 3, 4, 5}, 0.5f, 0},
        {{1, 2, 3, 4, 5}, 1, 1},
        {{1, 2, 3, 4, 5}, 2, 2},
        {{1, 2, 3, 4, 5}, 3, 3},
        {{1, 2, 3, 4, 5}, 3.5f, 3},
        {{1, 2, 3, 4, 5}, 4.999f, 4},
        {{1, 2, 3, 4, 5}, 5, 6},
        {{1, 2, 3, 4, 5}, 6, 6},
        {{1, 2, 2, 2, 2, 3}, 2, 3},
        {{1, 2, 2, 2, 2, 3}, 1.5f, 1},
        {{1, 2, 2, 2, 2, 3}, 2.5f, 5},
        {{1, 1, 1, 2}, 1, 2},
        {{1, 1, 1, 1}, 1, 5},
        {{1, 1, 1, 1}, 0, 0},
        {{1, 2, 3, 3, 3, 3, 3, 3, 3, 4}, 3, 5},
        {{5}, 4, 0},
        {{5}, 5, 2},
        {{5}, 6, 2},
    };
    for (const Case& c : cases) {
        const int32_t n = int32_t(c.a.size());
        int32_t i = -99;
        LOCATE(c.a.data(), n, c.v, i);
        EXPECT_EQ(i, c.i) << "v " << c.v << " in " << n;
        // 0 and n + 1 name no element, so the bracket is checked only for results between them.
        if (i >= 1 && i <= n) {
            EXPECT_LE(c.a[i - 1], c.v);
            // On an exact hit the next element may be a duplicate equal to v, so the strict upper
            // bound applies only when v falls between two elements.
            if (c.a[i - 1] != c.v) {
                EXPECT_LT(c.v, c.a[i]);
            }
        }
    }
    // The null array requires that nothing is read, and the -99 shows that i is still set.
    for (int32_t n : {0, -1}) {
        int32_t i = -99;
        LOCATE(nullptr, n, 1.0f, i);
        EXPECT_EQ(i, 0);
    }
}
