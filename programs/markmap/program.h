// markmap's frame: start-up and exit, the menu loop and the field handler.
#pragma once

#include "state.h"

namespace sorvan::markmap {

void MARKMAIN(Markmap& m); // the program, from the display type to the defaults file at exit
void MARKMENU(Markmap& m); // returns when the user confirms Quit
// Edits fields from the engine's next field on and acts on them; m.status := true when the
// metacode name was left blank on Execute, m.plotted := whether the plot was written.
void MARKFLD(Markmap& m);

} // namespace sorvan::markmap
