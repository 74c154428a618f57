// I/O ports: the speaker and timer channel 2, and the two 6845 CRT controllers.
#include "clock.h"
#include "machine.h"

namespace sorvan::platform {

namespace {

// Index register of a controller at 3B4h (monochrome) or 3D4h (colour); its data port follows.
Crtc* crtc_at(Machine& m, uint16_t port) {
    Crtc* c = port == 0x3D4 || port == 0x3D5   ? &m.colour_crtc
              : port == 0x3B4 || port == 0x3B5 ? &m.mono_crtc
                                               : nullptr;
    return c && c->present ? c : nullptr;
}

} // namespace

uint8_t inp(uint16_t port) {
    Machine& m = machine();
    if (is_speaker_port(port)) return speaker_in(m, port);
    if (Crtc* c = crtc_at(m, port)) {
        if (port & 1) return c->regs[c->index & 31];
        return 0xFF; // the index register cannot be read back
    }
    return 0xFF; // nothing answers
}

void outp(uint16_t port, uint8_t value) {
    Machine& m = machine();
    if (is_speaker_port(port)) return speaker_out(m, port, value);
    if (Crtc* c = crtc_at(m, port)) {
        if (port & 1)
            c->regs[c->index & 31] = value;
        else
            c->index = value;
    }
}

} // namespace sorvan::platform
