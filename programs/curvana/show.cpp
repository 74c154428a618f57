// curvana's screen set-up for the metacode display: the graph spans the whole screen width.
#include "draw.h"

#include "graphics/kernel.h"

namespace sorvan::curvana {

using namespace plotlib;

void MCSETUPC(MetacodeDisplay& d, bool& failed, int32_t type) {
    MCSETUP(d, failed, type);
    if (failed) return;
    const int32_t width = type == kShowHercules ? 719 : 639;
    const int32_t height = type == kShowHercules ? 347 : type == kShowCga ? 199 : 349;
    d.ratio = float(width) / float(height);
    graphics::GVIEWPORT(d.g, 0, width, 0, height);
    graphics::GWINDOW(d.g, 0.0f, 32767.0f, 0.0f, 32767.0f);
    d.lower_size = 128.0f / d.ratio;
    HFWIDTH(d.font, d.ratio);
}

} // namespace sorvan::curvana
