// The diagnostic displays of a run, switched on by the lock keys: the search (plot or list), the
// system of equations and the weights. Each waits for a key; Esc at a text display sets cancelled.
#pragma once

#include "state.h"

#include <cstdint>

namespace sorvan::holdout {

void NBPLOT(Holdout& g, float x0, float y0, const int32_t* list, int32_t count);
void NBLIST(Holdout& g, float x0, float y0, const int32_t* list, int32_t count, bool& cancelled);
void MATDUMP(Holdout& g, float x0, float y0, int32_t n, bool& cancelled);
void WEIGHTLIST(Holdout& g, int32_t i, const int32_t* kept, int32_t n, bool& cancelled);

} // namespace sorvan::holdout
