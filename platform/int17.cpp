// BIOS printer service (int 17h) until the printer model joins: printer 0 answers as absent.
#include "pc.h"

namespace sorvan::platform {

void int17(Regs& r) {
    r.set_ah(0x09); // I/O error and time-out: nothing is connected
}

} // namespace sorvan::platform
