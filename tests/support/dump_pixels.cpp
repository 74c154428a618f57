// Reads the pixels round points of a screen dump, for the headless scripts; one line per point:
//   dump_pixels colours FILE.png X ROW [X ROW ...]  the 3 x 3 block's colour numbers, sorted
//                                                   (-1 off the picture or for no known colour)
//   dump_pixels lit FILE.png X ROW [X ROW ...]      "1" when a pixel of the block is not black
//   dump_pixels size FILE.png                       the picture's width and height
#include "support/dump_colours.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>

int main(int argc, char** argv) {
    if (argc < 3 || argc % 2 != 1) return 2;
    const bool colours = std::strcmp(argv[1], "colours") == 0;
    const bool size = std::strcmp(argv[1], "size") == 0;
    if (!colours && !size && std::strcmp(argv[1], "lit") != 0) return 2;
    if (size != (argc == 3)) return 2;
    const auto png = sorvan::platform::read_png(argv[2]);
    if (!png) return 1;
    if (size) std::printf("%d %d\n", png->width, png->height);
    for (int i = 3; i + 1 < argc; i += 2) {
        const int x = std::atoi(argv[i]), row = std::atoi(argv[i + 1]);
        std::set<int> seen;
        bool lit = false;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                const int px = x + dx, py = row + dy;
                seen.insert(sorvan::testing::dump_colour(*png, px, py));
                if (px < 0 || py < 0 || px >= png->width || py >= png->height) continue;
                const unsigned char* c = png->at(px, py);
                lit = lit || c[0] || c[1] || c[2];
            }
        if (colours) {
            for (const int c : seen)
                std::printf(" %d", c);
            std::printf("\n");
        } else {
            std::printf("%d\n", lit ? 1 : 0);
        }
    }
    return 0;
}
