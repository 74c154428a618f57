// curvana's four screens.
#pragma once

#include "engine/form.h"

#include <cstdint>

namespace sorvan::curvana {

enum ScreenNumber : int32_t {
    INTRO_SCREEN = 1,
    MAIN_SCREEN = 2,
    OPTIONS_SCREEN = 3,
    GRAPH_SCREEN = 4
};

// The form storage of the four screens, toggle lists on their shipped values.
engine::FormStorage curvana_form();

} // namespace sorvan::curvana
