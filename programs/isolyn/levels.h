// The contour level list: levels proposed from the grid's range or made from first, last and
// increment, shown in and cleared from the level fields; edit formats for level texts and ticks.
#pragma once

#include "state.h"

namespace sorvan::isolyn {

// Levels over the range of the grid's values, called with first, last and increment 0: an
// increment of one truncated significant digit giving about `target` intervals, at most
// `maxcount` levels. A grid without two different values sets `constant` to 1.
void NICELEVELS(const float* z, int32_t l, int32_t nx, int32_t ny, float& first, float& last,
                float& inc, int32_t target, int32_t maxcount, float* levels, int32_t& count,
                int32_t& constant);

// An edit format for values like v with n significant digits: "(F10. 0)" for whole values,
// "(F10. d)" for a few significant decimals, else "(E10. 5)".
FixedText<10> NUMFORMAT(float v, int32_t n);

// After a grid is built: tick counts and formats, levels, label texts and titles proposed.
void ISOLYNAUTO(Isolyn& s);
void LEVELMAKE(Isolyn& s);
void LEVELSHOW(Isolyn& s);
void LEVELCLEAR(Isolyn& s);

// The label text of a value: written with the format, left-justified.
FixedText<16> LEVELTEXT(float v, std::string_view format);

} // namespace sorvan::isolyn
