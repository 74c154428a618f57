// The statistics, the probit, the histogram classes and axes, and the batch report's layout on
// small hand-worked fixtures.
#include "harness.h"
#include "programs/unisum/batch.h"
#include "programs/unisum/classes.h"
#include "programs/unisum/plots.h"
#include "programs/unisum/stats.h"

#include <cmath>

namespace sorvan::unisum {
namespace {

using testing::Program;
using testing::screen_text;

// The weights are all 1, so the target for a percentile is its fraction of 5: 1.25 for the 25th
// and 3.75 for the 75th, each reached by interpolating between neighbouring values. The 50th would
// interpolate to 2.5, but an unweighted median is the middle value, 3.
TEST(Unistats, UnweightedOneToFive) {
    Program p;
    p.store({1, 2, 3, 4, 5});
    UNISTATS(*p.u, false);
    const Stats& st = p.u->st;
    EXPECT_EQ(p.u->s.nret, 5);
    EXPECT_FLOAT_EQ(st.mean, 3.0f);
    // The squared deviations add up to 10, divided here by n - 1 = 4.
    EXPECT_FLOAT_EQ(st.variance, 2.5f);
    EXPECT_NEAR(st.sd, 1.5811f, 1e-4f);
    EXPECT_NEAR(st.cv, 52.70f, 1e-2f);
    EXPECT_NEAR(st.skew, 0.0f, 1e-6f);
    // The kurtosis divides by n and does not subtract 3: the fourth powers average 34 / 5 = 6.8,
    // the squares 10 / 5 = 2, and 6.8 / 2² = 1.7.
    EXPECT_FLOAT_EQ(st.kurt, 1.7f);
    EXPECT_FLOAT_EQ(st.q1, 1.25f);
    EXPECT_FLOAT_EQ(st.median, 3.0f);
    EXPECT_FLOAT_EQ(st.q3, 3.75f);
    EXPECT_FLOAT_EQ(st.iqr, 2.5f);
    EXPECT_FLOAT_EQ(st.sumw, 5.0f);
    EXPECT_FLOAT_EQ(st.min, 1.0f);
    EXPECT_FLOAT_EQ(st.max, 5.0f);
    const float pp[] = {0.1f, 0.3f, 0.5f, 0.7f, 0.9f};
    for (int k = 0; k < 5; ++k)
        EXPECT_FLOAT_EQ(p.u->s.pp[k], pp[k]) << k;
}

// The targets are fractions of the weight sum 4. The 75th percentile has the target 3: the
// cumulative weight is 2 at the value 2 and the next value weighs 2, so the result is 2 + (3 - 2)
// / 2 = 2.5.
TEST(Unistats, WeightsMoveTheMedianAndTheVariance) {
    Program p;
    p.store({1, 2, 3}, {1, 1, 2});
    UNISTATS(*p.u, false);
    const Stats& st = p.u->st;
    EXPECT_FLOAT_EQ(st.sumw, 4.0f);
    EXPECT_FLOAT_EQ(st.mean, 2.25f);
    EXPECT_FLOAT_EQ(st.median, 2.0f); // interpolated, kept: the weights are not all 1
    EXPECT_FLOAT_EQ(st.q3, 2.5f);
    // The weighted squares add up to 2.75. Divided by the weight sum 4 and scaled by n / (n - 1) =
    // 3 / 2, they give 1.03125, so the correction uses the number of values, not the weight sum.
    EXPECT_FLOAT_EQ(st.variance, 1.03125f);
    // A plotting position is the weight before the value plus half its own, over the weight sum.
    // For the third value that is (2 + 1) / 4 = 0.75.
    const float pp[] = {0.125f, 0.375f, 0.75f};
    for (int k = 0; k < 3; ++k)
        EXPECT_FLOAT_EQ(p.u->s.pp[k], pp[k]) << k;
}

TEST(Unistats, EvenCountUnweightedMedianIsTheMiddlePair) {
    Program p;
    p.store({2, 4, 6, 10});
    UNISTATS(*p.u, false);
    // Interpolation to the target 2 would give 4; the unweighted rule averages 4 and 6 instead.
    EXPECT_FLOAT_EQ(p.u->st.median, 5.0f);
    // The 25th percentile's target lies within the first value's weight: that value.
    EXPECT_FLOAT_EQ(p.u->st.q1, 2.0f);
    // The target 3 equals the cumulative weight at 6, so nothing is added towards 10.
    EXPECT_FLOAT_EQ(p.u->st.q3, 6.0f);
}

TEST(Unistats, LimitsAndMissingValuesChooseTheRetained) {
    Program p;
    p.store({1, 2, 3, 4, 5, MISSING});
    // The limits are set after store, which resets them to take in all values. Both ends are
    // inclusive: 2 and 4 are retained.
    p.u->st.lower = 2.0f;
    p.u->st.upper = 4.0f;
    UNISTATS(*p.u, false);
    EXPECT_EQ(p.u->s.nret, 3);
    // first and last are positions counted from 1 in the sorted store, so first = 2 is values[1].
    EXPECT_EQ(p.u->s.first, 2);
    EXPECT_EQ(p.u->s.last, 4);
    EXPECT_FLOAT_EQ(p.u->st.mean, 3.0f);
    EXPECT_FLOAT_EQ(p.u->st.lower, 2.0f); // the limits stay
    EXPECT_FLOAT_EQ(p.u->st.upper, 4.0f);
}

TEST(Unistats, OneValueOrEqualValuesHaveNoSpread) {
    for (const std::vector<float>& values : {std::vector<float>{7}, {7, 7, 7, 7}}) {
        Program p;
        // The first run leaves the positions 0.25 and 0.75. The single value 7 must then get 0.5,
        // so a shortcut for equal values that skipped the plotting positions would show up here.
        p.store({1, 2});
        UNISTATS(*p.u, false); // an earlier variable's plotting positions
        p.store(values);
        UNISTATS(*p.u, false);
        const Stats& st = p.u->st;
        for (float v : {st.mean, st.median, st.q1, st.q3, st.min, st.max})
            EXPECT_FLOAT_EQ(v, 7.0f);
        // With no spread the second moment is 0, and skewness and kurtosis would be 0 / 0; they
        // must come out as plain zeros.
        for (float v : {st.variance, st.sd, st.cv, st.skew, st.kurt, st.iqr})
            EXPECT_FLOAT_EQ(v, 0.0f);
        const int32_t n = int32_t(values.size());
        for (int32_t k = 0; k < n; ++k)
            EXPECT_FLOAT_EQ(p.u->s.pp[k], (k + 0.5f) / float(n)) << n;
    }
}

TEST(Unistats, NothingWithinTheLimits) {
    {
        // The script saves the screen to msg.txt while the message waits, then x answers it.
        Program p("{dump msg} \"x\"");
        p.store({1, 2, 3});
        p.u->st.lower = 10.0f;
        UNISTATS(*p.u, false);
        EXPECT_EQ(p.u->s.nret, 0);
        std::ifstream in(p.folder.path + "/msg.txt");
        std::string line;
        // Rows count from 0, so 21 reads leave row 20, the message row, in line.
        for (int r = 0; r <= 20; ++r)
            std::getline(in, line);
        EXPECT_NE(line.find("No Samples were retained - (check subsetting limits)"),
                  std::string::npos)
            << line;
    }
    Program quiet; // no key is needed: no message
    quiet.store({MISSING, MISSING});
    UNISTATS(*quiet.u, true);
    EXPECT_EQ(quiet.u->s.nret, 0);
}

// The values differ, so this is not the equal-values case. The whole weight sits on the mean, 2,
// which makes the weighted second moment 0 and a division by it NaN.
TEST(Unistats, ZeroWeightsLeaveSkewnessAndKurtosisAtZero) {
    Program p;
    p.store({1, 2, 3}, {0, 5, 0});
    UNISTATS(*p.u, false);
    EXPECT_FLOAT_EQ(p.u->st.mean, 2.0f);
    EXPECT_FLOAT_EQ(p.u->st.skew, 0.0f);
    EXPECT_FLOAT_EQ(p.u->st.kurt, 0.0f);
    EXPECT_FALSE(std::isnan(p.u->st.variance));
}

// The arguments are the two neighbouring values, the cumulative weight at the lower one, the
// weight of the upper one and the target. The second case is 10 + (20 - 10) * (5 - 2) / 4 = 17.5.
TEST(Qinterp, InterpolatesWithinTheDatumsWeight) {
    EXPECT_FLOAT_EQ(QINTERP(1, 2, 1, 1, 1.25), 1.25f);
    EXPECT_FLOAT_EQ(QINTERP(10, 20, 2, 4, 5), 17.5f);
}

TEST(Probit, KnownPointsAndOutOfRange) {
    EXPECT_NEAR(PROBIT(0.5f), 0.0f, 1e-3f);
    EXPECT_NEAR(PROBIT(0.975f), 1.96f, 1e-2f);
    EXPECT_NEAR(PROBIT(0.025f), -1.96f, 1e-2f);
    EXPECT_NEAR(PROBIT(0.1f), -1.2816f, 1e-3f);
    EXPECT_FLOAT_EQ(PROBIT(-0.1f), -1.0E30f);
    EXPECT_FLOAT_EQ(PROBIT(1.5f), 1.0E30f);
    // The ends 0 and 1 have no finite probit, so they give the same large finite numbers as
    // arguments outside the range.
    EXPECT_FLOAT_EQ(PROBIT(0.0f), -1.0E30f);
    EXPECT_FLOAT_EQ(PROBIT(1.0f), 1.0E30f);
}

// ---- histogram ----

// Names and units for the classes and titles.
void name_variable(Unisum& u, const char* name, const char* unit) {
    u.hdr.nvar = 1;
    u.hdr.names[0] = name;
    u.hdr.units[0] = unit;
    // The variable number counts from 1, so 1 selects names[0].
    u.var = 1;
    u.defs.datafile = "SOIL.DAT";
}

TEST(Histogram, DefaultClassesFromNiceLimits) {
    Program p;
    p.store({0.5f, 3, 3.2f, 9.8f});
    p.u->st.lower = 0.0f; // nice limits 0 and 10 with the tick 2
    p.u->st.upper = 10.0f;
    UNISTATS(*p.u, false);
    name_variable(*p.u, "ZN", "ppm");
    HISTDEFLT(*p.u);
    const Histogram& h = p.u->h;
    EXPECT_FLOAT_EQ(h.classmin, 0.0f);
    // The class width is a quarter of the tick 2, which makes 10 / 0.5 = 20 classes. A value on a
    // boundary belongs to the class below it: 3 / 0.5 = 6 exactly, yet 3 is counted in class index
    // 5.
    EXPECT_FLOAT_EQ(h.classinc, 0.5f);
    EXPECT_EQ(h.nclass, 20);
    EXPECT_EQ(h.inuse, 20);
    EXPECT_EQ(h.count[0], 1);  // 0.5 in (0, 0.5]
    EXPECT_EQ(h.count[5], 1);  // 3 in (2.5, 3]
    EXPECT_EQ(h.count[6], 1);  // 3.2 in (3, 3.5]
    EXPECT_EQ(h.count[19], 1); // 9.8
    EXPECT_FLOAT_EQ(h.relfreq[6], 0.25f);
    const Axes& a = p.u->ax;
    EXPECT_FLOAT_EQ(a.xmin, 0.0f);
    EXPECT_FLOAT_EQ(a.xmax, 10.0f);
    EXPECT_FLOAT_EQ(a.xinc, 2.0f);
    // Y: 0 to 1 with the tick 0.2, then a quarter tick more.
    EXPECT_FLOAT_EQ(a.yinc, 0.2f);
    EXPECT_FLOAT_EQ(a.ymax, 1.05f);
    std::string s;
    engine::GETTEXT(p.u->form, "NCLASS", s);
    // The trim leaves leading blanks, so this also checks that the number is right-justified in 13
    // columns.
    EXPECT_EQ(fortio::trim(s), "           20");
    engine::GETTEXT(p.u->form, "CLASSINC", s);
    EXPECT_EQ(fortio::trim(s), "        0.500");
    EXPECT_EQ(p.u->title[0], " Histogram ");
    EXPECT_EQ(p.u->title[1], "Data file: SOIL.DAT");
    EXPECT_EQ(p.u->title[2], "ZN (ppm)");
    EXPECT_EQ(p.u->title[3], "Frequency");
}

TEST(Histogram, TitlesOfWeightedRelativeAndLog) {
    Program p;
    p.store({1, 2}, {1, 3});
    UNISTATS(*p.u, false);
    name_variable(*p.u, "ZN", "ppm");
    // store takes no logarithms; the option matters here for the title, where LN() encloses the
    // name and leaves the unit outside.
    p.u->logopt = true;
    p.u->relative = true;
    HISTDEFLT(*p.u);
    EXPECT_EQ(p.u->title[0], "Weighted Relative Histogram ");
    EXPECT_EQ(p.u->title[2], "LN(ZN) (ppm)");
    EXPECT_EQ(p.u->title[3], "Relative Frequency");
    std::string s;
    engine::GETTEXT(p.u->form, "TITLE3", s);
    EXPECT_EQ(fortio::trim(s), "LN(ZN) (ppm)");
}

TEST(Histogram, BelowTheFirstClassAndAboveTheLast) {
    Program p;
    p.store({-3, 1, 2, 8, 9});
    p.u->st.lower = -3;
    p.u->st.upper = 9;
    UNISTATS(*p.u, false);
    Histogram& h = p.u->h;
    // The classes are set by hand and HISTCLASS is called directly, because HISTDEFLT would choose
    // its own.
    h.classmin = 0;
    h.classinc = 2;
    h.nclass = 3; // classes up to 2, 4 and 6; the extra class up to 9
    HISTCLASS(*p.u);
    // One more than nclass: 8 and 9 lie above 6 and open the extra class, whose upper limit is the
    // largest value.
    ASSERT_EQ(h.inuse, 4);
    EXPECT_EQ(h.count[0], 3); // -3, 1 and 2
    EXPECT_EQ(h.count[1], 0);
    EXPECT_EQ(h.count[3], 2);
    EXPECT_FLOAT_EQ(h.upper[3], 9.0f);
    EXPECT_FLOAT_EQ(h.max[3], 9.0f);
    EXPECT_FLOAT_EQ(h.mean[3], 8.5f);
    // This 0 is a real mean, (-3 + 1 + 2) / 3, unlike that of the empty class below.
    EXPECT_FLOAT_EQ(h.mean[0], 0.0f);
    EXPECT_FLOAT_EQ(h.mean[1], 0.0f); // an empty class keeps 0
}

TEST(Histogram, EmptyFirstClassesGiveAYMaximumOfOne) {
    Program p;
    p.store({50, 60});
    UNISTATS(*p.u, false);
    Histogram& h = p.u->h;
    h.classmin = 0;
    h.classinc = 1;
    h.nclass = 10;
    HISTCLASS(*p.u);
    AXISDEFLT(*p.u);
    // Both values lie beyond the ten classes, whose highest count is 0. The axis then takes 1 as
    // its top, plus a quarter of the tick 0.2; the values above the classes do not raise it.
    EXPECT_FLOAT_EQ(p.u->ax.ymax, 1.05f);
    EXPECT_FLOAT_EQ(h.classmax, 10.0f);
}

// ---- batch report ----

// nvar variables named V1, V2, ... with statistics k + 0.5 and counts k in entry k.
void batch_fixture(Unisum& u, int32_t nvar) {
    u.hdr.nvar = nvar;
    u.defs.prefix = "";
    u.defs.datafile = "SOIL.DAT";
    for (int32_t v = 0; v < nvar; ++v) {
        u.hdr.names[v] = "V" + std::to_string(v + 1);
        for (int i = 0; i < 11; ++i)
            u.batch[v].stat[i] = float(i) + 0.5f;
        // Each variable gets a different count, so a swapped column in the report would be
        // noticed.
        u.batch[v].nret = 10 + v;
        u.batch[v].nmiss = v;
        u.batch[v].nle0 = 0;
    }
}

int count(const std::vector<std::string>& lines, const std::string& line) {
    return int(std::count(lines.begin(), lines.end(), line));
}

TEST(BatchReport, PagesOfTwoGroups) {
    const std::string ff = std::string(" ") + char(12);
    const std::string title = std::string(25, ' ') + " B A T C H   S T A T I S T I C S ";
    struct Case {
        int32_t nvar;
        int pages;
    };
    // A group holds five variables and a page two groups. 10 variables just fill a page, 11 start
    // a second, and 21 make five groups on three pages.
    for (const Case c : {Case{7, 1}, Case{10, 1}, Case{11, 2}, Case{21, 3}}) {
        Program p;
        batch_fixture(*p.u, c.nvar);
        std::vector<std::string> lines;
        // One write can hold several lines. Splitting at the newlines turns the title's write into
        // two empty lines and the title, so whole lines can be counted.
        for (const std::string& w : batch_lines(*p.u)) {
            std::size_t from = 0;
            for (std::size_t to; (to = w.find('\n', from)) != std::string::npos; from = to + 1)
                lines.push_back(w.substr(from, to - from));
            lines.push_back(w.substr(from));
        }
        EXPECT_EQ(count(lines, ff), c.pages) << c.nvar;
        EXPECT_EQ(count(lines, title), c.pages) << c.nvar;
        EXPECT_EQ(lines.back(), ff);
        if (c.nvar == 11) {
            // The second page starts after the second group.
            const auto second = std::find(lines.begin() + 1, lines.end(), ff);
            ASSERT_NE(second, lines.end());
            // The title's write begins with two newlines, which puts it three lines after the form
            // feed.
            EXPECT_EQ(*(second + 3), title);
            EXPECT_EQ(*(second - 1), " ");
        }
    }
}

TEST(BatchReport, GroupLayout) {
    Program p;
    batch_fixture(*p.u, 7);
    p.u->batch[6].stat[0] = 1.0E8f; // too wide for F12.3
    const std::vector<std::string> w = batch_lines(*p.u);
    // Returns the first write with this beginning, or an empty string if there is none, which the
    // last checks of the layout rely on.
    const auto find = [&](const std::string& start) {
        for (const std::string& s : w)
            if (s.rfind(start, 0) == 0) return s;
        return std::string();
    };
    EXPECT_EQ(w[0], "\n\n" + std::string(25, ' ') + " B A T C H   S T A T I S T I C S ");
    EXPECT_EQ(w[1], "\n\n  Data File: " + fortio::pad("SOIL.DAT", 65));
    // Names end in the columns where the numbers end: 25, 38, 51, 64, 77.
    std::string names(80, ' ');
    // For k = 0 the two characters go to offsets 23 and 24, which are columns 24 and 25.
    for (int k = 0; k < 5; ++k)
        names.replace(std::size_t(15 + 13 * k + 8), 2, "V" + std::to_string(k + 1));
    EXPECT_EQ(w[2], "\n" + names + "\n " + std::string(78, '-'));
    const std::string gap(10, ' ');
    EXPECT_EQ(find(" N used     :"),
              " N used     :" + gap + "10 " + gap + "11 " + gap + "12 " + gap + "13 " + gap + "14");
    // The second group: two values a line, the first too wide for its field.
    std::vector<std::string> means;
    // find stops at the first group, so the lines of both groups are collected here.
    for (const std::string& s : w)
        if (s.rfind(" Mean       :", 0) == 0) means.push_back(s);
    ASSERT_EQ(means.size(), 2u);
    EXPECT_EQ(means[1], " Mean       :       0.500 ************");
    EXPECT_NE(find(" Coef. Var. :"), "");
    EXPECT_NE(find(" 75th %tile :"), "");

    p.u->logopt = true;
    // With the log option the note becomes the second write, right after the title.
    EXPECT_EQ(batch_lines(*p.u)[1], "\n" + std::string(25, ' ') + "   (for Natural Log of data)");
}

} // namespace
} // namespace sorvan::unisum
