// Summary statistics: counts, quartiles picked by index, mean and n - 1 standard deviation.
#include "numutil/numutil.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace sorvan::numutil;

namespace {

struct Stats {
    int32_t nvalid = -1, nmissing = -1;
    float min = -7, q1 = -7, median = -7, q3 = -7, max = -7, mean = -7, sd = -7;
};

Stats run(const std::vector<float>& x, int32_t n) {
    Stats s;
    SUMSTATS(x.data(), n, s.nvalid, s.nmissing, s.min, s.q1, s.median, s.q3, s.max, s.mean, s.sd);
    return s;
}

} // namespace

// Expected values computed independently (sorted copy, 1-based index max(1, int(n * f)),
// sample standard deviation).
TEST(SumStats, TableOfSamples) {
    struct Case {
        std::vector<float> x;
        int32_t nvalid, nmissing;
        float min, q1, median, q3, max, mean;
        double sd;
    };
    const std::vector<Case> cases = {
        {{4, MISSING, 2, 8, 6}, 4, 1, 2, 2, 4, 6, 8, 5, 2.581988897471611},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 10, 0, 1, 2, 5, 7, 10, 5.5, 3.0276503540974917},
        {{1, 2, 3, 4, 5, 6, 7}, 7, 0, 1, 1, 3, 5, 7, 4, 2.160246899469287},
        {{3, 3, 3, 3}, 4, 0, 3, 3, 3, 3, 3, 3, 0.0},
        // Small samples: indexes that truncate to 0 take the first value.
        {{7.5f}, 1, 0, 7.5f, 7.5f, 7.5f, 7.5f, 7.5f, 7.5f, 0.0},
        {{9, 2}, 2, 0, 2, 2, 2, 2, 9, 5.5, 4.949747468305833},
        {{9, 2, 5}, 3, 0, 2, 2, 2, 5, 9, 5.333333f, 3.511884584284246},
        // 1.0E31 and above are missing; anything below, however large or negative, is data.
        {{-3, 2.5f, MISSING, 2.0E31f, 0.5f}, 3, 2, -3, -3, -3, 0.5f, 2.5f, 0, 2.7838821814150108},
        {{-3, 2.5f, 0.5f, 9.0E30f}, 4, 0, -3, -3, 0.5f, 2.5f, 9.0E30f, 2.25E30f, 4.5E30},
    };
    for (const Case& c : cases) {
        const Stats s = run(c.x, int32_t(c.x.size()));
        SCOPED_TRACE(testing::Message() << "first value " << c.x[0] << ", n " << c.x.size());
        EXPECT_EQ(s.nvalid, c.nvalid);
        EXPECT_EQ(s.nmissing, c.nmissing);
        EXPECT_EQ(s.min, c.min);
        EXPECT_EQ(s.q1, c.q1);
        EXPECT_EQ(s.median, c.median);
        EXPECT_EQ(s.q3, c.q3);
        EXPECT_EQ(s.max, c.max);
        EXPECT_FLOAT_EQ(s.mean, c.mean);
        EXPECT_NEAR(s.sd, c.sd, 1e-6 * c.sd);
    }
}

TEST(SumStats, NoValidValuesAndNoValues) {
    const Stats all_missing = run({MISSING, MISSING, 5.0E31f, MISSING, MISSING}, 5);
    EXPECT_EQ(all_missing.nvalid, 0);
    EXPECT_EQ(all_missing.nmissing, 5);
    for (float v : {all_missing.min, all_missing.q1, all_missing.median, all_missing.q3,
                    all_missing.max, all_missing.mean, all_missing.sd})
        EXPECT_EQ(v, 0.0f);

    // n = 0 leaves every output as it was.
    const Stats none = run({}, 0);
    EXPECT_EQ(none.nvalid, -1);
    EXPECT_EQ(none.nmissing, -1);
    EXPECT_EQ(none.median, -7.0f);
    EXPECT_EQ(none.sd, -7.0f);
}

// Well beyond the 1,000 values of the old work array.
TEST(SumStats, LargeSampleHasNoFixedLimit) {
    const int32_t n = 2503;
    std::vector<float> x(n);
    for (int32_t k = 1; k <= n; ++k)
        x[k - 1] = float((k * 7) % n); // 0..2502 shuffled
    x.push_back(MISSING);
    const Stats s = run(x, n + 1);
    EXPECT_EQ(s.nvalid, n);
    EXPECT_EQ(s.nmissing, 1);
    EXPECT_EQ(s.min, 0.0f);
    EXPECT_EQ(s.q1, 624.0f);
    EXPECT_EQ(s.median, 1250.0f);
    EXPECT_EQ(s.q3, 1876.0f);
    EXPECT_EQ(s.max, 2502.0f);
    EXPECT_FLOAT_EQ(s.mean, 1251.0f);
    EXPECT_NEAR(s.sd, 722.6981850445362, 1e-3);
}
