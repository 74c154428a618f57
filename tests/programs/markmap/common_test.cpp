// The helpers shared with curvana: line compaction and interpretation into AUTOGRAPH, the display
// type by adapter, the field loop and the file opener.
#include "harness.h"

#include "engine/display.h"
#include "programs/markmap/common.h"

#include <cstdlib>

namespace sorvan::markmap::testing {

// The blanks after the text are the ones taken out of it: "I  ( 'A. ' ,1 )" keeps its first two
// characters, loses five blanks, one of them inside the quotes, and gets five at the end, so it
// stays 15 long.
TEST(PlotCommands, SqueezeRemovesBlanksFromTheThirdCharacterAndKeepsTheLength) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"F ('AXIS/LEFT/MAJOR/BASE.',   -2.5)   ", "F ('AXIS/LEFT/MAJOR/BASE.',-2.5)      "},
        {"F ('X/MINIMUM.',0.)", "F ('X/MINIMUM.',0.)"},
        {"I  ( 'A. ' ,1 )", "I ('A.',1)     "},
        {"  ", "  "},
    };
    for (const auto& c : cases) {
        std::string s = c.in;
        SQUEEZE(s);
        EXPECT_EQ(s, c.out) << c.in;
    }
    FixedText<50> line("F ('AXIS/BOTTOM/NUMERIC/TYPE.',  1.E36)");
    SQUEEZE(line);
    EXPECT_EQ(line, "F ('AXIS/BOTTOM/NUMERIC/TYPE.',1.E36)");
}

TEST(PlotCommands, LastComma) {
    // Positions count from 1, which leaves 0 free to mean that there is no comma.
    EXPECT_EQ(LASTCOMMA("no comma here"), 0);
    const std::string s = "S (XARRAY,YARRAY,'0445',1,0,0,0)";
    // Two characters, "0)", follow the last comma, so its position counted from 1 is the length
    // less 2.
    EXPECT_EQ(LASTCOMMA(s), int32_t(s.size()) - 2);
    EXPECT_EQ(LASTCOMMA(FixedText<30>("F ('X/MINIMUM.',0.)").view()), 16);
}

// The keywords are read back from AUTOGRAPH itself, whose settings are not part of the Program and
// carry over from one case to the next.
TEST(PlotCommands, ApplyLineSetsTheKeywordAndTheOppositeAxis) {
    Program p;
    const struct {
        const char* line;
        char axis;
        int32_t k;
        const char* keyword;
        float value;
        const char* also; // the top or right axis that follows
    } cases[] = {
        {"F ('X/MINIMUM.',       -1.250)", 'X', 1, "X/MINIMUM.", -1.25f, nullptr},
        {"F ('AXIS/BOTTOM/MAJOR/TYPE.',0.)", 'X', 3, "AXIS/BOTTOM/MAJOR/TYPE.", 0.0f,
         "AXIS/TOP/MAJOR/TYPE."},
        {"F ('AXIS/LEFT/MAJOR/BASE.',2.5)", 'Y', 4, "AXIS/LEFT/MAJOR/BASE.", 2.5f,
         "AXIS/RIGHT/MAJOR/BASE."},
        // Without a point a value is the whole number typed, not thousandths of it.
        {"F ('AXIS/LEFT/MAJOR/BASE.',5)", 'Y', 4, "AXIS/LEFT/MAJOR/BASE.", 5.0f,
         "AXIS/RIGHT/MAJOR/BASE."},
        {"F ('AXIS/LEFT/NUMERIC/FRACTION.',1.E36)", 'Y', 7, "AXIS/LEFT/NUMERIC/FRACTION.", 1.0E36f,
         nullptr},
        // A limit too wide for its columns is left to AUTOGRAPH.
        {"F ('Y/MAXIMUM.',*************)", 'Y', 2, "Y/MAXIMUM.", 1.0E36f, nullptr},
    };
    // A null "also" only means that no second keyword is looked at; it does not check that the
    // opposite axis stayed as it was.
    for (const auto& c : cases) {
        APPLYLINE(FixedText<50>(c.line).view(), c.axis, c.k);
        EXPECT_EQ(autograph(c.keyword), c.value) << c.line;
        if (c.also) {
            EXPECT_EQ(autograph(c.also), c.value) << c.line;
        }
    }
    // Lines without a keyword or a value set nothing and do not fail.
    APPLYLINE("no comma", 'X', 1);
    // Here the comma is found but nothing stands between it and the bracket. Neither call has an
    // expectation after it: the test passes if both return.
    APPLYLINE("F ('X/MINIMUM.',)", 'X', 1);
}

TEST(FrameHelpers, DisplayTypeFollowsTheAdapter) {
    const struct {
        const char* video;
        int16_t type;
    } cases[] = {{"ega", 3}, {"cga", 2}, {"hercules", 1}, {"none", 0}};
    // The variable is set before the Program, so the session starts with that adapter. It belongs
    // to the whole process and outlives each round, hence the return to "ega" after the loop.
    for (const auto& c : cases) {
        ::setenv("SORVAN_VIDEO", c.video, 1);
        Program p;
        // No adapter has type -1, so a call that left the variable alone would fail even for
        // "none", which expects 0.
        int16_t type = -1;
        DISPTYPE(type);
        EXPECT_EQ(type, c.type) << c.video;
    }
    ::setenv("SORVAN_VIDEO", "ega", 1);
}

TEST(FrameHelpers, FieldLoopOnTheLastFieldReturnsAtTheMenu) {
    Program p("{Space} {Enter}");
    engine::SELSCREEN(p.m->form, 2);
    // next_field works both ways: it tells the loop where to start and holds the field to go on
    // with when the loop returns.
    p.m->form.next_field = engine::FINDFIELD(p.m->form, "SYM SIZE");
    FIELDLOOP(p.m->form);
    EXPECT_EQ(p.m->form.next_field, engine::FINDFIELD(p.m->form, "MAINMENU"));
    EXPECT_EQ(CHOICEOF(p.m->form, "SYM SIZE"), 5);
}

TEST(FrameHelpers, OpenFileFindsOldFilesInAnyCaseAndRefusesMissingOnes) {
    Program p;
    p.folder.write("lower.dat", "one line\n");
    std::fstream f;
    bool error = false;
    OPENFILE(f, p.path("LOWER.DAT"), "OLD", error);
    ASSERT_FALSE(error);
    std::string line;
    std::getline(f, line);
    EXPECT_EQ(line, "one line");
    // The stream is still open on lower.dat, and after this call it has seen a failure. The "NEW"
    // call below must succeed all the same, so OPENFILE has to cope with a used stream and set the
    // error flag back to false.
    OPENFILE(f, p.path("none.dat"), "OLD", error);
    EXPECT_TRUE(error);
    // The blanks stand for a name from a padded field; the file must appear under the name without
    // them.
    OPENFILE(f, p.path("new.dat") + "   ", "NEW", error);
    ASSERT_FALSE(error);
    f << "written\n";
    f.close();
    EXPECT_TRUE(std::filesystem::exists(p.path("new.dat")));
}

// Runs the test body inside the program's folder, where the defaults file is looked for.
struct InFolder {
    // Initialised before the constructor body runs, so it holds the folder from before the change.
    std::filesystem::path was = std::filesystem::current_path();
    explicit InFolder(const Program& p) { std::filesystem::current_path(p.folder.path); }
    // The current folder is process-wide, so it must be put back for later tests. Declared after
    // the Program, this object goes first, and the process has left the folder before the Program
    // ends.
    ~InFolder() { std::filesystem::current_path(was); }
};

TEST(FrameHelpers, DefaultsFileFillsThePrefixAndOnlyForMarkmapTheDataField) {
    // The flag only decides whether the form's DATA FILE is overwritten; defs.datafile takes the
    // file's second line in both rounds.
    for (const bool data_field : {true, false}) {
        Program p;
        const InFolder here(p);
        p.folder.write("SORVAN.DEF", "pre/\nwells.dat\nIntro on\n");
        engine::PUTTEXT(p.m->form, "DATA FILE", "kept.dat");
        MARKDEFS(p.m->form, p.m->defs, data_field);
        EXPECT_EQ(p.m->defs.prefix, "pre/");
        EXPECT_EQ(p.m->defs.datafile, "wells.dat");
        EXPECT_TRUE(p.m->defs.intro);
        std::string text;
        engine::GETTEXT(p.m->form, "PREFIX", text);
        EXPECT_EQ(fortio::trim(text), "pre/");
        engine::GETTEXT(p.m->form, "DATA FILE", text);
        EXPECT_EQ(fortio::trim(text), data_field ? "wells.dat" : "kept.dat") << data_field;
    }
    // Without the file the prefix is blanked, the intro shown and the fields kept.
    Program p;
    // This Program has a new folder without SORVAN.DEF. Its prefix starts as the folder's path, so
    // the blank expected below shows that MARKDEFS cleared it.
    const InFolder here(p);
    engine::PUTTEXT(p.m->form, "PREFIX", "old/");
    MARKDEFS(p.m->form, p.m->defs, true);
    EXPECT_EQ(fortio::trim(p.m->defs.prefix.view()), "");
    EXPECT_TRUE(p.m->defs.intro);
    std::string text;
    engine::GETTEXT(p.m->form, "PREFIX", text);
    EXPECT_EQ(fortio::trim(text), "old/");
}

} // namespace sorvan::markmap::testing
