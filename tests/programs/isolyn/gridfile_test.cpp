// The grid built from a data file: distinct coordinates within the tolerance, records in any
// order, missing values, the grid and record limits, and the header's variable count.
#include "harness.h"
#include "programs/isolyn/gridfile.h"

#include "engine/values.h"

namespace sorvan::isolyn {
namespace {

using testing::grid_file;
using testing::Program;
using testing::screen_text;

// Writes a data file into the program's temporary folder, has GRIDBUILD or GRIDHEAD read it, and
// checks the resulting grid, form lists and screen boxes. This helper returns true on success, the
// reverse of the flag GRIDBUILD sets, and that flag starts as true so that success has to be
// reported. It can be called repeatedly on one Program, where a later build replaces the earlier
// grid or, if refused, drops it.
bool build(Program& p, const std::string& text) {
    p.folder.write("G.DAT", text);
    p.s->defs.datafile = "G.DAT";
    bool failed = true;
    GRIDBUILD(*p.s, failed);
    return !failed;
}

TEST(Gridbuild, RecordsInAnyOrderGiveTheSameSortedGrid) {
    Program p;
    // Three columns 0, 10, 30 (unequal) by two rows; (30, 5) has no record, (10, 0) is missing.
    ASSERT_TRUE(build(p, grid_file({"30 0 6", "0 5 2", "10 0 1.0E31", "0 0 1", "10 5 4"})));
    const Grid& g = p.s->grid;
    EXPECT_EQ(g.nx, 3);
    EXPECT_EQ(g.ny, 2);
    // Counts the records read, including the one whose value is missing, and not the six nodes.
    EXPECT_EQ(g.ndata, 5);
    EXPECT_FLOAT_EQ(g.xmin, 0);
    EXPECT_FLOAT_EQ(g.xmax, 30);
    EXPECT_FLOAT_EQ(g.dx, 10); // from the first two values only
    EXPECT_FLOAT_EQ(g.dy, 5);
    EXPECT_FLOAT_EQ(g.at(1, 1), 1);
    EXPECT_FLOAT_EQ(g.at(3, 1), 6);
    EXPECT_FLOAT_EQ(g.at(1, 2), 2);
    EXPECT_FLOAT_EQ(g.at(2, 2), 4);
    // This node had a record with a missing value and (3, 2) had none at all; both end up holding
    // MISSING.
    EXPECT_EQ(g.at(2, 1), MISSING);
    EXPECT_EQ(g.at(3, 2), MISSING);
    EXPECT_EQ(screen_text(11, 10, 23), " A Grid has been built ");
}

TEST(Gridbuild, CoordinatesCloserThanTheToleranceAreOneColumn) {
    Program p;
    ASSERT_TRUE(build(p, grid_file({"0 0 1", "0.00005 1 2", "1 0 3", "1 1 4"})));
    // An X of 0.00005 joins the column at 0, leaving columns 0 and 1. In the next file 0.0001 is
    // far enough away to be a column of its own.
    EXPECT_EQ(p.s->grid.nx, 2);
    ASSERT_TRUE(build(p, grid_file({"0 0 1", "0.0001 1 2", "1 0 3", "1 1 4"})));
    EXPECT_EQ(p.s->grid.nx, 3);
}

TEST(Gridbuild, RefusedFilesLeaveNoGridAndTheirBox) {
    std::vector<std::string> wide; // 101 distinct X values
    // The alternating Y gives two valid rows, so the number of columns is what breaks the limit.
    for (int i = 0; i <= 100; ++i)
        wide.push_back(std::to_string(i) + " " + std::to_string(i % 2) + " 1");
    const std::pair<std::string, const char*> cases[] = {
        {grid_file({"5 0 1", "5 1 2", "5 2 3"}), "        ERROR - no grid formed  "},
        {grid_file(wide), " ERROR - GRID LIMITS EXCEEDED   "},
        {grid_file({"0 0 1", "1 0 x", "0 1 2", "1 1 3"}), "        ERROR - no grid formed  "},
        {grid_file({}), "        ERROR - no grid formed  "},
    };
    for (const auto& [text, box] : cases) {
        Program p;
        // A planted level shows that a refused build clears the contour levels as well as the
        // grid.
        p.s->lv.first = 3.0f;
        EXPECT_FALSE(build(p, text));
        EXPECT_EQ(p.s->grid.nx, 0);
        EXPECT_EQ(p.s->grid.ny, 0);
        EXPECT_EQ(p.s->lv.first, 0.0f);
        EXPECT_EQ(screen_text(11, 3, 32), box);
    }
}

TEST(Gridbuild, TenThousandAndOneRecordsBuildOneMoreIsTooMany) {
    std::vector<std::string> records;
    for (int j = 0; j < 100; ++j)
        for (int i = 0; i < 100; ++i)
            records.push_back(std::to_string(i) + " " + std::to_string(j) + " " +
                              std::to_string(i + j));
    records.push_back("0 0 7"); // a later record for a node replaces the earlier one
    Program p;
    ASSERT_TRUE(build(p, grid_file(records)));
    // The limit is on records, not nodes: 100 x 100 nodes plus one repeat make 10001, which
    // passes, and the record added below makes 10002.
    EXPECT_EQ(p.s->grid.ndata, 10001);
    EXPECT_FLOAT_EQ(p.s->grid.at(1, 1), 7);
    records.push_back("1 1 1");
    EXPECT_FALSE(build(p, grid_file(records)));
    EXPECT_EQ(p.s->grid.nx, 0);
    EXPECT_EQ(screen_text(11, 3, 32), " WARNING - TOO MANY DATA        ");
}

TEST(Gridbuild, ChosenVariableBeyondTheRecordIsRefused) {
    Program p;
    // The file has three variables, so a choice of 5 points past the end of each record.
    p.s->grid.cvar = 5;
    EXPECT_FALSE(build(p, grid_file({"0 0 1", "1 0 2", "0 1 3", "1 1 4"})));
}

TEST(Gridhead, VariableNamesFillTheListsAndBadCountsAreRefused) {
    Program p;
    p.folder.write("G.DAT", grid_file({"0 0 1"}, 4));
    p.s->defs.datafile = "G.DAT";
    p.s->grid.cvar = 4;
    bool failed = true;
    GRIDHEAD(*p.s, failed);
    ASSERT_FALSE(failed);
    EXPECT_EQ(p.s->grid.nvar, 4);
    EXPECT_EQ(p.s->grid.units[1], "NORTH");
    int32_t k = 0;
    std::string text;
    engine::GETITEM(p.s->form, "CVARIABLE", k, text);
    // The chosen variable counts from 1 but list items count from 0, so variable 4 is item 3. The
    // units array is zero-based too, which makes units[1] those of Y.
    EXPECT_EQ(k, 3);
    EXPECT_EQ(text, "SD        ");

    for (auto [nvar, message] : {std::pair{2, "Too few variables in file  (press any key)"},
                                 std::pair{49, "Too many variables in file  (press any key)"}}) {
        // The script dumps the screen while the message is waiting, and only then sends the key
        // that dismisses it.
        Program q("{dump msg} \" \"");
        q.folder.write("G.DAT", grid_file({}, nvar));
        q.s->defs.datafile = "G.DAT";
        GRIDHEAD(*q.s, failed);
        EXPECT_TRUE(failed);
        EXPECT_NE(testing::dump_row(q.folder, "msg", 20).find(message), std::string::npos);
        EXPECT_EQ(screen_text(11, 3, 33), "     ERROR reading data file ... ");
    }
}

} // namespace
} // namespace sorvan::isolyn
