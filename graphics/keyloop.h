// The key loop every graphics screen ends in, and the screen dump to a dot-matrix printer.
#pragma once

#include <cstdint>
#include <functional>

#include "kernel.h"

namespace sorvan::graphics {

// Waits for "P"/"p" (print the screen, then wait again) or "Q"/"q" (GLEAVE, then return).
void GKEYLOOP(GraphicsState& g);
void GKEY(uint8_t& ascii, uint8_t& scan);

// Sends the dump of Hercules page 0 (flag 1) or of the current BIOS mode (flag 0) to printer 0.
void SCRDUMP(int flag);
void PRNBYTE(uint8_t byte);

// The dump byte stream of a width x height screen whose pixels `colour` answers, one byte at a
// time to `send`. A width of 0 gives the stream of a screen without an image.
void dump_stream(int width, int height, const std::function<int(int column, int row)>& colour,
                 const std::function<void(uint8_t)>& send);

} // namespace sorvan::graphics
