// markmap's program state: the defaults, the plot-command table, the data read, the post plot
// settings and selection, the plot package and the metacode display.
#pragma once

#include "common.h"
#include "engine/defaults.h"
#include "engine/form.h"
#include "fortio/fixed_text.h"
#include "plotlib/display.h"
#include "plotlib/package.h"

#include <array>
#include <cstdint>
#include <string>

namespace sorvan::markmap {

using fortio::FixedText;

inline constexpr int32_t MAXREC = 1000;   // records kept from one data file
inline constexpr int32_t MAXVARS = 48;    // variables of a data file
inline constexpr int32_t MINVARS = 3;     // X, Y and the posted variable
inline constexpr float MISSING = 1.0E31f; // at or above: missing
inline constexpr int32_t TABLE_LINES = 14;
inline constexpr int32_t GROUP_LINES = 7; // lines of one axis group; the X group comes first

// The header and the three variables of the records kept, in file order; v is sorted in place
// by the first Execute after a read, carrying the tags.
struct PostData {
    FixedText<60> title;
    int32_t nvar = 0; // 0: no data loaded
    std::array<FixedText<10>, MAXVARS> names, units;
    int32_t n = 0;
    std::array<float, MAXREC> x{}, y{}, v{};
    std::array<int16_t, MAXREC> tags{}; // 1-based record of the j-th smallest value
    float vmin = 0.0f, vmax = 0.0f;     // smallest and largest posted value
};

struct GraphWindow {
    float xmin = 0.0f, xmax = 0.0f, ymin = 0.0f, ymax = 0.0f;
};

// The screen settings as the last Execute took them, the classes and the samples selected.
struct PostSettings {
    FixedText<3> values{" No"};
    int32_t value_size = 5;
    FixedText<3> symbols{"Yes"}; // "Yes" all classes, "One", "No"
    int32_t symbol_size = 4;
    FixedText<2> scale{" 0"}, decimals{" 1"};
    FixedText<4> axes{"Full"};
    int32_t background = 1; // AUTOGRAPH: 1 full, 2 grid, 3 half axes
    FixedText<35> note;
    GraphWindow window;
    std::array<FixedText<60>, 5> titles; // title, subtitles 1 and 2, X label, Y label
    std::array<float, 3> limits{};       // lower quartile, median, upper quartile
    int32_t selected = 0;
    bool fresh = false; // data read since the last classing
    std::array<float, MAXREC> px{}, py{}, pv{};
    std::array<FixedText<15>, MAXREC> labels;
};

struct Markmap {
    engine::FormStorage form;
    engine::Defaults defs; // file-name prefix, data file name, intro switch
    FixedText<14> metacode{DEFAULT_METACODE};
    std::string full; // prefix and name of the file last named
    int16_t display = 0;
    bool status = false;  // the metacode name was left blank
    bool plotted = false; // the last Execute wrote the metacode file
    std::array<CommandLine, TABLE_LINES> table;
    PostData data;
    PostSettings post;
    plotlib::PlotPackage pkg;
    plotlib::MetacodeDisplay show;
};

} // namespace sorvan::markmap
