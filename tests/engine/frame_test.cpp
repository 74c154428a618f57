// Program frame: the edit loop with a field handler, whole screens, messages, questions and the
// file name helpers.
#include "engine/declare.h"
#include "engine/display.h"
#include "engine/frame.h"
#include "engine/values.h"
#include "support.h"

#include <gtest/gtest.h>

namespace sorvan::engine::test {
namespace {

// Drives the frame routines with scripted keys and checks what they leave in the form storage and
// on the screen. The form built here has an intro screen and a second screen whose fields 2 to 7
// are a menu, its two items and the fields NAME, COUNT and LAST, linked so that Enter leads from
// one to the next and finally back to the menu. A test that draws or reads keys creates its
// Machine first, then shows a screen, sets next_field and lets RUNSCREEN consume the script.
// Prompts that vanish once answered are checked through dumps taken by the script while the
// routine waits for a key.
FormStorage form() {
    FormBuilder b;
    b.screen()
        .box(0, 0, 21, 79, DOUBLE)
        .label(0, 11, 2, " INTRO ")
        .text("INTRO", 1, 20, 77, {0, 0}, {0, 0, 0, 0, 0});
    b.screen()
        .box(0, 0, 21, 79, DOUBLE)
        .label(4, 2, 0, "Name:")
        .menu("MAINMENU")
        .item("ME NAME", "Name", 22, 2, {0, 2}, {"NAME", 0, 0, 1, 1})
        .item("ME QUIT", "Quit", 22, 8, {0, 2}, {999, 0, 0, -1, -1})
        .text("NAME", 8, 4, 10, {0, 2}, {1, 0, 0, 0, 0})
        .integer("COUNT", 5, 5, 10, {0, 2}, {1, -1, 0, 0, 0})
        .text("LAST", 4, 6, 10, {0, 2}, {"MAINMENU", 0, 0, 0, 0});
    return b.build();
}

TEST(Frame, RunScreenCallsTheHandlerAfterEachFieldUntilAMenu) {
    // One Enter per field: three fields use up the script, and the link of LAST to MAINMENU then
    // ends the loop before another key is needed.
    Machine m("\"Ada\"{Enter}\"12\"{Enter}\"x\"{Enter}");
    FormStorage f = form();
    SHOWSCREEN(f, 2);
    f.next_field = FINDFIELD(f, "NAME");
    std::vector<std::string> seen;
    RUNSCREEN(f, [&](const FieldName& name, bool& error, bool& redisplay) {
        std::string text;
        GETTEXT(f, name, text);
        seen.push_back(name.str() + "=" + text); // the handler sees the stored value
        error = redisplay = false;
    });
    // Names come padded to 10 characters and values to the field width: COUNT is 5 wide and
    // right-justified, so 12 is stored as three blanks and "12".
    EXPECT_EQ(seen, (std::vector<std::string>{"NAME      =Ada     ", "COUNT     =   12",
                                              "LAST      =x   "}));
    EXPECT_EQ(f.next_field, FINDFIELD(f, "MAINMENU"));
}

TEST(Frame, HandlerSteersWhereEditingGoesOn) {
    // The handler sends COUNT back to NAME once, then out of the table (+999, -99, 0).
    for (int32_t out : {999, -99, 0}) {
        // Four entries for four handler calls: NAME, COUNT, NAME again, COUNT again.
        Machine m("\"a\"{Enter}\"1\"{Enter}\"b\"{Enter}\"2\"{Enter}");
        FormStorage f = form();
        SHOWSCREEN(f, 2);
        f.next_field = FINDFIELD(f, "NAME");
        int calls = 0;
        FieldName after_out("unset");
        RUNSCREEN(f, [&](const FieldName& name, bool& error, bool& redisplay) {
            error = redisplay = false;
            ++calls;
            // The second call is the first visit to COUNT and goes back to NAME; the fourth call
            // is the second visit and stores the value outside the table, which ends the loop.
            if (name == "COUNT") f.next_field = calls == 2 ? FINDFIELD(f, "NAME") : out;
            after_out = FIELDNAME(f, f.next_field);
        });
        EXPECT_EQ(calls, 4) << out;
        EXPECT_TRUE(after_out.blank()) << out; // the name of a field outside the table is blank
        std::string name;
        GETTEXT(f, "NAME", name);
        EXPECT_EQ(name, "b       ");
    }
}

TEST(Frame, RedisplayRedrawsTheCurrentScreen) {
    Machine m("\"a\"{Enter}");
    FormStorage f = form();
    SHOWSCREEN(f, 2);
    WRITETEXT("clutter", 10, 10, 0);
    // Starting at LAST keeps the run to a single handler call, since its link leads straight to
    // the menu.
    f.next_field = FINDFIELD(f, "LAST");
    RUNSCREEN(f, [&](const FieldName&, bool& error, bool& redisplay) {
        error = false;
        redisplay = true;
    });
    // The stray text is gone after the redraw, while the value just typed is drawn again from the
    // storage.
    EXPECT_EQ(screen_row(10, 10, 7), "       ");
    EXPECT_EQ(screen_row(6, 10, 4), "a   ");
}

TEST(Frame, ShowScreenDrawsFramesLabelsAndDataFields) {
    Machine m;
    FormStorage f = form();
    PUTTEXT(f, "NAME", "Ada");
    // Fills columns 2 to 77 inside the box, so the last check can tell that showing the screen
    // wiped what was there before.
    WRITETEXT(std::string(76, '#'), 20, 2, 0);
    SHOWSCREEN(f, 2);
    EXPECT_EQ(f.current_screen, 2);
    EXPECT_EQ(screen_char(0, 0), 0xC9);
    // The label takes columns 2 to 6 and NAME starts at column 10, which leaves three blanks
    // between them.
    EXPECT_EQ(screen_row(4, 2, 11), "Name:   Ada");
    EXPECT_EQ(screen_row(22, 2, 4), "    "); // menu items wait for SHOWMENU
    EXPECT_EQ(screen_row(20, 2, 76), std::string(76, ' '));
}

TEST(Frame, IntroMessageAndQuestion) {
    TempDir dir;
    // Each dump stands before the key that answers its prompt, so it catches the text while the
    // routine still waits. The four keys at the end answer the four questions in turn.
    Machine m("{dump intro}\" \"{dump msg}\"x\"{dump ask}\"n\"\"y\"\"Y\"\"q\"", dir.path);
    FormStorage f = form();
    SHOWINTRO(f);
    const Dump intro(dir.path, "intro");
    EXPECT_EQ(intro.row(20, 2, 35), "Press any key to begin the program ");
    EXPECT_EQ(intro.attr(20, 2), 0x70);
    EXPECT_EQ(intro.row(0, 11, 7), " INTRO ");
    EXPECT_EQ(cursor_row(), 25); // hidden below the last row
    // The live screen is read after the return, when the prompt has already been blanked.
    EXPECT_EQ(screen_row(20, 2, 35), std::string(35, ' '));

    SHOWMSG(20, 2, "ERROR - data file not found");
    const Dump msg(dir.path, "msg");
    EXPECT_EQ(msg.row(20, 2, 27), "ERROR - data file not found");
    EXPECT_EQ(msg.attr(20, 2), 0x70);

    const char* q = "Do you really want to QUIT? <Y/N>";
    EXPECT_FALSE(ASKYESNO(20, 2, q));
    const Dump ask(dir.path, "ask");
    EXPECT_EQ(ask.row(20, 2, 33), q);
    EXPECT_EQ(ask.attr(20, 2), 0x07);
    EXPECT_EQ(screen_row(20, 2, 33), std::string(33, ' '));
    EXPECT_TRUE(ASKYESNO(20, 2, q));
    EXPECT_TRUE(ASKYESNO(20, 2, q));
    // A key that is neither y nor n, here q, counts as no.
    EXPECT_FALSE(ASKYESNO(20, 2, q));
}

TEST(Frame, StringHelpers) {
    EXPECT_EQ(TRIMLEN("          "), 0);
    // The result is the position of the last nonblank character, so the leading blank counts: 1 +
    // 2 = 3.
    EXPECT_EQ(TRIMLEN(" ab  "), 3);
    std::string s = "  ab c  ";
    LEFTJUST(s);
    EXPECT_EQ(s, "ab c    ");
    s = "    ";
    LEFTJUST(s);
    EXPECT_EQ(s, "    ");
    s = "  12      xyz";
    // Only the first 10 characters are justified; "xyz" behind them stays where it is.
    RIGHTJUST(s, 10);
    EXPECT_EQ(s, "        12xyz");
    s = "     ";
    RIGHTJUST(s, 5);
    EXPECT_EQ(s, "     ");
    FixedText<8> t("  A.DAT");
    LEFTJUST(t);
    EXPECT_EQ(t.str(), "A.DAT   ");
}

TEST(Frame, AddExtensionKeepsTheWholeBaseName) {
    const struct {
        const char* name;
        const char* ext;
        const char* result;
    } cases[] = {
        {"DATA.DAT      ", ".grd", "DATA.grd"},
        {"SAMPLE", ".pcf", "SAMPLE.pcf"},
        {"ABCDEFGHIJK   ", ".dat", "ABCDEFGHIJK.dat"},
        {"longsurvey.2024.dat", ".pcf", "longsurvey.pcf"},
        {".hidden", ".dat", ".dat"},
    };
    // The name is cut at its first dot, or at its trailing blanks when it has none:
    // "longsurvey.2024.dat" keeps "longsurvey", and ".hidden" keeps nothing but the new extension.
    for (const auto& c : cases)
        EXPECT_EQ(ADDEXT(c.name, c.ext), c.result) << c.name;
}

TEST(Frame, FullNameJoinsPrefixAndName) {
    Machine m;
    TempDir dir;
    // The temporary stream closes at the end of the statement, so the file is complete before
    // FULLNAME looks for it.
    std::ofstream(dir.path + "/TEST.DAT") << "x\n";
    std::string full;
    bool exists = false;
    FixedText<14> name("  TEST.DAT");
    // The 20 blanks behind the prefix must drop out of the joined path, and the name itself is
    // left-justified in the caller's variable.
    FULLNAME(full, dir.path + "/" + std::string(20, ' '), name, exists);
    EXPECT_EQ(name.str(), "TEST.DAT      ");
    EXPECT_EQ(full, dir.path + "/TEST.DAT");
    EXPECT_TRUE(exists);
    std::string other = "  missing.dat";
    FULLNAME(full, "", other, exists);
    EXPECT_EQ(full, "missing.dat");
    EXPECT_FALSE(exists);
}

} // namespace
} // namespace sorvan::engine::test
