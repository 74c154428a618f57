// grest's frame: start-up and exit, the parameter defaults, the three menu levels with the run's
// checks and messages, the edit loop and the field handler.
#pragma once

#include "state.h"

namespace sorvan::grest {

void GRESTMAIN(Grest& g); // the program, from the device set-up to the video mode at exit
void GRESTINIT(Grest& g); // parameter defaults
void OPTRESET(Grest& g);  // the defaults again, with every option field refreshed
void GRESTMENU(Grest& g); // returns when the user confirms Quit
// Edits the current screen's form from the next field on with the field handler.
void GRESTEDIT(Grest& g);

// The field handler: checks and stores the edited value, runs what depends on it and chooses the
// field edited next.
void GRESTFLD(Grest& g, const engine::FieldName& name, bool& error, bool& redisplay);

} // namespace sorvan::grest
