// unisum's frame: start-up and exit, the defaults, the menu loop and the field handler.
#pragma once

#include "state.h"

namespace sorvan::unisum {

void UNIMAIN(Unisum& u);  // the program, from the device set-up to the video mode at exit
void UNIINIT(Unisum& u);  // the defaults
void UNIRESET(Unisum& u); // the defaults again, fields redrawn, after a new or failed data file
void UNIMENU(Unisum& u);  // returns when the user confirms Quit

// The field handler: takes the value of the field just edited, checks and stores it, runs what
// depends on it and chooses the field edited next.
void UNIFLD(Unisum& u, const engine::FieldName& name, bool& error, bool& redisplay);

} // namespace sorvan::unisum
