// Prints the colours (0..15) of points of a screen dump, for the headless script:
// curvana_pixels FILE.png X ROW [X ROW ...] gives one line per point, the colours of its 3 x 3
// block sorted; curvana_pixels FILE.png gives the picture's width and height.
#include "platform/png.h"

#include <cstdio>
#include <cstdlib>
#include <set>

namespace {

constexpr unsigned char PALETTE[16][3] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
};

int colour(const sorvan::platform::RgbImage& png, int x, int row) {
    if (x < 0 || row < 0 || x >= png.width || row >= png.height) return -1;
    const unsigned char* c = png.at(x, row);
    for (int k = 0; k < 16; ++k)
        if (c[0] == PALETTE[k][0] && c[1] == PALETTE[k][1] && c[2] == PALETTE[k][2]) return k;
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc % 2 != 0) return 2;
    const auto png = sorvan::platform::read_png(argv[1]);
    if (!png) return 1;
    if (argc == 2) std::printf("%d %d\n", png->width, png->height);
    for (int i = 2; i + 1 < argc; i += 2) {
        const int x = std::atoi(argv[i]), row = std::atoi(argv[i + 1]);
        std::set<int> seen;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                seen.insert(colour(*png, x + dx, row + dy));
        for (const int c : seen)
            std::printf(" %d", c);
        std::printf("\n");
    }
    return 0;
}
