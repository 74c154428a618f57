// holdout's frame: start-up and exit, the parameter defaults, the menu loop over its screens, the
// check before a run, the painters of computed screen texts and the field handler.
#pragma once

#include "state.h"

namespace sorvan::holdout {

void HOLDMAIN(Holdout& g);  // the program, from the device set-up to the video mode at exit
void HOLDINIT(Holdout& g);  // parameter defaults
void HOLDRESET(Holdout& g); // defaults and list choices again, for another data file
void HOLDMENU(Holdout& g);  // returns when the user confirms Quit
void CHKPARAMS(Holdout& g); // returns when the model and the search radii are usable
void OPTHEADER(Holdout& g);
void RESSCREEN(Holdout& g);
// Edits the current screen's form from the next field on with the field handler.
void HOLDEDIT(Holdout& g);

// The field handler: checks and stores the edited value, runs what depends on it and chooses the
// field edited next.
void HOLDFLD(Holdout& g, const engine::FieldName& name, bool& error, bool& redisplay);

} // namespace sorvan::holdout
