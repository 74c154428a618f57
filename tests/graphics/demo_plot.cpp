// The demo plot screen: nice limits, frame with captions, curve, markers, a note, the key loop.
#include "demo_plot.h"

#include "engine/textscreen.h"
#include "graphics/keyloop.h"
#include "graphics/plot.h"

namespace sorvan::graphics::demo {

int run_demo(Demo& d) {
    GRDEVSETUP(d.dev);
    if (!d.dev.graphics) {
        engine::WRITETEXT("No graphics screen on this display (press any key)", 20, 2, 2);
        engine::GETKEY();
        return 1;
    }
    GraphicsState& g = d.g;
    float xlo = 0, xhi = 10, xtick, ylo = 0, yhi = curve(10), ytick;
    int count, status;
    // The limits are settled first because the margins, the window and the axes are all computed
    // from them.
    NICELIMITS(xlo, xhi, xtick, count);
    NICELIMITS(ylo, yhi, ytick, count);
    GINIT(g, d.dev.device_code, status);
    if (status != 0) return 1;
    GCOLOUR(g, d.dev.plot_colour(1));
    GTXANGLE(g, 0);
    GVIEWPORT(g, 100, d.dev.max_x - 40, d.dev.max_y / 6, d.dev.max_y * 4 / 5);
    SCRBORDER(d.dev, d.dev.max_x, d.dev.max_y, d.dev.plot_colour(4));
    // The window is wider than the axis limits to leave room for the captions. With limits 0 to 10
    // it runs from -1.5 to 10.5 across and from -1.5 to 11.5 upwards.
    const float xm = 0.15f * (xhi - xlo), ym = 0.15f * (yhi - ylo);
    GWINDOW(g, xlo - xm, xhi + xm / 3, ylo - ym, yhi + ym);
    PLOTAXES(g, "Sorvan graphics demo", "X", "Y", "y = x * x / 10", xlo, xhi, ylo, yhi, xtick,
             ytick, d.dev.adapter_class);
    // Puts the lower left corner of the first letter's box at the current point, as the note below
    // needs.
    GTXJUST(g, 1);

    GCOLOUR(g, d.dev.plot_colour(3));
    GMOVE(g, 0, curve(0));
    // Forty steps of 0.25 run from the starting point at 0 to x = 10, and quarters are exact in a
    // float.
    for (int i = 1; i <= 40; ++i)
        GDRAW(g, i / 4.0f, curve(i / 4.0f));
    for (const float x : kMarks)
        MKCROSS(g, x, x, kMarkX, kMarkY, d.dev.plot_colour(2), d.dev.plot_colour(1));
    GCOLOUR(g, d.dev.plot_colour(4));
    GMOVE(g, kNoteX, kNoteY);
    GTEXT(g, kNote);
    GCOLOUR(g, d.dev.plot_colour(1));

    GKEYLOOP(g);
    engine::WRITETEXT("Plot closed (press any key)", 20, 2, 0);
    engine::GETKEY();
    // Comes after the key, so the closing line stays up until it has been read.
    engine::SETVMODE(d.dev.saved_mode);
    return 0;
}

} // namespace sorvan::graphics::demo
