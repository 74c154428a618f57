// The field editor: typing, numeric permissions, checks, toggles, menus, links and auto-advance.
#include "engine/declare.h"
#include "engine/display.h"
#include "engine/editor.h"
#include "engine/values.h"
#include "support.h"

#include <gtest/gtest.h>

namespace sorvan::engine::test {
namespace {

// Feeds scripted keys to EDITFIELD and checks the stored text, the links followed, the buzzer and
// the screen. The form's order fixes the field numbers in the expectations: menu header 1, its
// items 2 to 4, then NAME 5, COUNT 6, VALUE 7, MODEL 8, CODE 9, SHORT 10 and BIG 11. Links are
// relative, so a field inserted in the middle shifts both numbers and targets. Edit performs one
// complete edit in its constructor, and a dump step in the script captures the screen while the
// edit is still running.
FormStorage form() {
    FormBuilder b;
    b.screen()
        .menu("MAINMENU")
        .item("ME PREFIX", "Prefix", 22, 2, {0, 2}, {4, 0, 0, 2, 1}, {{23, 2, 0, "Prefix help"}})
        .item("ME DATA", "Data", 22, 10, {0, 2}, {4, 0, 0, -1, 1})
        .item("ME QUIT", "Quit", 22, 16, {0, 2}, {999, 0, 0, -1, -2})
        .text("NAME", 8, 4, 10, {0, 2}, {1, 0, 3, 0, 0}, {{20, 2, 0, "Enter a name"}})
        .integer("COUNT", 5, 5, 10, {0, 2}, {1, -1, 1, 0, 0})
        .real("VALUE", 13, 6, 10, {0, 2}, {1, -1, 1, 0, 0})
        .toggle("MODEL", 10, 7, 10, {0, 2}, {1, -1, 1, 0, 0}, {"None", "Spherical", "Gaussian"})
        .text("CODE", 2, 8, 10, {0, 2}, {-5, -1, -5, 0, 0})
        .autoadvance()
        .text("SHORT", 3, 9, 10, {0, 2}, {-9, 0, 0, 0, 0})
        .integer("BIG", 11, 10, 10, {0, 2}, {-10, 0, 0, 0, 0});
    return b.build();
}

// Edits the named field once with the keys of the script.
struct Edit {
    // Members are initialised in the order of their declaration, so dir must stay ahead of
    // machine, which takes its path. The body keeps the order the editor needs: select the screen,
    // store the preset, name the field through next_field, then edit.
    Edit(const std::string& name, const std::string& script, const std::string& preset = "")
        : machine(script, dir.path), f(form()) {
        SELSCREEN(f, 1);
        if (!preset.empty()) PUTTEXT(f, name, preset);
        f.next_field = FINDFIELD(f, name);
        EDITFIELD(f);
        // Read after the edit, so text holds what the form stored, padded to the field's width,
        // and not what was typed.
        GETTEXT(f, name, text);
    }
    TempDir dir;
    Machine machine;
    FormStorage f;
    std::string text;
    Dump dump(const std::string& name) const { return Dump(dir.path, name); }
};

TEST(Editor, TypingReplacesTheStoredText) {
    Edit e("NAME", "\"a\"{dump first}\"b\"{Enter}", "OLDVALUE");
    EXPECT_EQ(e.text, "ab      ");
    EXPECT_FALSE(buzzed());
    const Dump d = e.dump("first");
    EXPECT_EQ(d.row(4, 10, 8), "a       "); // the first character blanks the rest
    EXPECT_EQ(d.attr(4, 10), 0x70);
    EXPECT_EQ(d.attr(4, 17), 0x70);
    EXPECT_EQ(d.row(20, 2, 12), "Enter a name"); // help shown while editing
    // EDITFIELD makes next_field the current one, 5, and then follows NAME's Enter link of 1 to 6.
    EXPECT_EQ(e.f.current_field, 5);
    EXPECT_EQ(e.f.next_field, 6);
    EXPECT_EQ(e.f.last_key, KEY_ENTER);
    EXPECT_EQ(screen_row(4, 10, 8), "ab      ");
    EXPECT_EQ(screen_attr(4, 10), 7); // drawn normally again
    EXPECT_EQ(screen_row(20, 2, 12), std::string(12, ' '));
}

TEST(Editor, ErasingEverythingShowsTheStoredTextAndKeepsIt) {
    // Two backspaces undo both characters, which counts as nothing typed: the old text reappears
    // and Enter keeps it.
    Edit e("NAME", "\"xy\"{Backspace}{Backspace}{dump erased}{Enter}", "OLD");
    EXPECT_EQ(e.text, "OLD     ");
    EXPECT_EQ(e.dump("erased").row(4, 10, 8), "OLD     ");
    Edit more("NAME", "{Backspace}{Enter}", "OLD"); // nothing to erase
    EXPECT_TRUE(buzzed());
    EXPECT_EQ(more.text, "OLD     ");
}

TEST(Editor, NumericPermissions) {
    // Stored numbers are right-justified, in 5 columns for COUNT and 13 for VALUE. A refused key
    // buzzes and is skipped while the others still count: "1e2e3" loses its second e and becomes
    // 1e23. Backspace over a sign or a point allows that character again, but after erasing a
    // digit a sign stays refused, so "5", Backspace, "-3" stores 3.
    const struct {
        const char* field;
        const char* keys;
        const char* stored;
        bool buzz;
    } cases[] = {
        {"COUNT", "\"-12\"", "  -12", false},
        {"COUNT", "\"  12\"", "   12", false},
        {"COUNT", "\".e5\"", "    5", true},                 // no point or exponent in an integer
        {"COUNT", "\"1-2\"", "   12", true},                 // no sign after a digit
        {"COUNT", "\"5\"{Backspace}\"-3\"", "    3", true},  // erasing a digit gives nothing back
        {"COUNT", "\"-\"{Backspace}\"+4\"", "   +4", false}, // erasing a sign gives it back
        {"COUNT", "\" 1 \"", "    1", true},                 // no blank after a digit
        {"COUNT", "{Esc}\"7\"", "    7", true},
        {"VALUE", "\"1.5e-3\"", "       1.5e-3", false},
        {"VALUE", "\"1.2.3\"", "         1.23", true},
        {"VALUE", "\"1e2e3\"", "         1e23", true},
        {"VALUE", "\"-1E+2\"", "        -1E+2", false},
        {"VALUE", "\"2.\"{Backspace}\".5\"", "          2.5", false},
    };
    for (const auto& c : cases) {
        Edit e(c.field, std::string(c.keys) + "{Enter}");
        EXPECT_EQ(e.text, c.stored) << c.field << " " << c.keys;
        EXPECT_EQ(buzzed(), c.buzz) << c.field << " " << c.keys;
    }
}

TEST(Editor, NumbersThatDoNotReadAreDropped) {
    // Each bad number buzzes and brings back the stored text; the edit goes on in the field.
    const struct {
        const char* field;
        const char* bad;
    } cases[] = {{"VALUE", "\"e5\""},       {"VALUE", "\"1e\""}, {"VALUE", "\"-\""},
                 {"VALUE", "\"1e99\""},     {"VALUE", "\".\""},  {"COUNT", "\"-\""},
                 {"BIG", "\"99999999999\""}};
    for (const auto& c : cases) {
        const std::string field = c.field;
        // Presets are written at full field width, right-justified, so the same string serves for
        // the stored text and the dumped screen row.
        const std::string preset = field == "COUNT" ? "    8"
                                   : field == "BIG" ? "          8"
                                                    : "        2.500";
        const int row = field == "COUNT" ? 5 : field == "BIG" ? 10 : 6;
        // The first Enter offers the bad number and is rejected, the dump shows the stored text
        // back in place, and the second Enter leaves without typing. In the table, eleven nines
        // fit BIG's width but exceed a 32-bit integer, and 1e99 exceeds a float.
        Edit e(c.field, std::string(c.bad) + "{Enter}{dump again}{Enter}", preset);
        EXPECT_TRUE(buzzed()) << c.bad;
        EXPECT_EQ(e.text, preset) << c.bad;
        EXPECT_EQ(e.dump("again").row(row, 10, int(preset.size())), preset) << c.bad;
    }
    // After the lone sign is dropped, typing starts afresh in the same field, and the new number
    // replaces the old 8.
    Edit retyped("COUNT", "\"-\"{Enter}\"42\"{Enter}", "    8");
    EXPECT_EQ(retyped.text, "   42");
}

TEST(Editor, FullFieldsAndAutoAdvance) {
    // The field holds 3 characters: "d" buzzes and is lost, and the edit goes on until Enter.
    Edit full("SHORT", "\"abcd\"{Enter}");
    EXPECT_EQ(full.text, "abc");
    EXPECT_TRUE(buzzed());
    // The second character ends the edit as Enter would: no further key is read.
    Edit code("CODE", "\"xy\"");
    EXPECT_EQ(code.text, "xy");
    // The automatic end follows the same link as Enter, -5 from field 9, which is item 4.
    EXPECT_EQ(code.f.next_field, FINDFIELD(code.f, "CODE") - 5);
    // The last key is the character that filled the field; no Enter is made up for it.
    EXPECT_EQ(code.f.last_key, 'y');
}

TEST(Editor, ControlAndFunctionKeysTypeInTextFields) {
    Edit e("NAME", "{Esc}{Tab}{F1}{Enter}");
    // A text field takes these keys as characters, F1 arriving as 3. The toggle below refuses both
    // Esc and a letter, and its entry stays 0.
    EXPECT_EQ(e.text, std::string("\x1B\x09\x03     ", 8));
    EXPECT_FALSE(buzzed());
    Edit t("MODEL", "{Esc}\"a\"{Enter}");
    EXPECT_TRUE(buzzed());
    EXPECT_EQ(t.f.field(8).item, 0);
}

TEST(Editor, ToggleStepsWithSpaceAndWraps) {
    // The list has three entries: the third space wraps from 2 back to 0, and the fourth leaves
    // entry 1 selected.
    Edit e("MODEL", "{Space}{dump one}{Space}{dump two}{Space}{dump three}{Space}{Enter}");
    EXPECT_EQ(e.dump("one").row(7, 10, 10), "Spherical ");
    EXPECT_EQ(e.dump("one").attr(7, 10), 0x70);
    EXPECT_EQ(e.dump("two").row(7, 10, 10), "Gaussian  ");
    EXPECT_EQ(e.dump("three").row(7, 10, 10), "None      ");
    EXPECT_EQ(e.f.field(8).item, 1);
    EXPECT_EQ(screen_row(7, 10, 10), "Spherical ");
    EXPECT_EQ(e.f.next_field, 9);
}

TEST(Editor, ArrowKeysFollowTheLinks) {
    // VALUE is field 7 with links 1, -1, 1, 0, 0 for Enter, Up, Down, Left and Right; a link of 0
    // leads back to the field itself.
    const struct {
        const char* key;
        int32_t next;
    } cases[] = {{"{Enter}", 8}, {"{Up}", 6}, {"{Down}", 8}, {"{Left}", 7}, {"{Right}", 7}};
    for (const auto& c : cases) {
        Edit e("VALUE", c.key, "        2.500");
        EXPECT_EQ(e.f.next_field, c.next) << c.key;
        EXPECT_EQ(e.text, "        2.500") << c.key; // left without typing: unchanged
    }
}

TEST(Editor, MenuChoiceByFirstLetter) {
    // No item starts with "x", so it buzzes. "d" matches "Data" in either case and chooses at
    // once, without Enter.
    Edit e("MAINMENU", "\"x\"\"d\"");
    EXPECT_TRUE(buzzed());
    // The current field becomes the chosen item, 3, not the header, and its Enter link of 4 leads
    // to 7. The header's item counts from 1, so the second item is 2.
    EXPECT_EQ(e.f.current_field, 3);
    EXPECT_EQ(e.f.next_field, 7);
    EXPECT_EQ(e.f.field(1).item, 2);
    EXPECT_EQ(screen_attr(22, 10), 0x70); // the chosen item stays highlighted
    EXPECT_EQ(screen_attr(22, 2), 0x07);
    EXPECT_EQ(screen_row(23, 2, 11), std::string(11, ' ')); // help of the item left erased

    Edit upper("MAINMENU", "\"Q\"");
    EXPECT_EQ(upper.f.current_field, 4);
    // A link of 999 leads far beyond the last field; such a target is how Quit leaves the form.
    EXPECT_EQ(upper.f.next_field, 4 + 999);
    Edit none("MAINMENU", "{F1}\"p\"");
    EXPECT_TRUE(buzzed()); // a function key never matches
    EXPECT_EQ(none.f.current_field, 2);
}

TEST(Editor, MenuArrowsMoveTheHighlight) {
    Edit e("MAINMENU", "{dump start}{Right}");
    const Dump d = e.dump("start");
    EXPECT_EQ(d.attr(22, 2), 0x70);
    EXPECT_EQ(d.row(23, 2, 11), "Prefix help");
    // An arrow ends the call too: the current field stays at the item left, while next_field and
    // the header's item already name the new one.
    EXPECT_EQ(e.f.current_field, 2);
    EXPECT_EQ(e.f.next_field, 3);
    EXPECT_EQ(e.f.field(1).item, 2);
    EXPECT_EQ(screen_attr(22, 10), 0x70);
    EXPECT_EQ(screen_attr(22, 2), 0x07);

    // The first item's Left link is 2, from field 2 to field 4, so the highlight wraps to the last
    // item without special handling.
    Edit wrap("MAINMENU", "{Left}");
    EXPECT_EQ(wrap.f.next_field, 4);
    EXPECT_EQ(wrap.f.field(1).item, 3);
    // An Up link of 0 keeps the same item.
    Edit stay("MAINMENU", "{Up}");
    EXPECT_EQ(stay.f.next_field, 2);
    EXPECT_EQ(stay.f.field(1).item, 1);
}

TEST(Editor, NextFieldOutsideTheTableIsNotEdited) {
    // The table ends at field 11, so 12 is the first number past it; 0 and -99 lie before its
    // start.
    for (int32_t next : {0, -99, 12, 999}) {
        Machine m; // no keys: reading one would end the test program
        FormStorage f = form();
        SELSCREEN(f, 1);
        f.next_field = next;
        EDITFIELD(f);
        // The number is still copied to current_field, and next_field stays outside the table,
        // where a caller can test it.
        EXPECT_EQ(f.current_field, next);
        EXPECT_EQ(f.next_field, next);
    }
}

TEST(Editor, MenuWithoutItemsHasNothingToChoose) {
    Machine m;
    FormBuilder b;
    b.screen().menu("INTROMENU").text("INTRO", 1, 20, 77, {0, 0}, {0, 0, 0, 0, 0});
    FormStorage f = b.build();
    SELSCREEN(f, 1);
    f.next_field = 1;
    EDITFIELD(f);
    // With no item to land on, next_field must end outside the table, and the text field that
    // follows the header must not be taken for an item.
    EXPECT_FALSE(f.in_table(f.next_field));
}

} // namespace
} // namespace sorvan::engine::test
