// Contour levels from the grid's range, the edit formats of level texts and ticks, the
// defaults after a grid is built and levels made from first, last and increment.
#include "harness.h"
#include "programs/isolyn/levels.h"

#include "engine/values.h"

namespace sorvan::isolyn {
namespace {

using testing::Program;

struct Nice {
    float first = 0, last = 0, inc = 0;
    std::array<float, 16> levels{};
    int32_t count = 0, constant = 0;
};

Nice nice(std::vector<float> z) {
    Nice n;
    NICELEVELS(z.data(), int32_t(z.size()), int32_t(z.size()), 1, n.first, n.last, n.inc, 8, 16,
               n.levels.data(), n.count, n.constant);
    return n;
}

TEST(Nicelevels, OneTruncatedDigitOverTheRange) {
    struct Case {
        std::vector<float> z;
        float first, last, inc;
        int32_t count;
    };
    const Case cases[] = {
        {{0, 37, 100}, 0, 100, 10, 11},
        {{3.7f, 9.2f}, 3.6f, 9.0f, 0.6f, 10},
        // Truncation toward zero: the first level lies above the minimum.
        {{-7.3f, 9.0f}, -6, 8, 2, 8},
        // Seventeen levels would fit: the first sixteen are kept.
        {{0.5f, 16.4f}, 0, 15, 1, 16},
        // Missing nodes take no part in the range.
        {{MISSING, 0, MISSING, 100}, 0, 100, 10, 11},
    };
    for (const Case& c : cases) {
        const Nice n = nice(c.z);
        EXPECT_EQ(n.constant, 0);
        EXPECT_EQ(n.count, c.count) << c.z[0];
        EXPECT_NEAR(n.first, c.first, 1e-5) << c.z[0];
        EXPECT_NEAR(n.last, c.last, 1e-5) << c.z[0];
        EXPECT_NEAR(n.inc, c.inc, 1e-6) << c.z[0];
    }
}

TEST(Nicelevels, ConstantOrEmptyGridIsFlagged) {
    for (const auto& z : {std::vector<float>{4, 4, 4}, std::vector<float>{MISSING, MISSING}}) {
        const Nice n = nice(z);
        EXPECT_EQ(n.constant, 1);
        EXPECT_EQ(n.count, 1);
        EXPECT_EQ(n.first, z[0]);
    }
}

TEST(Numformat, FixedForWholeAndLongDecimalsExponentOtherwise) {
    const std::pair<float, const char*> cases[] = {
        {10.0f, "(F10. 0)"}, {250.0f, "(F10. 0)"}, {0.12345f, "(F10. 0)"}, {0.1234567f, "(F10. 2)"},
        {0.25f, "(E10. 5)"}, {2.5f, "(E10. 5)"},   {1.0E12f, "(E10. 5)"}};
    for (auto [v, f] : cases)
        EXPECT_EQ(NUMFORMAT(v, 10).str(), std::string(f).append(10 - std::string(f).size(), ' '))
            << v;
}

// A built grid of nx x ny nodes with values i + j, spacing 10.
void built(Program& p, int32_t nx, int32_t ny) {
    Grid& g = p.s->grid;
    g.nx = nx;
    g.ny = ny;
    g.nvar = 3;
    g.ndata = nx * ny;
    g.dx = g.dy = 10.0f;
    g.title = "test grid";
    g.names[0] = "X";
    g.names[1] = "Y";
    g.names[2] = "V";
    for (int32_t j = 1; j <= ny; ++j)
        for (int32_t i = 1; i <= nx; ++i)
            g.at(i, j) = float(i + j);
}

std::string field(Program& p, const char* name) {
    std::string t;
    engine::GETTEXT(p.s->form, name, t);
    const size_t a = t.find_first_not_of(' ');
    return a == std::string::npos ? "" : t.substr(a, t.find_last_not_of(' ') - a + 1);
}

TEST(Isolynauto, TicksFormatsLevelsAndTitles) {
    struct Case {
        int32_t nx;
        bool cell;
        int32_t major, minor;
    };
    // 10 intervals by 5, 11 (prime) by 1, one interval without a divisor, cell flag: nx itself.
    for (const Case c : {Case{11, false, 5, 2}, Case{12, false, 1, 11}, Case{2, false, 0, 1},
                         Case{10, true, 5, 2}}) {
        Program p;
        built(p, c.nx, 3);
        p.s->grid.cell = c.cell;
        ISOLYNAUTO(*p.s);
        EXPECT_EQ(p.s->set.nmajorx, c.major) << c.nx;
        EXPECT_EQ(p.s->set.nminorx, c.minor) << c.nx;
        EXPECT_EQ(field(p, "NMAJORXTIC"), std::to_string(c.major));
    }
    Program p;
    built(p, 11, 3); // values 2 to 14: increment 1, levels 2..14
    ISOLYNAUTO(*p.s);
    const Levels& lv = p.s->lv;
    EXPECT_EQ(lv.count, 13);
    EXPECT_FLOAT_EQ(lv.first, 2.0f);
    EXPECT_FLOAT_EQ(lv.inc, 1.0f);
    EXPECT_EQ(lv.label[0].trimmed(), "2.");
    EXPECT_EQ(field(p, "CLEVEL13"), "14.000");
    EXPECT_EQ(field(p, "CLEVEL14"), "");
    EXPECT_EQ(field(p, "CLABEL13"), "14.");
    EXPECT_EQ(field(p, "XTICFORMAT"), "(F10. 0)");
    EXPECT_EQ(field(p, "SUBTITLE1"), "Contours for V");
    EXPECT_EQ(field(p, "SUBTITLE4"), "X");
    EXPECT_EQ(p.s->set.title[0].trimmed(), "test grid");
    EXPECT_EQ(lv.prev_first, lv.first);
}

TEST(Isolynauto, ConstantFieldDropsTheGrid) {
    Program p;
    built(p, 4, 4);
    for (float& v : p.s->grid.z)
        v = 7.0f;
    ISOLYNAUTO(*p.s);
    EXPECT_EQ(p.s->grid.nx, 0);
    EXPECT_EQ(p.s->grid.ny, 0);
    EXPECT_EQ(testing::screen_text(11, 3, 24), "  CONSTANT field found  ");
}

TEST(Levelmake, LevelsUpToTheLastWithTextsAndAClearEmptiesThem) {
    Program p;
    Levels& lv = p.s->lv;
    lv.first = 0.0f;
    lv.last = 10.0f;
    lv.inc = 2.5f;
    LEVELMAKE(*p.s);
    ASSERT_EQ(lv.count, 5);
    EXPECT_FLOAT_EQ(lv.level[4], 10.0f);
    EXPECT_EQ(lv.textformat.trimmed(), "(E10. 5)");
    EXPECT_EQ(lv.label[1].trimmed(), ".25000E+01");
    EXPECT_EQ(field(p, "CLEVEL2"), "2.500");
    EXPECT_EQ(field(p, "CLEVEL6"), "");
    // The first above the last stores nothing and keeps the count.
    lv.first = 20.0f;
    LEVELMAKE(*p.s);
    EXPECT_EQ(lv.count, 5);
    LEVELCLEAR(*p.s);
    EXPECT_EQ(lv.count, 0);
    EXPECT_EQ(lv.level[0], 0.0f);
    EXPECT_EQ(field(p, "CLEVEL1"), "");
    EXPECT_TRUE(lv.label[0].blank());
}

} // namespace
} // namespace sorvan::isolyn
