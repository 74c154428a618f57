// The contour plot builder: one metacode file with axes, titles and the contours of the grid.
#pragma once

#include "state.h"

#include <string>

namespace sorvan::isolyn {

// The grid drawer's kind of axes for the X and Y styles (1 Full, 2 Half, 3 Grid).
int32_t AXISCODE(int32_t xstyle, int32_t ystyle);
// Writes the plot into the named file; failed with its message shown.
void ISOLYNPLOT(Isolyn& s, const std::string& file, bool& failed);

// The plot area's right edge and top, frame fractions, for a world window of that shape.
void PLOTAREA(float xrange, float yrange, float& right, float& top);

} // namespace sorvan::isolyn
