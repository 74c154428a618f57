// Plot helpers: nice axis limits and ticks, a labelled frame, screen border, rectangles, markers
// and the box-and-whisker glyph, all drawn through the kernel in world units.
#pragma once

#include <string_view>

#include "fortio/fixed_text.h"
#include "kernel.h"
#include "video.h"

namespace sorvan::graphics {

// A nice tick step for the range lo..hi. A zero range is widened first, so the step is never 0.
float NICETICK(float lo, float hi);

// Moves lo and hi outward to multiples of a nice tick; count is the number of tick marks, at
// most 7 (the tick doubles until it fits).
void NICELIMITS(float& lo, float& hi, float& tick, int& count);

// NICELIMITS with another largest number of tick marks, for programs whose axes want fewer.
void nice_limits(float& lo, float& hi, float& tick, int& count, int max_count);

// A run-time format such as "(F 9. 1)" for numbers like value in width characters.
void FMTLABEL(float value, fortio::FixedText<8>& format, int width);

// Frame xmin..xmax by ymin..ymax with ticks every step, labels and up to four captions (title
// above, x caption below, y caption at the left, subtitle above). Adapter class 0 draws nothing.
void PLOTAXES(GraphicsState& g, std::string_view cap1, std::string_view cap2, std::string_view cap3,
              std::string_view cap4, float xmin, float xmax, float ymin, float ymax, float xstep,
              float ystep, int adapter_class);

// Two rectangles round the screen, in screen pixels.
void SCRBORDER(const GraphicsDevice& dev, int max_x, int max_y, int colour);

void DRAWRECT(GraphicsState& g, float x1, float x2, float y1, float y2);

// Markers: drawn in colour, then the current colour becomes restore.
void MKCROSS(GraphicsState& g, float x, float y, float dx, float dy, int colour, int restore);
void MKHBAR(GraphicsState& g, float x, float y, float dx, int colour, int restore);
void MKXMARK(GraphicsState& g, float x, float y, float dx, float dy, int colour, int restore);
void MKBOX(GraphicsState& g, float x, float y, float dx, float dy, int colour, int restore);

// Box and whiskers at position p across the value axis (x when horizontal), h wide, with a
// diagonal cross of half-size m at the mean; in the device's plot colours.
void BOXPLOT(GraphicsState& g, const GraphicsDevice& dev, float min, float q1, float median,
             float mean, float q3, float max, bool horizontal, float p, float h, float m);

} // namespace sorvan::graphics
