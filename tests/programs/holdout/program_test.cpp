// holdout's run, reader and field handler on a headless machine: the limits that stop a run, the
// order of the results, the reader's counts and the handler's checks.
#include "engine/display.h"
#include "engine/textscreen.h"
#include "engine/values.h"
#include "fortio/format.h"
#include "platform/pc.h"
#include "programs/holdout/crossval.h"
#include "programs/holdout/debug.h"
#include "programs/holdout/kriging.h"
#include "programs/holdout/program.h"
#include "programs/holdout/reader.h"
#include "programs/holdout/screens.h"
#include "support/harness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace sorvan::holdout {
namespace {

using sorvan::testing::Folder;
using sorvan::testing::screen_text;

// A machine fed by `keys`, holdout's state on a text-only adapter, and a data file of records.
struct Program {
    Folder folder;
    platform::Session session;
    std::unique_ptr<Holdout> g = std::make_unique<Holdout>();
    explicit Program(const std::string& keys)
        : session(platform::HeadlessOptions{keys, folder.path}) {
        g->form = holdout_form();
        g->dev.aspect = 1.0f; // no graphics: the run shows its progress as text
        engine::CLEARSCRN();
        HOLDINIT(*g);
        g->defs.prefix = folder.path + "/";
    }
    void file(const std::vector<std::string>& records, int nvar = 3) {
        std::ofstream out(folder.path + "/D.DAT");
        out << "Test data\n" << nvar << "\n";
        const char* names[] = {"EAST", "NORTH", "GOLD", "LEAD"};
        for (int k = 0; k < nvar; ++k)
            out << fortio::pad(names[k], 10) << fortio::pad("g/t", 10) << "G15.7\n";
        for (const auto& r : records)
            out << r << "\n";
        g->defs.datafile = "D.DAT";
    }
    bool read() {
        bool failed = false;
        HOLDHDR(*g, failed);
        if (!failed) HOLDVALS(*g, failed);
        return !failed;
    }
    void model(float nugget, float sill, float range) {
        g->model.nugget = nugget;
        g->model.type[0] = 1;
        g->model.c[0] = sill;
        g->model.rmajor[0] = g->model.rminor[0] = range;
    }
    bool edit(const char* field, const std::string& text, int32_t key = engine::KEY_ENTER) {
        const int32_t n = engine::FINDFIELD(g->form, field);
        if (!text.empty()) engine::PUTTEXT(g->form, field, text);
        g->form.current_field = n;
        g->form.next_field = n + 1;
        g->form.last_key = key;
        bool error = false, redisplay = false;
        HOLDFLD(*g, field, error, redisplay);
        return error;
    }
    std::string text(const char* field) {
        std::string s;
        engine::GETTEXT(g->form, field, s);
        return s;
    }
    int32_t items(const char* field) {
        return g->form.field(engine::FINDFIELD(g->form, field)).items;
    }
};

TEST(Reader, CountsMissingAndNonPositiveValuesWithAndWithoutLogs) {
    Program p("");
    p.file({"0 0 1", "1 0 0.0", "1e31 1 2", "2 2 -1", "3 1 2.718281828"});
    ASSERT_TRUE(p.read());
    EXPECT_EQ(p.g->data.n, 4);
    EXPECT_EQ(p.g->data.nread, 5);
    EXPECT_EQ(p.g->data.nmissing, 1);
    EXPECT_EQ(p.g->data.nnonpos, 2);
    EXPECT_EQ(screen_text(8, 64, 10), "(2 Obs<=0)");
    // A quarter of the larger nice extent as the default radii.
    EXPECT_GT(p.g->search.rmajor, 0.0f);
    EXPECT_EQ(p.text("SE RMAJOR"), fortio::put_f(p.g->search.rmajor, 13, 3));

    p.g->data.logopt = true;
    bool failed = true;
    HOLDVALS(*p.g, failed);
    ASSERT_FALSE(failed);
    EXPECT_EQ(p.g->data.n, 2);
    EXPECT_EQ(p.g->data.nmissing, 3);
    EXPECT_EQ(p.g->data.nnonpos, 2);
    EXPECT_NEAR(p.g->data.v[1], 1.0f, 1e-6);
}

TEST(Reader, AThousandRecordsAndOneMore) {
    std::vector<std::string> recs;
    for (int i = 0; i < 1000; ++i)
        recs.push_back(std::to_string(i % 40) + " " + std::to_string(i / 40) + " 1");
    {
        Program p("");
        p.file(recs);
        ASSERT_TRUE(p.read());
        EXPECT_EQ(p.g->data.n, 1000);
        EXPECT_NE(screen_text(11, 42, 35).find("exceeds"), 0u); // no warning box
        EXPECT_EQ(screen_text(12, 42, 35), std::string(35, ' '));
    }
    recs.push_back("5 5 5");
    Program p("{Enter}");
    p.file(recs);
    ASSERT_TRUE(p.read());
    EXPECT_EQ(p.g->data.n, 1000);
    EXPECT_EQ(screen_text(12, 42, 35), " file exceeds the program limits.  ");
    EXPECT_EQ(screen_text(7, 57, 5), " 1000");
}

TEST(Reader, OneUsableSampleIsAFailure) {
    Program p("{Enter}");
    p.file({"0 0 1", "1e31 1 1"});
    EXPECT_FALSE(p.read());
    EXPECT_EQ(p.g->data.n, 0);
    EXPECT_EQ(p.g->data.nvar, 0);
    EXPECT_EQ(screen_text(13, 43, 33), "record #     6   in the data file");
}

TEST(Run, ResultsSortedByErrorWithTheUnestimatedLast) {
    // Four samples near each other and one far off that finds no neighbour.
    Program p("{Enter}");
    p.file({"0 0 1", "1 0 2", "0 1 3", "1 1 4", "100 100 5"});
    ASSERT_TRUE(p.read());
    p.model(0.0f, 1.0f, 5.0f);
    p.g->search.rmajor = p.g->search.rminor = 3.0f;
    bool cancelled = true;
    CROSSVAL(*p.g, cancelled);
    ASSERT_FALSE(cancelled);
    const Results& r = p.g->res;
    EXPECT_EQ(r.stats[ST_ESTIMATE].nvalid, 4);
    EXPECT_EQ(r.order[4], 5);
    EXPECT_EQ(r.diff[4], MISSING);
    for (int k = 1; k < 4; ++k)
        EXPECT_LE(r.diff[std::size_t(k - 1)], r.diff[std::size_t(k)]);
    // Sample 4 has the largest value, so its error is the most negative.
    EXPECT_EQ(r.order[0], 4);
    EXPECT_FLOAT_EQ(r.diff[0], r.estimate[3] - 4.0f);
    // The last progress line: sample 5 without estimate.
    EXPECT_EQ(screen_text(23, 2, 4), "  5 ");
    EXPECT_EQ(screen_text(23, 74, 3), "  0");
}

TEST(Run, TheSeventySixthTargetWithoutNeighboursStopsTheRun) {
    for (int n : {75, 76}) {
        Program p("{Enter}");
        std::vector<std::string> recs;
        for (int i = 0; i < n; ++i)
            recs.push_back(std::to_string(i * 10) + " 0 " + std::to_string(i + 1));
        p.file(recs);
        ASSERT_TRUE(p.read());
        p.model(0.0f, 1.0f, 5.0f);
        p.g->search.rmajor = p.g->search.rminor = 1.0f;
        bool cancelled = false;
        CROSSVAL(*p.g, cancelled);
        EXPECT_EQ(cancelled, n == 76) << n;
        EXPECT_EQ(p.g->res.stats[ST_ESTIMATE].nvalid, 0) << n;
    }
}

TEST(Run, TheEleventhSolverFailureStopsTheRun) {
    // A nugget below the solver's smallest pivot: every system fails, each waiting for a key.
    std::string keys;
    for (int k = 0; k < 12; ++k)
        keys += "{Enter} ";
    Program p(keys);
    std::vector<std::string> recs;
    for (int i = 0; i < 12; ++i)
        recs.push_back(std::to_string(i) + " 0 " + std::to_string(i + 1));
    p.file(recs);
    ASSERT_TRUE(p.read());
    p.g->model.nugget = 1.0E-7f;
    p.g->search.rmajor = p.g->search.rminor = 5.0f;
    p.g->res.ksd.fill(-7.0f); // what no target has touched yet
    bool cancelled = false;
    CROSSVAL(*p.g, cancelled);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(p.g->res.ksd[10], MISSING); // the eleventh target failed
    EXPECT_EQ(p.g->res.ksd[11], -7.0f);   // the twelfth was never started
}

TEST(Run, BothShiftKeysStopItAndLockKeysShowTheDisplays) {
    {
        Program p("{shift 03} {Enter}");
        p.file({"0 0 1", "1 0 2", "0 1 3"});
        ASSERT_TRUE(p.read());
        p.model(0.0f, 1.0f, 5.0f);
        bool cancelled = false;
        CROSSVAL(*p.g, cancelled);
        EXPECT_TRUE(cancelled);
        EXPECT_EQ(p.g->res.stats[ST_ESTIMATE].nvalid, 0);
    }
    // Scroll Lock: the system listing at the first target; Esc there stops before the second.
    Program p("{shift 10} {Esc}");
    p.file({"0 0 1", "1 0 2", "0 1 3"});
    ASSERT_TRUE(p.read());
    p.model(0.0f, 1.0f, 5.0f);
    p.g->search.rmajor = p.g->search.rminor = 5.0f;
    p.g->res.estimate.fill(-7.0f); // what no target has touched yet
    bool cancelled = false;
    CROSSVAL(*p.g, cancelled);
    EXPECT_TRUE(cancelled);
    EXPECT_LT(p.g->res.estimate[0], MISSING); // the first target was finished
    EXPECT_NE(p.g->res.estimate[0], -7.0f);
    EXPECT_EQ(p.g->res.estimate[1], -7.0f); // the second was never started
}

TEST(Displays, SystemListingAndASearchListingLongerThanTheList) {
    Program p("{Enter} {Esc}");
    p.file({"0 0 1", "2 0 3", "0 9 3"});
    ASSERT_TRUE(p.read());
    p.model(0.0f, 1.0f, 10.0f);
    PREPMODEL(p.g->model, 5.0f);
    const int32_t list[] = {2, 3};
    int32_t kept[MAXNEIGH], nkept = 0, dups = 0;
    KSYSTEM(p.g->sys, p.g->model, p.g->data, 0.0f, 0.0f, list, 2, kept, nkept, dups);
    bool cancelled = false;
    MATDUMP(*p.g, 0.0f, 0.0f, nkept, cancelled);
    EXPECT_FALSE(cancelled); // Enter leaves it, Esc would stop the run
    EXPECT_EQ(screen_text(7, 0, 28), "R.H.S.      Left hand Matrix");
    // Ordinary kriging: three rows of the right-hand side and three matrix values each.
    // g(2) = 0.296 to the target, g(9.22) = 0.991 between the two.
    EXPECT_EQ(screen_text(8, 0, 38), "   0.704       1.000    0.009    1.000");
    EXPECT_EQ(screen_text(10, 0, 38), "   1.000       1.000    1.000    0.000");
    EXPECT_EQ(screen_text(11, 0, 10), std::string(10, ' '));

    // A refused target may count more candidates than the list holds: only the list is shown.
    std::vector<int32_t> many(MAXNEIGH, 2);
    NBLIST(*p.g, 0.0f, 0.0f, many.data(), 70, cancelled);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(screen_text(24, 0, 3), "  2");
}

TEST(Handler, SearchFieldsAndTheirLists) {
    Program p("{Enter} {Enter}");
    engine::SELSCREEN(p.g->form, OPTIONS_SCREEN);
    EXPECT_FALSE(p.edit("SE RMAJOR", "30"));
    EXPECT_EQ(p.g->search.rminor, 30.0f); // Enter copies the major radius
    EXPECT_FALSE(p.edit("SE RMAJOR", "40", engine::KEY_DOWN));
    EXPECT_EQ(p.g->search.rminor, 30.0f);
    EXPECT_TRUE(p.edit("SE RMINOR", "50"));
    EXPECT_EQ(p.g->search.rminor, 30.0f);
    EXPECT_TRUE(p.edit("SE ANGLE", "180"));
    EXPECT_EQ(p.text("SE ANGLE"), "        0.000");
    EXPECT_FALSE(p.edit("SE ANGLE", "179.999"));
    EXPECT_FLOAT_EQ(p.g->search.angle, 179.999f);

    engine::SETLIST(p.g->form, "SE ETYPE", 2);
    p.edit("SE ETYPE", "");
    EXPECT_EQ(p.g->search.sectors, 8);
    EXPECT_EQ(p.items("SE MAXPO"), 8);
    engine::SETLIST(p.g->form, "SE MAXPO", 7);
    p.edit("SE MAXPO", "");
    EXPECT_EQ(p.items("SE MINPT"), 24);
    engine::SETLIST(p.g->form, "SE ETYPE", 0);
    p.edit("SE ETYPE", "");
    p.edit("SE MAXPO", "");
    EXPECT_EQ(p.items("SE MINPT"), 7);
    engine::SETLIST(p.g->form, "SE MAXPO", 0);
    p.edit("SE MAXPO", "");
    EXPECT_EQ(p.items("SE MINPT"), 1); // never an empty list
}

TEST(Handler, ModelFieldsAndTheKrigingType) {
    Program p("{Enter}");
    engine::SELSCREEN(p.g->form, OPTIONS_SCREEN);
    EXPECT_FALSE(p.edit("VM SILL  2", "3"));
    EXPECT_EQ(p.g->model.c[1], 0.0f); // no type yet: not stored
    engine::SETLIST(p.g->form, "VM TYPE  2", 1);
    p.edit("VM TYPE  2", "");
    EXPECT_FALSE(p.edit("VM RMAJOR2", "12"));
    EXPECT_EQ(p.g->model.rminor[1], 12.0f);
    EXPECT_TRUE(p.edit("VM RMINOR2", "13"));
    EXPECT_EQ(p.text("VM RMINOR2"), "       12.000");

    const int32_t nugget = engine::FINDFIELD(p.g->form, "VM NUGGET");
    engine::SETLIST(p.g->form, "TY GREST", 1);
    p.edit("TY GREST", "");
    EXPECT_EQ(p.g->form.field(nugget).links[engine::ENTER_LINK], 1);
    p.edit("VM MGLOBAL", "2.5");
    EXPECT_EQ(p.g->model.gmean, 2.5f);
    engine::SETLIST(p.g->form, "TY GREST", 0);
    p.edit("TY GREST", "");
    EXPECT_EQ(p.g->model.gmean, 0.0f);
    EXPECT_EQ(p.g->form.field(nugget).links[engine::ENTER_LINK], 2);
}

TEST(Handler, AMissingDataFileLeavesTheFileBeforeToBeNamedAgain) {
    Program p("{Enter}"); // the not-found message
    p.file({"0 0 1", "1 0 2", "0 1 3"});
    engine::SELSCREEN(p.g->form, MAIN_SCREEN);
    const auto next = [&] { return engine::FIELDNAME(p.g->form, p.g->form.next_field); };
    EXPECT_FALSE(p.edit("DATAFILE", "D.DAT"));
    EXPECT_EQ(p.g->data.nvar, 3);
    EXPECT_TRUE(p.edit("DATAFILE", "NOPE.DAT"));
    EXPECT_EQ(p.g->data.nvar, 0);
    EXPECT_EQ(p.g->defs.datafile, "D.DAT");
    EXPECT_FALSE(p.edit("DATAFILE", "D.DAT"));
    EXPECT_EQ(p.g->data.nvar, 3);
    EXPECT_EQ(next(), "XVARIABLE");
    // With the file loaded, its name given again changes nothing.
    EXPECT_FALSE(p.edit("DATAFILE", "D.DAT"));
    EXPECT_EQ(next(), engine::FIELDNAME(p.g->form, engine::FINDFIELD(p.g->form, "DATAFILE") + 1));
}

} // namespace
} // namespace sorvan::holdout
