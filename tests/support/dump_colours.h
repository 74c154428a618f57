// The colour numbers of screen dump pixels, for the tests that read the dumps' PNG files.
#pragma once

#include "platform/png.h"

#include <cstdint>

namespace sorvan::testing {

// The 16 colours of the colour adapters as the dumps show them.
inline constexpr uint8_t kDumpRgb[16][3] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
};

// The colour number at (x, row from the top); -1 off the picture or for no known colour.
inline int dump_colour(const platform::RgbImage& image, int x, int row) {
    if (x < 0 || row < 0 || x >= image.width || row >= image.height) return -1;
    const uint8_t* p = image.at(x, row);
    for (int c = 0; c < 16; ++c)
        if (p[0] == kDumpRgb[c][0] && p[1] == kDumpRgb[c][1] && p[2] == kDumpRgb[c][2]) return c;
    return -1;
}

} // namespace sorvan::testing
