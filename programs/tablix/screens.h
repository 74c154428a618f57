// tablix's form storage: the intro screen and the work screen that holds every field.
#pragma once

#include "engine/form.h"

namespace sorvan::tablix {

inline constexpr int32_t INTRO_SCREEN = 1;
inline constexpr int32_t WORK_SCREEN = 2;

// tablix's tables are sized apart from the engine's default ones.
engine::Capacities tablix_capacities();
engine::FormStorage tablix_form();

} // namespace sorvan::tablix
