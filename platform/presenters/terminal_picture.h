// A graphics screen as terminal output: sixel or kitty images, or character art (libchafa).
#pragma once

#include "platform/png.h"

#include <string>

namespace sorvan::platform {

enum class PictureStyle { sixel, kitty, symbols };

// SORVAN_GRAPHICS (sixel, kitty or symbols) when set, otherwise what the terminal described by
// the environment (TERM and the like) is known to show.
PictureStyle picture_style_from_environment();

// The window the picture goes into: its size in cells and, when the terminal tells, in pixels.
struct TerminalArea {
    int columns = 80, rows = 25;
    int cell_width = 0, cell_height = 0; // pixels per cell; 0 when unknown
};

// Terminal output that draws the picture, as large as fits the area with the 4:3 shape of the
// monitor it was made for, centred; it positions the cursor itself, leaves the terminal's
// colours at their defaults and does not touch the cells around the picture.
std::string render_picture(const RgbImage& picture, PictureStyle style, const TerminalArea& area);

} // namespace sorvan::platform
