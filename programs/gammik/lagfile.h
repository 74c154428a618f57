// The lag results file: the pairs of the class computed last as a Sorvan data file of 6 variables.
#pragma once

#include "state.h"

#include <string>

namespace sorvan::gammik {

// Writes the file under the full name given; error is set when it could not be opened or a line
// could not be written (what was written stays).
void LAGWRITE(const Gammik& g, const std::string& fullname, bool& error);

} // namespace sorvan::gammik
