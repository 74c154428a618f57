// The post plot build: classes and selection, value labels, and the plot written as metacode -
// border, symbols by class, labels, legend and frame end.
#include "harness.h"

#include "engine/display.h"
#include "plotlib/package.h"
#include "programs/markmap/build.h"
#include "programs/markmap/common.h"
#include "programs/markmap/table.h"

#include <algorithm>
#include <cmath>

namespace sorvan::markmap::testing {
namespace {

struct Sample {
    float x, y, v;
};

// Eight samples with values 1..8 in a 10..90 by 20..90 window, as the reader leaves them.
const std::vector<Sample> EIGHT = {{10, 20, 5}, {90, 20, 1}, {50, 50, 8}, {10, 80, 3},
                                   {90, 80, 6}, {30, 40, 2}, {70, 60, 7}, {50, 90, 4}};

void load(Markmap& m, const std::vector<Sample>& samples) {
    MARKTABLE(m);
    PostData& d = m.data;
    d.nvar = 3;
    d.n = int32_t(samples.size());
    GraphWindow w{1e30f, -1e30f, 1e30f, -1e30f};
    d.vmin = 1e30f;
    d.vmax = -1e30f;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        d.x[i] = samples[i].x;
        d.y[i] = samples[i].y;
        d.v[i] = samples[i].v;
        w = {std::min(w.xmin, d.x[i]), std::max(w.xmax, d.x[i]), std::min(w.ymin, d.y[i]),
             std::max(w.ymax, d.y[i])};
        d.vmin = std::min(d.vmin, d.v[i]);
        d.vmax = std::max(d.vmax, d.v[i]);
    }
    m.post.fresh = true;
    m.post.selected = 0;
    engine::PUTREAL(m.form, "MIN X", w.xmin, 3);
    engine::PUTREAL(m.form, "MAX X", w.xmax, 3);
    engine::PUTREAL(m.form, "MIN Y", w.ymin, 3);
    engine::PUTREAL(m.form, "MAX Y", w.ymax, 3);
    engine::PUTTEXT(m.form, "TITLE", "Eight samples");
}

// The whole build into Metacode.met of the test folder, read back.
Drawn build(Program& p) {
    Markmap& m = *p.m;
    EXPECT_TRUE(plotlib::OPENMETA(m.pkg, p.path("Metacode.met")));
    MARKSETUP(m);
    MARKSELECT(m);
    if (m.post.values == "Yes") MARKLABELS(m);
    MARKAGSET(m);
    MARKDRAW(m);
    plotlib::CLOSEMETA(m.pkg);
    return read_metacode(p.path("Metacode.met"));
}

std::vector<Drawn::Text> starting(const Drawn& d, const std::string& prefix) {
    std::vector<Drawn::Text> t;
    for (const auto& x : d.texts)
        if (x.chars.rfind(prefix, 0) == 0) t.push_back(x);
    return t;
}

bool has_text(const Drawn& d, const std::string& s) {
    return std::any_of(d.texts.begin(), d.texts.end(), [&](const auto& t) { return t.chars == s; });
}

} // namespace

TEST(Select, QuartileLimitsAndInclusiveWindowInValueOrder) {
    Program p;
    Markmap& m = *p.m;
    load(m, EIGHT);
    MARKSETUP(m);
    MARKSELECT(m);
    EXPECT_EQ(m.post.limits, (std::array<float, 3>{2, 4, 6}));
    ASSERT_EQ(m.post.selected, 8); // samples on the limits are inside
    for (int32_t i = 0; i < 8; ++i)
        EXPECT_EQ(m.post.pv[std::size_t(i)], float(i + 1));
    EXPECT_EQ(m.post.px[0], 90.0f); // the smallest value's sample
    EXPECT_EQ(m.post.py[0], 20.0f);

    // A narrower window on the next Execute: the classes stay, the old selection is cleared.
    engine::PUTREAL(m.form, "MAX X", 50.0f, 3);
    MARKSETUP(m);
    MARKSELECT(m);
    EXPECT_EQ(m.post.limits, (std::array<float, 3>{2, 4, 6}));
    ASSERT_EQ(m.post.selected, 5);
    EXPECT_EQ(m.post.pv[0], 2.0f);
    EXPECT_EQ(m.post.pv[5], MISSING);
}

TEST(Select, FewRecordsTakeTheFirstValueForEmptyPositions) {
    const struct {
        std::vector<Sample> samples;
        std::array<float, 3> limits;
    } cases[] = {
        {{{1, 1, 7}}, {7, 7, 7}}, {{{1, 1, 3}, {2, 2, 1}, {3, 3, 2}}, {1, 1, 2}}, {{}, {0, 0, 0}}};
    for (const auto& c : cases) {
        Program p;
        load(*p.m, c.samples);
        MARKSETUP(*p.m);
        MARKSELECT(*p.m);
        EXPECT_EQ(p.m->post.limits, c.limits) << c.samples.size() << " records";
    }
}

TEST(Labels, ScaleAndDecimals) {
    const struct {
        int32_t scale, decimals; // item indexes: scale -4..4 at 0..8
        const char* label;
    } cases[] = {
        {2, 1, "0.1"}, {6, 0, "721."}, {4, 3, "7.208"}, {0, 3, "0.001"}, {8, 1, "72080.0"}};
    for (const auto& c : cases) {
        Program p;
        Markmap& m = *p.m;
        load(m, {{1, 1, 7.208f}, {2, 2, 1.0f}});
        engine::SETLIST(m.form, "SCALE", c.scale);
        engine::SETLIST(m.form, "DECIMALS", c.decimals);
        MARKSETUP(m);
        MARKSELECT(m);
        MARKLABELS(m);
        EXPECT_EQ(m.post.labels[1], c.label) << c.scale << " " << c.decimals;
    }
}

TEST(Plot, SymbolsByClassBorderLegendAndFrameEnd) {
    Program p;
    Markmap& m = *p.m;
    load(m, EIGHT);
    const Drawn d = build(p);

    ASSERT_EQ(d.words.size() % 720, 0u);
    // The last record: end of frame, the extent, then only filler.
    const auto last = std::find(d.words.end() - 720, d.words.end(), uint16_t(0xE200));
    ASSERT_NE(last, d.words.end());
    EXPECT_EQ(last[1], 0xE708);
    EXPECT_EQ(last[2], 0); // the border takes the extent to the whole square
    EXPECT_EQ(last[3], 0);
    EXPECT_EQ(last[4], 32767);
    EXPECT_EQ(last[5], 32767);
    EXPECT_TRUE(std::all_of(last + 6, d.words.end(), [](uint16_t w) { return w == 0xA020; }));
    EXPECT_EQ(d.words[d.words.size() - 720], 2 * (last - (d.words.end() - 720) + 6));

    // The border: a move to the origin and four draws round the square.
    const std::vector<std::array<int32_t, 3>> border = {
        {0, 0, 0}, {32767, 0, 1}, {32767, 32767, 1}, {0, 32767, 1}, {0, 0, 1}};
    bool found = false;
    for (std::size_t i = 0; i + 5 <= d.vectors.size() && !found; ++i) {
        found = true;
        for (std::size_t k = 0; k < 5; ++k) {
            const auto& v = d.vectors[i + k];
            found = found && std::array<int32_t, 3>{v.x, v.y, v.pen} == border[k];
        }
    }
    EXPECT_TRUE(found);

    // One symbol per sample in value order, coloured by the class, closed above.
    const auto symbols = starting(d, "#032");
    ASSERT_EQ(symbols.size(), 8u + 4u); // the samples, then the legend's four
    const char* colours[8] = {"BLU", "BLU", "GRE", "GRE", "YEL", "YEL", "RED", "RED"};
    const char* marks[8] = {"#032&", "#032&", "#032'", "#032'", "#032B", "#032B", "#032?", "#032?"};
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(symbols[i].colour, colours[i]) << i;
        EXPECT_EQ(symbols[i].chars, marks[i]) << i;
    }
    // Anchors are a linear map of the samples into the grid area: values 1 (90, 20), 3 (10, 80),
    // 4 (50, 90), 5 (10, 20), 8 (50, 50).
    const auto& a1 = symbols[0];
    const auto& a3 = symbols[2];
    const auto& a4 = symbols[3];
    const auto& a5 = symbols[4];
    EXPECT_EQ(a5.x, a3.x);
    EXPECT_EQ(a5.y, a1.y);
    EXPECT_NEAR(a4.x, (a5.x + a1.x) / 2.0, 1.0);
    EXPECT_NEAR(symbols[7].y, a5.y + (a4.y - a5.y) * 30.0 / 70.0, 1.0);
    EXPECT_GE(a5.x, int32_t(0.1 * 32767) - 1);
    EXPECT_LE(a1.x, int32_t(0.95 * 32767) + 1);
    EXPECT_GE(a5.y, int32_t(0.25 * 32767) - 1);
    EXPECT_LE(a4.y, int32_t(0.8 * 32767) + 1);

    // The legend rows: header, closed or open lower bound, symbol, upper bound.
    EXPECT_EQ(symbols[8].chars, "#032&% ");
    EXPECT_EQ(symbols[8].colour, "BLU");
    EXPECT_EQ(symbols[11].colour, "RED");
    EXPECT_TRUE(has_text(d, "1st Quartile:  "));
    EXPECT_TRUE(has_text(d, "4th Quartile:  "));
    EXPECT_TRUE(has_text(d, "        1.000"));
    EXPECT_TRUE(has_text(d, "8.000"));
    EXPECT_TRUE(has_text(d, " #010Q%"));
    EXPECT_TRUE(has_text(d, " #010O%"));
    EXPECT_TRUE(has_text(d, "Eight samples"));
    EXPECT_FALSE(has_text(d, "Values scaled by 10#006D% 0        "));
    EXPECT_EQ(d.opcodes.back(), 39);
}

TEST(Plot, ValuesOnlyWithScaleNoteAndNoLegendRows) {
    Program p;
    Markmap& m = *p.m;
    load(m, EIGHT);
    engine::SETLIST(m.form, "VALUES", 1);
    engine::SETLIST(m.form, "SYMBOLS", 2);
    engine::SETLIST(m.form, "SCALE", 2);
    const Drawn d = build(p);
    EXPECT_TRUE(starting(d, "#032").empty());
    EXPECT_TRUE(has_text(d, "0.1")); // 7.208 scaled by 10^-2, one decimal
    EXPECT_TRUE(has_text(d, "0.0")); // 1.0
    EXPECT_TRUE(has_text(d, "Values scaled by 10#006D%-2        "));
    EXPECT_FALSE(has_text(d, "1st Quartile:  "));
}

TEST(Plot, OneSymbolIsYellowEverywhereAndValuesSitBelowIt) {
    Program p;
    Markmap& m = *p.m;
    load(m, EIGHT);
    engine::SETLIST(m.form, "VALUES", 1);
    engine::SETLIST(m.form, "SYMBOLS", 1);
    const Drawn d = build(p);
    const auto symbols = starting(d, "#032");
    ASSERT_EQ(symbols.size(), 8u);
    for (const auto& s : symbols) {
        EXPECT_EQ(s.chars, "#032&");
        EXPECT_EQ(s.colour, "YEL");
    }
    EXPECT_FALSE(has_text(d, "1st Quartile:  "));
    // The label of value 1 below its symbol, by ((VS + SS) / 2 / 563.2 + 0.02) x DY.
    const auto label = std::find_if(d.texts.begin(), d.texts.end(),
                                    [](const auto& t) { return t.chars == "1.0"; });
    ASSERT_NE(label, d.texts.end());
    EXPECT_EQ(label->x, symbols[0].x);
    EXPECT_LT(label->y, symbols[0].y);
}

TEST(Plot, NothingPostedSwitchesSymbolsBackOn) {
    Program p;
    Markmap& m = *p.m;
    load(m, EIGHT);
    engine::SETLIST(m.form, "SYMBOLS", 2);
    const Drawn d = build(p);
    EXPECT_EQ(CHOICEOF(m.form, "SYMBOLS"), 0);
    EXPECT_EQ(starting(d, "#032").size(), 12u);
}

TEST(Plot, EmptyWindowAndEqualLimitsStillGiveAPlot) {
    {
        Program p;
        load(*p.m, EIGHT);
        engine::PUTREAL(p.m->form, "MIN X", 200.0f, 3);
        engine::PUTREAL(p.m->form, "MAX X", 300.0f, 3);
        const Drawn d = build(p);
        EXPECT_EQ(p.m->post.selected, 0);
        EXPECT_EQ(starting(d, "#032").size(), 4u); // the legend only
        EXPECT_EQ(d.opcodes.back(), 39);
    }
    {
        // One sample: its limits are moved apart on the screen and in the window.
        Program p;
        load(*p.m, {{5, 0, 3}});
        const Drawn d = build(p);
        EXPECT_EQ(p.m->post.window.xmin, 4.0f);
        EXPECT_EQ(p.m->post.window.xmax, 6.0f);
        EXPECT_EQ(p.m->post.window.ymin, -1.0f);
        EXPECT_EQ(p.m->post.window.ymax, 1.0f);
        std::string text;
        engine::GETTEXT(p.m->form, "MIN X", text);
        EXPECT_EQ(text, "        4.000");
        EXPECT_EQ(p.m->post.selected, 1);
        EXPECT_EQ(starting(d, "#032").size(), 5u);
    }
}

} // namespace sorvan::markmap::testing
