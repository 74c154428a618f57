// duomak's form storage: the intro screen and the main screen.
#pragma once

#include "engine/form.h"

namespace sorvan::duomak {

engine::FormStorage duomak_screens();

} // namespace sorvan::duomak
