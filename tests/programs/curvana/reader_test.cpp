// The curve data reader: variable lists and their defaults, what a record stores and widens,
// the positive flags, the record limit and refused headers.
#include "harness.h"

#include "engine/values.h"
#include "programs/curvana/reader.h"
#include "programs/markmap/common.h"

#include <algorithm>

namespace sorvan::curvana::testing {
namespace {

using markmap::CHOICEOF;

constexpr float M = MISSING;

// Both ends are stripped, since fields hold their numbers padded. For a blank field
// find_first_not_of gives npos, and the min turns that into 0; substr would throw on npos.
std::string field(Curvana& c, const char* name) {
    std::string s;
    engine::GETTEXT(c.form, name, s);
    s = std::string(fortio::trim(s));
    return s.substr(std::min(s.size(), s.find_first_not_of(' ')));
}

// A curve's default variable is its row plus one. With two variables only row 1 finds its column,
// 2, and the other rows fall back to 0, no curve.
TEST_F(CurvanaTest, TwoVariablesAreEnoughForOneCurve) {
    data_file("TWO.DAT", {"X", "Y"}, {{1, 2}, {3, 4}}, "Two variables");
    c->data.ncurves = 1;
    // The flag starts at the opposite of the expected result, so the test fails if CURVANAHEAD
    // leaves it untouched.
    bool error = true;
    CURVANAHEAD(*c, 1, error);
    EXPECT_FALSE(error);
    EXPECT_EQ(c->data.nvar, 2);
    EXPECT_EQ(CHOICEOF(c->form, "Y VAR C1"), 2);
    for (int32_t row = 2; row <= MAXCURVES; ++row)
        EXPECT_EQ(CHOICEOF(c->form, row_field("Y VAR C", row)), 0);
    EXPECT_EQ(field(*c, "TITLE"), "Two variables");
    CURVANADATA(*c, 1);
    EXPECT_EQ(c->data.n, 2);
    EXPECT_EQ(field(*c, "MIN X"), "1.000");
    EXPECT_EQ(field(*c, "MAX Y"), "4.000");
}

TEST_F(CurvanaTest, RefusedHeadersLeaveNoData) {
    struct Case {
        const char* what;
        std::string text;
        const char* message;
    };
    // The rows cover a count that is too small, one that is too large, one that is not a number,
    // and a list that ends before the promised three names.
    for (const Case& k :
         {Case{"one variable", "T\n1\nX\n1\n", "Too few variables in file"},
          Case{"49 variables", "T\n49\n", "Too many variables in file"},
          Case{"no count", "T\nmany\n", ""}, Case{"names missing", "T\n3\nX\n", ""}}) {
        // begin builds a new curvana and empties the folder, so it has to precede the writing of
        // BAD.DAT and the settings below.
        begin("{Enter}{Enter}");
        std::ofstream(dir() / "BAD.DAT") << k.text;
        c->defs.datafile = "BAD.DAT";
        // A count left from an earlier file; the refused header must reset it to 0.
        c->data.nvar = 5;
        bool error = false;
        CURVANAHEAD(*c, 1, error);
        EXPECT_TRUE(error) << k.what;
        EXPECT_EQ(c->data.nvar, 0) << k.what;
    }
}

// Mode 0 looks up the saved names in the new file's list, and a name not found there falls back to
// the row's default.
TEST_F(CurvanaTest, NamesOfTheParameterFileChooseTheVariables) {
    data_file("N.DAT", {"A", "B", "C", "D"}, {{1, 2, 3, 4}});
    c->data.ncurves = 2;
    c->saved_x = "C";
    c->table.curve[0][0] = "D";
    c->table.curve[0][1] = "NOT THERE";
    bool error = true;
    CURVANAHEAD(*c, 0, error);
    ASSERT_FALSE(error);
    // The X list counts from 0, so C is 2; the Y lists keep 0 for no curve, so D is 4.
    EXPECT_EQ(CHOICEOF(c->form, "XVAR"), 2);
    EXPECT_EQ(CHOICEOF(c->form, "Y VAR C1"), 4);
    EXPECT_EQ(CHOICEOF(c->form, "Y VAR C2"), 3); // its default
    EXPECT_EQ(field(*c, "TITLE"), "");           // kept in mode 0
}

// X, and curves of rows 1 and 3 (row 2 blank).
class Records : public CurvanaTest {
  protected:
    void read(const std::vector<std::vector<float>>& records) {
        data_file("R.DAT", {"X", "A", "B"}, records);
        c->data.ncurves = 1;
        bool error = true;
        CURVANAHEAD(*c, 1, error);
        ASSERT_FALSE(error);
        // These choices come after CURVANAHEAD, which fills in defaults, and before CURVANADATA,
        // which turns the chosen rows into curves.
        engine::SETLIST(c->form, "Y VAR C2", 0);
        engine::SETLIST(c->form, "Y VAR C3", 3);
        CURVANADATA(*c, 1);
    }
};

// A record is stored even when its curves are missing, but its X widens the window only if some
// curve has a value there.
TEST_F(Records, EveryRecordIsStoredAndWidensThroughTheCurvesItHas) {
    read({{2, 5, 1}, {-4, 6, M}, {50, M, M}, {3, M, 9}});
    const CurveData& d = c->data;
    // The blank row 2 is closed up: the second curve is the one from row 3, as rows[1] shows, and
    // reads column 3.
    ASSERT_EQ(d.ncurves, 2);
    EXPECT_EQ(d.columns[0], 2);
    EXPECT_EQ(d.columns[1], 3);
    EXPECT_EQ(d.rows[1], 3);
    EXPECT_EQ(d.n, 4);
    EXPECT_FLOAT_EQ(d.x[2], 50.0f);
    EXPECT_FLOAT_EQ(d.y[1][1], M);
    EXPECT_FLOAT_EQ(c->window.xmin, -4.0f); // through curve 1 only
    EXPECT_FLOAT_EQ(c->window.xmax, 3.0f);  // 50 has no value in either curve
    EXPECT_FLOAT_EQ(c->window.ymin, 1.0f);
    EXPECT_FLOAT_EQ(c->window.ymax, 9.0f);
    EXPECT_EQ(field(*c, "MIN X"), "-4.000");
    // The flag is cleared by the single X of -4.
    EXPECT_FALSE(d.xpositive);
    EXPECT_TRUE(d.ypositive[0]);
    EXPECT_TRUE(d.ypositive[1]);
}

// The second record has an X but no Y, so nothing widens the window: it keeps its unset limits,
// and those must not overwrite the text typed into the fields.
TEST_F(Records, AllMissingLeavesTheLimitFieldsAlone) {
    engine::PUTTEXT(c->form, "MIN X", "        7.000");
    read({{M, M, M}, {1, M, M}});
    EXPECT_EQ(c->data.n, 2);
    EXPECT_FLOAT_EQ(c->window.xmin, UNSET_LOW);
    EXPECT_FLOAT_EQ(c->window.xmax, UNSET_HIGH);
    EXPECT_EQ(field(*c, "MIN X"), "7.000");
}

// Zero counts as not positive, and the flags are kept per curve, so the 0 in column B leaves A and
// X as they were.
TEST_F(Records, ZeroYClearsOnlyItsCurvesFlag) {
    read({{1, 5, 0}, {2, 6, 3}});
    EXPECT_TRUE(c->data.xpositive);
    EXPECT_TRUE(c->data.ypositive[0]);
    EXPECT_FALSE(c->data.ypositive[1]);
}

TEST_F(Records, MoreThanTheLimitKeepsTheFirstThousand) {
    begin("{Enter}");
    std::vector<std::vector<float>> many;
    // X equals the record number, so a maximum of MAXREC proves that the extra record was neither
    // stored nor allowed to widen the window.
    for (int k = 1; k <= MAXREC + 1; ++k)
        many.push_back({float(k), float(k), float(k)});
    read(many);
    EXPECT_EQ(c->data.n, MAXREC);
    EXPECT_FLOAT_EQ(c->window.xmax, float(MAXREC));
}

TEST_F(Records, ABadValueLeavesNoData) {
    begin("{Enter}");
    data_file("R.DAT", {"X", "A", "B"}, {{1, 2, 3}});
    // data_file writes only numbers, so the bad record is appended by hand; the header stays
    // valid, and the failure shows only in CURVANADATA.
    std::ofstream(dir() / "R.DAT", std::ios::app) << "4 five 6\n";
    c->data.ncurves = 1;
    bool error = true;
    CURVANAHEAD(*c, 1, error);
    ASSERT_FALSE(error);
    CURVANADATA(*c, 1);
    EXPECT_EQ(c->data.nvar, 0);
    EXPECT_EQ(c->data.n, 0);
    EXPECT_EQ(c->data.ncurves, 1); // kept, so Execute still draws the axes
}

TEST_F(CurvanaTest, AShorterListDoesNotKeepAVariableBeyondIt) {
    data_file("FOUR.DAT", {"A", "B", "C", "D"}, {{1, 2, 3, 4}});
    c->data.ncurves = 1;
    bool error = true;
    CURVANAHEAD(*c, 1, error);
    // Choice 3 is the fourth variable, D. The second file has only two, so the old choice must go
    // back to 0, its first variable, and not point past the list.
    engine::SETLIST(c->form, "XVAR", 3);
    data_file("TWO.DAT", {"X", "Y"}, {{1, 2}});
    CURVANAHEAD(*c, 1, error);
    ASSERT_FALSE(error);
    EXPECT_EQ(CHOICEOF(c->form, "XVAR"), 0);
}

} // namespace
} // namespace sorvan::curvana::testing
