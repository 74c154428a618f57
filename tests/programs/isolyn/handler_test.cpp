// The field handler on its edge cases, and the plot builder's axis kinds, plot area and label
// scale.
#include "harness.h"
#include "programs/isolyn/contour.h"
#include "programs/isolyn/levels.h"
#include "programs/isolyn/plot.h"
#include "programs/isolyn/program.h"

#include "engine/display.h"
#include "engine/values.h"

namespace sorvan::isolyn {
namespace {

using testing::dump_row;
using testing::Program;

// Types the text into the field (its screen current) and hands the field to the handler.
void enter(Program& p, const char* name, const std::string& text) {
    const int32_t n = engine::FINDFIELD(p.s->form, name);
    // A fatal assertion leaves only this helper, so the calling test would carry on after an
    // unknown field name.
    ASSERT_NE(n, 0) << name;
    engine::SELSCREEN(p.s->form, engine::FIELDSCRN(p.s->form, n));
    engine::PUTTEXT(p.s->form, name, text);
    p.s->form.current_field = n;
    // Sets the move to the following field as the default. The handler overwrites next_field when
    // it wants the cursor elsewhere, which is what the tests look at.
    p.s->form.next_field = n + 1;
    ISOLYNFLD(*p.s, name);
}

std::string text_of(Program& p, const char* name) {
    std::string t;
    engine::GETTEXT(p.s->form, name, t);
    return t;
}

// The four dump and key pairs are used up in order, one per refusal. Dump c belongs to the empty
// dash pattern and is not checked, but without it the later dumps would no longer match their
// messages.
TEST(Handler, RefusedValuesKeepTheStoredOnes) {
    // Each refusal shows its message and waits for a key.
    Program p("{dump a} \" \" {dump b} \" \" {dump c} \" \" {dump d} \" \"");
    ISOLYNINIT(*p.s);
    enter(p, "SPLINETENS", "31");
    EXPECT_FLOAT_EQ(p.s->set.tension, 2.5f);
    // The refused text is also replaced on the screen by the stored value.
    EXPECT_EQ(text_of(p, "SPLINETENS"), " 2.5");
    EXPECT_NE(dump_row(p.folder, "a", 20).find("Spline Tension out of range"), std::string::npos);

    p.s->lv.inc = 2.0f;
    enter(p, "INCLEVEL", "0");
    EXPECT_FLOAT_EQ(p.s->lv.inc, 2.0f);
    EXPECT_EQ(engine::FIELDNAME(p.s->form, p.s->form.next_field), "STARTLEVEL");
    EXPECT_NE(dump_row(p.folder, "b", 20).find("ERROR - Contour increment must be >= 0.0"),
              std::string::npos);

    enter(p, "DASHPAT", "");
    EXPECT_EQ(p.s->set.dashpat.str(), "- - - - - - ");
    // The form is made from the pattern character by character, with $ for a dash and ' for a
    // blank.
    EXPECT_EQ(p.s->set.dashform.str(), "$'$'$'$'$'$'");

    enter(p, "STARTLEVEL", "5");
    EXPECT_FLOAT_EQ(p.s->lv.first, 0.0f);
    // With no grid built there is nothing to contour, so the cursor is sent back to the main menu.
    EXPECT_EQ(engine::FIELDNAME(p.s->form, p.s->form.next_field), "MAINMENU");
    EXPECT_NE(dump_row(p.folder, "d", 20).find("No grid has been built yet"), std::string::npos);
}

TEST(Handler, LevelEditsAndTickFormats) {
    Program p("\" \" \" \"");
    ISOLYNINIT(*p.s);
    Grid& g = p.s->grid;
    g.xmin = 0;
    g.xmax = 12345;
    g.dx = 0.5f;
    p.s->lv.level[2] = 3.0f;
    p.s->lv.label[2] = "typed";
    // Field numbers count from 1 and the arrays from 0, so CLEVEL3 edits level[2] and its label.
    enter(p, "CLEVEL3", "3.0");
    EXPECT_EQ(p.s->lv.label[2].trimmed(), "typed"); // the same value keeps a typed label
    enter(p, "CLEVEL3", "12.26");
    EXPECT_EQ(p.s->lv.label[2].trimmed(), "12.3");
    EXPECT_EQ(text_of(p, "CLABEL3").substr(0, 5), "12.3 ");
    enter(p, "CLABEL12", "twelve");
    EXPECT_EQ(p.s->lv.label[11].trimmed(), "twelve");

    enter(p, "XTICFORMAT", "(F8.2)");
    // The largest X, 12345, written with two decimals is 12345.00, which just fills the eight
    // places.
    EXPECT_EQ(p.s->set.xticfmt.trimmed(), "(F8.2)");
    // Too wide for the work text, and too narrow for the cell size.
    for (const char* refused : {"(F12.2)", "(F3.0)"}) {
        enter(p, "XTICFORMAT", refused);
        EXPECT_EQ(p.s->set.xticfmt.trimmed(), "(F8.2)") << refused;
        EXPECT_EQ(engine::FIELDNAME(p.s->form, p.s->form.next_field), "XTICFORMAT");
    }
}

TEST(Handler, SameVariableForXAndYIsRefusedAtY) {
    Program p("\" \"");
    ISOLYNINIT(*p.s);
    Grid& g = p.s->grid;
    g.nvar = 3;
    g.names[0] = "EAST";
    g.units[0] = "M";
    engine::LOADLIST(p.s->form, "XVARIABLE", 10, {"EAST", "NORTH", "ZINC"}, 0);
    engine::LOADLIST(p.s->form, "YVARIABLE", 10, {"EAST", "NORTH", "ZINC"}, 0);
    // The choice comes from the list item loaded above, not from the typed text, which is why the
    // text can be empty. Both lists stand at item 0, so Y clashes with X.
    enter(p, "XVARIABLE", "");
    EXPECT_EQ(p.s->set.title[4].trimmed(), "EAST(M)");
    enter(p, "YVARIABLE", "");
    EXPECT_EQ(engine::FIELDNAME(p.s->form, p.s->form.next_field), "XVARIABLE");
}

TEST(Plot, AxisKindsPlotAreaAndLabelScale) {
    const int32_t kinds[4][4] = {{5, 5, 5, 5}, {5, 5, 6, 4}, {5, 9, 10, 8}, {5, 1, 2, 0}};
    for (int32_t x = 0; x <= 3; ++x)
        for (int32_t y = 0; y <= 3; ++y)
            EXPECT_EQ(AXISCODE(x, y), kinds[x][y]) << x << "," << y;
    EXPECT_EQ(AXISCODE(7, 1), 5);

    float right = 0, top = 0;
    PLOTAREA(2.0f, 1.0f, right, top);
    EXPECT_FLOAT_EQ(right, 0.9f);
    EXPECT_FLOAT_EQ(top, 0.45f);
    PLOTAREA(1.0f, 2.0f, right, top);
    // A wide plot keeps its shape, 0.9 by 0.45. A tall one stops at a height of 0.8 and gets a
    // width of 0.55, more than the 0.4 its shape alone would give.
    EXPECT_FLOAT_EQ(right, 0.55f);
    EXPECT_FLOAT_EQ(top, 0.8f);

    float scale = 0;
    int32_t flag = 0;
    LABELSCALE(0.05f, 0.5f, 0.05f, scale, flag);
    EXPECT_EQ(flag, 1);
    EXPECT_FLOAT_EQ(scale, 1000.0f);
    LABELSCALE(0.0f, 100.0f, 10.0f, scale, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_FLOAT_EQ(scale, 1.0f);
    LABELSCALE(1000.0f, 200000.0f, 1000.0f, scale, flag);
    EXPECT_EQ(flag, 1);
    // Factors of a thousand keep labels short: 200000 becomes 200, and in the first case 0.05
    // becomes 50. In these three cases the flag is 1 just when the scale is not 1.
    EXPECT_FLOAT_EQ(scale, 0.001f);
}

} // namespace
} // namespace sorvan::isolyn
