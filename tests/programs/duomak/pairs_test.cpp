// The pair search: visit order, directions, limits, the distance window, the capacity question and
// the random fraction; the generator and the count of possible pairs.
#include "programs/duomak/pairs.h"
#include "tests/programs/duomak/fake_ui.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace sorvan::duomak {
namespace {

using test::FakeUi;

// Samples with every limit open.
std::unique_ptr<DuomakState> samples(const std::vector<std::pair<float, float>>& xy) {
    auto st = std::make_unique<DuomakState>();
    st->NSAMP = int32_t(xy.size());
    for (std::size_t k = 0; k < xy.size(); ++k) {
        st->X[k] = xy[k].first;
        st->Y[k] = xy[k].second;
    }
    st->XMIN = st->YMIN = -1.0E30f;
    st->XMAX = st->YMAX = 1.0E30f;
    st->MINDIST = 0.0f;
    st->MAXDIST = 1.0E30f;
    return st;
}

struct Found {
    int first, second;
    bool operator==(const Found&) const = default;
};

// Pairs in the order the search met them.
std::vector<Found> found(const DuomakState& st) {
    std::vector<Found> r;
    for (int32_t k = 0; k < st.pairs.NPAIRS; ++k)
        r.push_back({st.pairs.first[k], st.pairs.second[k]});
    return r;
}

TEST(FindPairs, VisitsLaterSamplesAgainstEarlierOnesAndSortsByDistanceThroughTags) {
    auto st = samples({{0, 0}, {1, 0}, {3, 0}, {7, 0}});
    FakeUi ui;
    bool cancel = true;
    FINDPAIRS(*st, ui, cancel);
    EXPECT_FALSE(cancel);
    EXPECT_EQ(found(*st), (std::vector<Found>{{2, 1}, {3, 1}, {3, 2}, {4, 1}, {4, 2}, {4, 3}}));
    const std::vector<float> dist(st->pairs.dist.begin(), st->pairs.dist.begin() + 6);
    EXPECT_EQ(dist, (std::vector<float>{1, 2, 3, 4, 6, 7}));
    const std::vector<int16_t> tag(st->pairs.tag.begin(), st->pairs.tag.begin() + 6);
    EXPECT_EQ(tag, (std::vector<int16_t>{1, 3, 2, 6, 5, 4}));
    for (int32_t k = 0; k < 6; ++k)
        EXPECT_EQ(st->pairs.dir[k], 180.0f); // every earlier sample lies west
    EXPECT_EQ(ui.at(20, 2, 50), std::string(50, ' '));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(ui.reverse.front(), "Computing sample    2 of    4 samples.            ");
    EXPECT_EQ(ui.reverse.back(), " Sorting pairs by distance... ");
}

TEST(FindPairs, DirectionPointsFromTheLaterSampleToTheEarlierOne) {
    struct Case {
        float x, y, dir; // earlier sample, seen from the later one at the origin
    } cases[] = {{1, 0, 360},   {1, 1, 45},   {0, 1, 90},   {-1, 1, 135},        {-1, 0, 180},
                 {-1, -1, 225}, {0, -1, 270}, {1, -1, 315}, {3, -4, 306.869898f}};
    for (const Case& c : cases) {
        auto st = samples({{c.x, c.y}, {0, 0}});
        FakeUi ui;
        bool cancel;
        FINDPAIRS(*st, ui, cancel);
        ASSERT_EQ(st->pairs.NPAIRS, 1);
        EXPECT_NEAR(st->pairs.dir[0], c.dir, 2e-4) << c.x << "," << c.y;
        EXPECT_GT(st->pairs.dir[0], 0.0f);
        EXPECT_LE(st->pairs.dir[0], 360.0f);
    }
    EXPECT_EQ(pair_direction(5, 0), 360.0f); // east is never 0
    EXPECT_EQ(pair_direction(5, 1e-30f), 360.0f);
    EXPECT_NEAR(pair_direction(5e-8f, -2), 270.0f, 1e-4); // nearly vertical counts as vertical
}

TEST(FindPairs, MissingCoordinatesAndSamplesOutsideTheLimitsNeverPair) {
    auto st = samples({{0, 0}, {1.0E31f, 1}, {1, 2.0E31f}, {2, 0}, {9, 0}, {2, 5}});
    st->XMAX = st->YMAX = 3.0E31f; // limits beyond the missing code still keep it out
    FakeUi ui;
    bool cancel;
    FINDPAIRS(*st, ui, cancel);
    EXPECT_EQ(found(*st), (std::vector<Found>{{4, 1}, {5, 1}, {5, 4}, {6, 1}, {6, 4}, {6, 5}}));
    st->XMIN = 0;
    st->XMAX = 2;
    FINDPAIRS(*st, ui, cancel);
    EXPECT_EQ(found(*st), (std::vector<Found>{{4, 1}, {6, 1}, {6, 4}}));
    // Limits are inclusive at both ends.
    st->YMIN = 0;
    st->YMAX = 5;
    FINDPAIRS(*st, ui, cancel);
    EXPECT_EQ(st->pairs.NPAIRS, 3);
    st->YMAX = 4.999f;
    FINDPAIRS(*st, ui, cancel);
    EXPECT_EQ(found(*st), (std::vector<Found>{{4, 1}}));
}

TEST(FindPairs, DistanceWindowIsInclusiveAndZeroDistancesAreCountedOnlyFromZero) {
    auto st = samples({{0, 0}, {3, 4}, {0, 0}, {6, 8}});
    // Distances: 2-1 5, 3-1 0, 3-2 5, 4-1 10, 4-2 5, 4-3 10.
    FakeUi ui;
    bool cancel;
    FINDPAIRS(*st, ui, cancel);
    EXPECT_EQ(st->pairs.NPAIRS, 6);
    EXPECT_EQ(st->pairs.dist[0], 0.0f);
    EXPECT_EQ(st->pairs.dir[st->pairs.tag[0] - 1], 360.0f); // coincident samples point east
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], "         1 Zero Distance Pairs encountered  (Press any key) ");

    st->MINDIST = 5;
    st->MAXDIST = 5;
    FakeUi ui2;
    FINDPAIRS(*st, ui2, cancel);
    EXPECT_EQ(found(*st), (std::vector<Found>{{2, 1}, {3, 2}, {4, 2}}));
    EXPECT_TRUE(ui2.messages.empty());
    EXPECT_EQ(st->pairs.nzero, 0);

    st->MINDIST = 11; // a window that holds nothing
    st->MAXDIST = 20;
    FINDPAIRS(*st, ui2, cancel);
    EXPECT_EQ(st->pairs.NPAIRS, 0);
    EXPECT_FALSE(cancel);
}

// 182 samples on a line give 16471 qualifying pairs, one sample apart at least.
std::unique_ptr<DuomakState> crowded() {
    std::vector<std::pair<float, float>> xy;
    for (int k = 0; k < 182; ++k)
        xy.push_back({float(k), float(k % 7)});
    return samples(xy);
}

TEST(FindPairs, CapacityQuestionComesAtThe16385thPair) {
    auto st = crowded();
    FakeUi yes;
    yes.answers = {true};
    bool cancel = true;
    FINDPAIRS(*st, yes, cancel);
    EXPECT_FALSE(cancel);
    EXPECT_EQ(yes.questions, (std::vector<std::string>{"Max # pairs reached,  write to file? "}));
    ASSERT_EQ(st->pairs.NPAIRS, MAXPAIRS);
    // (i - 1)(i - 2) / 2 pairs come before sample i: 16290 before 182, so the 16384th found
    // pair is 182 with 94.
    EXPECT_EQ(st->pairs.first[MAXPAIRS - 1], 182);
    EXPECT_EQ(st->pairs.second[MAXPAIRS - 1], 94);
    for (int32_t k = 1; k < MAXPAIRS; ++k)
        ASSERT_LE(st->pairs.dist[k - 1], st->pairs.dist[k]);

    FakeUi no;
    FINDPAIRS(*st, no, cancel);
    EXPECT_TRUE(cancel);
    EXPECT_EQ(st->pairs.NPAIRS, 0);
    EXPECT_EQ(no.questions.size(), 1u);
    for (const std::string& r : no.reverse)
        EXPECT_EQ(r.find("Sorting"), std::string::npos);

    // Exactly full: no question.
    st->NSAMP = 181;
    FakeUi exact;
    FINDPAIRS(*st, exact, cancel);
    EXPECT_TRUE(exact.questions.empty());
    EXPECT_EQ(st->pairs.NPAIRS, 16290);
}

TEST(FindPairs, FractionKeepsThePairsWhoseDrawIsAtMostIt) {
    // The first draws of the default seed are 13128, 14836, 9664, 10668, 184, 11748 / 16384.
    auto st = samples({{0, 0}, {1, 0}, {3, 0}, {7, 0}});
    st->FRACTION = 0.7f; // keeps the draws 0.590, 0.651 and 0.011
    FakeUi ui;
    bool cancel;
    FINDPAIRS(*st, ui, cancel);
    EXPECT_EQ(found(*st), (std::vector<Found>{{3, 2}, {4, 1}, {4, 2}}));
    EXPECT_EQ(st->gen.LAST, 11748);

    // The sequence goes on across searches; FRACTION 1 draws nothing.
    st->FRACTION = 1.0f;
    FINDPAIRS(*st, ui, cancel);
    EXPECT_EQ(st->pairs.NPAIRS, 6);
    EXPECT_EQ(st->gen.LAST, 11748);

    // FRACTION 0 keeps only a draw of exactly 0.
    st->FRACTION = 0.0f;
    FINDPAIRS(*st, ui, cancel);
    EXPECT_EQ(st->pairs.NPAIRS, 0);

    // A restarted seed repeats its choice.
    auto a = crowded(), b = crowded();
    a->FRACTION = b->FRACTION = 0.3f;
    RANDFIB(a->gen, 555);
    RANDFIB(b->gen, 555);
    FINDPAIRS(*a, ui, cancel);
    FINDPAIRS(*b, ui, cancel);
    EXPECT_EQ(found(*a), found(*b));
    EXPECT_NEAR(a->pairs.NPAIRS, 0.3 * 16471, 300);
}

TEST(Randfib, SequencesOfKnownSeeds) {
    struct Case {
        int32_t seed;
        std::vector<int32_t> last; // LAST after each draw
    } cases[] = {
        {7931, {13128, 14836, 9664, 10668, 184, 11748, 15408, 16028, 4136, 5076}},
        {12345, {308, 2816, 15596, 4600, 3364, 14704, 10716, 14696, 2836, 2528}},
        {1, {16284, 10536, 1236, 15776, 1676, 6808, 15556, 14352, 8060, 3592}},
    };
    for (const Case& c : cases) {
        RandState g;
        for (std::size_t k = 0; k < c.last.size(); ++k) {
            const float r = RANDFIB(g, k == 0 ? c.seed : 0);
            EXPECT_EQ(g.LAST, c.last[k]) << c.seed << " draw " << k;
            EXPECT_EQ(r, float(c.last[k]) / 16384.0f);
        }
    }
    // A fresh generator called with 0 starts from the default seed; a positive seed always
    // restarts and gives the first number of its sequence.
    RandState g;
    EXPECT_EQ(RANDFIB(g, 0), 13128 / 16384.0f);
    RANDFIB(g, 0);
    EXPECT_EQ(RANDFIB(g, 7931), 13128 / 16384.0f);
    EXPECT_EQ(RANDFIB(g, -5), 14836 / 16384.0f); // a negative seed does not restart
}

TEST(Randfib, SeedsAreTakenModulo32768AndNeverGiveNegativeDraws) {
    for (int32_t seed : {32768, 65536, 98304, 40000, 99999, 2147483647}) {
        RandState g, ref;
        const int32_t reduced = seed % 32768;
        float r = RANDFIB(g, seed);
        float q = RANDFIB(ref, reduced == 0 ? 7931 : reduced);
        for (int k = 0; k < 2000; ++k) {
            ASSERT_GE(r, 0.0f) << seed;
            ASSERT_LT(r, 1.0f) << seed;
            ASSERT_EQ(r, q) << seed;
            r = RANDFIB(g, 0);
            q = RANDFIB(ref, 0);
        }
    }
}

TEST(CountPoss, CountsSamplesInsideTheLimitsAndShowsTheirPairs) {
    auto st = samples({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {1.0E31f, 1}, {5, 5}});
    st->XMAX = st->YMAX = 2.0E31f;
    EXPECT_EQ(possible_pairs(*st), 10); // the missing sample never counts
    st->XMIN = 1;
    st->XMAX = 3;
    EXPECT_EQ(possible_pairs(*st), 3);
    FakeUi ui;
    COUNTPOSS(*st, ui);
    EXPECT_EQ(ui.at(8, 58, 8), "       3");
    st->XMIN = 4;
    EXPECT_EQ(possible_pairs(*st), 0);
}

TEST(ClockSeed, IsOdd) {
    EXPECT_EQ(clock_seed(12, 34), 1235);
    EXPECT_EQ(clock_seed(59, 99), 5999);
    EXPECT_EQ(clock_seed(0, 0), 1);
}

} // namespace
} // namespace sorvan::duomak
