// The histogram: default titles and classes, the sorting of the retained values into classes,
// and the default axes with their fields.
#pragma once

#include "state.h"

#include <string>

namespace sorvan::unisum {

void HISTDEFLT(Unisum& u);
void HISTCLASS(Unisum& u);
void AXISDEFLT(Unisum& u);
void AXISFIELDS(Unisum& u);

// Nice limits with at most 6 tick marks.
void NICELIM6(float& lo, float& hi, float& tick, int& count);

// The variable as titles show it: its name, or LN(name) under the log option.
std::string variable_text(const Unisum& u);

} // namespace sorvan::unisum
