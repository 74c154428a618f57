// The examine list of the results: one row per sample in ascending order of the error, scrolled
// in a 16-row window.
#pragma once

#include "state.h"

#include <cstdint>

namespace sorvan::holdout {

void EXAMRES(Holdout& g);
void RESPAGE(const Holdout& g, int32_t first, int32_t last);
void RESROW(const Holdout& g, int32_t k, int32_t row);

} // namespace sorvan::holdout
