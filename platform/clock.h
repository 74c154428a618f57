// Timer tick arithmetic and the speaker on timer channel 2 (ports 42h, 43h, 61h).
#pragma once

#include "pc.h"

#include <cstdint>

namespace sorvan::platform {

struct Machine;

// The BIOS timer runs at 1193180 / 65536 = about 18.2 ticks per second.
uint32_t ticks_since_midnight(double seconds);
DosTime time_from_ticks(uint32_t ticks);

bool is_speaker_port(uint16_t port);
void speaker_out(Machine& m, uint16_t port, uint8_t value);
uint8_t speaker_in(Machine& m, uint16_t port);

} // namespace sorvan::platform
