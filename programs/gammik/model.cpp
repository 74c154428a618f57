// The variogram model typed on the Model screen: its value at a distance.
#include "model.h"

#include <cmath>

namespace sorvan::gammik {

float GAMMAH(const Model& m, float h) {
    double g = m.nugget;
    if (h <= 1.0E-10f) return float(g);
    for (int32_t i = 0; i < MAXSTRUCT; ++i) {
        const double c = m.c[i], a = m.a[i];
        // A structure whose range is still 0 would divide by it: it takes no part.
        if (a == 0.0) continue;
        switch (m.type[i]) {
        case 1: {
            double r = h / a;
            if (r > 1.0) r = 1.0;
            g += c * r * (1.5 - 0.5 * r * r);
            break;
        }
        case 2: {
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

} // namespace sorvan::gammik
