// isolyn's program state: the data file's header, the contour grid, the level list, the plot
// settings, the tracer and the file names, as one block for the whole run.
#pragma once

#include "engine/defaults.h"
#include "engine/form.h"
#include "fortio/fixed_text.h"
#include "plotlib/display.h"
#include "plotlib/package.h"
#include "trace.h"

#include <array>
#include <cstdint>
#include <vector>

namespace sorvan::isolyn {

using fortio::FixedText;

inline constexpr int32_t MAXGRID = 100;   // distinct X or Y values
inline constexpr int32_t LEADDIM = 100;   // leading dimension of the contour grid
inline constexpr int32_t MAXLEVELS = 16;  // contour levels of a plot
inline constexpr int32_t MAXVARS = 48;    // variables of a data file
inline constexpr int32_t MAXMORE = 10000; // records read after the first one

// The grid built from a data file's records.
struct Grid {
    FixedText<60> title;
    int32_t nvar = 0;
    std::array<FixedText<10>, MAXVARS> names, units;
    int32_t xvar = 1, yvar = 2, cvar = 3; // 1-based
    int32_t ndata = 0;
    std::array<float, MAXGRID> xlist{}, ylist{};
    int32_t nx = 0, ny = 0;
    std::vector<float> z = std::vector<float>(size_t(LEADDIM) * MAXGRID, MISSING);
    float xmin = 0, xmax = 0, ymin = 0, ymax = 0, dx = 0, dy = 0;
    bool cell = false; // node values are cell centres: limits extend half a cell

    float& at(int32_t i, int32_t j) { return z[size_t(i - 1) + size_t(j - 1) * LEADDIM]; }
    float at(int32_t i, int32_t j) const { return z[size_t(i - 1) + size_t(j - 1) * LEADDIM]; }
};

// The contour levels, their label texts and the values they were made from.
struct Levels {
    std::array<float, MAXLEVELS> level{};
    int32_t count = 0;
    std::array<FixedText<16>, MAXLEVELS> label;
    float first = 0, last = 0, inc = 0;
    float prev_first = MISSING, prev_last = MISSING, prev_inc = MISSING;
    float divisor = 1.0f;
    FixedText<10> textformat;
};

// What the plot is drawn with, in the codes kept here (not the toggles' 0-based indexes).
struct Settings {
    float tension = 15.0f;
    FixedText<12> dashpat{"---   ---   "};
    FixedText<12> dashform; // '$' drawn, '\'' blank
    float dashcutoff = 0.0f;
    int32_t ndashrep = 4;
    int32_t clabopt = 1, clabskip = 2, clabfrst = 1, clabsize = 7;
    int32_t anotflag = 0, minmaxsiz = 8;
    std::array<FixedText<60>, 6> title; // main, subtitles 1-3, X axis, Y axis
    std::array<int32_t, 6> tsize = {6, 5, 5, 4, 5, 5};
    int32_t mainjust = 0, subtjust = 0;
    int32_t nmajorx = 1, nmajory = 1, nminorx = 1, nminory = 1;
    FixedText<10> xticfmt{"(G10.3)"}, yticfmt{"(G10.3)"};
    int32_t xaxis = 0, yaxis = 0; // 1 Full, 2 Half, 3 Grid; 0 until chosen
    int32_t xticsize = 3, yticsize = 3;
    bool background = true;
};

struct Isolyn {
    engine::FormStorage form;
    engine::Defaults defs; // prefix, data file name, intro switch
    FixedText<14> iparfile, oparfile;
    FixedText<14> metafile{"Metacode.met"};
    int32_t display = 0; // 0 none, 1 Hercules, 2 CGA, 3 EGA
    std::array<float, 10> charsize = {0.3f, 0.6f, 0.9f, 1.2f, 1.5f, 1.8f, 2.1f, 2.4f, 2.7f, 3.0f};
    Grid grid;
    Levels lv;
    Settings set;
    Tracer tracer;
    plotlib::PlotPackage plot;       // writes the metacode file
    plotlib::MetacodeDisplay viewer; // shows it
};

// The dash package's form of a typed pattern.
FixedText<12> DASHFORM(const FixedText<12>& pattern);

} // namespace sorvan::isolyn
