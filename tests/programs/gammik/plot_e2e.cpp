// gammik run headless through every plot screen of a pair file fixture, checked in its dumps.
//
// Each dump shows its marks where the kernel's mapping puts them, "P" prints the screen and "Q"
// returns to the screen the plot was chosen from.
#include "graphics/keyloop.h"
#include "graphics/plot.h"
#include "plot_fixture.h"
#include "plot_png.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

namespace sorvan::gammik::testing {
namespace {

const std::string kDir = ::testing::TempDir() + "gammik-plots-" + std::to_string(getpid());

// Pair file named in the defaults, LEAD; the sample map; Execute; the variogram (printed twice),
// the box plot, class 7's histogram and scatter plot, a model of nugget 1 and a spherical
// structure (C 8, range 25) plotted, then plotted again with the x axis cut at 25. Every plot is
// printed and left with "q".
const char* kScript = R"(
"d" {Enter} {Enter} {Enter}
"o" "p" {dump map} "p" "q" {dump map_back}
"e" "p" {dump vario} "p" "x" "p" "q" {dump vario_back}
"b" {dump box} "p" "q" {dump box_back}
"l" {Down} {Down} {Down} {Down} {Down} {Down} {Enter}
"h" {dump histo} "p" "q" {dump histo_back}
"s" {dump scatter} "p" "q" {dump scatter_back} "q"
"m" "m" "1" {Enter} {Space} {Enter} "8" {Enter} "25" {Enter}
{Enter} {Enter} {Enter} {Enter} {Enter} {Enter} {Enter} {Enter} {Enter}
"p" {dump model} "p" "q" {dump model_back}
"o" "l" {Enter} "25" {Enter} {Enter} {Enter} "p" {dump cut} "p" "q" {dump cut_back}
"q" "q" "q" "q" "q" "y"
)";

// The dumps in the order "P" sent them to the printer.
const char* const kPrinted[] = {"map", "vario", "vario", "box", "histo", "scatter", "model", "cut"};

constexpr int kMaxX = 639, kMaxY = 349;
constexpr int kGreen = 2, kRed = 4, kGrey = 7, kYellow = 14; // plot colours 5, 2, 1, 3

class Plots : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        std::filesystem::create_directories(kDir);
        write_file(kDir + "/GRID.pcf", pcf_bytes(grid_pcf()));
        std::ofstream(kDir + "/SORVAN.DEF")
            << std::string(50, ' ') << "\nGRID.DAT      \nINTRO=OFF\n";
        std::ofstream(kDir + "/script") << kScript;
        const char* bin = std::getenv("SORVAN_BIN_DIR");
        ASSERT_NE(bin, nullptr);
        const std::string command =
            "cd '" + kDir + "' && SORVAN_DISPLAY=headless SORVAN_DUMP_DIR=. " +
            "SORVAN_PRINTER=printer.prn '" + bin + "/gammik' <script >out 2>err";
        status_ = std::system(command.c_str());
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(kDir); }
    void SetUp() override { ASSERT_EQ(status_, 0) << "gammik failed; see " << kDir << "/err"; }

    static Picture dump(const char* name) {
        Picture p = load_picture(kDir + "/" + name + ".png");
        EXPECT_TRUE(p.loaded()) << name;
        return p;
    }
    static std::string text_row(const char* name, int row) {
        std::ifstream in(kDir + "/" + name + ".txt");
        std::string line;
        for (int r = 0; r <= row && std::getline(in, line); ++r) {
        }
        return line;
    }
    // Panel rows as BIOS text shows them at column 57 of an EGA screen.
    static void expect_panel(const Picture& p,
                             const std::vector<std::pair<int, std::string>>& rows) {
        for (const auto& [row, text] : rows)
            EXPECT_EQ(p.cells(row, 57, int(text.size()), 14, kGrey), text) << "row " << row;
    }

    static inline int status_ = -1;
};

// The window every variogram-like plot leaves round its frame.
Mapping margins(float xmin, float xmax, float ymin, float ymax, float left = 1.9f) {
    const float ax = 0.15f * (xmax - xmin), ay = 0.2f * (ymax - ymin);
    return Mapping(kMaxX, kMaxY, kMaxX, xmin - left * ax, xmax + 3.8f * ax, ymin - ay,
                   ymax + 1.5f * ay);
}

// The variogram plot's defaults: 0 up to the nice limits of the largest distance and estimate,
// half a tick more above.
struct VarioLimits {
    float xmax = 0, ymax = 0, xtick, ytick;
    VarioLimits() {
        for (const DistanceGroup& d : distance_groups(grid_pcf())) {
            xmax = std::max(xmax, d.distance);
            ymax = std::max(ymax, d.variogram());
        }
        float lo = 0;
        int n;
        graphics::NICELIMITS(lo, xmax, xtick, n);
        graphics::NICELIMITS(lo, ymax, ytick, n);
        ymax += 0.5f * ytick;
    }
};

void expect_crosses(const Picture& p, const Mapping& at, float xmax) {
    for (const DistanceGroup& d : distance_groups(grid_pcf())) {
        const auto pixel = at(d.distance, d.variogram());
        if (d.distance <= xmax)
            EXPECT_EQ(p.colour(pixel.first, pixel.second), kGreen) << "distance " << d.distance;
        else
            EXPECT_FALSE(p.near(pixel, kGreen, 3)) << "distance " << d.distance << " drawn";
    }
}

TEST_F(Plots, VariogramShowsEveryClassAndTheParameterPanel) {
    const Picture p = dump("vario");
    const VarioLimits v;
    EXPECT_EQ(v.xmax, 40.0f);
    EXPECT_EQ(v.ymax, 13.0f);
    const Mapping at = margins(0, v.xmax, 0, v.ymax);
    expect_crosses(p, at, v.xmax);
    EXPECT_EQ(p.colour(at(20, v.ymax).first, at(20, v.ymax).second), kGrey); // frame's top
    EXPECT_FALSE(p.near(at(10, 5.544f), kRed, 2));                           // no model curve
    expect_panel(p, {{4, "  P a r a m e t e r s "},
                     {6, "File   :GRID.pcf      "},
                     {8, "Pairs  :           28"},
                     {10, "Direct.:        0.000"},
                     {11, "Tol.   :       90.000"},
                     {12, "MaxBand:          n/a"},
                     {15, " LimitsLEAD           "},
                     {17, "Minimum:        1.000"},
                     {18, "Maximum:        9.000"},
                     {20, "Mean   :        4.625"},
                     {21, "Var.   :       6.2344"}});
    EXPECT_EQ(p.cells(13, 57, 21, 14, kGrey), std::string(21, ' ')); // a row between the groups
}

TEST_F(Plots, ModelCurveRunsThroughTheModelValues) {
    const Picture p = dump("model");
    const VarioLimits v;
    const Mapping at = margins(0, v.xmax, 0, v.ymax);
    expect_crosses(p, at, v.xmax);
    const auto spherical = [](float h) {
        const float r = std::min(h / 25.0f, 1.0f);
        return 1.0f + 8.0f * r * (1.5f - 0.5f * r * r);
    };
    for (float h : {2.0f, 10.0f, 20.0f, 30.0f, 38.0f})
        EXPECT_TRUE(p.near(at(h, spherical(h)), kRed)) << "h " << h;
}

TEST_F(Plots, ClassesBeyondTheGraphLimitsAreLeftOut) {
    const Picture p = dump("cut");
    const VarioLimits v;
    const Mapping at = margins(0, 25, 0, v.ymax);
    expect_crosses(p, at, 25);
}

TEST_F(Plots, BoxPlotDrawsEachClassAtItsDistance) {
    const Picture p = dump("box");
    // Empty classes put 0 into both ranges; the largest squared difference is 64.
    float xlo = 0, xhi = 31.6228f, ylo = 0, yhi = 64, xt, yt;
    int n;
    graphics::NICELIMITS(xlo, xhi, xt, n);
    graphics::NICELIMITS(ylo, yhi, yt, n);
    ASSERT_EQ(xhi, 40.0f);
    ASSERT_EQ(yhi, 80.0f);
    const Mapping at = margins(xlo, xhi, ylo, yhi);
    // Class 7 (distance 10): squared differences 1, 1, 1, 4, 4, 4, 9, 16, 16, 49; quartiles
    // 1 and 9, median 4; the box is 0.035 x 40 wide.
    const float half = 0.5f * 0.035f * 40;
    EXPECT_EQ(p.colour(at(10 - half, 5).first, at(10 - half, 5).second), kGreen);
    EXPECT_EQ(p.colour(at(10 + half, 5).first, at(10 + half, 5).second), kGreen);
    EXPECT_EQ(p.colour(at(10 - half / 2, 4).first, at(10 - half / 2, 4).second), kYellow);
    EXPECT_EQ(p.colour(at(10, 30).first, at(10, 30).second), kRed);
    EXPECT_EQ(p.colour(at(10, 55).first, at(10, 55).second), 0); // above the maximum
    expect_panel(p, {{4, "  P a r a m e t e r s "}, {8, "Pairs  :           28"}});
}

TEST_F(Plots, HistogramCountsClassSevenIntoItsBars) {
    const Picture p = dump("histo");
    // lo 0, hi 50, tick 10: classes of 2.5 bounded by 0, 2.5, ..., 47.5; the 49 lies above the
    // last bound and goes to the overflow bar right of hi. Frequencies 3, 3, 0, 1, 0, 0, 2 from
    // bound 2.5 on; y up to 3 with tick 0.5, then 0.05 more.
    const float ymax = 3.05f;
    const Mapping at = margins(0, 50, 0, ymax, 1.75f);
    const struct {
        float left, right, height;
    } bars[] = {{0, 2.5f, 3}, {2.5f, 5, 3}, {7.5f, 10, 1}, {15, 17.5f, 2}, {50, 52, 1}};
    for (const auto& b : bars) {
        const auto top = at((b.left + b.right) / 2, b.height);
        EXPECT_EQ(p.colour(top.first, top.second), kGreen) << b.left;
        const auto side = at(b.right, b.height / 2);
        EXPECT_TRUE(p.near(side, kGreen)) << b.left;
    }
    EXPECT_EQ(p.colour(at(6.25f, 0.5f).first, at(6.25f, 0.5f).second), 0); // an empty class
    // The box plot above the bars: whisker from 9 to 49 in the second plot colour.
    const float level = ymax + 0.7f * 0.04f * ymax;
    EXPECT_EQ(p.colour(at(30, level).first, at(30, level).second), kRed);
    expect_panel(p, {{5, "  P a r a m e t e r s "},
                     {7, "Lag #  :            7"},
                     {8, "Pairs  :           10"},
                     {10, "Vario. :        5.250"},
                     {17, " LimitsLEAD           "}});
    // The class limits are six and seven increments of the default spacing.
    const float inc = 31.6228f / 19.9f;
    EXPECT_NEAR(std::stof(p.cells(11, 65, 13, 14, kGrey)), 6 * inc, 0.002f);
    EXPECT_NEAR(std::stof(p.cells(12, 65, 13, 14, kGrey)), 7 * inc, 0.002f);
}

TEST_F(Plots, ScatterPlotShowsClassSevenPairsAroundTheDiagonal) {
    const Picture p = dump("scatter");
    // Values 1 .. 9 on both axes: nice limits 0 .. 9 with tick 1.5.
    const Mapping at = margins(0, 9, 0, 9, 1.75f);
    for (const DistanceGroup& d : distance_groups(grid_pcf())) {
        if (d.distance != 10.0f) continue;
        ASSERT_EQ(d.values.size(), 10u);
        for (const auto& [first, second] : d.values) {
            const auto c = at(first, second);
            EXPECT_EQ(p.colour(c.first, c.second), kGreen) << first << ", " << second;
        }
    }
    EXPECT_TRUE(p.near(at(4.5f, 4.5f), kGrey)); // the 1:1 line
    EXPECT_TRUE(p.near(at(8.5f, 8.5f), kGrey));
    expect_panel(p, {{7, "Lag #  :            7"}, {12, "MaxDist:"}});
}

TEST_F(Plots, SampleMapCentresTheWideAreaOnASquareViewport) {
    const Picture p = dump("map");
    // Area 0 .. 30 by 0 .. 10: a square window 41 wide from -7.95, moved down seven steps until
    // the margins above and below the data match; the viewport is 349 / 0.7291667 wide.
    const Mapping at(kMaxX, kMaxY, 478, -7.95f, 33.0f, -15.4923f, 25.4577f);
    for (const auto& rec : grid_pcf().values) {
        const auto c = at(rec[0], rec[1]);
        EXPECT_EQ(p.colour(c.first, c.second), kGreen) << rec[0] << ", " << rec[1];
    }
    // The frame's margins above and below, in pixels, differ by a step at most.
    const int top = at(0, 10).second, bottom = at(0, 0).second;
    EXPECT_NEAR(top, kMaxY - bottom, 15);
    EXPECT_EQ(p.colour(at(15, 10).first, top), kGrey);
    for (int x = 480; x < 630; x += 10) // nothing right of the square viewport but the border
        EXPECT_FALSE(p.lit(x, 175)) << x;
}

TEST_F(Plots, PrintingAppendsTheDumpOfEachScreenShown) {
    std::string want;
    for (const char* name : kPrinted) {
        const Picture p = dump(name);
        graphics::dump_stream(
            640, 350, [&](int x, int row) { return p.lit(x, row) ? 1 : 0; },
            [&](uint8_t b) { want += char(b); });
    }
    std::ifstream in(kDir + "/printer.prn", std::ios::binary);
    const std::string got((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(got.size(), want.size());
    EXPECT_TRUE(got == want);
    EXPECT_EQ(got.substr(0, 7), std::string("\x1b\x33\x18\x1b\x4c\x80\x02", 7));
}

TEST_F(Plots, QuitReturnsToTheScreenThePlotCameFrom) {
    const std::pair<const char*, const char*> cases[] = {
        {"map_back", " O P T I O N S "},
        {"vario_back", " R E S U L T S "},
        {"box_back", " R E S U L T S "},
        {"histo_back", " L A G  R E S U L T S "},
        {"scatter_back", " L A G  R E S U L T S "},
        {"model_back", " M O D E L "},
        {"cut_back", " G R A P H  O P T I O N S "}};
    for (const auto& [name, title] : cases)
        EXPECT_NE(text_row(name, 0).find(title), std::string::npos) << name;
    EXPECT_NE(text_row("vario_back", 3).find("Total Pairs :         28"), std::string::npos);
}

} // namespace
} // namespace sorvan::gammik::testing
