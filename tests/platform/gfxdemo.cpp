// A tiny program for the terminal graphics test: a text screen, a graphics screen drawn dot by
// dot, then the text screen again, each left with a key.
#include "platform/pc.h"

#include <string>

using namespace sorvan::platform;

namespace {

void bios(uint16_t ax, uint16_t bx = 0, uint16_t cx = 0, uint16_t dx = 0) {
    Regs r;
    r.ax = ax;
    r.bx = bx;
    r.cx = cx;
    r.dx = dx;
    int10(r);
}

void text(int row, const std::string& s) {
    for (size_t i = 0; i < s.size(); ++i) {
        poke(0xB800, uint16_t((row * 80 + i) * 2), uint8_t(s[i]));
        poke(0xB800, uint16_t((row * 80 + i) * 2 + 1), 0x1E);
    }
}

void wait_key() {
    Regs r;
    int16(r);
}

} // namespace

int main(int argc, char** argv) {
    Session session(argc, argv);
    bios(0x0003);
    text(2, "Before the graphics screen");
    wait_key();

    bios(0x0010);
    // A filled box whose edges fall inside character cells, and bands along the top and bottom.
    for (int y = 53; y < 181; ++y)
        for (int x = 61; x < 299; ++x)
            bios(0x0C0F, 0, uint16_t(x), uint16_t(y));
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 640; ++x) {
            bios(0x0C0E, 0, uint16_t(x), uint16_t(y));
            bios(0x0C0E, 0, uint16_t(x), uint16_t(349 - y));
        }
    wait_key();

    bios(0x0003);
    text(4, "Back in text mode");
    wait_key();
    return 0;
}
