// grest's program state: the samples, the grid, the search, the kriging list, the polygon mask,
// the kriging system, the run's progress and the screens.
#pragma once

#include "engine/defaults.h"
#include "engine/form.h"
#include "fortio/fixed_text.h"
#include "graphics/kernel.h"
#include "graphics/video.h"

#include <array>
#include <cstdint>

namespace sorvan::grest {

using fortio::FixedText;

inline constexpr int32_t MAXDATA = 1000;  // samples kept from one data file
inline constexpr int32_t MAXVARS = 48;    // variables of a data file
inline constexpr int32_t MAXENTRY = 10;   // entries of the kriging list
inline constexpr int32_t MAXNEIGH = 64;   // neighbours of one node
inline constexpr int32_t MAXEQ = 70;      // rows of the kriging system's storage
inline constexpr int32_t MAXSTRUCT = 4;   // variogram structures of a model
inline constexpr int32_t MAXGRID = 100;   // nodes along X and along Y
inline constexpr int32_t MAXDISC = 16;    // points standing for a block
inline constexpr int32_t MAXVERT = 100;   // vertices of one polygon
inline constexpr float MISSING = 1.0E31f; // at or above: missing

using VarName = FixedText<10>;
using FileName = FixedText<14>;

// The data file's variables and the samples kept from it. Sample i (1-based) is entry i - 1;
// v[i - 1][k - 1] is the value of kriging-list entry k's variable.
struct Data {
    int32_t nvar = 0; // 0: no file loaded
    std::array<VarName, MAXVARS> names, units, formats;
    int32_t n = 0;
    std::array<float, MAXDATA> x{}, y{};
    std::array<std::array<float, MAXENTRY>, MAXDATA> v{};
    std::array<float, MAXDATA> ysorted{};  // Y ascending
    std::array<int16_t, MAXDATA> yindex{}; // sample number of each sorted entry
    float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
};

// Node (i, j), 1-based, lies at x = xorg + (i - 1) xcsize, y = yorg + (j - 1) ycsize.
struct Grid {
    int32_t xcol = 1, ycol = 2; // 1-based data-file columns of the coordinates
    float xorg = 0, yorg = 0, xcsize = 1, ycsize = 1;
    int32_t nx = 0, ny = 0; // 0: not yet defined
};

// The search ellipse and sector rules, with the search's work storage.
struct Search {
    float rmajor = 0, rminor = 0, angle = 0;
    bool euclid = true; // false: variogram distance
    int32_t sectors = 1, minpts = 8, maxper = 16, maxempty = 0, maxall = 16;
    std::array<float, MAXDATA> cdist{};
    std::array<int32_t, MAXDATA> cindex{};
    std::array<int32_t, 4> quad{};
    std::array<int32_t, 8> oct{};
};

// One kriging-list entry: its variable and its anisotropic model (type 0 none, 1 Spherical,
// 2 Gaussian, 3 Exponential, 4 Linear). C and the ranges are kept twice: as the run uses them
// (a run may stretch a Linear structure) and as entered.
struct Entry {
    int32_t column = 0; // 1-based data-file column
    float nugget = 0, gmean = 0;
    int32_t reserved = 0; // carried through parameter files
    std::array<int32_t, MAXSTRUCT> type{};
    std::array<float, MAXSTRUCT> angle{};
    std::array<float, MAXSTRUCT> c{}, rmajor{}, rminor{};
    std::array<float, MAXSTRUCT> cshown{}, rmajorshown{}, rminorshown{};
    float sill = 0, blockcov = 0; // set by each run
};

struct KrigingList {
    int32_t ne = 0;  // entries in use
    int32_t cur = 0; // current entry, 1-based
    std::array<Entry, MAXENTRY> e{};
};

enum KrigingType : int32_t { SIMPLE = 0, ORDINARY = 1 };

// The kriging system of the current node, 1-based: a[row][column], b[row].
struct System {
    int32_t ktype = ORDINARY;
    bool point = false;                    // point kriging; else blocks of nblock x nblock points
    int32_t nblock = 2;                    // 1 for point kriging
    int32_t ndisc = 1;                     // points standing for the block
    std::array<float, MAXDISC> dx{}, dy{}; // their offsets from the node
    std::array<std::array<float, MAXEQ + 1>, MAXEQ + 1> a{};
    std::array<float, MAXEQ + 1> b{}, b2{};
    int32_t neq = 0;
};

// The grid mask (non-zero: the node is not estimated), the sample flags (0: not a neighbour when
// the selection is on) and the polygon read last.
struct Polygons {
    std::array<std::array<uint8_t, MAXGRID>, MAXGRID> mask{}; // mask[i - 1][j - 1]
    std::array<uint8_t, MAXDATA> flags{};
    bool select = false; // `TY POLYGON`: samples restricted to the polygons
    int32_t code = 0, nvert = 0;
    std::array<float, MAXVERT> vx{}, vy{};
};

// What the grid run keeps while it goes.
struct Run {
    std::array<float, MAXENTRY> est{}, ksd{};
    std::array<std::array<int8_t, MAXGRID>, MAXGRID> status{}; // -1 masked, 0 none, 1..4 class
    float q1 = 0, q2 = 0, q3 = 0;
    bool dbg_system = false, dbg_search = false, dbg_weights = false;
    bool dbg_shown = false; // a diagnostic display has replaced the progress display
    int32_t node = 0;
};

// The map window the grid map or the neighbour plot computed last.
struct MapWindow {
    float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
};

struct Grest {
    engine::FormStorage form;
    graphics::GraphicsDevice dev;
    graphics::GraphicsState gs;
    MapWindow map;
    engine::Defaults defs; // file-name prefix, data-file name, intro switch
    Data data;
    Grid grid;
    Search search;
    KrigingList list;
    System sys;
    Polygons poly;
    Run run;
    FileName outfile, polyfile, iparfile, oparfile;
    FixedText<70> title;
    // The field handler's memory.
    FileName prevname = FileName(std::string(14, '\0'));
    bool loaded = false; // a data file has been loaded in this session
    int32_t prevx = 0, prevy = 0;
    int32_t hint = 0; // NVAR - 2 until the Variables and Models screen has offered a new entry
};

} // namespace sorvan::grest
