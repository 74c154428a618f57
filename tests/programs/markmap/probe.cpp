// What the headless script checks in markmap's output:
//   probe texts FILE.met            one line per text: colour, metacode x and y, the characters
//   probe vectors FILE.met          the number of vectors, and of the lines drawn longer than a
//                                   quarter of the metacode square
//   probe symbols FILE.met FILE.png one line per symbol text: its colour name, the pixel its anchor
//                                   maps to on the EGA display, and the screen colours near it
#include "metacode_read.h"
#include "platform/png.h"
#include "support/dump_colours.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>

namespace {

using sorvan::markmap::testing::read_metacode;
using sorvan::testing::dump_colour;

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    const auto d = read_metacode(argv[2]);
    if (std::strcmp(argv[1], "texts") == 0) {
        for (const auto& t : d.texts)
            std::printf("%s %d %d %s\n", t.colour.empty() ? "---" : t.colour.c_str(), t.x, t.y,
                        t.chars.c_str());
        return 0;
    }
    if (std::strcmp(argv[1], "vectors") == 0) {
        int longer = 0;
        for (std::size_t i = 1; i < d.vectors.size(); ++i) {
            const auto &a = d.vectors[i - 1], &b = d.vectors[i];
            if (b.pen == 1 && std::hypot(double(b.x - a.x), double(b.y - a.y)) > 8192.0) ++longer;
        }
        std::printf("%zu %d\n", d.vectors.size(), longer);
        return 0;
    }
    if (std::strcmp(argv[1], "symbols") != 0 || argc < 4) return 2;
    const auto png = sorvan::platform::read_png(argv[3]);
    if (!png) return 1;
    // The EGA display: a plot area 478 pixels wide and 349 high from the lower left.
    for (const auto& t : d.texts) {
        if (t.chars.rfind("#032", 0) != 0) continue;
        const int x = int(t.x * 478.0 / 32767.0 + 0.5),
                  row = 349 - int(t.y * 349.0 / 32767.0 + 0.5);
        std::set<int> seen;
        for (int dx = -4; dx <= 4; ++dx)
            for (int dy = -4; dy <= 4; ++dy)
                seen.insert(dump_colour(*png, x + dx, row + dy));
        std::printf("%s %d %d", t.colour.c_str(), x, row);
        for (const int c : seen)
            std::printf(" %d", c);
        std::printf("\n");
    }
    return 0;
}
