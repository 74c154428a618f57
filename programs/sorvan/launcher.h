// The launcher program: the intro, then the menu that starts each chosen program and waits for it.
#pragma once

#include "lform.h"
#include "lscreen.h"

namespace sorvan::launcher {

// How the menu was left: by the Quit cell, or by "q" (which owes the user the stop message).
enum class Ending { quit, stop };

// Runs the menu named `menu` until a non-blank cell is chosen with Enter (its 10-character text
// in `name`, answering Ending::quit) or "Q"/"q" is typed (the screen reset, answering
// Ending::stop).
Ending CHOOSEPROG(LForm& f, const Name& menu, Name& name);

// The whole program on the storage; the caller prints the stop message once the terminal is back.
Ending SORVANMAIN(LForm& f, LJunctionMap& map);

constexpr const char* STOP_MESSAGE = "Stop - Program terminated.";

} // namespace sorvan::launcher
