// Loading a data file: the header and its variable lists, the coordinates with the derived limits,
// the record limit, the panel boxes and every refusal.
#include "programs/duomak/loading.h"
#include "tests/programs/duomak/fake_ui.h"
#include "tests/programs/duomak/temp_dir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace sorvan::duomak {
namespace {

using test::FakeUi;
using test::TempDir;

std::unique_ptr<DuomakState> state_for(const std::string& prefix, const std::string& name) {
    auto st = std::make_unique<DuomakState>();
    st->prefix = prefix;
    st->datafile = name;
    return st;
}

// A data file of nrec records at distinct points: X in column 1, Y in column 2.
std::string grid_file(int nrec, int nvar = 3) {
    std::string s = "generated\n" + std::to_string(nvar) + "\n";
    for (int v = 0; v < nvar; ++v)
        s += "V" + std::to_string(v + 1) + "\n";
    for (int k = 0; k < nrec; ++k) {
        s += std::to_string(k % 40) + " " + std::to_string(k / 40);
        for (int v = 2; v < nvar; ++v)
            s += " 1.5";
        s += "\n";
    }
    return s;
}

TEST(DuomakHdr, ReadsNamesAndUnitsAndFillsBothLists) {
    auto st = state_for("fixtures/", "wells.dat"); // a name that differs only in case will do
    FakeUi ui;
    bool error = true;
    DUOMAKHDR(*st, ui, error);
    ASSERT_FALSE(error);
    EXPECT_EQ(st->NVAR, 5);
    EXPECT_EQ(st->names[2], Name("EAST"));
    EXPECT_EQ(st->units[3].view(), "m         ");
    EXPECT_EQ(st->units[4].view(), "ppm       ");
    ASSERT_EQ(ui.lists["XVARIABLE"].size(), 5u);
    EXPECT_EQ(ui.lists["YVARIABLE"][4], Name("LEAD"));
    EXPECT_EQ(ui.list_current["XVARIABLE"], 0);
    EXPECT_EQ(ui.list_current["YVARIABLE"], 1);
    EXPECT_EQ(ui.at(6, 61, 5), "    5");
    EXPECT_EQ(ui.reverse.front(), "Reading Header Data ");
    EXPECT_EQ(ui.buzzes, 0);
}

TEST(DuomakHdr, RefusesBadHeadersWithTheErrorBox) {
    struct Case {
        const char* text; // nullptr: no file
        const char* message;
    } cases[] = {
        {nullptr, nullptr},
        {"t\n    2\nA\nB\n1 2\n3 4\n", "Too few variables in file  (press any key)"},
        {"t\n    0\n", "Too few variables in file  (press any key)"},
        {"t\n    2\nA\n", "Too few variables in file  (press any key)"}, // before the lines
        {"t\n   49\n", "Too many variables in file  (press any key)"},
        {"t\n    4\nA\nB\n", nullptr}, // the file ends among the variable lines
        {"t\n four\n", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        TempDir dir;
        if (c.text) dir.write("BAD.DAT", c.text);
        auto st = state_for(dir.prefix(), "BAD.DAT");
        st->NVAR = 7;
        st->pairs.NPAIRS = 3;
        FakeUi ui;
        bool error = false;
        DUOMAKHDR(*st, ui, error);
        EXPECT_TRUE(error) << (c.text ? c.text : "no file");
        EXPECT_EQ(st->NVAR, 0);
        EXPECT_EQ(st->pairs.NPAIRS, 0);
        EXPECT_EQ(ui.buzzes, 1);
        EXPECT_EQ(ui.messages,
                  c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        EXPECT_EQ(ui.at(13, 43, 33), "     ERROR reading data file ... ");
        EXPECT_EQ(ui.at(15, 43, 33), "header section of the data file. ");
        EXPECT_EQ(ui.erased, (std::vector<std::string>{"XVARIABLE", "YVARIABLE"}));
    }
}

TEST(DuomakXy, ReadsCoordinatesAndDerivesLimitsFromSamplesWithBothOfThem) {
    auto st = state_for("fixtures/", "WELLS.DAT");
    FakeUi ui;
    bool error = true;
    DUOMAKHDR(*st, ui, error);
    st->xcol = 3;
    st->ycol = 4;
    DUOMAKXY(*st, ui, error);
    ASSERT_FALSE(error);
    EXPECT_EQ(st->NSAMP, 9); // the missing X of sample 5 keeps its place
    EXPECT_EQ(st->X[4], 1.0E31f);
    EXPECT_EQ(st->Y[4], 50.0f);
    EXPECT_EQ(st->X[3], 71.8f); // a record over two lines
    EXPECT_EQ(st->Y[5], 75.6f); // a record separated by commas
    EXPECT_EQ(st->XMIN, 12.5f);
    EXPECT_EQ(st->XMAX, 90.1f);
    EXPECT_EQ(st->YMIN, 5.5f);
    EXPECT_EQ(st->YMAX, 75.6f);
    EXPECT_EQ(st->MINDIST, 0.0f);
    EXPECT_NEAR(st->MAXDIST, std::hypot(90.1 - 12.5, 75.6 - 5.5), 1e-4);
    EXPECT_EQ(ui.reals["MAXDIST"], st->MAXDIST);
    EXPECT_EQ(ui.reals["YMIN"], 5.5f);
    EXPECT_EQ(ui.at(7, 58, 8), "       9");
    EXPECT_EQ(ui.at(8, 58, 8), "      36");
    EXPECT_EQ(ui.at(8, 72, 5), "16384");
    EXPECT_EQ(ui.at(13, 42, 35), "Although the # pairs possible will ");
    EXPECT_EQ(ui.messages, (std::vector<std::string>{"Press any key to continue "}));
}

TEST(DuomakXy, RecordLimitAndCapacityBoxes) {
    struct Case {
        int nrec;
        int32_t nsamp;
        bool limit_box, over_capacity;
    } cases[] = {
        {181, 181, false, false}, // 16290 pairs: the box that waits
        {182, 182, false, true},  // 16471 pairs: the warning that does not wait
        {1000, 1000, false, true},
        {1001, 1000, true, true},
    };
    for (const Case& c : cases) {
        TempDir dir;
        dir.write("N.DAT", grid_file(c.nrec));
        auto st = state_for(dir.prefix(), "N.DAT");
        FakeUi ui;
        bool error = true;
        DUOMAKHDR(*st, ui, error);
        DUOMAKXY(*st, ui, error);
        ASSERT_FALSE(error) << c.nrec;
        EXPECT_EQ(st->NSAMP, c.nsamp);
        const int waits = (c.limit_box ? 1 : 0) + (c.over_capacity ? 0 : 1);
        EXPECT_EQ(ui.messages.size(), std::size_t(waits)) << c.nrec;
        EXPECT_EQ(ui.at(13, 42, 35), c.over_capacity ? "   # pairs possible > max limit    "
                                                     : "Although the # pairs possible will ")
            << c.nrec;
        if (c.limit_box) {
            EXPECT_EQ(ui.at(17, 42, 35), " stored in memory, the rest will   ");
        }
    }
}

TEST(DuomakXy, FailuresLeaveNothingLoaded) {
    struct Case {
        const char* records;
        int failing; // the record the box names
    } cases[] = {
        {"1 2 3\n", 2},                         // one record
        {"1 2 3\n1 2 4\n", 3},                  // two records at one point
        {"1 2 3\n4 5 6\n7 x 9\n", 3},           // a value that is not a number
        {"1 2 3\n4 5 6\n7 8\n", 3},             // the file ends inside a record
        {"1 2 3\n1.0E31 5 6\n1.0E31 9 9\n", 4}, // one usable point only
    };
    for (const Case& c : cases) {
        TempDir dir;
        dir.write("F.DAT", std::string("t\n    3\nX\nY\nZ\n") + c.records);
        auto st = state_for(dir.prefix(), "F.DAT");
        FakeUi ui;
        bool error = true;
        DUOMAKHDR(*st, ui, error);
        ASSERT_FALSE(error);
        st->pairs.NPAIRS = 5;
        DUOMAKXY(*st, ui, error);
        EXPECT_TRUE(error) << c.records;
        EXPECT_EQ(st->NSAMP, 0);
        EXPECT_EQ(st->NVAR, 0);
        EXPECT_EQ(st->pairs.NPAIRS, 0);
        EXPECT_EQ(ui.buzzes, 1);
        EXPECT_EQ(ui.at(11, 43, 33), "     ERROR reading data file ... ");
        EXPECT_EQ(ui.at(13, 43, 33),
                  "record #     " + std::to_string(c.failing) + "   in the data file")
            << c.records;
        EXPECT_EQ(ui.at(18, 43, 33), "information about file format.   ");
        EXPECT_EQ(ui.at(20, 2, 75), std::string(75, ' '));
    }
}

TEST(DuomakXy, RefusesAFileWhoseVariableCountChangedSinceItsHeaderWasRead) {
    TempDir dir;
    dir.write("C.DAT", grid_file(5, 4));
    auto st = state_for(dir.prefix(), "C.DAT");
    FakeUi ui;
    bool error = true;
    DUOMAKHDR(*st, ui, error);
    ASSERT_FALSE(error);
    dir.write("C.DAT", grid_file(5, 3));
    st->ycol = 4; // a column the file no longer has
    DUOMAKXY(*st, ui, error);
    EXPECT_TRUE(error);
    EXPECT_EQ(st->NSAMP, 0);
}

} // namespace
} // namespace sorvan::duomak
