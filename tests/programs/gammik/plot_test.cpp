// gammik's plot screens in-process: histogram classes, map window, graph defaults, panels,
// refusals.
#include "engine/values.h"
#include "graphics/plot.h"
#include "platform/pc.h"
#include "plot_fixture.h"
#include "plot_png.h"
#include "programs/gammik/lagcalc.h"
#include "programs/gammik/lists.h"
#include "programs/gammik/pcfread.h"
#include "programs/gammik/plots.h"
#include "programs/gammik/screens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

namespace sorvan::gammik {
namespace {

using testing::Mapping;
using testing::Picture;

// The adapter the machine of the run is to have; set before the machine is made.
struct Video {
    explicit Video(const char* profile) { setenv("SORVAN_VIDEO", profile, 1); }
    ~Video() { unsetenv("SORVAN_VIDEO"); }
};

// A machine fed by `keys` with gammik's state and screens, its dumps in a folder of its own.
struct PlotRun {
    std::string dir = ::testing::TempDir() + "gammik-plot-" + std::to_string(getpid());
    Video video;
    platform::Session session;
    std::unique_ptr<Gammik> g = std::make_unique<Gammik>();

    PlotRun(const std::string& keys, const char* profile = "ega")
        : video(profile), session(platform::HeadlessOptions{keys, make_dir(dir)}) {
        g->form = gammik_form();
        engine::CLEARSCRN();
        graphics::GRDEVSETUP(g->dev);
    }
    ~PlotRun() { std::filesystem::remove_all(dir); }
    static std::string make_dir(const std::string& d) {
        std::filesystem::create_directories(d);
        return d;
    }
    // The grid fixture read as the user would, its results computed and the graph defaults set.
    void load_grid() {
        testing::write_file(dir + "/GRID.pcf", testing::pcf_bytes(testing::grid_pcf()));
        g->defs.prefix = dir + "/";
        g->pairfile = "GRID.pcf";
        bool error = true;
        PCFHEAD(*g, error);
        ASSERT_FALSE(error);
        PCFDATA(*g, error);
        ASSERT_FALSE(error);
        CALCLAGS(*g);
        GAMTITLES(*g);
    }
    Picture picture(const std::string& name) const {
        return testing::load_picture(dir + "/" + name + ".png");
    }
    std::string text_row(const std::string& name, int row) const {
        std::ifstream in(dir + "/" + name + ".txt");
        std::string line;
        for (int r = 0; r <= row && std::getline(in, line); ++r) {
        }
        return line;
    }
    std::string field(const char* name) const {
        std::string s;
        engine::GETTEXT(g->form, name, s);
        return s;
    }
};

TEST(LagHistogram, ClassesOfAQuarterTickWithTheTopValueOverflowing) {
    // Class 7 of the grid: the nice limits of 1 .. 49 are 0 .. 50 with tick 10.
    const float d2[] = {1, 1, 1, 4, 4, 4, 9, 16, 16, 49};
    LagHistogram h;
    lag_histogram(d2, 10, 49, h);
    EXPECT_EQ(h.lo, 0.0f);
    EXPECT_EQ(h.hi, 50.0f);
    EXPECT_EQ(h.width, 2.5f);
    ASSERT_EQ(h.nc, 20);
    EXPECT_FLOAT_EQ(h.bound[20], 47.5f);
    // Class j holds (bound j - width, bound j]: bar 1 only what equals lo.
    const float want[22] = {0, 0, 3, 3, 0, 1, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    for (int j = 1; j <= 21; ++j)
        EXPECT_EQ(h.freq[size_t(j)], want[j]) << "class " << j;
}

TEST(LagHistogram, EqualValuesFallIntoOneClass) {
    const float d2[] = {2, 2, 2, 2, 2};
    LagHistogram h;
    lag_histogram(d2, 5, 2, h);
    EXPECT_LT(h.lo, 2.0f);
    EXPECT_GT(h.hi, 2.0f);
    float total = 0;
    int holding = 0;
    for (int j = 1; j <= h.nc + 1; ++j) {
        total += h.freq[size_t(j)];
        if (h.freq[size_t(j)] == 5) holding = j;
    }
    EXPECT_EQ(total, 5.0f);
    ASSERT_GT(holding, 1);
    ASSERT_LE(holding, h.nc);
    EXPECT_LT(h.bound[size_t(holding - 1)], 2.0f);
    EXPECT_GE(h.bound[size_t(holding)], 2.0f);
}

// Bar 1 spans (lo - width, lo]: it holds exactly the values equal to lo.
TEST(LagHistogram, ValuesEqualToLoFillTheFirstClass) {
    const float d2[] = {0, 0, 1, 4, 4, 4};
    LagHistogram h;
    lag_histogram(d2, 6, 4, h);
    ASSERT_EQ(h.bound[1], 0.0f);
    EXPECT_EQ(h.freq[1], 2.0f);
    EXPECT_EQ(h.freq[2], 0.0f);
}

TEST(MapWindow, SquareFromTheLowerLeftAndNeverStuck) {
    // Higher than wide: the square window as it is.
    const MapWindow tall = map_window(0, 10, 0, 40);
    EXPECT_FLOAT_EQ(tall.x1, -10.6f);
    EXPECT_FLOAT_EQ(tall.x2, 44.0f);
    EXPECT_FLOAT_EQ(tall.y1, -10.6f);
    EXPECT_FLOAT_EQ(tall.y2, 44.0f);
    // Wider than high, at coordinates so large that a tenth of the margin is below a float's
    // step there: the window stops moving rather than looping.
    const MapWindow far = map_window(5.0E7f, 5.0E7f + 64, 5.0E7f, 5.0E7f + 4);
    EXPECT_GE(far.y2, 5.0E7f + 4);
    EXPECT_LE(far.y1, 5.0E7f);
}

// Samples at one point, or on one line: the header's span is 0 in y (or both), and the map
// still draws every cross where the nice limits put it.
TEST(SampleMap, ZeroSpansUseTheNiceLimits) {
    const struct {
        const char* what;
        std::vector<std::pair<float, float>> at;
    } cases[] = {{"one point", {{5, 5}}}, {"a line", {{0, 5}, {10, 5}, {20, 5}}}};
    for (const auto& c : cases) {
        PlotRun run("{dump map} \"q\"");
        Gammik& g = *run.g;
        PairData& p = g.pcf;
        p.nvar = 3;
        p.names[0] = "EAST", p.names[1] = "NORTH", p.names[2] = "LEAD";
        p.nstored = int32_t(c.at.size());
        p.xmin = p.xmax = c.at[0].first, p.ymin = p.ymax = 5;
        for (size_t i = 0; i < c.at.size(); ++i) {
            p.x[i] = c.at[i].first, p.y[i] = c.at[i].second, p.z[i] = 1;
            p.xmax = std::max(p.xmax, c.at[i].first);
        }
        SAMPLEMAP(g);
        float x1 = p.xmin, x2 = p.xmax, y1 = p.ymin, y2 = p.ymax, t;
        int n;
        graphics::NICELIMITS(x1, x2, t, n);
        graphics::NICELIMITS(y1, y2, t, n);
        ASSERT_LT(y1, y2);
        const MapWindow w = map_window(x1, x2, y1, y2);
        const Mapping map(639, 349, 478, w.x1, w.x2, w.y1, w.y2);
        const Picture pic = run.picture("map");
        ASSERT_TRUE(pic.loaded()) << c.what;
        for (const auto& [x, y] : c.at) {
            const auto px = map(x, y);
            EXPECT_EQ(pic.colour(px.first, px.second), 2) << c.what << " " << x;
        }
    }
}

TEST(GamTitles, TitlesByEstimatorAndLimitsFromTheResults) {
    PlotRun run("");
    run.load_grid();
    Gammik& g = *run.g;
    EXPECT_EQ(run.field("GMINX"), "        0.000");
    EXPECT_EQ(run.field("GMAXX"), "       40.000");
    EXPECT_EQ(run.field("GMAXY"), "       13.000");
    EXPECT_EQ(run.field("XTICSPACE"), "       10.000");
    EXPECT_EQ(run.field("YTICSPACE"), "        2.000");
    const char* const want[4][2] = {{"Variogram for LEAD", "Variogram"},
                                    {"Relative Variogram for LEAD", "Relative Variogram"},
                                    {"Madogram for LEAD", "Madogram"},
                                    {"InvCov Variogram for LEAD", "InvCov Variogram"}};
    for (int code = 0; code < 4; ++code) {
        engine::PUTTEXT(g.form, "TITLE2", "typed by the user");
        g.opt.estimator = code;
        SETESTIM(g);
        GAMTITLES(g);
        EXPECT_EQ(run.field("TITLE1"), fortio::pad(want[code][0], 60)) << code;
        EXPECT_EQ(run.field("TITLE2"), std::string(60, ' ')) << code;
        EXPECT_EQ(run.field("TITLE3"), fortio::pad("Distance", 60)) << code;
        EXPECT_EQ(run.field("TITLE4"), fortio::pad(want[code][1], 60)) << code;
        EXPECT_EQ(g.graph.title[0], want[code][0]);
    }
    g.pcf.logopt = true;
    g.opt.estimator = 0;
    for (LagResult& r : g.res.lag)
        r.estimate = 0; // a constant variable
    GAMTITLES(g);
    EXPECT_EQ(run.field("TITLE1"), fortio::pad("Variogram for LN (LEAD)", 60));
    EXPECT_EQ(run.field("GMINY"), "        0.000");
    EXPECT_EQ(run.field("GMAXY"), "        1.500");
    EXPECT_EQ(run.field("YTICSPACE"), "        1.000");
}

TEST(GamPlot, TheExtraClassIsNeverDrawn) {
    PlotRun run("{dump vario} \"q\"");
    run.load_grid();
    Gammik& g = *run.g;
    ASSERT_EQ(g.lags.nlags, 20);
    LagResult& extra = g.res.lag[20];
    extra.npairs = 3, extra.avgdist = 33, extra.estimate = 6;
    GAMPLOT(g, 0);
    const Picture p = run.picture("vario");
    // The default limits 0 .. 40 by 0 .. 13 with the plot's margins.
    const Mapping at(639, 349, 639, -11.4f, 62.8f, -2.6f, 16.9f);
    EXPECT_EQ(p.colour(at(10, 5.25f).first, at(10, 5.25f).second), 2); // class 7
    EXPECT_FALSE(p.near(at(33, 6), 2, 3));
}

// The diagonal class holds pairs pointing both ways; those at 135 degrees are turned round for
// the From/To statistics, but the scatter plot keeps the order the pair file stores.
TEST(ScatterPlot, PairsInTheOrderOfThePairFile) {
    PlotRun run("{dump scatter} \"q\"");
    run.load_grid();
    Gammik& g = *run.g;
    const float diagonal = std::hypot(10.0f, 10.0f);
    int32_t k = 1;
    while (k < g.lags.nlags && std::fabs(g.res.lag[k - 1].avgdist - diagonal) > 0.01f)
        ++k;
    ASSERT_NEAR(g.res.lag[k - 1].avgdist, diagonal, 0.01f);
    lag_compute(g, k);
    HSCATPLOT(g, k);
    const std::vector<std::pair<float, float>> stored = {{1, 5}, {3, 9}, {2, 7},
                                                         {3, 4}, {2, 5}, {6, 9}};
    float lo = 1, hi = 9, tick;
    int n;
    graphics::NICELIMITS(lo, hi, tick, n);
    const float d = hi - lo;
    const Mapping at(639, 349, 639, lo - 1.75f * 0.15f * d, hi + 3.8f * 0.15f * d, lo - 0.2f * d,
                     hi + 0.3f * d);
    const Picture p = run.picture("scatter");
    ASSERT_TRUE(p.loaded());
    for (const auto& [first, second] : stored) {
        EXPECT_EQ(p.colour(at(first, second).first, at(first, second).second), 2)
            << first << ", " << second;
        EXPECT_FALSE(p.near(at(second, first), 2, 1)) << second << ", " << first;
    }
}

// The panel in the right place on each adapter: BIOS text cells on the CGA, drawn text on the
// Hercules card, which has no BIOS text in graphics.
TEST(GamPlot, PanelOnEveryAdapter) {
    {
        PlotRun run("{dump cga} \"q\"", "cga");
        run.load_grid();
        GAMPLOT(*run.g, 0);
        const Picture p = run.picture("cga");
        ASSERT_EQ(p.image.height, 200);
        EXPECT_EQ(p.cells(4, 57, 22, 8, 15), "  P a r a m e t e r s ");
        EXPECT_EQ(p.cells(8, 57, 21, 8, 15), "Pairs  :           28");
        EXPECT_EQ(p.cells(21, 57, 21, 8, 15), "Var.   :       6.2344");
    }
    {
        PlotRun run("{dump herc} \"q\"", "hercules");
        run.load_grid();
        GAMPLOT(*run.g, 0);
        const Picture p = run.picture("herc");
        ASSERT_EQ(p.image.height, 348);
        // Lines from x = 40 + 0.075 x 40; the title 0.075 x 13 below the top, then the file,
        // the pairs lower by 1.5 times that each. Each line's middle is at its point.
        const Mapping at(719, 347, 719, -11.4f, 62.8f, -2.6f, 16.9f);
        const float s = 0.075f * 13;
        const auto line = [&](float y, const std::string& text) {
            const auto px = at(43, y);
            EXPECT_EQ(p.text_at(px.first, px.second + 4, int(text.size()), 8, 15), text);
        };
        line(13 - s, "  P a r a m e t e r s ");
        line(13 - s - 3 * s, "Pairs  :           28");
        line(13 - s - 4.5f * s - 2 * s, "MaxBand:          n/a");
    }
}

TEST(Plots, RefusalsStayOnTheTextScreen) {
    PlotRun run("{dump few} {Enter} {dump nographics} {Enter} {dump nomap} {Enter}", "none");
    run.load_grid();
    Gammik& g = *run.g;
    ASSERT_FALSE(g.dev.graphics);
    ASSERT_EQ(g.res.lag[18].npairs, 2);
    LAGHISTO(g, 19);
    GAMPLOT(g, 1);
    HSCATPLOT(g, 1); // no pairs: not even a message
    SAMPLEMAP(g);
    EXPECT_NE(run.text_row("few", 20).find("Too few pairs for histogram (press a key)"),
              std::string::npos);
    for (const char* dump : {"nographics", "nomap"}) {
        EXPECT_NE(run.text_row(dump, 20).find(
                      "ERROR - No supported graphics hardware found (press a key)"),
                  std::string::npos)
            << dump;
        EXPECT_FALSE(std::filesystem::exists(run.dir + "/" + dump + ".png")) << dump;
    }
}

} // namespace
} // namespace sorvan::gammik
