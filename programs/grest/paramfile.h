// The kriging parameter file: a whole set-up (file names, title, grid, search, kriging type and
// the kriging list with its models) in length-framed binary records.
#pragma once

#include "state.h"

#include <string>

namespace sorvan::grest {

// Writes the set-up; the models as entered, not as a run may have stretched them. failed after
// "WRITE error during parameter save" has been shown.
void GPFWRITE(Grest& g, const std::string& path, bool& failed);

// Reads a set-up into the storage; failed on an unreadable or short file, a wrong marker or a
// value out of its range (the storage is then left as it was).
void GPFREAD(Grest& g, const std::string& path, bool& failed);

// The loaded values into the form fields.
void GPFFIELDS(Grest& g);

} // namespace sorvan::grest
