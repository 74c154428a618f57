// grest's run and field handler on a headless machine: edge cases of the grid run (a single
// node, a masked grid, coincident nodes, class limits, the cancel and lock keys) and the
// handler's checks and linked fields.
#include "engine/display.h"
#include "engine/values.h"
#include "grest_fixture.h"
#include "programs/grest/krigrun.h"
#include "programs/grest/program.h"
#include "programs/grest/reader.h"

#include <fstream>

namespace sorvan::grest {
namespace {

using testing::Machine;

std::vector<std::string> lines_of(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> v;
    for (std::string l; std::getline(in, l);)
        v.push_back(l);
    return v;
}

// Four samples on a square, one entry, ordinary point kriging over a grid at the samples.
struct GridRun : ::testing::Test {
    std::unique_ptr<Machine> m;
    void start(const std::string& keys, int32_t nx, int32_t ny) {
        m.reset(); // one machine at a time
        m = std::make_unique<Machine>(keys);
        Grest& g = *m->g;
        m->samples({{0, 0, 1}, {10, 0, 2}, {0, 10, 3}, {10, 10, 4}});
        m->model(1, 1, 1.0f, 20.0f);
        m->search(30.0f, 1, 16, 1);
        g.data.nvar = 3;
        for (int k = 0; k < 3; ++k)
            g.data.formats[std::size_t(k)] = "F8.3";
        g.list.e[0].column = 3;
        g.grid = {1, 2, 0.0f, 0.0f, 10.0f, 10.0f, nx, ny};
        g.sys.point = true;
        g.defs.prefix = m->folder.path + "/";
        g.outfile = "OUT.grd";
    }
    std::vector<std::string> run(bool& cancelled) {
        bool writefailed = true;
        KRIGGRID(*m->g, writefailed, cancelled);
        EXPECT_FALSE(writefailed);
        return lines_of(m->folder.file("OUT.grd"));
    }
};

TEST_F(GridRun, OneNodeAtASampleTakesItsValue) {
    start("{Enter}", 1, 1);
    bool cancelled = true;
    const auto lines = run(cancelled);
    EXPECT_FALSE(cancelled);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[6], "    0.000     0.000     1.000     0.000");
    EXPECT_EQ(m->g->run.status[0][0], 2); // 1 is the first class limit: class 2
}

TEST_F(GridRun, UnderBlockKrigingTheSameNodeIsKriged) {
    start("{Enter}", 1, 1);
    m->g->sys.point = false;
    m->g->sys.nblock = 2;
    bool cancelled = true;
    const auto lines = run(cancelled);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_NE(lines[6], "    0.000     0.000     1.000     0.000");
    EXPECT_NE(lines[6].substr(30), "     0.000");
}

TEST_F(GridRun, AMaskedGridWritesMissingValuesOnly) {
    start("{Enter}", 2, 2);
    for (auto& column : m->g->poly.mask)
        column.fill(1);
    bool cancelled = true;
    const auto lines = run(cancelled);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[7], "    0.000    10.000  0.1000000E+32  0.1000000E+32");
    EXPECT_EQ(m->g->run.status[1][1], -1);
}

TEST_F(GridRun, AnEstimateAtTheThirdLimitIsInClassFour) {
    start("{Enter}", 2, 2);
    bool cancelled = true;
    run(cancelled);
    const grest::Run& r = m->g->run;
    EXPECT_FLOAT_EQ(r.q3, 3.0f);
    EXPECT_EQ(r.status[0][1], 4); // the node at (0, 10) takes 3
    EXPECT_EQ(r.status[1][1], 4);
    EXPECT_EQ(r.status[1][0], 3);
}

TEST_F(GridRun, ShiftWithAltCancelsOnlyAsTheRunStarts) {
    start("{shift 0A} {Enter}", 2, 1);
    bool cancelled = false;
    EXPECT_EQ(run(cancelled).size(), 6u); // the header only
    EXPECT_TRUE(cancelled);

    // Later (the search listing takes the keys in between) Shift with Alt is no cancel.
    start("{shift 40} {Enter} {shift 4A} {Enter} {shift 0A} {Enter}", 2, 1);
    EXPECT_EQ(run(cancelled).size(), 8u);
    EXPECT_FALSE(cancelled);
    start("{shift 40} {Enter} {shift 40} {Enter} {shift 0C} {Enter}", 2, 1);
    EXPECT_EQ(run(cancelled).size(), 7u); // Ctrl with Alt at the second node
    EXPECT_TRUE(cancelled);
}

TEST_F(GridRun, ALockKeyStillOnAtTheEndReportsACancelWithTheFileComplete) {
    start("{shift 40} {Enter} {Enter}", 2, 1);
    bool cancelled = false;
    EXPECT_EQ(run(cancelled).size(), 8u);
    EXPECT_TRUE(cancelled);
}

// The handler, called as the edit loop would after the user left a field.
struct Handler : ::testing::Test {
    Machine m{"{Enter} {Enter} {Enter} {Enter}"}; // the keys that leave the messages
    Grest& g = *m.g;
    bool error = false, redisplay = false;
    Handler() { engine::SELSCREEN(g.form, 3); }
    void edit(const char* field, const std::string& text, int32_t key = engine::KEY_ENTER) {
        if (!text.empty()) engine::PUTTEXT(g.form, field, text);
        g.form.last_key = key;
        GRESTFLD(g, field, error, redisplay);
    }
    void pick(const char* field, int32_t item) {
        engine::SETLIST(g.form, field, item);
        GRESTFLD(g, field, error, redisplay);
    }
    std::string text(const char* field) {
        std::string s;
        engine::GETTEXT(g.form, field, s);
        const std::size_t first = s.find_first_not_of(' ');
        return first == std::string::npos ? std::string()
                                          : std::string(fortio::trim(s.substr(first)));
    }
    std::string shown(const char* field) {
        int32_t k = 0;
        std::string s;
        engine::GETITEM(g.form, field, k, s);
        return s;
    }
};

TEST_F(Handler, AMajorRadiusEndedWithEnterCarriesTheMinorAlong) {
    edit("SE RMAJOR", "10"); // a blank minor radius
    EXPECT_FLOAT_EQ(g.search.rminor, 10.0f);
    EXPECT_EQ(text("SE RMINOR"), "10.000");
    edit("SE RMINOR", "4");
    edit("SE RMAJOR", "8"); // a smaller minor stays
    EXPECT_FLOAT_EQ(g.search.rminor, 4.0f);
    edit("SE RMAJOR", "3", engine::KEY_DOWN); // ended with an arrow: never
    EXPECT_FLOAT_EQ(g.search.rmajor, 3.0f);
    EXPECT_FLOAT_EQ(g.search.rminor, 4.0f);
    edit("SE RMAJOR", "2"); // a larger minor follows
    EXPECT_FLOAT_EQ(g.search.rminor, 2.0f);
    EXPECT_FALSE(error);
}

TEST_F(Handler, RefusedValuesShowWhatIsKept) {
    g.grid.nx = 10;
    edit("GR XNCELL", "101");
    EXPECT_TRUE(error);
    EXPECT_EQ(g.grid.nx, 10);
    EXPECT_EQ(text("GR XNCELL"), "10");
    EXPECT_EQ(g.form.next_field, engine::FINDFIELD(g.form, "GR XNCELL"));
    edit("SE ANGLE", "180");
    EXPECT_TRUE(error);
    EXPECT_EQ(text("SE ANGLE"), "0.000");
    edit("GR XCSIZE", "0");
    EXPECT_TRUE(error);
    EXPECT_FLOAT_EQ(g.grid.xcsize, 1.0f);
}

TEST_F(Handler, ModelFieldsOfTheCurrentEntry) {
    engine::SELSCREEN(g.form, 4);
    g.list.ne = g.list.cur = 1;
    pick("VM TYPE  1", 1);
    edit("VM RMAJOR1", "12");
    EXPECT_FLOAT_EQ(g.list.e[0].rminorshown[0], 12.0f);
    edit("VM RMINOR1", "0");
    EXPECT_TRUE(error);
    EXPECT_EQ(text("VM RMINOR1"), "12.000"); // the major range
    edit("VM ANGLE 1", "180");
    EXPECT_EQ(text("VM ANGLE 1"), "0.00");
    edit("VM SILL  2", "5"); // structure 2 has no type: nothing is kept
    EXPECT_FLOAT_EQ(g.list.e[0].c[1], 0.0f);
    EXPECT_EQ(text("VM SILL  2"), "");
    g.list.e[3].gmean = 2.0f;
    pick("TY GREST", ORDINARY);
    EXPECT_FLOAT_EQ(g.list.e[3].gmean, 0.0f);
}

TEST_F(Handler, SectorListsFollowTheSectorsAndTheMaximumPerSector) {
    const auto count = [&](const char* field) {
        return g.form.field(engine::FINDFIELD(g.form, field)).items;
    };
    pick("SE ETYPE", 0);
    pick("SE MAXPO", 7); // 8 per sector
    EXPECT_EQ(count("SE MINPT"), 7);
    pick("SE ETYPE", 2);
    pick("SE MAXPO", 3); // 4 in each of 8 sectors
    EXPECT_EQ(count("SE MINPT"), 24);
    EXPECT_EQ(g.search.maxall, 32);
    pick("SE MAXEMPT", 2);
    pick("SE ETYPE", 0); // one sector shows " 0" but keeps the stored value
    EXPECT_EQ(shown("SE MAXEMPT"), " 0");
    EXPECT_EQ(g.search.maxempty, 2);
}

TEST(KlDelete, DeletingAnEntryMovesTheOnesAfterIt) {
    Machine m("\"y\" {Enter}");
    Grest& g = *m.g;
    engine::SELSCREEN(g.form, 4);
    for (int32_t k = 1; k <= 3; ++k)
        m.model(k, k, float(k), 10.0f * float(k));
    g.list.cur = 2;
    KLDELETE(g, 2); // answered "y", then the message's key
    ASSERT_EQ(g.list.ne, 2);
    EXPECT_EQ(g.list.e[1].type[0], 3);
    EXPECT_FLOAT_EQ(g.list.e[1].rmajorshown[0], 30.0f);
    EXPECT_EQ(g.list.e[2].type[0], 0);
}

} // namespace
} // namespace sorvan::grest
