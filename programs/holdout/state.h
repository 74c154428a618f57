// holdout's program state: the data read, the search and model parameters, the kriging system,
// the cross-validation results and the screens.
#pragma once

#include "engine/defaults.h"
#include "engine/form.h"
#include "fortio/fixed_text.h"
#include "graphics/kernel.h"
#include "graphics/video.h"

#include <array>
#include <cstdint>

namespace sorvan::holdout {

using fortio::FixedText;

inline constexpr int32_t MAXDATA = 1000;  // samples kept from one data file
inline constexpr int32_t MAXVARS = 48;    // variables of a data file
inline constexpr int32_t MINVARS = 3;     // X, Y and the variable to krige
inline constexpr int32_t MAXNEIGH = 64;   // neighbours of one target
inline constexpr int32_t MAXEQ = 65;      // equations: the neighbours and the unbiasedness row
inline constexpr int32_t MAXSTRUCT = 4;   // variogram structures
inline constexpr float MISSING = 1.0E31f; // at or above: missing

using VarName = FixedText<10>;

// The data file and the samples kept from it. Sample number i (1-based) is entry i - 1.
struct Data {
    FixedText<65> fullname;
    FixedText<70> title;
    int32_t nvar = 0;
    std::array<VarName, MAXVARS> names, units;
    int32_t xcol = 1, ycol = 2, vcol = 3; // 1-based columns
    bool logopt = false;                  // V holds natural logarithms
    int32_t n = 0;
    std::array<float, MAXDATA> x{}, y{}, v{};
    std::array<float, MAXDATA> ysorted{};  // Y ascending
    std::array<int16_t, MAXDATA> yindex{}; // sample number of each sorted entry
    int32_t nmissing = 0, nnonpos = 0, nread = 0;
    // Extents moved out to nice limits, with their tick steps.
    float xmin = 0, xmax = 0, ymin = 0, ymax = 0, xtick = 0, ytick = 0;
    std::array<float, 3> classlim{}; // 25th percentile, median, 75th percentile of the values
};

// The search ellipse and sector rules, with the search's work storage.
struct Search {
    float rmajor = 0, rminor = 0, angle = 0, mindist = 0;
    bool euclid = true; // false: variogram distance
    int32_t sectors = 1, maxper = 8, minpts = 1, maxempty = 0, maxall = 8;
    std::array<float, MAXDATA> cdist{};
    std::array<int32_t, MAXDATA> cindex{};
    std::array<int32_t, 4> quad{};
    std::array<int32_t, 8> oct{};
};

// The anisotropic variogram model (type 0 none, 1 Spherical, 2 Gaussian, 3 Exponential, 4 Linear).
struct Model {
    float nugget = 0, gmean = 0;
    std::array<int32_t, MAXSTRUCT> type{};
    std::array<float, MAXSTRUCT> c{}, rmajor{}, rminor{}, angle{};
    float sill = 0; // total sill, set at the start of a run
};

enum KrigingType : int32_t { ORDINARY = 0, SIMPLE = 1 };

// The point-kriging system of the current target, 1-based: a[row][column], b[row].
struct System {
    int32_t ktype = ORDINARY;
    std::array<std::array<float, MAXEQ + 1>, MAXEQ + 1> a{};
    std::array<float, MAXEQ + 1> b{}, b2{};
    int32_t neq = 0;
    float zstar = MISSING, ksd = MISSING; // results of the current target
};

// Summary statistics of one result kind.
struct Stats {
    int32_t nmissing = 0, nvalid = 0;
    float mean = 0, sd = 0, median = 0, min = 0, max = 0, q25 = 0, q75 = 0;
};

enum StatBlock : int32_t { ST_OBSERVED = 0, ST_ESTIMATE, ST_KSTD, ST_DIFF, ST_ZSCORE };

// What a cross-validation run leaves, per sample (entry i - 1) unless said.
struct Results {
    std::array<float, MAXDATA> observed{}, estimate{}, ksd{}, zscore{};
    std::array<float, MAXDATA> diff{};    // ascending after a completed run: position k
    std::array<float, MAXDATA> zsorted{}; // zscores ascending
    std::array<int16_t, MAXDATA> order{}; // sample number of diff position k
    std::array<Stats, 5> stats{};         // by StatBlock
    int32_t duptotal = 0;                 // targets kriged with a duplicate pair
    bool dbg_system = false, dbg_search = false, dbg_weights = false;
};

// The map window the error map computed last; the search plot reads it.
struct MapWindow {
    float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    bool set = false;
};

struct Holdout {
    engine::FormStorage form;
    graphics::GraphicsDevice dev;
    graphics::GraphicsState gs;
    MapWindow map;
    engine::Defaults defs; // file-name prefix, data-file name, intro switch
    Data data;
    Search search;
    Model model;
    System sys;
    Results res;
    FixedText<14> outfile;
    FixedText<14> prevname; // data-file name the handler read last
    bool loaded = false;    // a header has been read
};

} // namespace sorvan::holdout
