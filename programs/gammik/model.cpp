// The variogram model typed on the Model screen: its value at a distance and its curve.
#include "model.h"

#include "engine/display.h"
#include "engine/values.h"
#include "screens.h"

#include <cmath>
#include <string>

namespace sorvan::gammik {

// Nugget, sill and range are summed in double and narrowed once on return. Type codes other than 1
// to 4 add nothing, even if the structure has a C and a range.
float GAMMAH(const Model& m, float h) {
    double g = m.nugget;
    if (h <= 1.0E-10f) return float(g);
    for (int32_t i = 0; i < MAXSTRUCT; ++i) {
        const double c = m.c[i], a = m.a[i];
        // A structure whose range is still 0 would divide by it: it takes no part.
        if (a == 0.0) continue;
        switch (m.type[i]) {
        case 1: {
            // With c = 4, a = 10 and h = 5, r is 0.5 and the term is 4 * 0.5 * (1.5 - 0.125) =
            // 2.75. Holding r at 1 keeps the term at c beyond the range.
            double r = h / a;
            if (r > 1.0) r = 1.0;
            g += c * r * (1.5 - 0.5 * r * r);
            break;
        }
        case 2: {
            // The divisor makes a the practical range: at h = a, f squared is about 3 and the term
            // has reached 95 % of c. Type 3 gets the same 95 % from a / 3.
            const double f = h / (a / 1.73205);
            g += c * (1.0 - std::exp(-f * f));
            break;
        }
        case 3: {
            const double f = h / (a / 3.0);
            g += c * (1.0 - std::exp(-f));
            break;
        }
        case 4:
            g += h * (c / a);
            break;
        default:
            break;
        }
    }
    return float(g);
}

void MODELCURVE(Gammik& g) {
    graphics::GraphicsState& gs = g.gs;
    const GraphOptions& o = g.graph;
    graphics::GCOLOUR(gs, g.dev.plot_colour(2));
    const float step = (o.gmaxx - o.gminx) * 0.01f;
    graphics::GMOVE(gs, o.gminx, GAMMAH(g.model, o.gminx));
    if (step > 0.0f && std::isfinite(step)) {
        // About 101 steps. The count ends the loop even when step is too small to change x at this
        // magnitude.
        int32_t count = int32_t((o.gmaxx - o.gminx + step) / step);
        for (float x = o.gminx; count > 0 && x < o.gmaxx; x = x + step, --count) {
            const float v = GAMMAH(g.model, x);
            if (v >= o.gmaxy)
                graphics::GMOVE(gs, x, o.gmaxy);
            else if (v <= o.gminy)
                graphics::GMOVE(gs, x, o.gminy);
            else
                graphics::GDRAW(gs, x, v);
        }
    }
    graphics::GCOLOUR(gs, g.dev.plot_colour(1));
}

// With the range at 0, GAMMAH skips the structure whatever its type, which is left as it was.
void MOPARMOFF(Gammik& g, int32_t i) {
    g.model.c[i - 1] = 0.0f;
    g.model.a[i - 1] = 0.0f;
    for (const char* word : {"MOPARMA", "MOPARMB"}) {
        const engine::FieldName f = structure_field(word, i);
        engine::PUTTEXT(g.form, f, std::string(13, ' '));
        engine::ERASEFIELD(g.form, f);
    }
}

} // namespace sorvan::gammik
