// gammik's screen side on a headless machine: lag fields and links, the field handler's checks,
// the pair examination rows and the results header.
#include "engine/display.h"
#include "engine/textscreen.h"
#include "engine/values.h"
#include "graphics/kernel.h"
#include "pcf_fixture.h"
#include "platform/pc.h"
#include "programs/gammik/lags.h"
#include "programs/gammik/lists.h"
#include "programs/gammik/model.h"
#include "programs/gammik/pcfread.h"
#include "programs/gammik/program.h"
#include "programs/gammik/screens.h"
#include "support/harness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace sorvan::gammik {
namespace {

using engine::FieldName;
using engine::FINDFIELD;

using sorvan::testing::Folder;
using sorvan::testing::screen_text;

// A machine fed by `keys`, and gammik's state with its screens.
struct Program {
    Folder folder;
    platform::Session session;
    std::unique_ptr<Gammik> g = std::make_unique<Gammik>();
    explicit Program(const std::string& keys)
        : session(platform::HeadlessOptions{keys, folder.path}) {
        g->form = gammik_form();
        engine::CLEARSCRN();
    }
    std::string text(const char* field) {
        std::string s;
        engine::GETTEXT(g->form, field, s);
        return s;
    }
    int32_t link(const FieldName& f, engine::LinkKey key) {
        return g->form.field(FINDFIELD(g->form, f)).links[key];
    }
    int32_t index(const FieldName& f) { return FINDFIELD(g->form, f); }
    // The small fixture file read as the user would, header then values and pairs.
    void load() {
        testing::write_file(folder.path + "/SMALL.pcf", testing::pcf_bytes(testing::small_pcf()));
        g->defs.prefix = folder.path + "/";
        g->pairfile = "SMALL.pcf";
        bool error = true;
        PCFHEAD(*g, error);
        ASSERT_FALSE(error);
        PCFDATA(*g, error);
        ASSERT_FALSE(error);
    }
    // The handler after an edit of `field` that left `text` in it and ended with `key`.
    bool edit(const char* field, const std::string& text, int32_t key = engine::KEY_ENTER) {
        const int32_t n = FINDFIELD(g->form, field);
        engine::SELSCREEN(g->form, screen_of(n));
        if (!text.empty()) engine::PUTTEXT(g->form, field, text);
        g->form.current_field = n;
        g->form.next_field = n + 1;
        g->form.last_key = key;
        bool error = false, redisplay = false;
        GAMMIKFLD(*g, field, error, redisplay);
        EXPECT_FALSE(redisplay);
        return error;
    }
    int32_t screen_of(int32_t n) {
        for (int32_t s = 1; s <= g->form.screens_in_use; ++s)
            if (n >= g->form.screen(s).first_field && n <= g->form.screen(s).last_field) return s;
        return 0;
    }
    FieldName next() { return engine::FIELDNAME(g->form, g->form.next_field); }
};

TEST(LagFields, BuildFillsTheClassesAndLinksTheChooserWithinThem) {
    Program p("");
    p.g->lags.maxdist = 100;
    p.g->lags.incdist = 30;
    LAGBUILD(*p.g);
    ASSERT_EQ(p.g->lags.nlags, 4);
    EXPECT_EQ(p.text("LAGDIST  1"), "       30.000");
    EXPECT_EQ(p.text("LAGDIST  4"), "      120.000");
    EXPECT_EQ(p.text("LAGDIST  5"), std::string(13, ' '));
    const int32_t menu = p.index("VOMENU");
    EXPECT_EQ(p.index("LAGDIST  4") + p.link("LAGDIST  4", engine::ENTER_LINK), menu);
    EXPECT_EQ(p.index("LAGDIST  4") + p.link("LAGDIST  4", engine::DOWN_LINK), menu);
    EXPECT_EQ(p.link("LAGDIST  3", engine::ENTER_LINK), 1);
    EXPECT_EQ(p.index("LAGDIST  1") + p.link("LAGDIST  1", engine::UP_LINK), menu);
    EXPECT_EQ(p.link("LAG1", engine::UP_LINK), 3);    // up from the first class to the fourth
    EXPECT_EQ(p.link("LAG4", engine::DOWN_LINK), -3); // and down again to the first
    EXPECT_EQ(p.link("LAG2", engine::DOWN_LINK), 1);

    LAGCLEAR(*p.g);
    EXPECT_EQ(p.g->lags.nlags, 0);
    EXPECT_EQ(p.link("LAG1", engine::UP_LINK), 23);
    EXPECT_EQ(p.link("LAG4", engine::DOWN_LINK), 1);
    EXPECT_EQ(p.link("LAGDIST  4", engine::ENTER_LINK), 1);
    EXPECT_EQ(p.index("LAGDIST 24") + p.link("LAGDIST 24", engine::ENTER_LINK), menu);
    EXPECT_EQ(p.text("LAGDIST  1"), std::string(13, ' '));
}

TEST(LagFields, DefaultFromTheFileAndResortOnEnter) {
    Program p("");
    p.load(); // its last pair is 14.142 long
    EXPECT_EQ(p.text("LAGMAXDIST"), "       14.142");
    EXPECT_EQ(p.text("LAGINCDIST"), "        0.711");
    EXPECT_EQ(p.g->lags.nlags, 20);

    // A limit typed below the one before stays in place when left with an arrow key ...
    EXPECT_FALSE(p.edit("LAGDIST  3", "0.5", engine::KEY_DOWN));
    EXPECT_FLOAT_EQ(p.g->lags.upper[2], 0.5f);
    EXPECT_EQ(p.text("LAGDIST  3"), "        0.500");
    // ... and moves to its place with the next Enter in a limit field.
    EXPECT_FALSE(p.edit("LAGDIST  5", "", engine::KEY_ENTER));
    EXPECT_FLOAT_EQ(p.g->lags.upper[0], 0.5f);
    EXPECT_EQ(p.text("LAGDIST  1"), "        0.500");
    EXPECT_EQ(p.text("LAGDIST  2"), "        0.711");

    // A new increment builds the table again.
    EXPECT_FALSE(p.edit("LAGINCDIST", "5"));
    EXPECT_EQ(p.g->lags.nlags, 3);
    EXPECT_EQ(p.text("LAGDIST  3"), "       15.000");
}

TEST(FieldHandler, ChecksKeepTheValueInForce) {
    std::string keys;
    for (int i = 0; i < 20; ++i)
        keys += "{dump m" + std::to_string(i) + "} \"x\" ";
    Program p(keys);
    p.load();
    struct Case {
        const char* field;
        const char* text;
        bool error;
        const char* shown; // the field afterwards
        const char* next;  // the field edited next; the editor's choice is the one after
        const char* message;
    };
    const Case cases[] = {
        {"DIRECTION", "180", true, "        0.000", "DIRECTION",
         "This parameter must be in [0 - 180["},
        {"DIRECTION", "0", false, "        0.000", "TOLERANCE", ""},
        {"TOLERANCE", "0", true, "       90.000", "TOLERANCE",
         "This parameter must be in ]0 - 90]"},
        {"TOLERANCE", "90", false, "       90.000", "BANDWIDTH", ""},
        {"BANDWIDTH", "-1", true, "          MAX", "BANDWIDTH", "This parameter must be > 0.0"},
        {"BANDWIDTH", "          500", false, "          500", "LAGMINDIST", ""},
        {"MINZ", "3", false, "        3.000", "MAXZ", ""},
        {"MAXZ", "2.5", true, "        8.000", "MAXZ", "ERROR - Max must be .GE. Min"},
        {"MAXZ", "3", false, "        3.000", "VOMENU", ""}, // equal to the minimum is fine
        {"NUGGET", "-0.5", true, "        0.000", "NUGGET", "The Nugget parameter must be >= 0.0"},
        {"LAGMAXDIST", "0", true, "       14.142", "LAGMAXDIST", "must be > Lag Min Distance"},
        {"LAGINCDIST", "0", true, "        0.711", "LAGINCDIST", "This parameter must be > 0.0"},
        {"XTICSPACE", "0", true, "        0.000", "XTICSPACE", "This parameter must be > 0.0"},
        {"GMINX", "5", false, "        5.000", "GMAXX", ""},
        {"GMAXX", "5", true, "        0.000", "GMINX", "Max must be > Min"},
    };
    int dumps = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(p.edit(c.field, c.text), c.error) << c.field << " " << c.text;
        EXPECT_EQ(p.text(c.field), c.shown) << c.field << " " << c.text;
        EXPECT_EQ(p.next(), c.next) << c.field << " " << c.text;
        if (c.error) {
            EXPECT_NE(p.folder.dump_row("m" + std::to_string(dumps++), 20).find(c.message),
                      std::string::npos)
                << c.field;
        }
    }
    EXPECT_FLOAT_EQ(p.g->opt.direction, 0.0f);
    EXPECT_FLOAT_EQ(p.g->opt.tolerance, 90.0f);
    EXPECT_FLOAT_EQ(p.g->opt.bandwidth, 500.0f);
    EXPECT_FLOAT_EQ(p.g->opt.maxz, 3.0f);
    EXPECT_FLOAT_EQ(p.g->model.nugget, 0.0f);
    EXPECT_FLOAT_EQ(p.g->graph.gminx, 5.0f);
    EXPECT_FLOAT_EQ(p.g->graph.gmaxx, 0.0f);
}

TEST(FieldHandler, StructureValuesNeedAType) {
    Program p("");
    EXPECT_FALSE(p.edit("MOPARMA  2", "4"));
    EXPECT_FLOAT_EQ(p.g->model.c[1], 0.0f);
    EXPECT_EQ(p.text("MOPARMA  2"), std::string(12, ' '));

    engine::SETLIST(p.g->form, "MOTYPE   2", 3);
    EXPECT_FALSE(p.edit("MOTYPE   2", ""));
    EXPECT_EQ(p.g->model.type[1], 3);
    EXPECT_FALSE(p.edit("MOPARMA  2", "4"));
    EXPECT_FALSE(p.edit("MOPARMB  2", "30"));
    EXPECT_FLOAT_EQ(p.g->model.c[1], 4.0f);
    EXPECT_FLOAT_EQ(p.g->model.a[1], 30.0f);
    EXPECT_EQ(p.text("MOPARMB  2"), "      30.000");

    // Back to no type: the structure loses its values.
    engine::SETLIST(p.g->form, "MOTYPE   2", 0);
    EXPECT_FALSE(p.edit("MOTYPE   2", ""));
    EXPECT_FLOAT_EQ(p.g->model.c[1], 0.0f);
    EXPECT_FLOAT_EQ(p.g->model.a[1], 0.0f);
    EXPECT_EQ(p.text("MOPARMA  2"), std::string(12, ' '));
}

TEST(FieldHandler, PairFileIsReadOnceAndAMissingOneIsReported) {
    Program p("{dump missing} \"x\"");
    testing::write_file(p.folder.path + "/SMALL.pcf", testing::pcf_bytes(testing::small_pcf()));
    engine::PUTTEXT(p.g->form, "FILEPREFIX", p.folder.path + "/");
    EXPECT_FALSE(p.edit("FILEPREFIX", ""));
    EXPECT_FALSE(p.edit("PAIRFILE", "SMALL.pcf"));
    EXPECT_EQ(p.g->pcf.nvar, 5);
    EXPECT_EQ(p.next(), "ZVARIABLE");
    std::string third;
    int32_t k = 0;
    engine::GETITEM(p.g->form, "ZVARIABLE", k, third);
    EXPECT_EQ(k, 2);
    EXPECT_EQ(third, "Lead      ");

    p.g->pcf.nvar = 7; // would be 5 again after a new read
    EXPECT_FALSE(p.edit("PAIRFILE", "SMALL.pcf"));
    EXPECT_EQ(p.g->pcf.nvar, 7);

    EXPECT_TRUE(p.edit("PAIRFILE", "NONE.pcf"));
    EXPECT_EQ(p.next(), "MAINMENU");
    EXPECT_EQ(p.text("PAIRFILE"), std::string(14, ' '));
    EXPECT_NE(p.folder.dump_row("missing", 20).find("ERROR - pair comparison file not found"),
              std::string::npos);
    EXPECT_EQ(p.g->pcf.nd, 0);
}

TEST(FieldHandler, AFileWhoseDataFailedIsReadAgainUnderTheSameName) {
    Program p("\"x\""); // the key that closes the reader's error box
    const auto bytes = testing::pcf_bytes(testing::small_pcf());
    const std::string file = p.folder.path + "/SMALL.pcf";
    testing::write_file(file, std::vector<uint8_t>(bytes.begin(), bytes.end() - 1));
    p.g->defs.prefix = p.folder.path + "/";
    EXPECT_FALSE(p.edit("PAIRFILE", "SMALL.pcf"));
    EXPECT_FALSE(p.edit("LOGOPTION", "")); // the pair list is cut short
    EXPECT_EQ(p.next(), "MAINMENU");
    EXPECT_EQ(p.g->pcf.nd, 0);
    EXPECT_EQ(p.text("PAIRFILE"), "SMALL.pcf     ");

    testing::write_file(file, bytes); // mended
    EXPECT_FALSE(p.edit("PAIRFILE", "SMALL.pcf"));
    EXPECT_EQ(p.g->pcf.nd, 4);
    EXPECT_EQ(p.next(), "ZVARIABLE");
}

TEST(FieldHandler, ABlankLagFileNameCancelsTheWrite) {
    Program p("{dump blank} \"x\"");
    EXPECT_TRUE(p.edit("LAGFILE", std::string(14, ' ')));
    // Editing leaves the field as the editor chose (here: the field after it), so the user is
    // not held in it until a name is typed.
    EXPECT_EQ(p.g->form.next_field, p.index("LAGFILE") + 1);
    EXPECT_NE(p.folder.dump_row("blank", 20).find("Blank file name given - option cancelled"),
              std::string::npos);
}

TEST(Lists, ExaminationShowsFourDigitSampleNumbers) {
    Program p("");
    PairData& pcf = p.g->pcf;
    pcf.nd = 1000;
    pcf.z[999] = 12.5f;
    pcf.z[998] = MISSING;
    pcf.z[0] = 2.0f;
    pcf.np = 2;
    pcf.first = {1000, 1000};
    pcf.second = {999, 1};
    pcf.dist = {3.0f, 7.5f};
    pcf.dir = {90.0f, 200.0f};
    p.g->res.pairno = {2, 1};
    p.g->res.d2 = {110.25f, 0.0f};
    EXAMROW(*p.g, 1, 3);
    EXPECT_EQ(screen_text(3, 1, 76),
              "1000:   1      12.500        2.000         7.500       200.000       110.250");
    EXAMROW(*p.g, 2, 4); // a missing value shows blanks, and so does the difference
    EXPECT_EQ(screen_text(4, 1, 76),
              "1000: 999      12.500                      3.000        90.000              ");
}

TEST(Lists, ResultsHeaderShowsTheLogNameAndNoBandwidthLimit) {
    Program p("");
    p.load();
    p.g->pcf.logopt = true;
    VRHEADER(*p.g);
    EXPECT_EQ(screen_text(1, 12, 10), "LN (Lead) ");
    EXPECT_EQ(screen_text(3, 67, 10), "       n/a");
    p.g->opt.bandwidth = 500;
    VRHEADER(*p.g);
    EXPECT_EQ(screen_text(3, 67, 10), "   500.000");
}

// The rows (from the top) of one screen column that hold dots of the colour.
std::vector<int> rows_of_colour(int column, int colour) {
    std::vector<int> rows;
    for (int row = 0; row < 350; ++row) {
        platform::Regs r;
        r.ax = 0x0D00;
        r.cx = uint16_t(column);
        r.dx = uint16_t(row);
        platform::int10(r);
        if (r.al() == colour) rows.push_back(row);
    }
    return rows;
}

TEST(ModelCurve, DrawsWithinTheLimitsOnly) {
    Program p("");
    Gammik& g = *p.g;
    g.dev.plot_colours = {15, 14, 13, 12, 11};
    g.graph.gminx = 0;
    g.graph.gmaxx = 10;
    g.graph.gminy = 0;
    g.graph.gmaxy = 2;
    g.model.nugget = 1; // a flat curve across the middle of the window
    const auto plot = [&] {
        int status = 1;
        graphics::GINIT(g.gs, 24, status);
        ASSERT_EQ(status, 0);
        graphics::GVIEWPORT(g.gs, 0, 639, 0, 349);
        graphics::GWINDOW(g.gs, g.graph.gminx, g.graph.gmaxx, g.graph.gminy, g.graph.gmaxy);
        MODELCURVE(g);
    };
    plot();
    const auto mid = rows_of_colour(320, 14);
    ASSERT_EQ(mid.size(), 1u);
    EXPECT_NEAR(mid[0], 175, 1);
    EXPECT_EQ(g.gs.colour.current, 15); // back to the first plot colour

    g.model.nugget = 5; // above the window everywhere: moves only
    plot();
    for (int column : {1, 320, 630})
        EXPECT_TRUE(rows_of_colour(column, 14).empty()) << column;
}

} // namespace
} // namespace sorvan::gammik
