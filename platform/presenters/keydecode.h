// Terminal input bytes to BIOS key pairs and to the stand-in keys for shift and lock states.
#pragma once

#include "../keys.h"

#include <cstddef>
#include <string_view>

namespace sorvan::platform {

// What one piece of terminal input means.
struct KeyEvent {
    enum Kind {
        key,         // a BIOS key pair
        both_shifts, // stand-in: both Shift keys held at the next shift poll
        ctrl_alt,    // stand-in: Ctrl and Alt held at the next shift poll
        caps_lock,   // stand-in: toggles Caps Lock
        num_lock,    // stand-in: toggles Num Lock
        scroll_lock, // stand-in: toggles Scroll Lock
        ignored,     // a sequence no key of the PC matches
    } kind = ignored;
    KeyPair pair;
    bool operator==(const KeyEvent&) const = default;
};

struct Decoded {
    size_t consumed = 0; // 0: the bytes may be the start of a longer sequence; wait for more
    KeyEvent event;
};

// Decodes the first key in `bytes` (not empty). When `complete` is set no more bytes follow
// soon (the Esc timeout has passed), so a lone Esc, or Esc before an unfinished sequence, is Esc.
Decoded decode_key(std::string_view bytes, bool complete);

} // namespace sorvan::platform
