// I/O ports: the speaker and timer channel 2, and the display adapter's ports.
#include "clock.h"
#include "machine.h"

namespace sorvan::platform {

uint8_t inp(uint16_t port) {
    Machine& m = machine();
    if (is_speaker_port(port)) return speaker_in(m, port);
    if (VideoPorts::is_video_port(port)) return m.video.in(port);
    return 0xFF; // nothing answers
}

void outp(uint16_t port, uint8_t value) {
    Machine& m = machine();
    if (is_speaker_port(port)) return speaker_out(m, port, value);
    if (VideoPorts::is_video_port(port)) {
        const bool was_graphics = m.video.hercules_graphics();
        m.video.out(port, value);
        if (was_graphics || m.video.hercules_graphics()) m.video_changed();
    }
}

} // namespace sorvan::platform
