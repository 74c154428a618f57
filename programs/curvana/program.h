// curvana's frame: start-up and exit, the defaults file, the menu loops and the field handler.
#pragma once

#include "state.h"

namespace sorvan::curvana {

void CURVANAMAIN(Curvana& c); // the program, from the display type to the defaults file at exit
void CURVANADEFS(Curvana& c); // reads "SORVAN.DEF" into the prefix, the data file and the intro
void CURVANAMENU(Curvana& c); // returns when the user confirms Quit
// One edit from the engine's next field, then the handling of the field edited (editing goes on
// in the same call after a refused overwrite). status := true when the metacode name was left
// blank or a named data file was not found; read_failed := a parameter file was not read.
void CURVANAFLD(Curvana& c, bool& status, bool& read_failed);

} // namespace sorvan::curvana
