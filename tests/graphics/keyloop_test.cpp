// The graphics key loop and the printed dump of known pictures on CGA, EGA and Hercules screens.
#include "screen.h"

#include <string>
#include <utility>
#include <vector>

#include "graphics/keyloop.h"

namespace sorvan::graphics::testing {

namespace {

// The printer bytes of a blank width x height screen with the given dots set, built by hand.
std::string expected_dump(int width, int height, const std::vector<std::pair<int, int>>& dots) {
    const int bands = (height + 7) / 8;
    const std::size_t band = 4 + std::size_t(width) + 2;
    std::string s = "\x1B"
                    "3\x18";
    for (int b = 0; b < bands; ++b) {
        s += '\x1B';
        s += width < 639 ? 'K' : 'L';
        s += char(width % 256);
        s += char(width / 256);
        s += std::string(std::size_t(width), '\0');
        s += "\r\n";
    }
    for (const auto& [x, y] : dots)
        s[3 + std::size_t(y / 8) * band + 4 + std::size_t(x)] |= char(0x80 >> (y % 8));
    return s + "\x1B"
               "2\x07";
}

} // namespace

using KeyLoop = Machine;

TEST_F(KeyLoop, DumpsOfKnownPictures) {
    struct Case {
        const char* video;
        int device, width, height;
    } cases[] = {{"cga", 3, 640, 200}, {"ega", 24, 640, 350}, {"hercules", 31, 720, 348}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.video);
        start(c.video);
        GraphicsState g;
        int status;
        GINIT(g, c.device, status);
        const std::vector<std::pair<int, int>> dots = {
            {0, 0}, {c.width - 1, c.height - 1}, {10, 9}, {11, 9}, {300, 100}, {301, 107}};
        for (const auto& [x, y] : dots)
            if (c.device == 31)
                HERCDOT(0, x, y);
            else
                set_dot(x, y, c.device == 24 ? 12 : 1);
        SCRDUMP(c.device == 31 ? 1 : 0);
        EXPECT_EQ(printed(), expected_dump(c.width, c.height, dots));
    }
}

TEST_F(KeyLoop, TextModeDumpSendsOnlyTheEnd) {
    start("ega");
    SCRDUMP(0);
    EXPECT_EQ(printed(), "\x1B"
                         "2\x07");
}

// P prints every time it is pressed, other keys do nothing, Q goes back to text mode.
TEST_F(KeyLoop, PrintsOnPAndLeavesOnQ) {
    start("ega", R"("x" "P" {Enter} "p" "Q" "P")");
    GraphicsState g;
    int status;
    GINIT(g, 24, status);
    set_dot(5, 5, 15);
    GKEYLOOP(g);
    EXPECT_EQ(mode(), 3);
    const std::string one = expected_dump(640, 350, {{5, 5}});
    EXPECT_EQ(printed(), one + one);

    start("hercules", R"("q")");
    GINIT(g, 31, status);
    GKEYLOOP(g);
    EXPECT_EQ(mode(), 7);
    EXPECT_EQ(printed(), "");
}

} // namespace sorvan::graphics::testing
