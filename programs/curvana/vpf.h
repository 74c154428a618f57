// The graph parameter file (".vpf"): the plot-command table's lines as text records, written from
// the fields and read back into the table and the fields.
#pragma once

#include "state.h"

#include <fstream>
#include <string_view>

namespace sorvan::curvana {

// The first record: bytes 1, 2, 1, a blank, the program's name, a blank, 1, 2, 1.
inline constexpr std::string_view VPF_MARKER = "\x01\x02\x01 CURVANA \x01\x02\x01";

// Brings the table up to date from the fields and writes it to the file named by `PREFIX` and
// `OPARAMETER`. Nothing is reported.
void VPFWRITE(Curvana& c);
// Reads the open file into the table, the names and the fields, and closes it. A failure shows
// the error box, blanks `PARAMETER` and sets error; what was read before it stays.
void VPFREAD(Curvana& c, std::fstream& file, bool& error);

} // namespace sorvan::curvana
