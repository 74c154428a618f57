// Reading the data file: the header when a file is named, the values each time the variables
// form is left.
#pragma once

#include "state.h"

#include <string>

namespace sorvan::holdout {

// The data file's name after the prefix, as FULLNAME joins them.
std::string data_name(const Holdout& g);

// The counts of the main screen: the variables, and once values are read the records read, the
// ones missing and those at or below 0.
void show_counts(const Data& d);

// The header: variable count, names and units, the variable lists of the main screen reset.
// failed when the header cannot be used; the error box has then been shown and NVAR is 0.
void HOLDHDR(Holdout& g, bool& failed);

// The samples whose X, Y and value are all present, the counts on the main screen, the sorted Y,
// the extents, the class limits and the default search radii. failed as for HOLDHDR (N is 0).
void HOLDVALS(Holdout& g, bool& failed);

} // namespace sorvan::holdout
