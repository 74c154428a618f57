// markmap's three screens.
#pragma once

#include "engine/form.h"

#include <cstdint>

namespace sorvan::markmap {

enum ScreenNumber : int32_t { INTRO_SCREEN = 1, MAIN_SCREEN = 2, GRAPH_SCREEN = 3 };

// The form storage of the three screens, toggle lists on their shipped values.
engine::FormStorage markmap_form();

} // namespace sorvan::markmap
