// The cross-validation results file: a data file of seven variables, one record per sample in
// ascending order of the error.
#pragma once

#include "state.h"

#include <string_view>

namespace sorvan::holdout {

// failed when the file could not be opened or written; what was written stays.
void RESWRITE(Holdout& g, std::string_view fullname, bool& failed);

} // namespace sorvan::holdout
