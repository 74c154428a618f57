// Clock and speaker: tick arithmetic, the DOS time of day, timer channel 2 and the speaker gate.
#include "clock.h"

#include "machine.h"

namespace sorvan::platform {

namespace {
constexpr double pit_hz = 1193180.0;
constexpr double ticks_per_second = pit_hz / 65536.0;
} // namespace

uint32_t ticks_since_midnight(double seconds) {
    // Truncates to whole ticks: 3600 s is 65543.3 ticks and gives 65543. seconds must not be
    // negative.
    return uint32_t(seconds * ticks_per_second);
}

DosTime time_from_ticks(uint32_t ticks) {
    // The product is formed in double, so a large tick count cannot overflow. Tick 65543 gives
    // 359998 hundredths, hence 0:59:59.98: a round trip can lose up to a tick.
    auto cs = uint64_t(ticks * 100.0 / ticks_per_second);
    return {int(cs / 360000 % 24), int(cs / 6000 % 60), int(cs / 100 % 60), int(cs % 100)};
}

DosTime dos_time() {
    Machine& m = machine();
    return m.presenter->time_of_day(m);
}

bool is_speaker_port(uint16_t port) {
    return port == 0x42 || port == 0x43 || port == 0x61;
}

void speaker_out(Machine& m, uint16_t port, uint8_t value) {
    Speaker& s = m.speaker;
    switch (port) {
    case 0x43: // control word: a channel 2 load starts with the low byte
        s.high_next = false;
        break;
    case 0x42:
        // Each write replaces one half and keeps the other: after a control word, A9h then 04h
        // give 04A9h = 1193, about 1000 Hz.
        s.divisor = s.high_next ? uint16_t((s.divisor & 0x00FF) | value << 8)
                                : uint16_t((s.divisor & 0xFF00) | value);
        s.high_next = !s.high_next;
        break;
    case 0x61: {
        // Read before port61 changes, so only a switch from off to on reports a tone.
        bool was_on = s.on();
        s.port61 = value;
        if (s.on() && !was_on) m.presenter->tone_started(m);
        break;
    }
    default:
        break;
    }
}

uint8_t speaker_in(Machine& m, uint16_t port) {
    const Speaker& s = m.speaker;
    switch (port) {
    case 0x61:
        return s.port61;
    case 0x42:
        // Reading does not flip high_next, so repeated reads return the same half.
        return s.high_next ? s.divisor >> 8 : s.divisor & 0xFF;
    default:
        return 0xFF;
    }
}

} // namespace sorvan::platform
