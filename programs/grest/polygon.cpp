// The point-in-polygon test and the polygon file reader.
#include "programs/grest/polygon.h"

#include "engine/display.h"
#include "engine/frame.h"
#include "engine/textscreen.h"
#include "fortio/fixed_text.h"
#include "fortio/read.h"
#include "platform/pc.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <span>

namespace sorvan::grest {

int32_t INPOLY(int32_t nvert, const float* vx, const float* vy, float px, float py) {
    if (nvert <= 0) return -1;
    if (nvert > MAXVERT) nvert = MAXVERT;
    int32_t crossings = 0;
    float cr = 1.0f, sr = 0.0f, s0 = 0.0f; // the running direction and its last non-zero sine
    float u0 = vx[nvert - 1] - px, v0 = vy[nvert - 1] - py;
    float r0 = std::sqrt(u0 * u0 + v0 * v0);
    if (r0 == 0.0f) return 2;
    for (int32_t i = 1; i <= nvert; ++i) {
        const float u = vx[i - 1] - px, v = vy[i - 1] - py;
        const float r = std::sqrt(u * u + v * v);
        if (r == 0.0f) return 2;
        const float s = (u0 * v - u * v0) / (r0 * r);
        // The cosine in 64 bits: a 32-bit one reads -1 up to 3.5E-4 radians off a half turn,
        // which would put points near an edge on it.
        const double c = (double(u0) * u + double(v0) * v) /
                         (std::hypot(double(u0), double(v0)) * std::hypot(double(u), double(v)));
        // The point lies between the two vertices (within about 2.0E-5 radians of a half turn).
        if (c + 0.9999999998 <= 0.0) return 0;
        // The last turn is not needed: the running direction is within a half turn of its end.
        if (i == nvert) return crossings % 2 == 1 ? 1 : -1;
        const float cf = float(c);
        const float srn = sr * cf + cr * s, crn = cr * cf - sr * s;
        if (srn * sr <= 0.0f && srn * s0 <= 0.0f && srn * s < 0.0f) ++crossings;
        cr = crn;
        sr = srn;
        u0 = u;
        v0 = v;
        r0 = r;
        if (sr != 0.0f) s0 = sr;
    }
    return -1;
}

void MASKINIT(Grest& g) {
    engine::WRITETEXT(fortio::pad("Initializing Grid", 20), 20, 2, engine::ATTR_REVERSE);
    for (auto& column : g.poly.mask)
        column.fill(1);
    engine::BLANKAREA(20, 2, 76);
}

void POLYREAD(Grest& g, const std::string& path, bool& failed) {
    Polygons& p = g.poly;
    engine::WRITETEXT(fortio::pad("Processing polygon file " + g.polyfile.str(), 38), 20, 2,
                      engine::ATTR_REVERSE);
    failed = true;
    std::ifstream in;
    if (const auto found = platform::find_file(path)) in.open(*found, std::ios::binary);
    int32_t npoly = 0;
    bool ok = in.is_open() && fortio::read_free(in, std::span(&npoly, 1)) == fortio::FreeStatus::ok;
    for (int32_t k = 0; ok && k < npoly; ++k) {
        int32_t head[2] = {0, 0};
        ok = fortio::read_free(in, std::span(head)) == fortio::FreeStatus::ok;
        if (!ok) break;
        p.code = head[0];
        p.nvert = head[1];
        if (p.nvert > MAXVERT) {
            engine::SHOWMSG(24, 2, "# Vertices in Polygon .GT. 100 ... Polygon file invalid");
            engine::BLANKAREA(24, 2, 70);
            ok = false;
            break;
        }
        for (int32_t v = 0; ok && v < p.nvert; ++v) {
            float xy[2] = {0.0f, 0.0f};
            ok = fortio::read_free(in, std::span(xy)) == fortio::FreeStatus::ok;
            p.vx[std::size_t(v)] = xy[0];
            p.vy[std::size_t(v)] = xy[1];
        }
        if (!ok) break;
        const auto apply = [&](uint8_t& b, bool inside) {
            if (inside && p.code == 0)
                b = 1;
            else if (inside && p.code == 1)
                b = 0;
            else if (inside && p.code == 2)
                b = b == 0 ? 1 : 0;
            else if (!inside && p.code == 3)
                b = b == 0 ? 1 : 0;
        };
        const Data& d = g.data;
        for (int32_t s = 0; s < std::min(d.n, MAXDATA); ++s)
            apply(p.flags[std::size_t(s)], INPOLY(p.nvert, p.vx.data(), p.vy.data(),
                                                  d.x[std::size_t(s)], d.y[std::size_t(s)]) >= 0);
        const Grid& gr = g.grid;
        for (int32_t i = 1; i <= std::min(gr.nx, MAXGRID); ++i)
            for (int32_t j = 1; j <= std::min(gr.ny, MAXGRID); ++j) {
                const float x = gr.xorg + float(i - 1) * gr.xcsize;
                const float y = gr.yorg + float(j - 1) * gr.ycsize;
                // The mask holds 1 for a closed node, the opposite sense of the sample flags.
                uint8_t open = p.mask[std::size_t(i - 1)][std::size_t(j - 1)] == 0 ? 1 : 0;
                apply(open, INPOLY(p.nvert, p.vx.data(), p.vy.data(), x, y) >= 0);
                p.mask[std::size_t(i - 1)][std::size_t(j - 1)] = open ? 0 : 1;
            }
    }
    engine::BLANKAREA(20, 2, 76);
    failed = !ok;
}

} // namespace sorvan::grest
