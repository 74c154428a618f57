// The variogram model typed on the Model screen: its value at a distance and its curve.
#pragma once

#include "state.h"

#include <cstdint>

namespace sorvan::gammik {

// The model value at distance h: the nugget plus every structure with a type and a range.
float GAMMAH(const Model& m, float h);

// Draws the model's curve into the variogram plot's window, from GMINX to GMAXX in 1 % steps,
// moving without drawing where it leaves the y limits.
void MODELCURVE(Gammik& g);

// Structure i (1..4) loses its C and range; their fields are blanked.
void MOPARMOFF(Gammik& g, int32_t i);

} // namespace sorvan::gammik
