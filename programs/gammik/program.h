// gammik's frame: start-up and exit, the initial state, the menu loop over its screens, the edit
// loop and its field handler.
#pragma once

#include "state.h"

#include <cstdint>

namespace sorvan::gammik {

void GAMMIKMAIN(Gammik& g); // the program, from the device set-up to the video mode at exit
void GAMMIKINIT(Gammik& g); // the initial state
void PCFRESET(Gammik& g);   // the initial state again, fields included, for another pair file
void VOHEADER(const Gammik& g);
void GAMMIKMENU(Gammik& g); // returns when the user confirms Quit
void GAMMIKEDIT(Gammik& g); // edits the current screen's form from the next field on
void GAMMIKSCR(Gammik& g, int32_t screen);

// The field handler: takes the value of the field just edited, checks and stores it, runs what
// depends on it and chooses the field edited next.
void GAMMIKFLD(Gammik& g, const engine::FieldName& name, bool& error, bool& redisplay);

} // namespace sorvan::gammik
