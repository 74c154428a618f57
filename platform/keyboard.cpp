// BIOS keyboard service (int 16h): key queue and the shift and lock byte at 0040:0017.
#include "machine.h"

namespace sorvan::platform {

void int16(Regs& r) {
    Machine& m = machine();
    switch (r.ah()) {
    case 0x00: // wait for a key: AH scan code, AL character
        if (m.keys.empty()) m.presenter->wait_key(m);
        r.ax = m.keys.front().ax();
        m.keys.pop_front();
        break;
    case 0x01: // key ready: AX the next key, left in the queue; AX = 0 when there is none
        m.presenter->poll_input(m);
        r.ax = m.keys.empty() ? 0 : m.keys.front().ax();
        break;
    case 0x02: // AL the shift and lock byte; never consumes a key
        m.presenter->poll_input(m);
        r.set_al(m.raw(bda::shift_flags) | m.held_for_next_poll);
        m.held_for_next_poll = 0;
        break;
    default:
        break;
    }
}

} // namespace sorvan::platform
