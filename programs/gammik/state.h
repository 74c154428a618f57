// gammik's program state: the pair file data, the lag table, the results, the model and the
// options.
#pragma once

#include "engine/defaults.h"
#include "engine/form.h"
#include "fortio/fixed_text.h"
#include "graphics/kernel.h"
#include "graphics/video.h"

#include <array>
#include <cstdint>

namespace sorvan::gammik {

using fortio::FixedText;

inline constexpr int32_t MAXLAGS = 24;       // classes of the lag table
inline constexpr int32_t MAXDATA = 1000;     // samples of a pair file
inline constexpr int32_t MAXPAIRS = 16384;   // pairs of a pair file
inline constexpr int32_t MAXVARS = 48;       // variables of a pair file
inline constexpr int32_t MINVARS = 3;        // X, Y and at least one more
inline constexpr int32_t MAXLAGPAIRS = 2000; // pairs one class holds
inline constexpr float MISSING = 1.0E31f;    // at or above: missing
inline constexpr float NOLIMIT = 1.0E30f;    // "MAX" in a limit field; "MIN" is its negative

// What gammik keeps of the pair comparison file it read last.
struct PairData {
    FixedText<14> datafile;
    int32_t xcol = 1, ycol = 2;
    float xmin = 0.0f, xmax = 1.0f, ymin = 0.0f, ymax = 1.0f;
    float mindist = 0.0f, maxdist = 0.0f; // the search window; maxdist bounds the extra class
    int32_t nvar = 0, nd = 0, np = 0;
    std::array<FixedText<10>, MAXVARS> names, units;
    // Per sample (0-based; sample number i is index i - 1); missing values hold MISSING.
    std::array<float, MAXDATA> x{}, y{}, z{};
    // Per pair, sorted by distance ascending.
    std::array<int16_t, MAXPAIRS> first{}, second{};
    std::array<float, MAXPAIRS> dist{}, dir{};
    int32_t zcol = 3;    // 1-based
    bool logopt = false; // Z is the natural logarithm of the value
    int32_t nstored = 0, nmissing = 0, nnonpos = 0;
};

// The distance classes: spacing and upper limits (class k is upper[k - 1]).
struct LagTable {
    float mindist = 0.0f, maxdist = 0.0f, incdist = 0.0f;
    int32_t nlags = 0; // 0: no class exists
    std::array<float, MAXLAGS> upper{};
};

// The results of one class.
struct LagResult {
    int32_t npairs = 0;
    float avgdist = 0, estimate = 0;
    float frommean = 0, tomean = 0, meanofmeans = 0;
    float lagvar = 0, fromvar = 0, tovar = 0;
    float variogram = 0, relative = 0, madogram = 0, invcov = 0;
    float dmin = 0, q25 = 0, median = 0, q75 = 0, dmax = 0, msd = 0; // of the squared differences
};

struct Results {
    float datamean = 0.0f, datavar = 0.0f;
    int32_t totalpairs = 0;
    std::array<LagResult, MAXLAGS> lag{}; // class k is lag[k - 1]
    // Work lists of the class computed last, sorted by squared difference ascending.
    int32_t worklag = 0;
    std::array<float, MAXLAGPAIRS> d2{};
    std::array<int16_t, MAXLAGPAIRS> pairno{}; // 1-based pair numbers
};

// The options that select pairs and values.
struct Options {
    float minz = -NOLIMIT, maxz = NOLIMIT;
    float direction = 0.0f, tolerance = 90.0f, bandwidth = NOLIMIT;
    int32_t estimator = 0; // 0 Variogram, 1 Relative, 2 Madogram, 3 InvCov
};

inline constexpr int32_t MAXSTRUCT = 4;

// Nugget and up to four isotropic structures (type 0 none, 1 Spherical, 2 Gaussian,
// 3 Exponential, 4 Linear).
struct Model {
    float nugget = 0.0f;
    std::array<int32_t, MAXSTRUCT> type{};
    std::array<float, MAXSTRUCT> c{}, a{};
};

// The graph options of the variogram plot.
struct GraphOptions {
    float gminx = 0, gmaxx = 0, gminy = 0, gmaxy = 0, xtic = 0, ytic = 0;
    std::array<FixedText<60>, 4> title;
};

// The whole state of one run.
struct Gammik {
    engine::FormStorage form;
    graphics::GraphicsDevice dev;
    graphics::GraphicsState gs;

    PairData pcf;
    LagTable lags;
    Results res;
    Options opt;
    Model model;
    GraphOptions graph;

    engine::Defaults defs; // file-name prefix, data file name, intro switch
    FixedText<14> pairfile, lagfile;
    int32_t curlag = 0;
    bool valid = false;     // results computed for the current option values
    bool defaulted = false; // the first pair file of the run gave the default lags
    FixedText<65> lastpcf;  // full pair file name the field handler built last
};

} // namespace sorvan::gammik
