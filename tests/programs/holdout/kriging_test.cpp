// The kriging core on hand-worked cases: model values, the run's model preparation, systems of
// one, two and three neighbours, the solver's failures and the variance check.
#include "engine/textscreen.h"
#include "platform/pc.h"
#include "programs/holdout/kriging.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace sorvan::holdout {
namespace {

// Spherical, sill 1, range 10, no nugget unless given.
Model spherical(float nugget = 0.0f) {
    Model m;
    m.nugget = nugget;
    m.type[0] = 1;
    m.c[0] = 1.0f;
    m.rmajor[0] = m.rminor[0] = 10.0f;
    m.sill = nugget + 1.0f;
    return m;
}

TEST(Gammaxy, ModelValuesByTypeAndNearTheOrigin) {
    const Model sph = spherical(0.25f);
    EXPECT_FLOAT_EQ(GAMMAXY(sph, 0.0f, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(GAMMAXY(sph, 1.0E-21f, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(GAMMAXY(sph, 1.0E-6f, 0.0f), 0.25f); // the nugget alone
    EXPECT_FLOAT_EQ(GAMMAXY(sph, 3.0f, -4.0f), 0.25f + 0.6875f);
    EXPECT_FLOAT_EQ(GAMMAXY(sph, 30.0f, 0.0f), 1.25f); // the full sill beyond the range

    const struct {
        int32_t type;
        float expected; // at a tenth beyond the range's length 10, h = 10
    } cases[] = {{2, float(1.0 - std::exp(-3.0))}, {3, float(1.0 - std::exp(-3.0))}, {4, 2.0f}};
    for (const auto& c : cases) {
        Model m;
        m.type[1] = c.type;
        m.c[1] = 2.0f * (c.type == 4 ? 1.0f : 0.5f);
        m.rmajor[1] = m.rminor[1] = 10.0f;
        EXPECT_NEAR(GAMMAXY(m, 0.0f, -10.0f), c.expected, 1e-5) << c.type;
    }
}

TEST(Gammaxy, AnisotropyAlongAndAcrossTheMajorAxis) {
    Model m = spherical();
    m.rmajor[0] = 20.0f;
    m.angle[0] = 90.0f;                                  // major axis along Y
    EXPECT_NEAR(GAMMAXY(m, 0.0f, 10.0f), 0.6875f, 1e-5); // half the major range
    EXPECT_NEAR(GAMMAXY(m, 10.0f, 0.0f), 1.0f, 1e-5);    // the whole minor range
    // Equal ranges: the angle does not matter.
    Model iso = spherical();
    iso.angle[0] = 37.0f;
    EXPECT_NEAR(GAMMAXY(iso, 3.0f, 4.0f), GAMMAXY(spherical(), 3.0f, 4.0f), 1e-6);
}

TEST(Gammaxy, AStructureWithoutRangeIsAJumpNotADivisionByZero) {
    Model m;
    m.type[0] = 4;
    m.c[0] = 1.5f;
    EXPECT_FLOAT_EQ(GAMMAXY(m, 1.0f, 0.0f), 1.5f);
    PREPMODEL(m, 100.0f);
    EXPECT_FLOAT_EQ(m.sill, 1.5f);
}

TEST(PrepModel, LinearStructuresReachBeyondTheSearchAndKeepTheirSlope) {
    Model m;
    m.nugget = 0.5f;
    m.type = {4, 1, 0, 4};
    m.c = {2.0f, 1.0f, 7.0f, 1.0f};
    m.rmajor = {20.0f, 5.0f, 1.0f, 400.0f};
    m.rminor = {10.0f, 5.0f, 1.0f, 200.0f};
    PREPMODEL(m, 100.0f);
    EXPECT_FLOAT_EQ(m.c[0], 82.0f); // times int(4 x 100 / 10 + 1) = 41
    EXPECT_FLOAT_EQ(m.rminor[0], 410.0f);
    EXPECT_FLOAT_EQ(m.rmajor[0], 820.0f);
    EXPECT_FLOAT_EQ(m.c[3], 1.0f);                       // its range is beyond the search already
    EXPECT_FLOAT_EQ(m.sill, 0.5f + 82.0f + 1.0f + 1.0f); // the empty structure does not count
    PREPMODEL(m, 100.0f);                                // a second run leaves it alone
    EXPECT_FLOAT_EQ(m.c[0], 82.0f);
}

// A machine for the routines that write messages, and a few samples.
struct Fixture : ::testing::Test {
    std::unique_ptr<platform::Session> session;
    std::unique_ptr<Data> d = std::make_unique<Data>();
    System s;
    engine::TextCursor cursor;
    void keys(const std::string& script) {
        session.reset();
        session = std::make_unique<platform::Session>(platform::HeadlessOptions{script, "."});
        engine::CLEARSCRN();
    }
    void samples(std::initializer_list<std::array<float, 3>> xyz) {
        d->n = 0;
        for (const auto& p : xyz) {
            d->x[std::size_t(d->n)] = p[0];
            d->y[std::size_t(d->n)] = p[1];
            d->v[std::size_t(d->n)] = p[2];
            ++d->n;
        }
    }
    std::string row24() {
        std::string t;
        for (int c = 2; c < 40; ++c)
            t += char(platform::peek(0xB800, uint16_t(24 * 160 + c * 2)));
        return t;
    }
    void SetUp() override { keys(""); }
};

TEST_F(Fixture, OneNeighbourOrdinary) {
    const Model m = spherical();
    samples({{3.0f, 4.0f, 7.5f}});
    const int32_t list[] = {1};
    int32_t kept[MAXNEIGH], nkept = 0, dups = 0;
    KSYSTEM(s, m, *d, 0.0f, 0.0f, list, 1, kept, nkept, dups);
    ASSERT_EQ(nkept, 1);
    EXPECT_EQ(s.neq, 2);
    bool failed = true;
    KESTIMATE(s, m, *d, kept, nkept, failed, cursor);
    ASSERT_FALSE(failed);
    EXPECT_NEAR(s.b[1], 1.0f, 1e-6);
    EXPECT_NEAR(s.b[2], -0.6875f, 1e-6); // minus the model value to the target
    EXPECT_NEAR(s.zstar, 7.5f, 1e-5);
    EXPECT_NEAR(s.ksd, std::sqrt(2.0f * 0.6875f), 1e-5);
}

TEST_F(Fixture, TwoNeighboursAcrossTheTarget) {
    // Hand-worked: w = 1/2 each; mu = g(5)/2 - g(2.5); s2 = 2 g(2.5) - g(5)/2 = 0.390625.
    const Model m = spherical();
    samples({{-2.5f, 0.0f, 1.0f}, {2.5f, 0.0f, 3.0f}});
    const int32_t list[] = {1, 2};
    int32_t kept[MAXNEIGH], nkept = 0, dups = 0;
    KSYSTEM(s, m, *d, 0.0f, 0.0f, list, 2, kept, nkept, dups);
    EXPECT_NEAR(s.a[1][2], 1.0f - 0.6875f, 1e-6);
    EXPECT_NEAR(s.b[1], 1.0f - 0.3671875f, 1e-6);
    bool failed = true;
    KESTIMATE(s, m, *d, kept, nkept, failed, cursor);
    ASSERT_FALSE(failed);
    EXPECT_NEAR(s.b[1], 0.5f, 1e-5);
    EXPECT_NEAR(s.b[3], 0.34375f - 0.3671875f, 1e-5);
    EXPECT_NEAR(s.zstar, 2.0f, 1e-5);
    EXPECT_NEAR(s.ksd, 0.625f, 1e-5);

    // Simple kriging with a global mean of 2: w = (C10, C20) solved with the 2 x 2 covariances.
    Model sm = m;
    sm.gmean = 2.0f;
    s.ktype = SIMPLE;
    KSYSTEM(s, sm, *d, 0.0f, 0.0f, list, 2, kept, nkept, dups);
    EXPECT_EQ(s.neq, 2);
    KESTIMATE(s, sm, *d, kept, nkept, failed, cursor);
    ASSERT_FALSE(failed);
    const double w = (1.0 - 0.3671875) / (1.0 + (1.0 - 0.6875)); // symmetric: w (C0 + C12) = C10
    EXPECT_NEAR(s.b[1], w, 1e-5);
    EXPECT_NEAR(s.zstar, 2.0 + w * (1.0 - 2.0) + w * (3.0 - 2.0), 1e-5);
    EXPECT_NEAR(s.ksd, std::sqrt(1.0 - 2.0 * w * (1.0 - 0.3671875)), 1e-5);
}

TEST_F(Fixture, ThreeNeighboursAtOnePlaceCountThreeDuplicatePairs) {
    const Model m = spherical();
    samples({{2.0f, 0.0f, 1.0f}, {2.0f, 0.0f, 2.0f}, {2.0f, 0.0f, 6.0f}, {0.0f, 9.0f, 1e31f}});
    const int32_t list[] = {1, 2, 3, 4}; // the missing value is not kept
    int32_t kept[MAXNEIGH], nkept = 0, dups = 0;
    KSYSTEM(s, m, *d, 0.0f, 0.0f, list, 4, kept, nkept, dups);
    EXPECT_EQ(nkept, 3);
    EXPECT_EQ(dups, 3);
    EXPECT_FLOAT_EQ(s.a[1][2], 0.999f);
    EXPECT_FLOAT_EQ(s.a[3][2], 0.999f);
    bool failed = true;
    KESTIMATE(s, m, *d, kept, nkept, failed, cursor);
    ASSERT_FALSE(failed);
    EXPECT_NEAR(s.zstar, 3.0f, 1e-3); // equal weights
}

TEST_F(Fixture, SolverFailuresAreReportedAndNeverDivideByZero) {
    // A pivot below 1.0E-6 before the last column.
    const auto singular = [] {
        System s;
        s.ktype = SIMPLE;
        s.a[1][1] = s.a[1][2] = s.a[2][1] = s.a[2][2] = 1.0f;
        s.a[3][3] = 1.0f;
        s.b[1] = s.b[2] = s.b[3] = 1.0f;
        return s;
    };
    System s1 = singular();
    bool failed = false;
    LUSOLVE(s1, 3, failed);
    EXPECT_TRUE(failed);

    // The last pivot is not tested for size, but a zero one is a failure too.
    System z;
    z.a[1][1] = z.a[1][2] = z.a[2][1] = z.a[2][2] = 1.0f;
    z.b[1] = z.b[2] = 1.0f;
    LUSOLVE(z, 2, failed);
    EXPECT_TRUE(failed);

    // Ordinary systems end on a negative pivot and solve.
    System o;
    o.a[1][1] = 1.0f;
    o.a[1][2] = o.a[2][1] = 1.0f;
    o.b[1] = 0.5f;
    o.b[2] = 1.0f;
    LUSOLVE(o, 2, failed);
    EXPECT_FALSE(failed);
    EXPECT_FLOAT_EQ(o.b[1], 1.0f);
    EXPECT_FLOAT_EQ(o.b[2], -0.5f);

    // The estimate tells the user and waits for a key.
    keys("{Enter}");
    samples({{1.0f, 0.0f, 4.0f}, {2.0f, 0.0f, 4.0f}, {3.0f, 0.0f, 4.0f}});
    const int32_t kept[] = {1, 2, 3};
    System s2 = singular();
    KESTIMATE(s2, Model{}, *d, kept, 3, failed, cursor);
    EXPECT_TRUE(failed);
    EXPECT_EQ(s2.zstar, MISSING);
    EXPECT_EQ(s2.ksd, MISSING);
    EXPECT_EQ(row24(), std::string(38, ' ')); // the message is gone after the key
}

TEST_F(Fixture, AVarianceOfZeroKeepsTheEstimateButNoDeviation) {
    Model m;
    m.sill = 1.0f;
    samples({{1.0f, 0.0f, 4.0f}});
    s.ktype = SIMPLE;
    s.a[1][1] = 1.0f;
    s.b[1] = s.b2[1] = 1.0f;
    const int32_t kept[] = {1};
    bool failed = true;
    KESTIMATE(s, m, *d, kept, 1, failed, cursor);
    EXPECT_FALSE(failed);
    EXPECT_FLOAT_EQ(s.zstar, 4.0f);
    EXPECT_EQ(s.ksd, MISSING);
    EXPECT_EQ(row24().substr(0, 29), "Negative kriging variance ...");
}

} // namespace
} // namespace sorvan::holdout
