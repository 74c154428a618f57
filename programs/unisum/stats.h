// The weighted statistics of the retained values of the chosen variable.
#pragma once

#include "state.h"

namespace sorvan::unisum {

// Statistics of the values between the limits; quiet: no message when none is retained.
void UNISTATS(Unisum& u, bool quiet);

// The value at the target weight within a datum of weight w that follows cumulative weight cb.
float QINTERP(float previous, float value, double cb, double w, double target);

} // namespace sorvan::unisum
