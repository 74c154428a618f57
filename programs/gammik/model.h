// The variogram model typed on the Model screen: its value at a distance and its curve.
#pragma once

#include "state.h"

#include <cstdint>

namespace sorvan::gammik {

// The model value at distance h: the nugget plus every structure with a type and a range.
float GAMMAH(const Model& m, float h);

} // namespace sorvan::gammik
