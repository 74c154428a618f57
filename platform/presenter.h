// How a machine is shown and fed keys: one implementation per way of running (terminal, headless).
#pragma once

#include "pc.h"

#include <cstdint>

namespace sorvan::platform {

struct Machine;

class Presenter {
  public:
    virtual ~Presenter() = default;

    // Blocks until the machine's key queue holds a key. A presenter that can deliver no more
    // keys ends the program (end_program).
    virtual void wait_key(Machine& m) = 0;
    // Takes whatever input is ready without blocking (keys, stand-in keys, script commands).
    virtual void poll_input(Machine& m) = 0;
    // Video memory or the cursor changed; a presenter may redraw now or later.
    virtual void screen_changed(Machine&) {}
    // The speaker was switched on.
    virtual void tone_started(Machine&) {}
    // The BIOS tick count (ticks since midnight at 18.2 Hz), read by the program.
    virtual uint32_t read_ticks(Machine& m) = 0;
    virtual DosTime time_of_day(Machine& m) = 0;

    // A child process gets the terminal, then hands it back.
    virtual void suspend() {}
    virtual void resume(Machine&) {}
    // Puts the terminal back as it was (exit); harmless when called again.
    virtual void restore() {}
    // True when a person at a terminal answers (an interactive shell makes sense).
    virtual bool interactive() const { return false; }
};

// Ends the program: the presenter restores the terminal, the message (if any) goes to stderr.
[[noreturn]] void end_program(int status, const char* message);

} // namespace sorvan::platform
