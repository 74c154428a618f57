// The ESC/P bit-image stream of a screen dump.
#include <gtest/gtest.h>

#include <string>

#include "graphics/keyloop.h"

namespace g = sorvan::graphics;

namespace {

std::string stream(int width, int height, int (*colour)(int, int)) {
    std::string out;
    g::dump_stream(width, height, colour, [&](uint8_t b) { out.push_back(char(b)); });
    return out;
}

} // namespace

TEST(DumpStream, BandsHeadersAndBits) {
    // A dot at the top left, one at the bottom right and a diagonal in the second band.
    const auto picture = [](int x, int y) {
        return int((x == 0 && y == 0) || (x == 639 && y == 349) ||
                   (y >= 8 && y < 16 && x == y - 8));
    };
    const std::string s = stream(640, 350, picture);
    const std::size_t band = 4 + 640 + 2;
    ASSERT_EQ(s.size(), 3 + 44 * band + 3);
    EXPECT_EQ(s.substr(0, 3), "\x1B"
                              "3\x18");
    EXPECT_EQ(s.substr(s.size() - 3), "\x1B"
                                      "2\x07");
    for (int b = 0; b < 44; ++b) {
        const std::string head = s.substr(3 + b * band, 4);
        EXPECT_EQ(head, std::string("\x1BL\x80\x02", 4)) << b;
        EXPECT_EQ(s.substr(3 + b * band + 4 + 640, 2), "\r\n") << b;
    }
    const auto column = [&](int b, int x) { return uint8_t(s[3 + b * band + 4 + x]); };
    EXPECT_EQ(column(0, 0), 0x80);
    EXPECT_EQ(column(0, 1), 0x00);
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(column(1, x), 0x80 >> x) << x;
    // Row 349 is the sixth row of the last band (rows 344..351).
    EXPECT_EQ(column(43, 639), 0x04);
}

TEST(DumpStream, DensityBySize) {
    const auto blank = [](int, int) { return 0; };
    struct Case {
        int width, height, bands;
        std::string head;
    } cases[] = {
        {320, 200, 25, std::string("\x1BK\x40\x01", 4)},
        {640, 200, 25, std::string("\x1BL\x80\x02", 4)},
        {720, 348, 44, std::string("\x1BL\xD0\x02", 4)},
    };
    for (const auto& c : cases) {
        const std::string s = stream(c.width, c.height, blank);
        EXPECT_EQ(s.size(), 6u + std::size_t(c.bands) * (6 + c.width)) << c.width;
        EXPECT_EQ(s.substr(3, 4), c.head) << c.width;
    }
    EXPECT_EQ(stream(0, 0, blank), "\x1B"
                                   "2\x07"); // a text mode has no image
}
