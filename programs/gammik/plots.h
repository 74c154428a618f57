// gammik's graphics screens and the graph option defaults, called from its menus.
#pragma once

#include "state.h"

#include <cstdint>

namespace sorvan::gammik {

// Default titles, limits and ticks of the variogram plot into the graph options fields.
void GAMTITLES(Gammik& g);
// The variogram plot; flag 1 adds the model curve.
void GAMPLOT(Gammik& g, int32_t flag);
// The box plot of the squared differences of every class.
void LAGBOXES(Gammik& g);
// The scatter plot and the histogram of class k's pairs.
void HSCATPLOT(Gammik& g, int32_t k);
void LAGHISTO(Gammik& g, int32_t k);
// The map of sample locations.
void SAMPLEMAP(Gammik& g);

} // namespace sorvan::gammik
