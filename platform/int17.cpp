// BIOS printer service (int 17h): printer 0 is the machine's printer file; others are absent.
#include "machine.h"

namespace sorvan::platform {

// AH 00h prints AL, 01h initialises, 02h reads the status; DX is the printer number. The
// status comes back in AH.
void int17(Regs& r) {
    Printer& p = machine().printer;
    if (r.dx != 0) {
        r.set_ah(kPrinterTimeout | kPrinterIoError);
        return;
    }
    switch (r.ah()) {
    case 0x00:
        r.set_ah(p.print(r.al()));
        break;
    default:
        r.set_ah(p.status());
        break;
    }
}

} // namespace sorvan::platform
