// curvana's program state: the file names, the plot-command table, the curve data read, the
// points and styles of the graph being drawn, the plot package and the metacode display.
#pragma once

#include "engine/defaults.h"
#include "engine/form.h"
#include "fortio/fixed_text.h"
#include "plotlib/display.h"
#include "plotlib/package.h"

#include <array>
#include <cstdint>
#include <string>

namespace sorvan::curvana {

using fortio::FixedText;

inline constexpr int32_t MAXREC = 1000;   // records kept from one data file
inline constexpr int32_t MAXVARS = 48;    // variables of a data file
inline constexpr int32_t MINVARS = 2;     // X and one Y
inline constexpr int32_t MAXCURVES = 6;   // Y rows of the options screen
inline constexpr int32_t CURVE_KINDS = 6; // plot-command lines per curve
inline constexpr int32_t AXIS_LINES = 8;  // lines of one axis group
inline constexpr int32_t LABELS = 5;      // title, two subtitles, X label, Y label
inline constexpr float MISSING = 1.0E31f;
inline constexpr float UNSET_LOW = 1.0E30f; // graph window before any value is read
inline constexpr float UNSET_HIGH = -1.0E30f;
inline constexpr const char* DEFAULT_METACODE = "Metacode.met";

using Name = FixedText<10>;
using FileName = FixedText<14>;
using CurveLine = FixedText<35>;
using GlobalLine = FixedText<25>;
using AxisLine = FixedText<50>;
using LabelLine = FixedText<80>;

// The plot-command table: the six lines of each curve (kind by kind), the global lines, the X and
// Y axis groups and the three line sets of the five labels.
struct CommandTable {
    std::array<std::array<CurveLine, MAXCURVES>, CURVE_KINDS> curve; // [kind - 1][curve - 1]
    GlobalLine background, linemax, labelctl;
    std::array<std::array<AxisLine, AXIS_LINES>, 2> axis; // X group, Y group
    std::array<LabelLine, LABELS> label_name, label_number, label_text;
};

struct GraphWindow {
    float xmin = 0.0f, xmax = 0.0f, ymin = 0.0f, ymax = 0.0f;
};

// The header and the values of the data file read last.
struct CurveData {
    FixedText<60> title;
    int32_t nvar = 0; // 0: no data loaded
    std::array<Name, MAXVARS> names, units;
    int32_t ncurves = 0;                      // curves of the data loaded last
    std::array<int32_t, MAXCURVES> columns{}; // variable number (1-based) of curve 1..ncurves
    std::array<int32_t, MAXCURVES> rows{};    // options-screen row (1..6) of curve 1..ncurves
    int32_t n = 0;                            // records stored
    std::array<float, MAXREC> x{};
    std::array<std::array<float, MAXCURVES>, MAXREC> y{}; // six values per record
    bool xpositive = true;                                // every X read was above 0
    std::array<bool, MAXCURVES> ypositive{};              // likewise per curve
};

// What one Execute draws: the points inside the window and each curve's style.
struct Drawing {
    int32_t n = 0; // points selected
    std::array<float, MAXREC> x{};
    std::array<std::array<float, MAXCURVES>, MAXREC> y{}; // point after point
    std::array<FixedText<16>, MAXCURVES> pattern;
    std::array<FixedText<6>, MAXCURVES> marker;
    std::array<int16_t, MAXCURVES> mode{}; // 0 line only, 1 symbols only, 2 line and symbols
};

struct Curvana {
    engine::FormStorage form;
    engine::Defaults defs; // file-name prefix, data file name, intro switch
    FileName parameter, oparameter, metacode{DEFAULT_METACODE};
    std::string full; // prefix and name of the file last named
    int16_t display = 0;
    bool status = false;     // the metacode name was left blank
    int32_t reader_mode = 1; // 1 after a data file was named, 0 after a parameter file was read
    Name saved_x;            // X variable's name as the parameter file holds it
    CommandTable table;
    GraphWindow window;
    CurveData data;
    Drawing draw;
    plotlib::PlotPackage pkg;
    plotlib::MetacodeDisplay show;
};

} // namespace sorvan::curvana
