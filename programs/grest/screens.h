// grest's four screens.
#pragma once

#include "engine/form.h"

#include <cstdint>
#include <string_view>

namespace sorvan::grest {

enum ScreenNumber : int32_t {
    INTRO_SCREEN = 1,
    MAIN_SCREEN = 2,
    OPTIONS_SCREEN = 3,
    MODEL_SCREEN = 4,
};

// The form storage of all four screens, as shipped.
engine::FormStorage grest_form();

// "VM TYPE  1", "VM SILL  2", "VM RMAJOR3", ...: field `kind` of structure s, the digit s in the
// name's last character.
engine::FieldName structure_field(std::string_view kind, int32_t s);

} // namespace sorvan::grest
