// Headless presenter: runs the key script as the program asks for keys or polls.
#include "headless.h"

#include "../clock.h"
#include "../machine.h"
#include "../screen_dump.h"

#include <cstdlib>

namespace sorvan::platform {

namespace {
// Virtual time starts at noon, so that times of day look ordinary and runs repeat exactly.
const uint32_t noon = ticks_since_midnight(12 * 3600.0);
} // namespace

std::string default_dump_dir() {
    const char* d = std::getenv("SORVAN_DUMP_DIR");
    // A variable that is set but empty counts as unset.
    return d && *d ? d : ".";
}

HeadlessPresenter::HeadlessPresenter(const HeadlessOptions& options)
    : reader_(string_source(options.script)),
      dump_dir_(options.dump_dir.empty() ? default_dump_dir() : options.dump_dir), ticks_(noon) {}

HeadlessPresenter::HeadlessPresenter(int fd, std::string dump_dir)
    : reader_(fd_source(fd)), dump_dir_(std::move(dump_dir)), ticks_(noon) {}

// Stops as soon as a key is queued, so later script steps wait until the program has taken its
// keys. With "ab" followed by {dump x}, the first call queues a and b; the dump is written by the
// first call that finds the queue empty again.
bool HeadlessPresenter::advance(Machine& m) {
    while (m.keys.empty() && !ended_) {
        ScriptToken t = reader_.next();
        switch (t.kind) {
        case ScriptToken::keys:
            m.keys.insert(m.keys.end(), t.typed.begin(), t.typed.end());
            break;
        case ScriptToken::shift:
            m.raw(bda::shift_flags) = t.shift_byte;
            break;
        case ScriptToken::dump:
            if (!write_screen_dump(m, dump_dir_, t.text))
                end_program(2, ("cannot write dump " + t.text + " in " + dump_dir_).c_str());
            break;
        case ScriptToken::error:
            // end_program does not return, so this case cannot fall into the next.
            end_program(2, t.text.c_str());
        case ScriptToken::end:
            // Remembered so that later calls do not ask the source for more after its end.
            ended_ = true;
            break;
        }
    }
    return !m.keys.empty();
}

void HeadlessPresenter::wait_key(Machine& m) {
    if (!advance(m)) end_program(3, "key script exhausted");
}

void HeadlessPresenter::poll_input(Machine& m) {
    advance(m);
}

uint32_t HeadlessPresenter::read_ticks(Machine&) {
    // Each read moves the clock one tick, so a program looping until the time changes gets on
    // without real waiting.
    return ticks_++;
}

DosTime HeadlessPresenter::time_of_day(Machine&) {
    // Looks at the virtual clock without moving it; only read_ticks does that.
    return time_from_ticks(ticks_);
}

} // namespace sorvan::platform
