// The cross-validation run: every sample estimated from its neighbours with itself left out.
#pragma once

#include "state.h"

namespace sorvan::holdout {

// cancelled: the run was stopped (cancel keys, Esc at a display, or too many failures).
void CROSSVAL(Holdout& g, bool& cancelled);
// The sound of a completed run.
void DONETONES();

} // namespace sorvan::holdout
