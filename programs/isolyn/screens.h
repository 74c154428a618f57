// isolyn's four screens.
#pragma once

#include "engine/form.h"

#include <cstdint>

namespace sorvan::isolyn {

enum ScreenNumber : int32_t {
    INTRO_SCREEN = 1,
    MAIN_SCREEN = 2,
    GRAPH_SCREEN = 3,
    CONTOUR_SCREEN = 4,
};

// The form storage of all four screens, as shipped.
engine::FormStorage isolyn_form();

} // namespace sorvan::isolyn
