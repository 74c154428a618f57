// The drawing: points inside the window, curve styles, the clipped regression line and its
// coefficient, a whole graph through AUTOGRAPH into metacode, and the display's full width.
#include "harness.h"

#include "engine/values.h"
#include "plotlib/ncar.h"
#include "programs/curvana/draw.h"
#include "programs/curvana/reader.h"
#include "programs/curvana/vpf.h"

#include <algorithm>

namespace sorvan::curvana::testing {
namespace {

constexpr float M = MISSING;

// The strings keep their padding blanks, so callers either trim them or compare with padded text.
std::vector<std::string> texts(const std::vector<Item>& items) {
    std::vector<std::string> t;
    for (const Item& it : items)
        if (it.kind == Item::instruction && it.opcode == 33) t.push_back(text_of(it));
    return t;
}

std::vector<Item> vectors(const std::vector<Item>& items) {
    std::vector<Item> v;
    std::copy_if(items.begin(), items.end(), std::back_inserter(v),
                 [](const Item& it) { return it.kind == Item::vector; });
    return v;
}

// In both data and drawing, y is indexed by point first and curve second. An X outside the window
// removes the whole point, while a Y outside it only turns that one value into M.
TEST_F(CurvanaTest, PointsOutsideTheWindowAreDroppedOrLoseTheirY) {
    CurveData& d = c->data;
    d.n = 4;
    d.ncurves = 2;
    const float x[4] = {1, 5, 9, M};
    const float y[4][2] = {{2, 20}, {3, 4}, {5, 5}, {6, 7}};
    for (int k = 0; k < 4; ++k) {
        d.x[k] = x[k];
        d.y[k][0] = y[k][0];
        d.y[k][1] = y[k][1];
    }
    // The limits are in the order xmin, xmax, ymin, ymax.
    c->window = {0, 6, 0, 10};
    CURVANALOAD(*c);
    const Drawing& g = c->draw;
    ASSERT_EQ(g.n, 3); // X = 9 is dropped for both curves; a missing X is kept
    EXPECT_FLOAT_EQ(g.x[1], 5.0f);
    EXPECT_FLOAT_EQ(g.x[2], M);
    EXPECT_FLOAT_EQ(g.y[0][0], 2.0f);
    EXPECT_FLOAT_EQ(g.y[0][1], M); // 20 lies above the window
    // The fourth record has moved up into index 2, the place of the dropped X = 9.
    EXPECT_FLOAT_EQ(g.y[2][1], 7.0f);
    // One place past the last point, where g.n is 3, the Y must read as missing too.
    EXPECT_FLOAT_EQ(g.y[3][0], M);
}

// Mode 0 is a line alone, 1 symbols alone and 2 both. The J code means no symbol, and with it line
// type 0 still gives a solid line; with a real symbol code, type 0 gives no line.
TEST_F(CurvanaTest, StylesFromTheLineAndSymbolTypes) {
    struct Case {
        char line;
        const char* code;
        int16_t mode;
        const char* pattern;
        const char* marker;
    };
    // A marker is the symbol code with its quotes replaced, a # before and a % after, so '032B'
    // becomes #032B%. A nullptr marks a pattern or marker that the mode does not use and that is
    // not compared.
    const Case cases[4] = {{'0', "'032J'", 0, "$$$$$$$$$$$$$$$$", nullptr},
                           {'3', "'032J'", 0, "$$$'$$$'$$$'$$$'", nullptr},
                           {'0', "'032?'", 1, nullptr, "#032?%"},
                           {'4', "'032B'", 2, "''$''$''$''$''$ ", "#032B%"}};
    c->data.ncurves = 4;
    for (int n = 0; n < 4; ++n) {
        // The _AT constants count columns from 1, hence the - 1 here and in the replace below.
        c->table.curve[1][n][LTYPE_AT - 1] = cases[n].line;
        std::string s = c->table.curve[4][n].str();
        s.replace(SYMCODE_AT - 1, 6, cases[n].code);
        c->table.curve[4][n] = s;
    }
    CURVESTYLE(*c);
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(c->draw.mode[n], cases[n].mode) << n;
        if (cases[n].pattern) {
            EXPECT_EQ(c->draw.pattern[n], cases[n].pattern) << n;
        }
        if (cases[n].marker) {
            EXPECT_EQ(c->draw.marker[n], cases[n].marker) << n;
        }
    }
}

// The first segment rises 10 over 8, so from (1, 5) it meets y = 10 at x = 5. The second rises 2
// per unit, so from (2, -2) it meets y = 0 at x = 3.
TEST_F(CurvanaTest, ClippedSegmentsEndAtTheWindowsEdge) {
    struct Case {
        float x1, y1, x2, y2;
        bool drawn;
        float ex1, ey1, ex2, ey2;
    };
    for (const Case& k : {Case{1, 5, 9, 15, true, 1, 5, 5, 10},   // leaves at the top
                          Case{2, -2, 6, 6, true, 3, 0, 6, 6},    // comes in at the bottom
                          Case{1, 12, 9, 15, false, 0, 0, 0, 0},  // wholly above
                          Case{-3, 1, -1, 9, false, 0, 0, 0, 0}}) // wholly left
    {
        // A new curvana and an empty folder for each case, so the vectors decoded below belong to
        // this segment alone.
        begin("");
        ASSERT_TRUE(plotlib::OPENMETA(c->pkg, meta()));
        plotlib::SET(c->pkg, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 10.0f, 0.0f, 10.0f, 1);
        CLIPLINE(c->pkg, k.x1, k.y1, k.x2, k.y2, 0.0f, 10.0f, 0.0f, 10.0f);
        int32_t x1, y1, x2, y2;
        // The expected ends go through the same SET mapping as the line, so the check needs no
        // metacode numbers of its own.
        plotlib::USERTOMETA(c->pkg, k.ex1, k.ey1, x1, y1);
        plotlib::USERTOMETA(c->pkg, k.ex2, k.ey2, x2, y2);
        plotlib::ENDFRAME(c->pkg);
        const auto v = vectors(items());
        if (!k.drawn) {
            EXPECT_TRUE(v.empty()) << k.x1 << "," << k.y1;
            continue;
        }
        // A visible segment is exactly two vectors, a move to its start and a stroke with the pen
        // down to its end.
        ASSERT_EQ(v.size(), 2u) << k.x1 << "," << k.y1;
        EXPECT_NEAR(v[0].x, x1, 1);
        EXPECT_NEAR(v[0].y, y1, 1);
        EXPECT_NEAR(v[1].x, x2, 1);
        EXPECT_NEAR(v[1].y, y2, 1);
        EXPECT_EQ(v[1].pen, 1);
    }
}

TEST_F(CurvanaTest, CorrelationCoefficientOfStraightLines) {
    struct Case {
        std::vector<float> y;
        const char* text;
    };
    const float x[4] = {1, 2, 3, 4};
    // The rising and falling lines are exact, so the coefficient must reach 1.000 and -1.000 with
    // its sign kept.
    for (const Case& k :
         {Case{{2, 4, 6, 8}, "Correlation Coefficient: 1.000"},
          Case{{8, 6, 4, 2}, "Correlation Coefficient: -1.000"}, Case{{M, M, M, M}, nullptr}}) {
        begin("");
        c->window = {0, 5, 0, 10};
        ASSERT_TRUE(plotlib::OPENMETA(c->pkg, meta()));
        REGRLINE(*c, x, k.y.data(), 4);
        plotlib::ENDFRAME(c->pkg);
        const auto t = texts(items());
        if (!k.text) {
            EXPECT_TRUE(t.empty()); // no usable pair, no line and no coefficient
            continue;
        }
        ASSERT_EQ(t.size(), 1u);
        // The coefficient is written padded with blanks, so it is trimmed before the comparison.
        EXPECT_EQ(fortio::trim(t[0]), k.text);
    }
}

// The calls follow the order of a real run: header, field choices, data, table, then load,
// background and curves. The Y choice for curve 2 has to come before CURVANADATA, which reads the
// columns the fields name.
TEST_F(CurvanaTest, WholeGraphThroughAutographIntoMetacode) {
    data_file("G.DAT", {"DEPTH", "GRADE", "WASTE"},
              {{1, 2, 5}, {2, 4, M}, {3, 6, 3}, {4, 8, 2}, {5, 10, 1}});
    c->data.ncurves = 1;
    bool error = true;
    CURVANAHEAD(*c, 1, error);
    ASSERT_FALSE(error);
    engine::SETLIST(c->form, "Y VAR C2", 3);
    CURVANADATA(*c, 1);
    engine::SETLIST(c->form, "LTYPE C2", 1); // line and symbols
    engine::SETLIST(c->form, "LEGEND", 0);
    engine::SETLIST(c->form, "REGRESS", 1);
    engine::PUTTEXT(c->form, "X LABEL", "DEPTH");
    VPFWRITE(*c); // the table from the fields, as every Execute does
    plotlib::attach_ncar(c->pkg);
    ASSERT_TRUE(plotlib::OPENMETA(c->pkg, meta()));
    CURVANALOAD(*c);
    CURVANAAGS(*c);
    CURVANADRAW(*c);
    const auto all = items();
    const auto t = texts(all);
    const auto count = [&](const char* s) { return std::count(t.begin(), t.end(), s); };
    EXPECT_EQ(count("#032&%"), 5 + 1); // every point of curve 1 and its legend entry
    EXPECT_EQ(count("#032:%"), 4 + 2); // the missing value draws nothing; the legend two
    EXPECT_EQ(count(fortio::pad("GRADE", 10).c_str()), 1);
    EXPECT_EQ(count(fortio::pad("WASTE", 10).c_str()), 1);
    // GRADE is twice DEPTH and gives 1.000; WASTE is 6 - DEPTH and could only give -1.000, so the
    // one text counted here belongs to GRADE.
    EXPECT_EQ(count(fortio::pad("Correlation Coefficient: 1.000", 35).c_str()), 1);
    EXPECT_EQ(count("DEPTH "), 1); // the X label through AUTOGRAPH, up to its end mark
    // The border round the metacode square comes right after the background.
    const auto v = vectors(all);
    // Three vectors in a row at the lower left, lower right and upper right corners are enough to
    // recognise the border.
    bool border = false;
    for (std::size_t i = 0; i + 4 < v.size(); ++i)
        border = border || (v[i].x == 0 && v[i].y == 0 && v[i + 1].x == 32767 && v[i + 1].y == 0 &&
                            v[i + 2].x == 32767 && v[i + 2].y == 32767);
    EXPECT_TRUE(border);
    ASSERT_GE(all.size(), 2u);
    // The last item is the frame's extent, so the end of the frame is the one before it.
    EXPECT_EQ(all[all.size() - 2].opcode, 34); // the end of the frame
}

TEST_F(CurvanaTest, DisplayStretchesOverTheWholeWidth) {
    plotlib::MetacodeDisplay d;
    bool failed = true;
    MCSETUPC(d, failed, plotlib::kShowEga);
    ASSERT_FALSE(failed);
    // 639 and 349 are the last column and row of the 640 by 350 EGA screen, which makes the ratio
    // about 1.83.
    EXPECT_FLOAT_EQ(d.ratio, 639.0f / 349.0f);
}

} // namespace
} // namespace sorvan::curvana::testing
