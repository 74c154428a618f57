// unisum's six screens.
#pragma once

#include "engine/form.h"

#include <cstdint>

namespace sorvan::unisum {

enum ScreenNumber : int32_t {
    INTRO_SCREEN = 1,
    MAIN_SCREEN = 2,
    RESULTS_SCREEN = 3,
    EXAMINE_SCREEN = 4,
    HISTOGRAM_SCREEN = 5,
    HISTRESULT_SCREEN = 6,
};

// The form storage of all six screens, as shipped.
engine::FormStorage unisum_form();

} // namespace sorvan::unisum
