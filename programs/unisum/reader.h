// Reading the data file: the header with the variable names, then the values of one variable.
#pragma once

#include "state.h"

#include <string>
#include <vector>

namespace sorvan::unisum {

// Reads the header of the file named by the prefix and the data file name into the form.
void UNIHDR(Unisum& u, bool& error);
// Reads the chosen variable (and weight) of every record, applies the log option, sorts.
void UNIVALS(Unisum& u, bool& error);

// Lines of a box at column 43 from row 11 (an empty line is skipped), the first in reverse video.
void errorbox(const std::vector<std::string>& lines);

} // namespace sorvan::unisum
