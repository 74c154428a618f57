// isolyn's frame: start-up and exit, the defaults, the menu loops, the screens and the field
// handler.
#pragma once

#include "state.h"

namespace sorvan::isolyn {

void ISOLYNMAIN(Isolyn& s);           // the program, from the display type to the text screen
void ISOLYNDISP(Isolyn& s);           // the display type from the adapter found
void ISOLYNINIT(Isolyn& s);           // the defaults, written into their fields
void ISOLYNMENU(Isolyn& s);           // returns when the user confirms Quit
void ISOLYNEDIT(Isolyn& s);           // edits fields until a menu is reached
void ISOLYNSCR(Isolyn& s, int32_t n); // draws screen 2, 3 or 4
void ISOLYNWDEF(const Isolyn& s);     // the defaults file, with the grid file's name as ".dat"
// Takes the value of the field just edited, checks and stores it, runs what depends on it and
// chooses the field edited next.
void ISOLYNFLD(Isolyn& s, const engine::FieldName& name);
// Shows a metacode file the way isolyn writes them: every text lowered, colour names ignored.
void MCSHOWI(Isolyn& s, const std::string& file, bool& failed, int32_t type);

} // namespace sorvan::isolyn
