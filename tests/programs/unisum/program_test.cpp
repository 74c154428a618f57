// unisum's screen side headless: the field handler's checks, the ranked list's paging, and the
// histogram and probability plot at the pixels the kernel maps their data to.
#include "harness.h"
#include "programs/unisum/classes.h"
#include "programs/unisum/lists.h"
#include "programs/unisum/plots.h"
#include "programs/unisum/program.h"
#include "programs/unisum/stats.h"

#include "engine/display.h"
#include "engine/values.h"
#include "graphics/video.h"
#include "platform/png.h"

namespace sorvan::unisum {
namespace {

using engine::FieldName;
using testing::Program;
using testing::screen_text;

// Row `row` of a text dump, one character a cell: the frame's characters read as '#'.
std::string dump_row(const Program& p, const std::string& name, int row) {
    std::ifstream in(p.folder.path + "/" + name + ".txt");
    std::string line, cells;
    for (int r = 0; r <= row && std::getline(in, line); ++r) {
    }
    for (const char c : line) {
        if ((uint8_t(c) & 0xC0) == 0x80) continue;
        cells += uint8_t(c) >= 0xC0 ? '#' : c;
    }
    return cells;
}

// The handler after an edit that typed `text` into the field and left it for `next`.
void edited(Program& p, const char* field, std::string_view text, const char* next) {
    engine::PUTTEXT(p.u->form, field, text);
    p.u->form.next_field = engine::FINDFIELD(p.u->form, next);
    bool error = false, redisplay = false;
    UNIFLD(*p.u, field, error, redisplay);
    EXPECT_FALSE(redisplay);
}

std::string text(Program& p, const char* field) {
    std::string s;
    engine::GETTEXT(p.u->form, field, s);
    return std::string(fortio::trim(s));
}

FieldName next_name(const Program& p) {
    return engine::FIELDNAME(p.u->form, p.u->form.next_field);
}

// A histogram screen over classes 0..100 of width 5 for the values 10, 20, ..., 90.
void histogram(Program& p) {
    p.store({10, 20, 30, 40, 50, 60, 70, 80, 90});
    p.u->st.upper = 90;
    UNISTATS(*p.u, false);
    Histogram& h = p.u->h;
    h.classmin = 0;
    h.classmax = 100;
    h.classinc = 5;
    h.nclass = 20;
    engine::SHOWSCREEN(p.u->form, HISTOGRAM_SCREEN);
}

TEST(Screens, AsShipped) {
    Program p;
    const engine::FormStorage& f = p.u->form;
    EXPECT_EQ(f.screens_in_use, 6);
    EXPECT_EQ(f.screen(6).last_field, 49);
    EXPECT_EQ(f.screen(6).last_label, 90);
    EXPECT_EQ(f.screen(6).last_frame, 24);
    const auto target = [&](const char* from, engine::LinkKey key) {
        const int32_t n = engine::FINDFIELD(f, from);
        return engine::FIELDNAME(f, n + f.field(n).links[key]);
    };
    EXPECT_EQ(target("MAIN4", engine::ENTER_LINK), "MINVALUE");
    EXPECT_EQ(target("LOGOPTION", engine::ENTER_LINK), "MAINMENU");
    EXPECT_EQ(target("MAXVALUE", engine::ENTER_LINK), "MAINMENU");
    EXPECT_EQ(target("H4", engine::ENTER_LINK), "TITLE1");
    EXPECT_EQ(target("TITLE4", engine::ENTER_LINK), "H1"); // a menu item ends the form too
    EXPECT_EQ(target("NCLASS", engine::ENTER_LINK), "HISTOGRAM");
    UNIINIT(*p.u);
    EXPECT_EQ(text(p, "MINVALUE"), "         MIN");
    EXPECT_EQ(text(p, "MAXVALUE"), "         MAX");
}

TEST(Handler, ClassWidthRefusedAtZeroAndSetsTheClassCount) {
    Program p("{dump msg} \"x\"");
    histogram(p);
    edited(p, "CLASSINC", "0", "NCLASS");
    EXPECT_NE(dump_row(p, "msg", 20).find("Class increment must be .GT. 0.0 "), std::string::npos);
    EXPECT_EQ(next_name(p), "CLASSMIN");
    EXPECT_EQ(text(p, "CLASSINC"), "        5.000");
    EXPECT_FLOAT_EQ(p.u->h.classinc, 5.0f);

    edited(p, "CLASSINC", "2.5", "NCLASS");
    EXPECT_EQ(p.u->h.nclass, 40);
    EXPECT_EQ(text(p, "NCLASS"), "           40");
    EXPECT_EQ(next_name(p), "NCLASS");
    edited(p, "CLASSINC", "1e-30", "NCLASS"); // a width far too small: the limit, no overflow
    EXPECT_EQ(p.u->h.nclass, MAXCLASS);
}

TEST(Handler, ClassCountTruncatedOrRefused) {
    Program p("{dump big} \"x\" {dump zero} \"x\"");
    histogram(p);
    edited(p, "NCLASS", "150", "AXISXMIN");
    EXPECT_NE(dump_row(p, "big", 20).find("NCLASS truncated to program limit"), std::string::npos);
    EXPECT_EQ(p.u->h.nclass, 100);
    EXPECT_EQ(text(p, "NCLASS"), "          100");
    EXPECT_EQ(p.u->h.inuse, 100); // classes computed again
    EXPECT_EQ(next_name(p), "AXISXMIN");

    edited(p, "NCLASS", "0", "AXISXMIN");
    EXPECT_NE(dump_row(p, "zero", 20).find("NCLASS must be .GT. 0, try again "), std::string::npos);
    EXPECT_EQ(p.u->h.nclass, 0);
    EXPECT_EQ(next_name(p), "NCLASS");
}

TEST(Handler, AxisMaximumAndTickChecks) {
    Program p("{dump max} \"x\" {dump tick} \"x\"");
    histogram(p);
    p.u->ax = {0, 100, 0, 5, 20, 1};
    edited(p, "AXISXMAX", "-1", "AXISYMAX");
    EXPECT_NE(dump_row(p, "max", 20).find("Axis maximum must be .GT. minimum"), std::string::npos);
    EXPECT_EQ(next_name(p), "AXISXMAX");
    EXPECT_EQ(text(p, "AXISXMAX"), "      100.000");
    edited(p, "AXISYINC", "0", "TITLE1");
    EXPECT_NE(dump_row(p, "tick", 20).find("Axis tic increment must be .GT. 0.0 "),
              std::string::npos);
    EXPECT_EQ(next_name(p), "TITLE1");
    EXPECT_FLOAT_EQ(p.u->ax.yinc, 1.0f);
    edited(p, "AXISXMAX", "120", "AXISYMAX");
    EXPECT_FLOAT_EQ(p.u->ax.xmax, 120.0f);
}

TEST(Handler, WeightVariableMustDifferFromTheVariable) {
    Program p("{dump msg} \"x\"");
    p.u->hdr.nvar = 3;
    engine::LOADLIST(p.u->form, "VARIABLE", 10, {"A", "B", "C"}, 1);
    engine::LOADLIST(p.u->form, "WVARIABLE", 10, {"A", "B", "C", "None"}, 1);
    engine::SHOWSCREEN(p.u->form, MAIN_SCREEN);
    p.u->var = 2;
    edited(p, "WVARIABLE", "B", "LOGOPTION");
    EXPECT_NE(dump_row(p, "msg", 20).find("ERROR - Weight variable must be different"),
              std::string::npos);
    EXPECT_FALSE(p.u->weighted);
    EXPECT_EQ(p.u->wvar, 4);
    EXPECT_EQ(screen_text(12, 19, 10), "None      ");
    EXPECT_EQ(next_name(p), "MAINMENU");

    engine::SETLIST(p.u->form, "WVARIABLE", 2);
    edited(p, "WVARIABLE", "C", "LOGOPTION");
    EXPECT_TRUE(p.u->weighted);
    EXPECT_EQ(p.u->wvar, 3);
}

TEST(Handler, MissingDataFileKeepsTheOldName) {
    Program p("{dump msg} \"x\"");
    p.u->defs.datafile = "OLD.DAT";
    engine::SHOWSCREEN(p.u->form, MAIN_SCREEN);
    edited(p, "DATAFILE", "NONE.DAT", "VARIABLE");
    EXPECT_NE(dump_row(p, "msg", 20).find("ERROR - data file not found"), std::string::npos);
    EXPECT_EQ(text(p, "DATAFILE"), "");
    EXPECT_EQ(p.u->defs.datafile, "OLD.DAT");
    EXPECT_EQ(next_name(p), "MAINMENU");
}

TEST(RankedList, PagingKeys) {
    // PgDn: the last 16 (5..20); digit 5 would start at 10 and pass the end; 1 starts at 2.
    Program p("{PgDn} {dump pgdn} \"5\" {dump five} \"1\" {dump one} {Up} {dump up} \"q\"");
    std::vector<float> v;
    for (int k = 1; k <= 20; ++k)
        v.push_back(float(k));
    p.store(v);
    UNISTATS(*p.u, false);
    engine::SHOWSCREEN(p.u->form, EXAMINE_SCREEN);
    PCTLIST(*p.u);
    const auto rank = [&](const char* dump, int row) {
        return dump_row(p, dump, row).substr(3, 5);
    };
    EXPECT_EQ(rank("pgdn", 3), "    5");
    EXPECT_EQ(rank("pgdn", 18), "   20");
    EXPECT_EQ(rank("five", 3), "    5");
    EXPECT_EQ(rank("one", 3), "    2");
    EXPECT_EQ(rank("up", 3), "    1");
    EXPECT_EQ(rank("up", 18), "   16");
    // Rank, value, weight, cumulative fraction, probit, record.
    EXPECT_EQ(dump_row(p, "up", 4).substr(1, 71),
              "      2           2.0000            1.0000      0.075    -1.440       2");
}

TEST(RankedList, NothingRetainedShowsTheEmptyListUntilAKey) {
    Program p("{dump empty} \"x\"");
    p.store({1, 2, 3});
    p.u->st.lower = 10;
    UNISTATS(*p.u, true);
    ASSERT_EQ(p.u->s.nret, 0);
    engine::SHOWSCREEN(p.u->form, EXAMINE_SCREEN);
    PCTLIST(*p.u);
    EXPECT_NE(dump_row(p, "empty", 20).find("Press any key to exit "), std::string::npos);
    EXPECT_EQ(dump_row(p, "empty", 3), "#" + std::string(78, ' ') + "#");
}

// ---- plots ----

// The 16 colours of the colour adapters as the PNG shows them.
constexpr uint8_t PALETTE[16][3] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
};

// The colour of the PNG at the pixel that world point (x, y) maps to.
struct Picture {
    platform::RgbImage png;
    const graphics::GraphicsState& g;
    int at(float x, float y) const {
        int px, py;
        graphics::GWTOVX(g, x, px);
        graphics::GWTOVY(g, y, py);
        const uint8_t* c = png.at(px, png.height - 1 - py);
        for (int k = 0; k < 16; ++k)
            if (c[0] == PALETTE[k][0] && c[1] == PALETTE[k][1] && c[2] == PALETTE[k][2]) return k;
        return -1;
    }
};

TEST(Plots, HistogramBarsAndFrame) {
    Program p("{dump hist} \"q\"");
    p.store({1, 2, 2, 3, 3, 3, 9.5f});
    p.u->st.lower = 0; // classes of 0.5 from 0 to 10; axes 0..10 by 0..3.25
    p.u->st.upper = 10;
    UNISTATS(*p.u, false);
    p.u->hdr.nvar = 1;
    p.u->hdr.names[0] = "V";
    graphics::GRDEVSETUP(p.u->dev);
    ASSERT_TRUE(p.u->dev.graphics);
    HISTDEFLT(*p.u);
    ASSERT_FLOAT_EQ(p.u->ax.ymax, 3.25f);
    p.u->ax.xmax = 8; // the class of 9.5 now lies beyond the axis: counted outside
    HISTGRAPH(*p.u);
    const auto png = platform::read_png(p.folder.path + "/hist.png");
    ASSERT_TRUE(png);
    ASSERT_EQ(png->width, 640);
    const Picture pic{*png, p.u->gs};
    const Axes& a = p.u->ax;
    const int frame = p.u->dev.plot_colour(1), bar = p.u->dev.plot_colour(3);
    EXPECT_EQ(pic.at(0, 0), frame);
    EXPECT_EQ(pic.at(8, a.ymax), frame);
    EXPECT_EQ(pic.at(2.75f, 3), bar);  // the top of the class (2.5, 3]
    EXPECT_EQ(pic.at(1.75f, 2), bar);  // and of (1.5, 2]
    EXPECT_EQ(pic.at(2.75f, 1.5f), 0); // inside a bar
    EXPECT_EQ(pic.at(9.25f, 0.5f), 0); // no bar beyond the axis
    // The box of the box plot above the axes starts at the 25th percentile.
    EXPECT_EQ(pic.at(p.u->st.q1, a.ymax + 0.035f * (a.ymax - a.ymin)), p.u->dev.plot_colour(5));
}

TEST(Plots, ProbabilityPlotCrosses) {
    Program p("{dump prob} \"q\"");
    p.store({1, 4, 6, 9});
    UNISTATS(*p.u, false);
    p.u->hdr.nvar = 1;
    p.u->hdr.names[0] = "V";
    graphics::GRDEVSETUP(p.u->dev);
    PROBPLOT(*p.u);
    const auto png = platform::read_png(p.folder.path + "/prob.png");
    ASSERT_TRUE(png);
    const Picture pic{*png, p.u->gs};
    const int cross = p.u->dev.plot_colour(2);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(pic.at(PROBIT(p.u->s.pp[k]), p.u->s.values[k]), cross) << k;
    EXPECT_EQ(pic.at(PROBIT(0.5f), 0), p.u->dev.plot_colour(1)); // the frame's bottom at 0
}

TEST(Plots, ProbabilityAxisLabelsStayApart) {
    Program p("{dump prob} \"q\"");
    p.store({1, 4, 6, 9});
    UNISTATS(*p.u, false);
    p.u->hdr.nvar = 1;
    p.u->hdr.names[0] = "V";
    graphics::GRDEVSETUP(p.u->dev);
    PROBPLOT(*p.u);
    const auto png = platform::read_png(p.folder.path + "/prob.png");
    ASSERT_TRUE(png);
    ASSERT_EQ(png->width, 640);
    float ylo = p.u->st.min, yhi = p.u->st.max, ytick;
    int count;
    NICELIM6(ylo, yhi, ytick, count);
    const std::vector<AxisLabel> labels = PROBLABELS(p.u->gs, ylo, yhi, 2);
    // Every percentage of the axis is labelled, in order, under its tick.
    std::vector<std::string> texts;
    for (const AxisLabel& l : labels)
        texts.push_back(l.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"1", "10", "30", "50", "70", "90", "99"}));
    // No two labels touch: boxes on one row keep a few pixels between them, and rows are apart.
    for (size_t i = 0; i < labels.size(); ++i)
        for (size_t j = i + 1; j < labels.size(); ++j) {
            const AxisLabel &a = labels[i], &b = labels[j];
            const bool apart_x = a.px2 + 3 < b.px1 || b.px2 + 3 < a.px1;
            const bool apart_y = a.py2 > b.py1 + 1 || b.py2 > a.py1 + 1;
            EXPECT_TRUE(apart_x || apart_y) << a.text << " and " << b.text;
        }
    // Each label is drawn inside its box.
    for (const AxisLabel& l : labels) {
        int lit = 0;
        for (int x = l.px1; x <= l.px2; ++x)
            for (int y = l.py2; y <= l.py1; ++y) {
                const uint8_t* c = png->at(x, png->height - 1 - y);
                lit += c[0] != 0 || c[1] != 0 || c[2] != 0;
            }
        EXPECT_GT(lit, 0) << l.text;
    }
}

} // namespace
} // namespace sorvan::unisum
