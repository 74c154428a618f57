// unisum's program state: the data file header, the sample store, the statistics, the histogram
// classes and axes, the batch table and the field handler's memory.
#pragma once

#include "engine/defaults.h"
#include "engine/form.h"
#include "fortio/fixed_text.h"
#include "graphics/kernel.h"
#include "graphics/video.h"

#include <array>
#include <cstdint>

namespace sorvan::unisum {

using fortio::FixedText;

inline constexpr int32_t MAXREC = 10000;  // records read from one data file
inline constexpr int32_t MAXVARS = 48;    // variables of a data file
inline constexpr int32_t MAXCLASS = 100;  // histogram classes; one extra class follows them
inline constexpr float MISSING = 1.0E31f; // at or above: missing
inline constexpr float NOLIMIT = 1.0E30f; // a lower limit starts here, an upper one at its negative

// What UNIHDR keeps of the data file's header.
struct Header {
    FixedText<80> title;
    int32_t nvar = 0;
    std::array<FixedText<10>, MAXVARS> names, units;
};

// The values of the chosen variable, sorted, with their records' numbers and weights.
struct SampleStore {
    std::array<float, MAXREC> values{};
    std::array<int16_t, MAXREC> recno{}; // 1-based record of value k (0-based k)
    std::array<float, MAXREC> weights{}; // by record number - 1
    std::array<float, MAXREC> pp{};      // plotting positions, like the values
    int32_t n = 0, nmiss = 0, nret = 0, nle0 = 0;
    int32_t first = 0, last = 0; // 1-based indexes of the first and last value retained
};

// The statistics of the last UNISTATS.
struct Stats {
    float lower = NOLIMIT, upper = -NOLIMIT, missing = MISSING;
    float min = 0, max = 0, q1 = 0, q3 = 0, mean = 0, median = 0;
    float variance = 0, sd = 0, cv = 0, iqr = 0, skew = 0, kurt = 0, sumw = 0;
};

// The histogram classes (index 0..MAXCLASS: class k is entry k - 1, the extra class last).
struct Histogram {
    std::array<float, MAXCLASS + 1> upper{}, relfreq{}, wsum{}, sumw{}, mean{}, max{};
    std::array<int16_t, MAXCLASS + 1> count{};
    float classmin = 0, classinc = 0, classmax = 0;
    int32_t nclass = 0;
    int32_t inuse = 0; // classes in use: nclass, or nclass + 1 with the extra class
};

struct Axes {
    float xmin = 0, xmax = 0, ymin = 0, ymax = 0, xinc = 0, yinc = 0;
};

// One variable's line of the batch report.
struct BatchEntry {
    // mean, variance, sd, %CV, skewness, kurtosis, min, 25th, median, 75th, max
    std::array<float, 11> stat{};
    int32_t nret = 0, nmiss = 0, nle0 = 0;
};

// What the field handler remembers between calls.
struct HandlerMemory {
    float oldmin = 0, oldinc = 0; // class minimum and width before their last edit
};

// The whole state of one run.
struct Unisum {
    engine::FormStorage form;
    graphics::GraphicsDevice dev;
    graphics::GraphicsState gs;
    engine::Defaults defs; // prefix, data file name and intro switch of the defaults file

    Header hdr;
    SampleStore s;
    Stats st;
    Histogram h;
    Axes ax;
    std::array<FixedText<60>, 4> title;
    std::array<BatchEntry, MAXVARS> batch{};
    HandlerMemory mem;

    int32_t var = 1;  // chosen variable, 1..nvar
    int32_t wvar = 1; // weight variable, 1..nvar, or nvar + 1 for "None"
    bool weighted = false, logopt = false, relative = false;
};

} // namespace sorvan::unisum
