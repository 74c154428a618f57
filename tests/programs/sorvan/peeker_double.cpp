// Stands in for a sibling program the launcher starts by name: shows itself, reads one key from
// the launcher's own key script and ends with status 1 for "f" (a failed run), else 0.
#include "platform/pc.h"

#include <string>

int main(int argc, char** argv) {
    namespace pc = sorvan::platform;
    pc::Session session(argc, argv);
    pc::Regs r;
    r.ax = 0x0003; // text mode, screen cleared
    pc::int10(r);
    std::string text = "stand-in peeker, arguments: " + std::to_string(argc - 1);
    for (std::size_t k = 0; k < text.size(); ++k) {
        pc::poke(0xB800, uint16_t(k * 2), uint8_t(text[k]));
        pc::poke(0xB800, uint16_t(k * 2 + 1), 0x07);
    }
    r.ax = 0x0000;
    pc::int16(r);
    return r.al() == 'f' ? 1 : 0;
}
