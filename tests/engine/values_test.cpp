// Field values by name: texts, numbers, toggle lists, menus and the menu loop.
#include "engine/declare.h"
#include "engine/display.h"
#include "engine/values.h"
#include "support.h"

#include <gtest/gtest.h>

namespace sorvan::engine::test {
namespace {

// Stores and reads field values by name and checks how they are cut, padded, converted or refused,
// then runs the menu and toggle loops on the same form. Fields are numbered in the order declared:
// the menu is 1, its items 2 to 5 and SEED, 13, is the last. A value lives in the form's text pool
// at its field's fixed width, and numbers are written there as text and parsed again when read.
// Tests of values alone need no machine, while those that edit or draw create one and select the
// screen first.
FormStorage form() {
    FormBuilder b;
    b.screen()
        .menu("MAINMENU")
        .item("ME PREFIX", "Prefix", 22, 2, {0, 2}, {"FILEPREFIX", 0, 0, 2, 1})
        .item("ME DATA", "Data", 22, 10, {0, 2}, {"DATAFILE", 0, 0, -1, 1})
        .item("ME VARS", "Variables", 22, 16, {0, 2}, {"ZVARIABLE", 0, 0, -1, 1})
        .item("ME QUIT", "Quit", 22, 27, {0, 2}, {999, 0, 0, -1, -3})
        .text("FILEPREFIX", 50, 4, 14, {0, 2}, {"MAINMENU", 0, 0, 0, 0})
        .text("DATAFILE", 10, 7, 24, {0, 2}, {"MAINMENU", 0, 0, 0, 0})
        .toggle("ZVARIABLE", 10, 11, 22, {0, 2}, {"MAINMENU", 0, 0, 0, 0}, 48)
        .toggle("LOGOPTION", 3, 12, 22, {0, 2}, {"MAINMENU", 0, 0, 0, 0}, {"Off", " On", "Max"})
        .toggle("EMPTY", 4, 13, 22, {0, 2}, {"MAINMENU", 0, 0, 0, 0}, 0)
        .real("MINZ", 13, 16, 19, {0, 2}, {1, 0, 0, 0, 0})
        .real("NARROW", 6, 16, 40, {0, 2}, {1, 0, 0, 0, 0})
        .integer("SEED", 5, 10, 69, {0, 2}, {"MAINMENU", 0, 0, 0, 0});
    return b.build();
}

std::string text_of(FormStorage& f, const char* name) {
    // GETTEXT sizes the string to the field, so the expected texts of the tests include the
    // padding.
    std::string t;
    GETTEXT(f, name, t);
    return t;
}

TEST(Values, TextsAreCutOrPaddedToTheWidth) {
    FormStorage f = form();
    PUTTEXT(f, "DATAFILE", "LONGNAME.DATA1");
    EXPECT_EQ(text_of(f, "DATAFILE"), "LONGNAME.D");
    PUTTEXT(f, "FILEPREFIX", "LONGNAME.DATA1");
    EXPECT_EQ(text_of(f, "FILEPREFIX"), "LONGNAME.DATA1" + std::string(36, ' '));
    FixedText<14> name("unchanged");
    // An unknown name leaves the caller's variable as it was.
    GETTEXT(f, "NOSUCH", name);
    EXPECT_EQ(name, "unchanged");
    GETTEXT(f, "DATAFILE", name);
    EXPECT_EQ(name.str(), "LONGNAME.D    ");
    FixedText<4> shorter;
    GETTEXT(f, "DATAFILE", shorter);
    EXPECT_EQ(shorter.str(), "LONG");

    // The 1 counts fields onward from the named one. DATAFILE is field 7, so the text goes to
    // field 8, ZVARIABLE, and shows up as its item 0.
    PUTTEXTAT(f, "DATAFILE", 1, "value0"); // the field after DATAFILE
    int32_t k = 0;
    std::string shown;
    GETITEM(f, "ZVARIABLE", k, shown);
    EXPECT_EQ(shown, "value0    ");
    // SEED is the last field, so one further is outside the table.
    PUTTEXTAT(f, "SEED", 1, "past the table"); // ignored
    FixedText<10> buffer("something");
    // Blanks both the caller's buffer and the stored value.
    CLEARFIELD(f, "DATAFILE", buffer);
    EXPECT_TRUE(buffer.blank());
    EXPECT_EQ(text_of(f, "DATAFILE"), std::string(10, ' '));
}

TEST(Values, IntegersAndReals) {
    FormStorage f = form();
    PUTINT(f, "SEED", 7931);
    EXPECT_EQ(text_of(f, "SEED"), " 7931");
    // Six digits don't fit in five columns, so the field is filled with asterisks instead of a cut
    // number.
    PUTINT(f, "SEED", 123456);
    EXPECT_EQ(text_of(f, "SEED"), "*****");

    // With 3 decimals 1.0e12 needs 17 characters and MINZ has 13, hence the exponent form; a minus
    // sign takes one of its digits. -7.25 is exact in binary and lies halfway, and the expected
    // -7.2 is the even neighbour.
    const struct {
        const char* field;
        float value;
        int32_t decimals;
        const char* text;
    } cases[] = {
        {"MINZ", 2.5f, 3, "        2.500"},
        {"MINZ", 1.0e12f, 3, ".10000000E+13"},  // falls back to G13.8
        {"MINZ", -1.0e12f, 3, "-.1000000E+13"}, // and one digit less when negative
        {"MINZ", -7.25f, 1, "         -7.2"},
        {"MINZ", 1.0e30f, 3, ".10000000E+31"},
        {"NARROW", 5.0f, 1, "   5.0"},
    };
    for (const auto& c : cases) {
        PUTREAL(f, c.field, c.value, c.decimals);
        EXPECT_EQ(text_of(f, c.field), c.text) << c.value;
    }

    float v = 0;
    PUTREAL(f, "MINZ", 2.5f, 3);
    EXPECT_TRUE(GETREAL(f, "MINZ", v));
    EXPECT_EQ(v, 2.5f);
    // The exponent form must read back to the same value, since the text is what the form keeps.
    PUTREAL(f, "MINZ", -1.0e12f, 3);
    EXPECT_TRUE(GETREAL(f, "MINZ", v));
    EXPECT_EQ(v, -1.0e12f);
    int32_t i = 0;
    PUTINT(f, "SEED", -42);
    EXPECT_TRUE(GETINT(f, "SEED", i));
    EXPECT_EQ(i, -42);
}

TEST(Values, TextThatDoesNotReadLeavesTheValue) {
    FormStorage f = form();
    float v = 3.0f;
    int32_t i = 9;
    // Words, the asterisks of an overflow, an exponent without digits and a lone sign all fail,
    // and v keeps its 3.0.
    for (const char* text : {"          MIN", "          MAX", "*************", "1e", "-"}) {
        PUTTEXT(f, "MINZ", text);
        EXPECT_FALSE(GETREAL(f, "MINZ", v)) << text;
        EXPECT_EQ(v, 3.0f);
    }
    // An integer field also refuses a decimal point.
    for (const char* text : {"  MAX", "*****", "  1.5"}) {
        PUTTEXT(f, "SEED", text);
        EXPECT_FALSE(GETINT(f, "SEED", i)) << text;
        EXPECT_EQ(i, 9);
    }
    EXPECT_FALSE(GETREAL(f, "NOSUCH", v));
    // A blank field is not a failure: it reads as 0, so a caller can't tell it from an entered 0
    // by the result.
    PUTTEXT(f, "SEED", "     ");
    EXPECT_TRUE(GETINT(f, "SEED", i)); // all blank reads 0
    EXPECT_EQ(i, 0);
}

TEST(Values, ToggleListsLoadSetAndStep) {
    FormStorage f = form();
    const std::vector<std::string> names = {"Copper    x", "Zinc", "Lead"};
    // Arguments are the width, the count, the names and the item to select. Valid items are 0 to
    // 2, so 5 selects nothing and item 0 stays current.
    LOADLIST(f, "ZVARIABLE", 10, 3, names, 5); // default outside: current item kept
    // A reference into the form, so the later loads are visible through z without looking the
    // field up again.
    const Field& z = f.field(FINDFIELD(f, "ZVARIABLE"));
    EXPECT_EQ(z.items, 3);
    // Loading changes how many items are in use, not the room for 48 set aside when the form was
    // built.
    EXPECT_EQ(z.reserved, 48);
    EXPECT_EQ(z.item, 0);
    int32_t k = -1;
    std::string shown;
    GETITEM(f, "ZVARIABLE", k, shown);
    // The eleventh character of "Copper    x" falls beyond the width of 10.
    EXPECT_EQ(shown, "Copper    ");
    LOADLIST(f, "ZVARIABLE", 10, 3, names, 1);
    GETITEM(f, "ZVARIABLE", k, shown);
    EXPECT_EQ(k, 1);
    EXPECT_EQ(shown, "Zinc      ");
    const FixedText<10> fixed[] = {"A", "B"};
    LOADLIST(f, "ZVARIABLE", 10, 2, fixed, 0);
    EXPECT_EQ(z.items, 2);

    std::vector<std::string> many(60, "v");
    LOADLIST(f, "ZVARIABLE", 10, 60, many, 0); // no more than it has room for
    EXPECT_EQ(z.items, 48);
    // DATAFILE is a text field, so the call must leave its value blank.
    LOADLIST(f, "DATAFILE", 10, 3, names, 0); // not a toggle list
    EXPECT_EQ(text_of(f, "DATAFILE"), std::string(10, ' '));

    SETLIST(f, "LOGOPTION", 2);
    const Field& log = f.field(FINDFIELD(f, "LOGOPTION"));
    EXPECT_EQ(log.item, 2);
    // Items count from 0, so 3 is one past the last of three and is ignored, as is -1.
    SETLIST(f, "LOGOPTION", 3); // the item count
    SETLIST(f, "LOGOPTION", -1);
    EXPECT_EQ(log.item, 2);

    SETITEM(f, "LOGOPTION", 1, "Yes");
    // Three values of width 3 fill 9 pool characters; a fourth would be written at pool + 9, right
    // behind them.
    SETITEM(f, "LOGOPTION", 3, "Bad"); // past the values it has room for
    SETITEM(f, "LOGOPTION", -1, "Bad");
    EXPECT_EQ(f.text(log.pool, 9), "OffYesMax");
    EXPECT_EQ(f.text(log.pool + 9, 4), std::string(4, ' ')); // EMPTY's value room is empty
}

TEST(Values, MenusSelectAndAnswerTheirChoice) {
    FormStorage f = form();
    int32_t k = 0;
    std::string label;
    // Menu choices count from 1, unlike toggle items, which count from 0.
    GETCHOICE(f, "MAINMENU", k, label);
    EXPECT_EQ(k, 1);
    EXPECT_EQ(label, "Prefix");
    SETMENU(f, "MAINMENU", 4);
    GETCHOICE(f, "MAINMENU", k, label);
    EXPECT_EQ(label, "Quit");
    // With four items the valid choices are 1 to 4, so both 0 and 5 leave Quit selected.
    SETMENU(f, "MAINMENU", 0);
    SETMENU(f, "MAINMENU", 5);
    SETMENU(f, "ZVARIABLE", 1); // not a menu
    GETCHOICE(f, "MAINMENU", k, label);
    EXPECT_EQ(k, 4);
    GETCHOICE(f, "ZVARIABLE", k, label); // not a menu: unchanged
    EXPECT_EQ(label, "Quit");
}

TEST(Values, ShowMenuThenRunMenu) {
    TempDir dir;
    // The first dump shows the menu before a key is read, the second after one step to the right;
    // the last two keys go on to Variables and pick it.
    Machine m("{dump shown}{Right}{dump moved}{Right}{Enter}", dir.path);
    FormStorage f = form();
    SELSCREEN(f, 1);
    // A row of marks shows which cells the menu overwrites.
    WRITETEXT(std::string(80, '#'), 22, 0, 0);
    SHOWMENU(f, "MAINMENU");
    std::string label;
    RUNMENU(f, "MAINMENU", label);
    EXPECT_EQ(label, "Variables");
    // The first link of the chosen item becomes the next field, while the current field is the
    // item itself, number 4.
    EXPECT_EQ(f.next_field, FINDFIELD(f, "ZVARIABLE"));
    EXPECT_EQ(f.current_field, 4);

    const Dump shown(dir.path, "shown");
    // Each label is drawn with a blank on both sides, which covers columns 1 to 31 and leaves the
    // marks at column 0 and beyond the menu.
    EXPECT_EQ(shown.row(22, 0, 32), "# Prefix  Data  Variables  Quit ");
    EXPECT_EQ(shown.row(22, 79, 1), "#");
    EXPECT_EQ(shown.attr(22, 2), 0x70); // the selected item highlighted by the loop
    EXPECT_EQ(shown.attr(22, 10), 0x07);
    const Dump moved(dir.path, "moved");
    EXPECT_EQ(moved.attr(22, 2), 0x07);
    EXPECT_EQ(moved.attr(22, 10), 0x70);
}

TEST(Values, RunMenuEndsOnALetterAndOnItemsWithoutForm) {
    // The letter q picks Quit at once, without Enter. The remaining keys belong to the second run.
    Machine m("\"q\"{Left}{Left}{Enter}");
    FormStorage f = form();
    SELSCREEN(f, 1);
    std::string label;
    RUNMENU(f, "MAINMENU", label);
    EXPECT_EQ(label, "Quit");
    // The link 999 of Quit leads outside the table, which is how a menu item asks to leave.
    EXPECT_FALSE(f.in_table(f.next_field));
    RUNMENU(f, "MAINMENU", label); // starts from the selected item
    // Quit is still selected from the first run, so two steps left pass Variables and reach Data.
    EXPECT_EQ(label, "Data");
}

TEST(Values, EditOneAnswersTheToggleValue) {
    Machine m("{Space}{Space}{Enter}{Space}{Space}{Enter}");
    FormStorage f = form();
    SELSCREEN(f, 1);
    // Space steps from item 0 to 1 to 2.
    EXPECT_EQ(EDITONE(f, "LOGOPTION"), 2);
    // A list loaded with 3 of its 48 values steps through those 3 only.
    LOADLIST(f, "ZVARIABLE", 10, 3, std::vector<std::string>{"a", "b", "c"}, 2);
    // Starting at 2, the steps wrap over the three loaded items, 2 to 0 to 1; wrapping over the 48
    // places would end at 4.
    EXPECT_EQ(EDITONE(f, "ZVARIABLE"), 1);
}

TEST(Values, ToggleWithoutValuesStaysPut) {
    Machine m("{Space}{Space}{Enter}{Space}{Enter}");
    FormStorage f = form();
    SELSCREEN(f, 1);
    // With no items there is nothing to step to, so Space must leave item 0 and show only blanks.
    EXPECT_EQ(EDITONE(f, "EMPTY"), 0);
    EXPECT_EQ(screen_row(13, 22, 4), "    ");
    // A count of 0 set later has the same effect, even though the field still has room for values.
    SETCOUNT(f, "ZVARIABLE", 0);
    EXPECT_EQ(EDITONE(f, "ZVARIABLE"), 0);
}

TEST(Values, FieldScreen) {
    FormBuilder b;
    b.screen().text("A", 1, 0, 0, {}, {});
    b.screen().text("B", 1, 0, 0, {}, {}).text("C", 1, 0, 0, {}, {});
    const FormStorage f = b.build();
    // Field numbers run on across screens: A is 1 on the first screen, B and C are 2 and 3 on the
    // second. Numbers outside the table, 0 and 4 here, give screen 0.
    EXPECT_EQ(FIELDSCRN(f, 1), 1);
    EXPECT_EQ(FIELDSCRN(f, 3), 2);
    EXPECT_EQ(FIELDSCRN(f, 4), 0);
    EXPECT_EQ(FIELDSCRN(f, 0), 0);
}

} // namespace
} // namespace sorvan::engine::test
