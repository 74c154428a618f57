// Form storage as declared: tables, pool layout, names, links, capacities and the setters.
#include "engine/declare.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace sorvan::engine::test {
namespace {

// Builds forms with FormBuilder and checks the tables that come out. Declarations are collected
// first; build() then numbers the entries, turns link names into relative distances, lays the
// texts out in one pool and throws invalid_argument for a declaration it cannot accept. The form
// made here gives INTRO number 1 on the first screen and 2 to 8 to the second, from MAINMENU to
// ZVARIABLE. The numbers and pool positions expected below follow from that order, so a new
// declaration moves those behind it.
FormStorage two_screens() {
    FormBuilder b;
    b.screen()
        .box(0, 0, 21, 79, DOUBLE)
        .label(0, 11, 2, " INTRO ")
        .text("INTRO", 1, 20, 77, {0, 0}, {0, 0, 0, 0, 0});
    b.screen("PAIRFILE")
        .line(5, 0, 5, 79)
        .label(4, 2, 0, "File Prefix:")
        .label(8, 2, 0, "Pair File:")
        .menu("MAINMENU")
        .item("MAIN1", "Prefix", 22, 2, {0, 2}, {"FILEPREFIX", 0, 0, 1, 1},
              {35, {{23, 2, 0, "Enter the Prefix for files"}, {11, 42, 1, "Prefix"}}})
        .item("MAIN2", "Quit", 22, 10, {0, 2}, {999, 0, 0, -1, -1})
        .text("FILEPREFIX", 50, 4, 14, {0, 2}, {"MAINMENU", 0, 0, 0, 0})
        .text("PAIRFILE", 14, 8, 24, {0, 2}, {-4, 0, 0, 0, 0},
              {{20, 2, 0, "Enter the name of the pair comparison file"}})
        .toggle("LOGOPTION", 3, 12, 22, {0, 2}, {-5, -1, 0, 0, 0}, {"Off", " On"})
        .toggle("ZVARIABLE", 10, 11, 22, {0, 2}, {1, 0, 0, 0, 0}, 48);
    return b.build();
}

TEST(FormStorage, DeclaredScreensBecomeContiguousTables) {
    const FormStorage f = two_screens();
    EXPECT_EQ(f.screens_in_use, 2);
    EXPECT_EQ(f.fields_in_use(), 8);
    const Screen& s1 = f.screen(1);
    const Screen& s2 = f.screen(2);
    // Fields, labels and frames are numbered from 1 right through the form, so the second screen
    // continues where the first ends.
    EXPECT_EQ(s1.first_field, 1);
    EXPECT_EQ(s1.last_field, 1);
    EXPECT_EQ(s2.first_field, 2);
    EXPECT_EQ(s2.last_field, 8);
    EXPECT_EQ(s1.first_label, 1);
    EXPECT_EQ(s2.first_label, 2);
    EXPECT_EQ(s2.last_label, 3);
    EXPECT_EQ(s2.first_frame, 2);
    EXPECT_EQ(s2.last_frame, 2);
    // A screen declared without a start name gets 0, which is no field; "PAIRFILE" is resolved to
    // its number, 6.
    EXPECT_EQ(s1.start_field, 0);
    EXPECT_EQ(s2.start_field, 6);
    // Entry 0 exists and is empty, so looking up screen 0 finds no fields.
    EXPECT_EQ(f.screen(0).last_field, 0);
    EXPECT_EQ(f.frame(1).kind, FRAME_BOX);
    EXPECT_EQ(f.frame(1).style, DOUBLE);
    EXPECT_EQ(f.frame(2).kind, FRAME_LINE);
}

TEST(FormStorage, FieldsAndTheirTextsInThePool) {
    const FormStorage f = two_screens();
    // Per screen: each field's text, then its help lines; then the labels.
    EXPECT_EQ(f.field(1).pool, 1);
    // INTRO takes one character at position 1 and has no help, so the first label begins at 2.
    EXPECT_EQ(f.label(1).pool, 2);
    EXPECT_EQ(f.text(f.label(1).pool, f.label(1).length), " INTRO ");

    const Field& header = f.field(2);
    EXPECT_EQ(header.type, MENU_HEADER);
    // A header takes no room of its own; its item count comes from the items declared after it.
    EXPECT_EQ(header.width, 0);
    EXPECT_EQ(header.items, 2);
    EXPECT_EQ(header.item, 1);
    EXPECT_EQ(header.normal, 2);

    const Field& prefix_item = f.field(3);
    EXPECT_EQ(prefix_item.width, 6);
    EXPECT_EQ(f.text(prefix_item.pool, 6), "Prefix");
    // FILEPREFIX is field 5 and the item is field 3, so the stored link is 2.
    EXPECT_EQ(prefix_item.links[ENTER_LINK], 2); // to FILEPREFIX, by name
    EXPECT_EQ(prefix_item.helpcount, 2);
    // The declared length of 35 covers the text alone; the tag for row, column and flags adds 8,
    // as in "23, 2,0,".
    EXPECT_EQ(prefix_item.helplength, 43);
    EXPECT_EQ(prefix_item.helppool, prefix_item.pool + 6);
    EXPECT_EQ(f.text(prefix_item.helppool, 43), "23, 2,0,Enter the Prefix for files         ");
    EXPECT_EQ(f.text(prefix_item.helppool + 43, 43), "11,42,1,Prefix" + std::string(29, ' '));
    // Two help records of 43 characters make 86, and the next field's text starts straight after
    // them.
    EXPECT_EQ(f.field(4).pool, prefix_item.helppool + 86);

    // Backward links are negative: from field 5 to the header at 2 is -3.
    EXPECT_EQ(f.field(5).links[ENTER_LINK], -3); // back to MAINMENU
    EXPECT_EQ(f.text(f.field(5).pool, 50), std::string(50, ' '));
    EXPECT_EQ(f.field(6).helplength, 8 + 42); // the longest text when no length is given

    const Field& log = f.field(7);
    EXPECT_EQ(log.items, 2);
    EXPECT_EQ(log.reserved, 2);
    // The entries lie end to end at the field's width of 3, so "Off" and " On" read as one run.
    EXPECT_EQ(f.text(log.pool, 6), "Off On");
    const Field& z = f.field(8);
    EXPECT_EQ(z.items, 48);
    EXPECT_EQ(z.reserved, 48);
    // A count in place of entries reserves the room: 48 entries of 10 characters are 480, after
    // which the screen's labels begin.
    EXPECT_EQ(f.label(2).pool, z.pool + 480);
}

TEST(FormStorage, DeclarationHelpers) {
    // Numbers are padded on the left to the widest of the range, so they line up as toggle
    // entries.
    EXPECT_EQ(numbers(1, 10), (std::vector<std::string>{" 1", " 2", " 3", " 4", " 5", " 6", " 7",
                                                         " 8", " 9", "10"}));
    EXPECT_EQ(numbers(-2, 1), (std::vector<std::string>{"-2", "-1", " 0", " 1"}));

    FormBuilder b;
    b.framed_screen()
        .text("A", 5, 4, 2, PLAIN, {0, 0, 0, 0, 0}, prompt_help(40, "Type it"))
        .text("B", 5, 5, 2, PLAIN, {0, 0, 0, 0, 0}, menu_help("Choose"));
    const FormStorage f = b.build();
    // A difference of 1 means two frames: the double box and the rule in row 19.
    ASSERT_EQ(f.screen(1).last_frame - f.screen(1).first_frame, 1);
    EXPECT_EQ(f.frame(f.screen(1).first_frame).style, DOUBLE);
    EXPECT_EQ(f.frame(f.screen(1).last_frame).row1, 19);
    // Listed lengths count the row, column and flags tag of the record.
    EXPECT_EQ(f.field(1).helplength, 40);
    // The helpers supply the position: a prompt goes to row 20 and menu help to row 23, both at
    // column 2.
    EXPECT_EQ(f.text(f.field(1).helppool, 40), "20, 2,0,Type it" + std::string(25, ' '));
    EXPECT_EQ(f.text(f.field(2).helppool, 14), "23, 2,0,Choose");
    EXPECT_EQ(f.field(1).normal, 0);
    EXPECT_EQ(f.field(1).current, 2);
}

TEST(FormStorage, NamesMatchBlankPadded) {
    const FormStorage f = two_screens();
    EXPECT_EQ(FINDFIELD(f, "PAIRFILE"), 6);
    EXPECT_EQ(FINDFIELD(f, "PAIRFILE  "), 6);
    // The match is on the whole name; trailing blanks do not count, but a shorter beginning of a
    // name is not enough.
    EXPECT_EQ(FINDFIELD(f, "PAIR"), 0);
    EXPECT_EQ(FINDFIELD(f, "NOSUCH"), 0);
    EXPECT_EQ(FIELDNAME(f, 6), FieldName("PAIRFILE"));
    // Numbers outside 1 to 8 give a blank name, including 1000, the target of a 999 link from
    // field 1.
    for (int32_t n : {0, -99, 9, 999, 1 + 999})
        EXPECT_TRUE(FIELDNAME(f, n).blank()) << n;
}

TEST(FormStorage, DeclarationMistakesAreRefused) {
    // A fresh builder with a screen already open leaves the tested mistake as the sole reason to
    // fail. The declaration runs outside the EXPECT_THROW, so the exception has to come from
    // build().
    auto refused = [](auto declare) {
        FormBuilder b;
        b.screen();
        declare(b);
        EXPECT_THROW(b.build(), std::invalid_argument);
    };
    refused([](FormBuilder& b) { b.text("A", 1, 0, 0, {}, {}).text("A", 1, 1, 0, {}, {}); });
    refused([](FormBuilder& b) { b.text("A", 1, 0, 0, {}, {"NOWHERE", 0, 0, 0, 0}); });
    refused([](FormBuilder& b) { b.item("I1", "Quit", 22, 2, {}, {}); });
    // Items must follow their menu directly; the text field in between cuts the item off from its
    // header.
    refused([](FormBuilder& b) {
        b.menu("M").text("T", 1, 0, 0, {}, {}).item("I", "x", 0, 0, {}, {});
    });
    // "Long" has 4 characters for a width of 3. The help text on the next line likewise has 8 for
    // a listed length of 4.
    refused([](FormBuilder& b) { b.toggle("T", 3, 0, 0, {}, {}, {"Off", "Long"}); });
    refused([](FormBuilder& b) { b.text("T", 3, 0, 0, {}, {}, {4, {{20, 2, 0, "too long"}}}); });
    // Eleven characters are too many for a name; the ten of FILEPREFIX fit.
    refused([](FormBuilder& b) { b.text("TOOLONGNAME", 3, 0, 0, {}, {}); });
    refused([](FormBuilder& b) {
        for (int k = 0; k < 151; ++k)
            b.text("F" + std::to_string(k), 1, 0, 0, {}, {});
    });
    refused([](FormBuilder& b) { b.toggle("BIG", 80, 0, 0, {}, {}, 190); }); // 15,200 > pool
    FormBuilder no_screen;
    // With no screen to attach to, the label is refused at the call itself, before any build().
    EXPECT_THROW(no_screen.label(0, 0, 0, "x"), std::invalid_argument);
}

TEST(FormStorage, CapacitiesOfAProgramsOwn) {
    // The builder is taken by value, so the labels go into a copy that is handed back, and no
    // count carries over to the next call.
    auto labels = [](FormBuilder b, int n) {
        b.screen();
        for (int k = 0; k < n; ++k)
            b.label(0, 0, 0, "x");
        return b;
    };
    EXPECT_NO_THROW(labels(FormBuilder(), 250).build());
    EXPECT_THROW(labels(FormBuilder(), 251).build(), std::invalid_argument);
    // The third figure limits the labels, here to 150 instead of 250, and the last enlarges the
    // pool; a program may shrink one table and grow another.
    const Capacities small{10, 150, 150, 150, 20000};
    EXPECT_THROW(labels(FormBuilder(small), 151).build(), std::invalid_argument);
    EXPECT_EQ(labels(FormBuilder(small), 150).build().capacities().pool, 20000);
}

TEST(FormStorage, SettersForLinksAndToggleCounts) {
    FormStorage f = two_screens();
    SETLINK(f, "PAIRFILE", DOWN_LINK, 2);
    EXPECT_EQ(f.field(6).links[DOWN_LINK], 2);
    SETLINK(f, "NOSUCH", DOWN_LINK, 2); // ignored

    SETCOUNT(f, "ZVARIABLE", 3);
    // The count may drop to anything down to 0 while the 48 reserved places remain; a refused
    // count leaves the previous one, so after 49 it is still 0.
    EXPECT_EQ(f.field(8).items, 3);
    SETCOUNT(f, "ZVARIABLE", 0);
    EXPECT_EQ(f.field(8).items, 0);
    SETCOUNT(f, "ZVARIABLE", 49); // more than it has room for
    EXPECT_EQ(f.field(8).items, 0);
    SETCOUNT(f, "LOGOPTION", -1);
    EXPECT_EQ(f.field(7).items, 2);
    SETCOUNT(f, "PAIRFILE", 5); // not a toggle list
    EXPECT_EQ(f.field(6).items, 1);
}

} // namespace
} // namespace sorvan::engine::test
