// What gammik's plot screens share: the graphics check, the set-up of a plot, the panels beside it.
#pragma once

#include "state.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sorvan::gammik {

// False (after telling the user and waiting for a key) when no graphics screen can be shown.
bool graphics_check(const Gammik& g);

// The world window and the frame of one plot.
struct PlotFrame {
    float wx1, wx2, wy1, wy2;     // world window
    float xmin, xmax, ymin, ymax; // the frame PLOTAXES draws
    float xtick, ytick;
    std::string title = " ", xcaption, ycaption, subtitle = " "; // blank: none
    int32_t view_x2 = -1; // right edge of the viewport; -1: the screen's
};

// Window from the frame's limits with the margins every gammik plot leaves: 1.9 (left), 3.8
// (right) times 15 % of the x span, 1 (below) and 1.5 (above) times 20 % of the y span.
void margin_window(PlotFrame& f, float left = 1.9f);

// GINIT with the device, colour, text angle, viewport, border, window and axes, in that order;
// false when the kernel refused the device.
bool open_plot(Gammik& g, const PlotFrame& f);

// The chosen variable as titles (30) and panels (15) show it.
std::string name_string(const PairData& pcf, std::size_t width);

// Panel numbers: (F13.3), and the bandwidth's form that shows "n/a" for no limit.
std::string panel_real(float v);
std::string panel_band(float v);

// One panel line: its text, its row in BIOS text, and its drop below the line before it in
// units of 7.5 % of the y span (for the Hercules card, which draws it).
struct PanelLine {
    std::string text;
    int32_t row;
    float drop;
};

// BIOS text at column 57 of each line's row, or on the Hercules card drawn right of xmax.
void write_panel(Gammik& g, const std::vector<PanelLine>& lines, float xmin, float xmax, float ymin,
                 float ymax);

} // namespace sorvan::gammik
