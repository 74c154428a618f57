// markmap's plot-command table: the default lines, the axis groups rebuilt from the graph-option
// fields, and the graph options' defaults.
#include "harness.h"

#include "programs/markmap/common.h"
#include "programs/markmap/table.h"

namespace sorvan::markmap::testing {

TEST(Table, DefaultLinesApplyZeroLimitsAndLeaveTicksToAutograph) {
    Program p;
    Markmap& m = *p.m;
    MARKTABLE(m);
    EXPECT_EQ(m.table[0], "F ('X/MINIMUM.',0.)");
    EXPECT_EQ(m.table[6], "F ('AXIS/BOTTOM/NUMERIC/FRACTION.',1.E36)");
    EXPECT_EQ(m.table[8], "F ('Y/MAXIMUM.',0.)");
    EXPECT_EQ(m.table[12], "F ('AXIS/LEFT/NUMERIC/EXPONENT.',1.E36)");
    // k counts from 1 within a group, while the table index counts from 0. The X group fills the
    // first GROUP_LINES entries and the Y group the next, so Y line k sits at GROUP_LINES + k - 1.
    for (int32_t k = 1; k <= GROUP_LINES; ++k) {
        APPLYLINE(m.table[std::size_t(k - 1)].view(), 'X', k);
        APPLYLINE(m.table[std::size_t(GROUP_LINES + k - 1)].view(), 'Y', k);
    }
    for (const char* limit : {"X/MINIMUM.", "X/MAXIMUM.", "Y/MINIMUM.", "Y/MAXIMUM."})
        EXPECT_EQ(autograph(limit), 0.0f) << limit;
    for (const char* side : {"BOTTOM", "LEFT", "TOP", "RIGHT"})
        for (const char* key : {"/MAJOR/TYPE.", "/MAJOR/BASE."})
            EXPECT_EQ(autograph(std::string("AXIS/") + side + key), 1.0E36f) << side << key;
    EXPECT_EQ(autograph("AXIS/LEFT/NUMERIC/FRACTION."), 1.0E36f);

    // The graph options the table starts from.
    int32_t k = 0;
    std::string text;
    engine::GETITEM(m.form, "TIC TYP Y", k, text);
    EXPECT_EQ(text, "   Auto   ");
    engine::GETITEM(m.form, "AXES", k, text);
    EXPECT_EQ(text, "Full");
    engine::GETTEXT(m.form, "METACODE", text);
    EXPECT_EQ(text, "Metacode.met  ");
    engine::GETTEXT(m.form, "TIC FRC X", text);
    EXPECT_EQ(text, "   Auto   ");
}

TEST(Table, AxisGroupsFollowTheGraphOptionFields) {
    Program p;
    Markmap& m = *p.m;
    MARKTABLE(m);
    // MAX Y is too wide for its field on purpose: 1.0E10 with three decimals needs 15 characters
    // and the field has 13, so it shows as asterisks.
    engine::PUTREAL(m.form, "MIN X", 10.0f, 3);
    engine::PUTREAL(m.form, "MAX X", 90.5f, 3);
    engine::PUTREAL(m.form, "MIN Y", -20.0f, 3);
    engine::PUTREAL(m.form, "MAX Y", 1.0E10f, 3);
    // The tick type item goes into the line as it stands, so item 2 gives 2., while the label item
    // is lowered by one: 3 gives 2. and 1 gives 0.
    engine::SETLIST(m.form, "TIC TYP X", 0);
    engine::SETLIST(m.form, "TIC TYP Y", 2);
    engine::SETLIST(m.form, "TIC LAB X", 3);
    engine::SETLIST(m.form, "TIC LAB Y", 1);
    // These texts reach the lines without their leading blanks. TIC BAS X, TIC FRC X and TIC EXP Y
    // keep their default, which is written as 1.E36.
    engine::PUTTEXT(m.form, "TIC BAS Y", "       2.5");
    engine::PUTTEXT(m.form, "TIC FRC Y", "         2");
    engine::PUTTEXT(m.form, "TIC EXP X", "        -1");
    MARKAXES(m, 'X');
    MARKAXES(m, 'Y');
    const char* const expected[TABLE_LINES] = {
        "F ('X/MINIMUM.',       10.000)",
        "F ('X/MAXIMUM.',       90.500)",
        "F ('AXIS/BOTTOM/MAJOR/TYPE.',0.)",
        "F ('AXIS/BOTTOM/MAJOR/BASE.',1.E36)",
        "F ('AXIS/BOTTOM/NUMERIC/TYPE.',2.)",
        "F ('AXIS/BOTTOM/NUMERIC/EXPONENT.',-1)",
        "F ('AXIS/BOTTOM/NUMERIC/FRACTION.',1.E36)",
        "F ('Y/MINIMUM.',      -20.000)",
        "F ('Y/MAXIMUM.',*************)",
        "F ('AXIS/LEFT/MAJOR/TYPE.',2.)",
        "F ('AXIS/LEFT/MAJOR/BASE.',2.5)",
        "F ('AXIS/LEFT/NUMERIC/TYPE.',0.)",
        "F ('AXIS/LEFT/NUMERIC/EXPONENT.',1.E36)",
        "F ('AXIS/LEFT/NUMERIC/FRACTION.',2)",
    };
    for (std::size_t i = 0; i < std::size_t(TABLE_LINES); ++i)
        EXPECT_EQ(m.table[i], expected[i]) << "line " << i + 1;
    // The window takes the numbers themselves, not the text of the lines: ymax is still 1.0E10
    // although its table line holds asterisks.
    EXPECT_EQ(m.post.window.xmin, 10.0f);
    EXPECT_EQ(m.post.window.xmax, 90.5f);
    EXPECT_EQ(m.post.window.ymin, -20.0f);
    EXPECT_EQ(m.post.window.ymax, 1.0E10f);

    APPLYLINE(m.table[2].view(), 'X', 3);
    EXPECT_EQ(autograph("AXIS/TOP/MAJOR/TYPE."), 0.0f);
    APPLYLINE(m.table[10].view(), 'Y', 4);
    EXPECT_EQ(autograph("AXIS/RIGHT/MAJOR/BASE."), 2.5f);

    // Reset brings back the defaults the table started from.
    MARKRESET(m);
    // The Y lines are rebuilt from the fields after the reset, so the earlier base 2.5 and type 2.
    // must both have given way to 1.E36.
    MARKAXES(m, 'Y');
    EXPECT_EQ(m.table[10], "F ('AXIS/LEFT/MAJOR/BASE.',1.E36)");
    EXPECT_EQ(m.table[9], "F ('AXIS/LEFT/MAJOR/TYPE.',1.E36)");
}

} // namespace sorvan::markmap::testing
