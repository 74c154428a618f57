// Screen display: selecting screens, labels, fields, help lines, frames and blanking.
#include "engine/declare.h"
#include "engine/display.h"
#include "engine/values.h"
#include "support.h"

#include <gtest/gtest.h>

namespace sorvan::engine::test {
namespace {

// Draws small declared forms and reads the screen cells back as characters and attributes. One
// builder declares frames alone, the other labels, help lines and a field of each kind. A test
// creates its Machine, selects a screen, because drawing works on the current one, then calls the
// routines under test. Flags 0, 1 and 2 are expected as attributes 7, 15 and 112.
FormStorage frames_form() {
    FormBuilder b;
    b.screen().box(0, 0, 21, 79, DOUBLE).line(19, 0, 19, 79, SINGLE);
    b.screen()
        .box(2, 0, 6, 10)
        .box(2, 10, 6, 20, SINGLE, 2)
        .line(10, 30, 10, 50, DOUBLE)
        .line(5, 35, 15, 35)
        .line(12, 60, 12, 60);
    return b.build();
}

TEST(Display, DoubleBoxWithASingleRuleJoinsIntoTees) {
    Machine m;
    FormStorage f = frames_form();
    SELSCREEN(f, 1);
    DRAWFRAMES(f);
    EXPECT_EQ(screen_char(0, 0), 0xC9);
    EXPECT_EQ(screen_char(0, 79), 0xBB);
    EXPECT_EQ(screen_char(21, 0), 0xC8);
    EXPECT_EQ(screen_char(21, 79), 0xBC);
    // The single rule ends on columns 0 and 79 of the double box, so its ends become tees with a
    // double upright and a single arm; the plain corners above are double both ways.
    EXPECT_EQ(screen_char(19, 0), 0xC7);
    EXPECT_EQ(screen_char(19, 79), 0xB6);
    EXPECT_EQ(screen_char(19, 40), 0xC4);
    EXPECT_EQ(screen_char(0, 40), 0xCD);
    EXPECT_EQ(screen_char(10, 0), 0xBA);
    EXPECT_EQ(screen_char(10, 1), ' ');
}

TEST(Display, SharedEdgesCrossingsAndFlags) {
    Machine m;
    FormStorage f = frames_form();
    SELSCREEN(f, 2);
    DRAWFRAMES(f);
    // Both boxes own column 10 from row 2 to row 6, so the shared corners merge into one tee and
    // the edge between them stays a single upright.
    EXPECT_EQ(screen_char(2, 10), 0xC2); // tees where the two boxes meet
    EXPECT_EQ(screen_char(6, 10), 0xC1);
    EXPECT_EQ(screen_char(4, 10), 0xB3);
    EXPECT_EQ(screen_attr(4, 10), 112); // the box drawn last gives the cell its flags
    EXPECT_EQ(screen_attr(4, 0), 7);
    EXPECT_EQ(screen_char(10, 35), 0xD8); // double horizontal across single vertical
    // A free end has an arm on one side alone and still shows the full straight piece, here at
    // column 30 and, for the upright, at row 5.
    EXPECT_EQ(screen_char(10, 30), 0xCD);
    EXPECT_EQ(screen_char(5, 35), 0xB3);
    EXPECT_EQ(screen_char(12, 60), 0xC4); // a line of one cell
    // A fresh map for every screen: screen 1's frames do not join screen 2's.
    SELSCREEN(f, 1);
    DRAWFRAMES(f);
    EXPECT_EQ(screen_char(19, 0), 0xC7);
}

// Fields are numbered in order of declaration: NAME 1, COUNT 2, VALUE 3, MODEL 4, the menu header
// 5, its item 6, and OTHER 7 on the second screen. The name given to screen() is the start field.
FormStorage fields_form() {
    FormBuilder b;
    b.screen("NAME")
        .label(1, 2, 0, "Name:")
        .label(0, 30, 2, " TITLE ")
        .text("NAME", 8, 1, 8, {0, 2}, {1, 0, 0, 0, 0},
              {{20, 2, 0, "Enter a name"}, {13, 42, 2, "A name"}})
        .integer("COUNT", 5, 2, 8, {1, 2}, {1, 0, 0, 0, 0})
        .real("VALUE", 13, 3, 8, {0, 2}, {1, 0, 0, 0, 0})
        .toggle("MODEL", 10, 4, 8, {0, 2}, {-3, 0, 0, 0, 0},
                {"None", "Spherical", "Gaussian", "Linear"})
        .menu("MENU")
        .item("GO", "Go", 22, 2, {0, 2}, {999, 0, 0, 0, 0});
    b.screen().text("OTHER", 6, 5, 5, {0, 2}, {0, 0, 0, 0, 0});
    return b.build();
}

TEST(Display, SelectScreenOnlyAmongThoseInUse) {
    Machine m;
    FormStorage f = fields_form();
    // A marker value: finding 77 afterwards shows that a refused selection changed nothing.
    f.current_field = f.next_field = 77;
    // The form declares two screens, so 3 is the first number past the end.
    for (int32_t s : {0, -1, 3, 10, 11})
        SELSCREEN(f, s);
    EXPECT_EQ(f.current_screen, 0);
    EXPECT_EQ(f.next_field, 77);
    SELSCREEN(f, 1);
    EXPECT_EQ(f.current_screen, 1);
    // The menu header and its item count as fields, which makes 6 the last.
    EXPECT_EQ(f.screen_last_field, 6);
    EXPECT_EQ(f.current_field, 1);
    EXPECT_EQ(f.next_field, 1);
    SELSCREEN(f, 2); // no start field
    EXPECT_EQ(f.current_field, 0);
    EXPECT_EQ(f.next_field, 0);
}

TEST(Display, LabelsFieldsAndToggleValues) {
    Machine m;
    FormStorage f = fields_form();
    SELSCREEN(f, 1);
    PUTTEXT(f, "NAME", "Ada");
    // List entries count from 0, so 2 selects "Gaussian".
    SETLIST(f, "MODEL", 2);
    DRAWLABELS(f);
    DRAWFIELDS(f);
    EXPECT_EQ(screen_row(1, 2, 14), "Name: Ada     ");
    EXPECT_EQ(screen_row(0, 30, 7), " TITLE ");
    EXPECT_EQ(screen_attr(0, 30), 112);
    EXPECT_EQ(screen_attr(2, 8), 15); // COUNT's normal flags 1
    EXPECT_EQ(screen_row(4, 8, 10), "Gaussian  ");
    EXPECT_EQ(screen_row(22, 2, 2), "Go"); // menu items too
    // The flags passed here override the field's own: 2 gives the highlight, and the cursor goes
    // to the field's first cell. REDRAWFLD below returns to the normal flags.
    DRAWFIELD(f, 1, 2);
    EXPECT_EQ(screen_attr(1, 8), 112);
    EXPECT_EQ(cursor_row(), 1);
    EXPECT_EQ(cursor_col(), 8);
    REDRAWFLD(f, "NAME");
    EXPECT_EQ(screen_attr(1, 8), 7);
}

TEST(Display, HelpLinesShowAndErase) {
    Machine m;
    FormStorage f = fields_form();
    // The row of marks shows exactly how many cells the help line covers when it is drawn and when
    // it is erased.
    WRITETEXT(std::string(80, '#'), 13, 0, 0);
    SHOWHELP(f, 1);
    EXPECT_EQ(screen_row(20, 2, 13), "Enter a name ");
    EXPECT_EQ(screen_row(13, 42, 13), "A name      #"); // padded to the common length
    EXPECT_EQ(screen_attr(13, 42), 112);
    ERASEHELP(f, 1);
    EXPECT_EQ(screen_row(20, 2, 12), std::string(12, ' '));
    EXPECT_EQ(screen_row(13, 40, 16), "##            ##"); // the help length, 12 columns
    SHOWHELP(f, 2);                                        // no help lines
    SHOWHELP(f, 99);
}

TEST(Display, EraseFieldOnlyOnTheCurrentScreen) {
    Machine m;
    FormStorage f = fields_form();
    PUTTEXT(f, "OTHER", "other");
    PUTTEXT(f, "NAME", "name");
    WRITETEXT("xxxxxxxx", 5, 5, 0);
    WRITETEXT("yyyyyyyy", 1, 8, 0);
    ERASEFIELD(f, "NAME"); // before any screen
    EXPECT_EQ(screen_row(1, 8, 8), "yyyyyyyy");
    SELSCREEN(f, 1);
    ERASEFIELD(f, "OTHER");
    ERASEFIELD(f, "NOSUCH");
    EXPECT_EQ(screen_row(5, 5, 8), "xxxxxxxx");
    ERASEFIELD(f, "NAME");
    EXPECT_EQ(screen_row(1, 8, 8), std::string(8, ' '));
    // Erasing clears the cells on the screen and leaves the stored text, still padded to the
    // field's width of 8.
    std::string kept;
    GETTEXT(f, "NAME", kept);
    EXPECT_EQ(kept, "name    ");
}

TEST(Display, BlankDataKeepsTogglesAndMenus) {
    Machine m;
    FormStorage f = fields_form();
    PUTTEXT(f, "NAME", "name");
    PUTINT(f, "COUNT", 12);
    PUTREAL(f, "VALUE", 2.5f, 3);
    PUTTEXT(f, "OTHER", "other");
    SELSCREEN(f, 1);
    BLANKDATA(f);
    std::string t;
    for (const char* n : {"NAME", "COUNT", "VALUE"}) {
        GETTEXT(f, n, t);
        EXPECT_EQ(t, std::string(t.size(), ' ')) << n;
    }
    // OTHER belongs to screen 2, and blanking touches the data of the current screen alone.
    GETTEXT(f, "OTHER", t);
    EXPECT_EQ(t, "other ");
    int32_t k = 0;
    // The toggle was never set, so it still shows entry 0.
    GETITEM(f, "MODEL", k, t);
    EXPECT_EQ(t, "None      ");
    GETTEXT(f, "GO", t);
    EXPECT_EQ(t, "Go");
}

TEST(Display, BlankAreaAtMost80Columns) {
    Machine m;
    for (int r = 0; r < 3; ++r)
        WRITETEXT(std::string(80, '#'), r, 0, 1);
    // The length is cut to 80, so the blanks do not run on into row 1.
    BLANKAREA(0, 0, 200);
    EXPECT_EQ(screen_row(0), std::string(80, ' '));
    EXPECT_EQ(screen_row(1), std::string(80, '#'));
    BLANKAREA(2, 70, 5);
    // Columns 70 to 74 are blank; the two marks on either side show that neither end is off by
    // one.
    EXPECT_EQ(screen_row(2, 68, 9), "##     ##");
    // The row was written with flags 1, so 7 proves that blanking resets the attribute as well as
    // the character.
    EXPECT_EQ(screen_attr(2, 70), 7);
}

} // namespace
} // namespace sorvan::engine::test
