// gammik's graphics screens and the graph option defaults, called from its menus.
#pragma once

#include "state.h"

#include <array>
#include <cstdint>

namespace sorvan::gammik {

// Default titles, limits and ticks of the variogram plot into the graph options fields.
void GAMTITLES(Gammik& g);
// The variogram plot; flag 1 adds the model curve.
void GAMPLOT(Gammik& g, int32_t flag);
// The box plot of the squared differences of every class.
void LAGBOXES(Gammik& g);
// The parameter panel right of the variogram and box plots, whose data limits are given.
void GAMPANEL(Gammik& g, float xmin, float xmax, float ymin, float ymax);

// The scatter plot and the histogram of class k's pairs, from the work lists of class k.
void HSCATPLOT(Gammik& g, int32_t k);
void LAGHISTO(Gammik& g, int32_t k);
// The panel of class k right of its plots.
void LAGPANEL(Gammik& g, int32_t k, float xmin, float xmax, float ymin, float ymax);

// The map of sample locations.
void SAMPLEMAP(Gammik& g);

// The classes of a lag histogram: nc regular classes, class j (1-based) holding the values in
// (bound[j] - width, bound[j]], and the overflow class nc + 1 for the values above bound[nc].
inline constexpr int32_t MAXHISTO = 150;
struct LagHistogram {
    float lo = 0, hi = 0, tick = 0, width = 0;
    int32_t nc = 0;
    std::array<float, MAXHISTO + 1> bound{}, freq{}; // 1-based; freq[nc + 1] the overflow
};
// The histogram of the n squared differences d2 (ascending) of a class whose maximum is dmax.
void lag_histogram(const float* d2, int32_t n, float dmax, LagHistogram& h);

// The sample map's world window for the nice limits of the sample area: square, with the data
// centred vertically when the area is wider than high.
struct MapWindow {
    float x1, x2, y1, y2;
};
MapWindow map_window(float xmin, float xmax, float ymin, float ymax);

} // namespace sorvan::gammik
