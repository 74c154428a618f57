// The defaults file "SORVAN.DEF" that carries the file-name prefix, the data file name and the
// intro switch from one program to the next.
#pragma once

#include "engine/form.h"

namespace sorvan::engine {

// What the file fills; the program owns one and keeps the prefix in step with `FILEPREFIX`.
struct Defaults {
    FixedText<50> prefix;
    FixedText<14> datafile;
    bool intro = false;
};

inline constexpr const char* DEFAULTS_FILE = "SORVAN.DEF";

// Reads the file of the current directory into the defaults and the prefix into `FILEPREFIX`.
// A missing, unreadable or short file turns the intro on; lines read before the failure stay
// and `FILEPREFIX` is not changed.
void READDEF(FormStorage& form, Defaults& defaults);
// Writes all three lines; a failure is silent and leaves what was written.
void WRITEDEF(const Defaults& defaults);

} // namespace sorvan::engine
