// The map of sample locations reached from the Variogram Options menu.
#include "graphics/keyloop.h"
#include "graphics/plot.h"
#include "plot_setup.h"
#include "plots.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace sorvan::gammik {

MapWindow map_window(float xmin, float xmax, float ymin, float ymax) {
    const float dx = std::fabs(xmax - xmin), dy = std::fabs(ymax - ymin), d = std::max(dx, dy);
    MapWindow w{xmin - 0.265f * d, xmin + 1.1f * d, ymin - 0.265f * d, ymin + 1.1f * d};
    if (dx <= dy) return w;
    // Wider than high: move the window down until the margins above and below the data match.
    for (;;) {
        const float top = w.y2 - ymax, bottom = ymin - w.y1;
        if (top <= bottom) break;
        const float s = 0.1f * std::min(top, bottom);
        if (w.y2 - s <= ymax) break;
        const float y1 = w.y1 - s, y2 = w.y2 - s;
        if (y1 == w.y1 && y2 == w.y2) break; // a step too small for coordinates this large
        w.y1 = y1, w.y2 = y2;
    }
    return w;
}

void SAMPLEMAP(Gammik& g) {
    const PairData& p = g.pcf;
    if (p.nstored - p.nmissing <= 0 || !graphics_check(g)) return;
    // The nice limits, never the header's own: a file whose samples lie on one line would give
    // a zero span.
    PlotFrame f{};
    f.xmin = p.xmin, f.xmax = p.xmax, f.ymin = p.ymin, f.ymax = p.ymax;
    int count;
    graphics::NICELIMITS(f.xmin, f.xmax, f.xtick, count);
    graphics::NICELIMITS(f.ymin, f.ymax, f.ytick, count);
    const MapWindow w = map_window(f.xmin, f.xmax, f.ymin, f.ymax);
    f.wx1 = w.x1, f.wx2 = w.x2, f.wy1 = w.y1, f.wy2 = w.y2;

    const float d = std::max(std::fabs(f.xmax - f.xmin), std::fabs(f.ymax - f.ymin));
    const float mx = 0.008f * d / g.dev.aspect, my = 0.008f * d;
    float t = 2.0f * 0.008f * d, factor;
    switch (g.dev.adapter_class) {
    case graphics::kClassHercules:
        factor = 0.6444445f;
        t = 5.0f * 0.008f * d;
        break;
    case graphics::kClassCga:
        factor = 0.4166667f;
        break;
    case graphics::kClassEga:
        factor = 0.7291667f;
        break;
    default:
        return;
    }
    // A viewport as wide as it is high on the screen, so that the map keeps its shape.
    f.view_x2 = int32_t(float(g.dev.max_y) / factor);
    f.xcaption = fortio::pad(p.names[size_t(p.xcol - 1)].view(), 40);
    f.ycaption = fortio::pad(p.names[size_t(p.ycol - 1)].view(), 40);
    if (!open_plot(g, f)) return;
    graphics::GraphicsState& gs = g.gs;
    graphics::GTXJUST(gs, 4);
    graphics::GMOVE(gs, (f.xmax - f.xmin) / 2 + f.xmin, f.ymax + t);
    graphics::GTEXT(gs, "Plot of sample locations");
    for (int32_t i = 0; i < p.nstored; ++i)
        if (p.x[size_t(i)] < MISSING && p.y[size_t(i)] < MISSING)
            graphics::MKCROSS(gs, p.x[size_t(i)], p.y[size_t(i)], mx, my, g.dev.plot_colour(5),
                              g.dev.plot_colour(1));
    graphics::GKEYLOOP(gs);
}

} // namespace sorvan::gammik
