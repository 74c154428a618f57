// markmap's data reader: the header into the variable lists, refused headers, records kept and
// dropped, the record limit and the extents set as graph limits.
#include "harness.h"

#include "engine/display.h"
#include "programs/markmap/common.h"
#include "programs/markmap/reader.h"

namespace sorvan::markmap::testing {
namespace {

const std::vector<std::pair<std::string, std::string>> VARS = {
    {"EAST", "m"}, {"NORTH", "m"}, {"ZN", "ppm"}, {"CU", ""}};

std::vector<std::string> records(int32_t n) {
    std::vector<std::string> r;
    for (int32_t k = 1; k <= n; ++k)
        r.push_back(std::to_string(k) + " " + std::to_string(-k) + " " + std::to_string(k * 2) +
                    " 1");
    return r;
}

// The header of the named fixture read on the main screen; answers the error flag.
bool head(Program& p, const std::string& name) {
    engine::SELSCREEN(p.m->form, 2);
    p.m->defs.datafile = name;
    bool error = false;
    MARKHEAD(*p.m, error);
    return error;
}

std::string real_field(Program& p, const char* name) {
    std::string s;
    engine::GETTEXT(p.m->form, name, s);
    return s;
}

} // namespace

TEST(Reader, HeaderFillsTheThreeVariableLists) {
    Program p;
    p.folder.write("four.dat", data_file(VARS, records(2)));
    ASSERT_FALSE(head(p, "FOUR.DAT"));
    EXPECT_EQ(p.m->data.nvar, 4);
    EXPECT_EQ(p.m->data.units[2], "ppm");
    EXPECT_EQ(CHOICEOF(p.m->form, "XVARIABLE"), 0);
    EXPECT_EQ(CHOICEOF(p.m->form, "YVARIABLE"), 1);
    EXPECT_EQ(CHOICEOF(p.m->form, "PLOTVAR"), 2);
    EXPECT_EQ(screen_text(12, 27, 10), "ZN        ");
    EXPECT_EQ(screen_text(16, 20, 3), "10^");
}

TEST(Reader, RefusedHeadersLeaveNoData) {
    const struct {
        std::string file, keys;
    } cases[] = {
        {data_file({{"EAST", "m"}, {"NORTH", "m"}}, records(0)), "{Enter} {Enter}"}, // too few
        {"title\n49\n", "{Enter} {Enter}"},                                          // too many
        {"title\n3\nEAST\n", "{Enter}"}, // names cut short
        {"title\nthree\n", "{Enter}"},   // no count
        {"", "{Enter} {Enter}"},         // no such file
    };
    for (const auto& c : cases) {
        Program p(c.keys);
        p.m->data.nvar = 3;
        p.m->data.n = 5;
        if (!c.file.empty()) p.folder.write("bad.dat", c.file);
        EXPECT_TRUE(head(p, "bad.dat")) << c.file;
        EXPECT_EQ(p.m->data.nvar, 0);
        EXPECT_EQ(p.m->data.n, 0);
        EXPECT_EQ(screen_text(9, 43, 33), std::string(33, ' ')); // the panel is cleared after
    }
}

TEST(Reader, RecordsWithAMissingValueAreDroppedAndExtentsSetTheLimits) {
    Program p;
    std::vector<std::string> r = records(5);
    r[1] = "2 -2 1.0E31 1"; // posted value missing
    r[3] = "4 1.0E31 8 1";  // Y missing
    p.folder.write("five.dat", data_file(VARS, r));
    ASSERT_FALSE(head(p, "five.dat"));
    MARKDATA(*p.m);
    const PostData& d = p.m->data;
    ASSERT_EQ(d.n, 3);
    EXPECT_EQ(d.x[1], 3.0f);
    EXPECT_EQ(d.v[2], 10.0f);
    EXPECT_EQ(d.vmin, 2.0f);
    EXPECT_EQ(d.vmax, 10.0f);
    EXPECT_TRUE(p.m->post.fresh);
    // Every Y is negative: the upper limit is the largest of them.
    EXPECT_EQ(real_field(p, "MAX Y"), "       -1.000");
    EXPECT_EQ(real_field(p, "MIN Y"), "       -5.000");
    EXPECT_EQ(real_field(p, "MIN X"), "        1.000");
    EXPECT_EQ(real_field(p, "MAX X"), "        5.000");
}

TEST(Reader, TheRecordLimitCountsRecordsReadKeptOrNot) {
    {
        // Exactly the limit: no box, so no key is waited for.
        Program p;
        p.folder.write("full.dat", data_file(VARS, records(MAXREC)));
        ASSERT_FALSE(head(p, "full.dat"));
        MARKDATA(*p.m);
        EXPECT_EQ(p.m->data.n, MAXREC);
    }
    {
        Program p("{Enter}");
        std::vector<std::string> r = records(MAXREC + 1);
        r[0] = "1 -1 2 1.0E31"; // missing, but not a chosen variable: kept
        r[1] = "1.0E31 -2 4 1"; // dropped, and still counted
        p.folder.write("over.dat", data_file(VARS, r));
        ASSERT_FALSE(head(p, "over.dat"));
        MARKDATA(*p.m);
        EXPECT_EQ(p.m->data.n, MAXREC - 1);
        EXPECT_EQ(p.m->data.v[MAXREC - 2], float(2 * MAXREC));
        EXPECT_EQ(p.m->data.nvar, 4);
    }
}

TEST(Reader, ABadRecordLeavesNoData) {
    Program p("{Enter}");
    std::vector<std::string> r = records(3);
    r[2] = "3 x 6 1";
    p.folder.write("bad.dat", data_file(VARS, r));
    ASSERT_FALSE(head(p, "bad.dat"));
    MARKDATA(*p.m);
    EXPECT_EQ(p.m->data.nvar, 0);
    EXPECT_EQ(p.m->data.n, 0);
}

} // namespace sorvan::markmap::testing
