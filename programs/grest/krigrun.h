// The grid kriging run: every node for every kriging-list entry, one grid-file record per node,
// the progress display, the diagnostic displays and the cancel keys.
#pragma once

#include "state.h"

namespace sorvan::grest {

// writefailed: the grid file could not be opened or written; cancelled: the user cancelled, or
// the run ended while a diagnostic display was shown.
void KRIGGRID(Grest& g, bool& writefailed, bool& cancelled);

// The nine rising tones of a finished run.
void DONEBEEP();

} // namespace sorvan::grest
