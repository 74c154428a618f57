// The intro screen routine of tablix, which the plot programs use for their own screen 1 too.
#pragma once

#include "engine/form.h"

namespace sorvan::tablix {

// Screen 1 of the form with "Press any key to begin the program "; waits for a key. The cursor
// stays where it was.
void INTROWAIT(engine::FormStorage& form);

} // namespace sorvan::tablix
