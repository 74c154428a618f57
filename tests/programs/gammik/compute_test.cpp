// The lag table, the lag calculator and the model on small hand-worked fixtures.
#include "programs/gammik/lagcalc.h"
#include "programs/gammik/lags.h"
#include "programs/gammik/model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace sorvan::gammik {
namespace {

// ---- lag table ----

TEST(LagTable, DefaultSpacingGivesTwentyClassesCoveringTheLongestPair) {
    LagTable t;
    lag_default_spacing(t, 199.0f);
    EXPECT_FLOAT_EQ(t.mindist, 0.0f);
    EXPECT_FLOAT_EQ(t.maxdist, 199.0f);
    EXPECT_NEAR(t.incdist, 10.0f, 1e-5f);
    lag_generate(t);
    ASSERT_EQ(t.nlags, 20);
    for (int k = 1; k <= 20; ++k)
        EXPECT_NEAR(t.upper[k - 1], 10.0f * k, 1e-3f) << k;
    EXPECT_GT(t.upper[19], 199.0f);
}

TEST(LagTable, GenerationRules) {
    struct Case {
        float min, max, inc;
        int32_t nlags;
        float last;
    };
    const Case cases[] = {
        {0, 100, 30, 4, 120},   // the fourth's lower limit 90 does not exceed 100
        {0, 1000, 10, 24, 240}, // the table stops at 24 classes
        {5, 20, 5, 4, 25},      // a limit equal to the largest distance: one class more
        {0, 90, 30, 4, 120},
    };
    for (const Case& c : cases) {
        LagTable t;
        t.mindist = c.min;
        t.maxdist = c.max;
        t.incdist = c.inc;
        const auto exists = lag_generate(t);
        EXPECT_EQ(t.nlags, c.nlags) << c.max << "/" << c.inc;
        EXPECT_FLOAT_EQ(t.upper[c.nlags - 1], c.last);
        for (int k = 1; k <= MAXLAGS; ++k)
            EXPECT_EQ(exists[k - 1], k <= c.nlags);
    }
}

TEST(LagTable, NoClassResetsTheCountAndKeepsOldLimits) {
    LagTable t;
    t.maxdist = 100;
    t.incdist = 10;
    lag_generate(t);
    ASSERT_EQ(t.nlags, 11);
    t.mindist = 200; // lower limit of the first class already beyond the largest distance
    const auto exists = lag_generate(t);
    EXPECT_EQ(t.nlags, 0);
    EXPECT_FALSE(exists[0]);
    EXPECT_FLOAT_EQ(t.upper[0], 10.0f);
}

TEST(LagTable, ShellSortAscending) {
    std::vector<float> a = {30, 10, 20, 5, 5, -1, 40};
    SHELLSORT(a.data(), int32_t(a.size()));
    EXPECT_EQ(a, (std::vector<float>{-1, 5, 5, 10, 20, 30, 40}));
    float one = 3;
    SHELLSORT(&one, 1);
    EXPECT_EQ(one, 3);
}

TEST(LagTable, ClassLimits) {
    LagTable t;
    t.mindist = 2;
    t.nlags = 2;
    t.upper = {12, 16};
    PairData pcf;
    pcf.maxdist = 25;
    EXPECT_FLOAT_EQ(lag_lower(t, 1), 2);
    EXPECT_FLOAT_EQ(lag_lower(t, 2), 12);
    EXPECT_FLOAT_EQ(lag_upper(t, pcf, 2), 16);
    EXPECT_FLOAT_EQ(lag_lower(t, 3), 16);
    EXPECT_FLOAT_EQ(lag_upper(t, pcf, 3), 25); // the class after the table
}

// ---- lag calculator ----

// Six samples (the sixth missing) and ten pairs sorted by distance. Class limits 12 and 16; the
// pair file's search window ends at 25.
struct Fixture {
    std::unique_ptr<Gammik> g = std::make_unique<Gammik>();
    Fixture() {
        PairData& p = g->pcf;
        const float z[] = {1, 3, 2, 6, 5, MISSING};
        p.nd = 6;
        for (int i = 0; i < 6; ++i)
            p.z[i] = z[i];
        struct Pair {
            int16_t a, b;
            float d, dir;
        };
        const Pair pairs[] = {
            {2, 1, 10, 180}, {3, 1, 10, 30}, {4, 2, 10, 360}, {4, 3, 11, 200}, {6, 1, 11, 180},
            {5, 2, 12, 150}, {4, 1, 14, 60}, {3, 2, 15, 100}, {5, 1, 20, 180}, {5, 3, 22, 160},
        };
        p.np = 10;
        for (int k = 0; k < 10; ++k) {
            p.first[k] = pairs[k].a;
            p.second[k] = pairs[k].b;
            p.dist[k] = pairs[k].d;
            p.dir[k] = pairs[k].dir;
        }
        p.maxdist = 25;
        g->lags.nlags = 2;
        g->lags.upper = {12, 16};
    }
    const LagResult& lag(int k) const { return g->res.lag[k - 1]; }
    std::vector<int> worklist() const {
        std::vector<int> v;
        for (int i = 0; i < lag(g->res.worklag).npairs; ++i)
            v.push_back(g->res.pairno[i]);
        return v;
    }
    void compute(int k) {
        data_stats(*g);
        lag_compute(*g, k);
    }
};

TEST(LagCalc, DataStatisticsSkipMissingValuesWhateverTheMaximum) {
    Fixture f;
    f.g->opt.maxz = 3.0e38f; // above the missing value code
    data_stats(*f.g);
    EXPECT_FLOAT_EQ(f.g->res.datamean, 3.4f);
    EXPECT_FLOAT_EQ(f.g->res.datavar, 3.44f); // divisor m
}

TEST(LagCalc, OmnidirectionalClassWithAllResults) {
    Fixture f;
    f.g->opt.maxz = 3.0e38f; // the pair with the missing sample stays out all the same
    f.compute(1);
    const LagResult& r = f.lag(1);
    ASSERT_EQ(r.npairs, 5);
    EXPECT_FLOAT_EQ(r.avgdist, 10.6f);
    EXPECT_FLOAT_EQ(r.variogram, 3.4f);
    EXPECT_FLOAT_EQ(r.estimate, 3.4f);
    EXPECT_FLOAT_EQ(r.madogram, 1.2f);
    EXPECT_FLOAT_EQ(r.msd, 6.8f);
    EXPECT_FLOAT_EQ(r.meanofmeans, 3.2f);
    EXPECT_FLOAT_EQ(r.relative, 3.4f / (3.2f * 3.2f));
    // Omnidirectional: both means become the mean of means, the variances their average.
    EXPECT_FLOAT_EQ(r.frommean, 3.2f);
    EXPECT_FLOAT_EQ(r.tomean, 3.2f);
    EXPECT_FLOAT_EQ(r.fromvar, 3.75f);
    EXPECT_FLOAT_EQ(r.tovar, 3.75f);
    EXPECT_FLOAT_EQ(r.lagvar, 3.75f);
    EXPECT_FLOAT_EQ(r.invcov, 3.44f - (10.0f - 3.2f * 3.2f));
    // Squared differences 1, 4, 4, 9, 16.
    EXPECT_FLOAT_EQ(r.dmin, 1);
    EXPECT_FLOAT_EQ(r.q25, 1);
    EXPECT_FLOAT_EQ(r.median, 4);
    EXPECT_FLOAT_EQ(r.q75, 4);
    EXPECT_FLOAT_EQ(r.dmax, 16);
    const auto w = f.worklist();
    ASSERT_EQ(w.size(), 5u);
    EXPECT_EQ(w[0], 2);
    EXPECT_EQ(w[3], 3);
    EXPECT_EQ(w[4], 4);
    EXPECT_FLOAT_EQ(f.g->res.d2[4], 16);
}

TEST(LagCalc, DirectionalClassKeepsFromAndToApart) {
    Fixture f;
    f.g->opt.tolerance = 45; // pairs at 60 and 100 degrees fall outside
    f.compute(1);
    const LagResult& r = f.lag(1);
    ASSERT_EQ(r.npairs, 5);
    // Pairs at 150, 180 and 200 degrees are turned round: From 1 2 6 2 3, To 3 1 3 6 5.
    EXPECT_FLOAT_EQ(r.frommean, 2.8f);
    EXPECT_FLOAT_EQ(r.tomean, 3.6f);
    EXPECT_FLOAT_EQ(r.fromvar, 3.7f);
    EXPECT_FLOAT_EQ(r.tovar, 3.8f);
    EXPECT_FLOAT_EQ(r.lagvar, 316.0f / 90.0f);
    EXPECT_FLOAT_EQ(r.invcov, 3.44f - (10.0f - 2.8f * 3.6f));
    f.compute(2);
    EXPECT_EQ(f.lag(2).npairs, 0);
    EXPECT_FLOAT_EQ(f.lag(2).variogram, 0);
}

TEST(LagCalc, BandwidthAppliesOnlyWhenNotOmnidirectional) {
    struct Case {
        float direction, tolerance;
        int32_t npairs;
        float variogram;
    };
    const Case cases[] = {
        {0, 90, 5, 3.4f},            // omnidirectional: bandwidth ignored
        {0.00001f, 90, 5, 3.4f},     // within the omnidirectional margin
        {0.0001f, 90, 3, 29.0f / 6}, // every angle passes, the bandwidth does not
        {0, 89.99f, 3, 29.0f / 6},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.g->opt.direction = c.direction;
        f.g->opt.tolerance = c.tolerance;
        f.g->opt.bandwidth = 4; // 10 sin 30 and 12 sin 150 exceed it, 11 sin 200 does not
        f.compute(1);
        EXPECT_EQ(f.lag(1).npairs, c.npairs) << c.direction << " " << c.tolerance;
        EXPECT_FLOAT_EQ(f.lag(1).variogram, c.variogram);
    }
}

TEST(LagCalc, SmallClassesOrderStatistics) {
    Fixture f;
    f.compute(2); // squared differences 25 and 1
    const LagResult& r = f.lag(2);
    ASSERT_EQ(r.npairs, 2);
    EXPECT_FLOAT_EQ(r.avgdist, 14.5f);
    EXPECT_FLOAT_EQ(r.variogram, 6.5f);
    EXPECT_FLOAT_EQ(r.dmin, 1);
    EXPECT_FLOAT_EQ(r.q25, 1); // position trunc(0.5) = 0 stands in as the first entry
    EXPECT_FLOAT_EQ(r.median, 13);
    EXPECT_FLOAT_EQ(r.q75, 1);
    EXPECT_FLOAT_EQ(r.dmax, 25);
    EXPECT_EQ(f.worklist(), (std::vector<int>{8, 7}));

    // A class of one pair: no variance, every order statistic is its squared difference.
    f.g->opt.minz = 2; // drops sample 1 and so pair 9
    f.compute(3);
    const LagResult& one = f.lag(3);
    ASSERT_EQ(one.npairs, 1);
    EXPECT_FLOAT_EQ(one.variogram, 4.5f);
    EXPECT_FLOAT_EQ(one.lagvar, 0);
    EXPECT_FLOAT_EQ(one.fromvar, 0);
    for (float v : {one.dmin, one.q25, one.median, one.q75, one.dmax})
        EXPECT_FLOAT_EQ(v, 9);
}

TEST(LagCalc, ClassesBeyondTheTableAndAtItsEnds) {
    Fixture f;
    f.compute(3); // the extra class (16, 25]
    EXPECT_EQ(f.lag(3).npairs, 2);
    EXPECT_FLOAT_EQ(f.lag(3).variogram, 6.25f);

    // Lower limit equal to the last distance: LOCATE answers past the list, the class is empty.
    f.g->lags.nlags = 3;
    f.g->lags.upper = {12, 16, 22};
    f.compute(4);
    EXPECT_EQ(f.lag(4).npairs, 0);
    f.compute(3);
    EXPECT_EQ(f.lag(3).npairs, 2); // (16, 22] includes 22

    // A smallest distance below every pair: the start position is the first pair.
    f.g->lags.mindist = -5;
    f.compute(1);
    EXPECT_EQ(f.lag(1).npairs, 5);
    // One above all pairs of class 1: nothing qualifies.
    f.g->lags.mindist = 12;
    f.compute(1);
    EXPECT_EQ(f.lag(1).npairs, 0);
}

TEST(LagCalc, ClassHoldsAtMostTwoThousandPairs) {
    auto g = std::make_unique<Gammik>();
    PairData& p = g->pcf;
    p.nd = 2;
    p.z[0] = 1;
    p.z[1] = 2;
    p.np = 2001;
    for (int k = 0; k < p.np; ++k) {
        p.first[k] = 2;
        p.second[k] = 1;
        p.dist[k] = 1.0f + k * 0.001f;
        p.dir[k] = 90;
    }
    p.maxdist = 10;
    g->lags.nlags = 1;
    g->lags.upper[0] = 5;
    data_stats(*g);
    lag_compute(*g, 1);
    const LagResult& r = g->res.lag[0];
    EXPECT_EQ(r.npairs, MAXLAGPAIRS);
    EXPECT_NEAR(r.avgdist, 1.0f + 1999 * 0.0005f, 1e-4f); // the 2000 shortest
}

TEST(LagCalc, LargeMeanKeepsVariancesAndInvCov) {
    Fixture f;
    for (int i = 0; i < 5; ++i)
        f.g->pcf.z[i] += 100000.0f;
    f.compute(1);
    const LagResult& r = f.lag(1);
    EXPECT_NEAR(f.g->res.datavar, 3.44f, 1e-3f);
    EXPECT_NEAR(r.lagvar, 3.75f, 1e-3f);
    EXPECT_NEAR(r.invcov, 3.44f + 0.24f, 1e-2f);
    EXPECT_FLOAT_EQ(r.variogram, 3.4f);
}

TEST(LagCalc, EstimateFollowsTheChosenEstimator) {
    Fixture f;
    f.compute(1);
    for (int32_t code = 0; code < 4; ++code) {
        f.g->opt.estimator = code;
        SETESTIM(*f.g);
        const LagResult& r = f.lag(1);
        const float want[] = {r.variogram, r.relative, r.madogram, r.invcov};
        EXPECT_FLOAT_EQ(r.estimate, want[code]) << code;
        EXPECT_FLOAT_EQ(f.lag(2).estimate, 0); // not computed, no pairs
    }
    EXPECT_EQ(computed_lags(f.g->lags), 3);
    f.g->lags.nlags = 24;
    EXPECT_EQ(computed_lags(f.g->lags), 24); // never a 25th class
}

// ---- model ----

TEST(Model, ValuesOfEachStructureType) {
    struct Case {
        int32_t type;
        float c, a, nugget, h, want;
    };
    const Case cases[] = {
        {1, 2, 10, 0.5f, 5, 1.875f},
        {1, 2, 10, 0.5f, 10, 2.5f},
        {1, 2, 10, 0.5f, 20, 2.5f},
        {3, 1, 30, 0, 30, 1.0f - std::exp(-3.0f)},
        {2, 1, 1.73205f, 0, 1, 1.0f - std::exp(-1.0f)},
        {4, 3, 6, 0, 4, 2.0f},
        {4, 3, 6, 0, 100, 50.0f},
        {1, 2, 10, 0.5f, 0, 0.5f}, // the nugget alone at 0
        {4, 3, 6, 0.25f, 1.0E-11f, 0.25f},
        {1, 2, 0, 0.5f, 5, 0.5f},  // a structure without a range takes no part
        {0, 2, 10, 0.5f, 5, 0.5f}, // nor one without a type
    };
    for (const Case& c : cases) {
        Model m;
        m.nugget = c.nugget;
        m.type[1] = c.type;
        m.c[1] = c.c;
        m.a[1] = c.a;
        EXPECT_NEAR(GAMMAH(m, c.h), c.want, 1e-5f) << c.type << " h=" << c.h;
    }
    Model two;
    two.type = {1, 4, 0, 0};
    two.c = {2, 3, 0, 0};
    two.a = {10, 6, 0, 0};
    EXPECT_NEAR(GAMMAH(two, 5), 1.375f + 2.5f, 1e-5f);
}

} // namespace
} // namespace sorvan::gammik
