// The contour drawing pass: every level traced into the metacode file through the dash package,
// with its pattern and label, then the high and low marks or the node values.
#pragma once

#include "plotlib/package.h"
#include "trace.h"

#include <array>
#include <string>

namespace sorvan::isolyn {

// What one plot's contours are drawn with.
struct ContourOptions {
    float first = 0, last = 0, inc = 0; // of the level list, for the label scale
    int32_t anotflag = 0;               // 0 high/low marks, > 0 node values, < 0 none
    std::string dashform;               // 12 characters, '$' drawn, '\'' blank
    std::array<std::string, 16> labels;
    const float* levels = nullptr;
    int32_t count = 0;
    float dashcutoff = 0;
    int32_t skip = 1, firstlabel = 1, labelled = 0;
    float labelsize = 0, hilosize = 0;
    int32_t reps = 1;
    float tension = 0;
};

// Draws the levels over the grid, grid-index space already mapped onto the plot area, z(i, j) =
// z[(i - 1) + (j - 1) * l]; ends with FLUSHREC.
void ISOLYN(plotlib::PlotPackage& p, Tracer& t, const float* z, int32_t l, int32_t nx, int32_t ny,
            const ContourOptions& o);
// "H" and "L" at relative extremes (scale >= 0) or every few nodes' values (scale < 0).
void MARKHILO(plotlib::PlotPackage& p, const float* z, int32_t l, int32_t nx, int32_t ny,
              float size, float scale, int32_t flag);
// The scale of level labels and its flag, from the first and last level and the increment.
void LABELSCALE(float first, float last, float inc, float& scale, int32_t& flag);

} // namespace sorvan::isolyn
