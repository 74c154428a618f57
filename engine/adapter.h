// Adapter identification as the program frame calls it at start-up.
//
// The graphics library supplies the real probe under this name; until a program links it, the
// engine's stand-in answers: no adapter (class 0), no EGA, no AT, no second adapter (class 4),
// and the video mode the BIOS reports.
#pragma once

#include <cstdint>

namespace sorvan::engine {

void GADAPTER(int32_t& adapter_class, int32_t& ega_flag, int32_t& video_mode, int32_t& at_flag,
              int32_t& second_class);

} // namespace sorvan::engine
