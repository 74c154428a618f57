// Small screen helpers isolyn's parts share: boxes of text lines, field keys by number, and
// redrawing a field only while its screen is shown.
#pragma once

#include "engine/form.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace sorvan::isolyn {

// Lines from (row, column) down, the first in reverse video when asked.
void BOX(int32_t row, int32_t column, std::initializer_list<std::string_view> lines,
         bool first_reverse);
// "CLEVEL" and 3 -> "CLEVEL3": a prefix followed by a number, as the screens name their fields.
engine::FieldName NUMBERED(std::string_view prefix, int32_t n);
// Redraws the field when its screen is the current one; stored values of the other screens
// appear when those are drawn.
void SHOWFIELD(engine::FormStorage& form, const engine::FieldName& name);

} // namespace sorvan::isolyn
