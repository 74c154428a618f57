// unisum's graphics screens: the histogram and the normal probability plot with their panel.
#pragma once

#include "state.h"

#include <string>
#include <vector>

namespace sorvan::unisum {

void HISTGRAPH(Unisum& u);
void PROBPLOT(Unisum& u);
// The statistics panel, its right edge at pixel column right, from the top of the screen down.
void UNIPANEL(Unisum& u, int right);
// A label of the probability axis: its percentage at world x, its anchor (the top centre) at
// world y, and the pixel box it fills, columns px1..px2 and rows py1 (top) down to py2. Labels
// that would run into a neighbour go on a second row below the first when rows is 2, and are
// left out when no row has room.
struct AxisLabel {
    float x = 0, y = 0;
    std::string text;
    int row = 0, px1 = 0, px2 = 0, py1 = 0, py2 = 0;
};
std::vector<AxisLabel> PROBLABELS(const graphics::GraphicsState& g, float ylo, float yhi,
                                  int rows);
// Frame, probability axis and value axis of the probability plot.
void PROBAXIS(Unisum& u, float xlo, float xhi, float ylo, float yhi, float ytick,
              const std::string& main, const std::string& sub, const std::string& xcaption);
// The inverse of the standard normal distribution (rational approximation).
float PROBIT(float p);

} // namespace sorvan::unisum
