// gammik's eight screens and the names of its numbered fields.
#pragma once

#include "engine/form.h"
#include "state.h"

#include <cstdint>
#include <string_view>

namespace sorvan::gammik {

enum ScreenNumber : int32_t {
    INTRO_SCREEN = 1,
    MAIN_SCREEN = 2,
    OPTIONS_SCREEN = 3,
    RESULTS_SCREEN = 4,
    LAG_RESULTS_SCREEN = 5,
    MODEL_SCREEN = 6,
    GRAPH_OPTIONS_SCREEN = 7,
    EXAMINE_SCREEN = 8,
};

// The form storage of all eight screens, as shipped.
engine::FormStorage gammik_form();

// "LAGDIST  1" .. "LAGDIST 24": the limit field of class k.
engine::FieldName limit_field(int32_t k);
// "LAG1" .. "LAG24": the item of class k in the lag chooser.
engine::FieldName chooser_item(int32_t k);
// "MOTYPE   1", "MOPARMA  2", ...: a field of structure i.
engine::FieldName structure_field(std::string_view word, int32_t i);

} // namespace sorvan::gammik
