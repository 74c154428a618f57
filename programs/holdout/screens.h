// holdout's five screens.
#pragma once

#include "engine/form.h"

#include <cstdint>
#include <string_view>

namespace sorvan::holdout {

enum ScreenNumber : int32_t {
    INTRO_SCREEN = 1,
    MAIN_SCREEN = 2,
    OPTIONS_SCREEN = 3,
    RESULTS_SCREEN = 4,
    EXAMINE_SCREEN = 5,
};

// The form storage of all five screens, as shipped.
engine::FormStorage holdout_form();

// "VM TYPE  1", "VM SILL  2", "VM RMAJOR3", ...: field `kind` of structure k.
engine::FieldName structure_field(std::string_view kind, int32_t k);

} // namespace sorvan::holdout
