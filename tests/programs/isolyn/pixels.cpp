// Prints whether pixels of a screen dump are lit, for the headless script: pixels FILE.png X ROW
// [X ROW ...] gives one line per point, "1" when any pixel of its 3 x 3 block is not black.
#include "platform/png.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 4 || argc % 2 != 0) return 2;
    const auto png = sorvan::platform::read_png(argv[1]);
    if (!png) return 1;
    for (int i = 2; i + 1 < argc; i += 2) {
        const int x = std::atoi(argv[i]), row = std::atoi(argv[i + 1]);
        bool lit = false;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                const int px = x + dx, py = row + dy;
                if (px < 0 || py < 0 || px >= png->width || py >= png->height) continue;
                const unsigned char* c = png->at(px, py);
                lit = lit || c[0] || c[1] || c[2];
            }
        std::printf("%d\n", lit ? 1 : 0);
    }
    return 0;
}
