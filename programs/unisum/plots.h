// unisum's graphics screens: the histogram and the normal probability plot with their panel.
#pragma once

#include "state.h"

#include <string>

namespace sorvan::unisum {

void HISTGRAPH(Unisum& u);
void PROBPLOT(Unisum& u);
// The statistics panel, its right edge at pixel column right, from the top of the screen down.
void UNIPANEL(Unisum& u, int right);
// Frame, probability axis and value axis of the probability plot.
void PROBAXIS(Unisum& u, float xlo, float xhi, float ylo, float yhi, float ytick,
              const std::string& main, const std::string& sub, const std::string& xcaption);
// The inverse of the standard normal distribution (rational approximation).
float PROBIT(float p);

} // namespace sorvan::unisum
