// Nice ticks, nice limits and label formats.
#include <gtest/gtest.h>

#include <cmath>

#include "graphics/plot.h"

namespace g = sorvan::graphics;

TEST(NiceTick, DecadesAndFactors) {
    struct Case {
        float lo, hi, tick;
    } cases[] =
        {
            {0, 30, 2.5f},        {0, 3, 0.25f}, {0, 0.3f, 0.025f}, {0, 0.03f, 0.0025f},
            {0, 10, 1.0f},        {0, 60, 5.0f}, {0, 90, 7.5f},     {30, 0, 2.5f},
            {5, 5, 0.1f},         // a zero range is widened to one unit instead of stopping
            {1e8f, 1e8f, 100.0f}, // ... or, for a large value, to something a float can show
        };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(g::NICETICK(c.lo, c.hi), c.tick) << c.lo << ".." << c.hi;
}

TEST(NiceLimits, Table) {
    struct Case {
        float lo, hi, nlo, nhi, tick;
        int count;
    } cases[] = {
        {0, 30, 0, 30, 5, 7},      // 13 marks with 2.5: doubled
        {10, 37, 0, 40, 10, 5},    // doubled twice; 10 is a multiple of 5, so 5 was one step lower
        {-37, -10, -40, 0, 10, 5}, // the mirror image, and 0 not -0
        {30, 0, 0, 30, 5, 7},      // swapped
        {0, 0, 0, 1, 1, 1},
        {5, 5, 4.8f, 6, 0.2f, 7},          // widened to 5..6 first
        {0.3f, 0.6f, 0.2f, 0.6f, 0.1f, 5}, // 0.3 counts as a multiple of 0.05 despite float steps
    };
    for (const auto& c : cases) {
        float lo = c.lo, hi = c.hi, tick = 0;
        int count = 0;
        g::NICELIMITS(lo, hi, tick, count);
        EXPECT_FLOAT_EQ(lo, c.nlo) << c.lo << ".." << c.hi;
        EXPECT_FLOAT_EQ(hi, c.nhi) << c.lo << ".." << c.hi;
        EXPECT_FLOAT_EQ(tick, c.tick) << c.lo << ".." << c.hi;
        EXPECT_EQ(count, c.count) << c.lo << ".." << c.hi;
    }
    float lo = -37, hi = -10, tick;
    int count;
    g::NICELIMITS(lo, hi, tick, count);
    EXPECT_FALSE(std::signbit(hi));
}

// Large values with small ranges hung when the limits were found by adding the tick to itself.
TEST(NiceLimits, LargeValuesSmallRangesEnd) {
    const float ranges[][2] = {
        {3000000, 3000001}, {4500000, 4500003}, {1e8f, 1e8f}, {-2e9f, -2e9f}};
    for (const auto& r : ranges) {
        float lo = r[0], hi = r[1], tick = 0;
        int count = 0;
        g::NICELIMITS(lo, hi, tick, count);
        EXPECT_GT(tick, 0) << r[0];
        EXPECT_LE(lo, r[0]) << r[0];
        EXPECT_GE(hi, r[1]) << r[0];
        EXPECT_LT(lo, hi) << r[0];
        EXPECT_GE(count, 2) << r[0];
        EXPECT_LE(count, 7) << r[0];
    }
}

TEST(NiceLimits, FewerMarksVariant) {
    float lo = 0, hi = 30, tick;
    int count;
    g::nice_limits(lo, hi, tick, count, 6); // 7 marks with 5 are too many here
    EXPECT_FLOAT_EQ(tick, 10);
    EXPECT_FLOAT_EQ(hi, 30);
    EXPECT_EQ(count, 4);
}

TEST(FmtLabel, DecimalsOfTheStep) {
    struct Case {
        float value;
        int width;
        const char* format;
    } cases[] = {
        {2.5f, 9, "(F 9. 1)"}, {20.0f, 9, "(F 9. 0)"}, {0.025f, 9, "(F 9. 3)"},
        {0.1f, 9, "(F 9. 1)"}, {1e9f, 9, "(E 9. 4)"},  {12345.0f, 4, "(E 4. 0)"},
    };
    for (const auto& c : cases) {
        sorvan::fortio::FixedText<8> format;
        g::FMTLABEL(c.value, format, c.width);
        EXPECT_EQ(format.view(), c.format) << c.value;
    }
}
