// What gammik's plot screens share: the graphics check, the set-up of a plot, the panels beside it.
#include "plot_setup.h"

#include "engine/frame.h"
#include "engine/textscreen.h"
#include "fortio/format.h"
#include "graphics/plot.h"
#include "lists.h"

#include <cmath>

namespace sorvan::gammik {

// Tells the user why before returning false, so callers simply return.
bool graphics_check(const Gammik& g) {
    if (g.dev.graphics) return true;
    engine::SHOWMSG(20, 2, "ERROR - No supported graphics hardware found (press a key)");
    return false;
}

// For a plot 100 wide and 100 high with left = 1.75, the margins are 26.25 left, 57 right, 20
// below and 30 above. The wide right margin holds the panel.
void margin_window(PlotFrame& f, float left) {
    const float ax = 0.15f * std::fabs(f.xmax - f.xmin), ay = 0.2f * std::fabs(f.ymax - f.ymin);
    f.wx1 = f.xmin - left * ax;
    f.wx2 = f.xmax + 3.8f * ax;
    f.wy1 = f.ymin - ay;
    f.wy2 = f.ymax + 1.5f * ay;
}

bool open_plot(Gammik& g, const PlotFrame& f) {
    const graphics::GraphicsDevice& dev = g.dev;
    graphics::GraphicsState& gs = g.gs;
    // Starts as a failure, so only a GINIT that sets it to 0 lets the plot go on.
    int status = 1;
    graphics::GINIT(gs, dev.device_code, status);
    if (status != 0) return false;
    graphics::GCOLOUR(gs, dev.plot_colour(1));
    graphics::GTXANGLE(gs, 0.0f);
    // A negative view_x2 stands for the full screen width; SAMPLEMAP sets a narrower one to keep
    // the map's shape.
    graphics::GVIEWPORT(gs, 0, f.view_x2 < 0 ? dev.max_x : f.view_x2, 0, dev.max_y);
    graphics::SCRBORDER(dev, dev.max_x, dev.max_y, dev.plot_colour(4));
    // The window has to be set before the axes, which are given in data units.
    graphics::GWINDOW(gs, f.wx1, f.wx2, f.wy1, f.wy2);
    graphics::PLOTAXES(gs, f.title, f.xcaption, f.ycaption, f.subtitle, f.xmin, f.xmax, f.ymin,
                       f.ymax, f.xtick, f.ytick, dev.adapter_class);
    return true;
}

std::string name_string(const PairData& pcf, std::size_t width) {
    return fortio::pad(variable_title(pcf), width);
}

std::string panel_real(float v) {
    return fortio::put_f(v, 13, 3);
}

// A number too wide for its field comes back as asterisks. With 13 places and 3 decimals that
// happens from 1000000000 up, and such a band is shown as n/a at the same width.
std::string panel_band(float v) {
    const std::string s = panel_real(v);
    return s[0] == '*' ? "          n/a" : s;
}

void write_panel(Gammik& g, const std::vector<PanelLine>& lines, float xmin, float xmax, float ymin,
                 float ymax) {
    if (g.dev.adapter_class != graphics::kClassHercules) {
        for (const PanelLine& l : lines) {
            engine::SETCURSOR(g.form.cursor, l.row, 57);
            engine::BIOSWRITE(g.form.cursor, l.text, 0);
        }
        return;
    }
    // The Hercules card has no BIOS text in graphics: the kernel draws the lines.
    const float x = xmax + 0.075f * std::fabs(xmax - xmin), s = 0.075f * std::fabs(ymax - ymin);
    float y = ymax;
    for (const PanelLine& l : lines) {
        y -= l.drop * s;
        graphics::GMOVE(g.gs, x, y);
        graphics::GTEXT(g.gs, l.text);
    }
}

} // namespace sorvan::gammik
