// markmap's data reader: the header with the variable lists, then the three chosen variables.
#pragma once

#include "state.h"

namespace sorvan::markmap {

// Reads the header of the named data file and fills the variable lists; error := true after any
// failure, which has been shown and leaves markmap without data.
void MARKHEAD(Markmap& m, bool& error);
// Reads X, Y and the posted value of every record (at most MAXREC) and sets the graph limits to
// the extents of the records kept.
void MARKDATA(Markmap& m);

} // namespace sorvan::markmap
