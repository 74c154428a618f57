// Gives the program frame's start-up the real adapter identification in place of its stand-in.
#include "engine/adapter.h"
#include "graphics/video.h"

namespace sorvan::engine {

void GADAPTER(int32_t& adapter_class, int32_t& ega_flag, int32_t& video_mode, int32_t& at_flag,
              int32_t& second_class) {
    graphics::GADAPTER(adapter_class, ega_flag, video_mode, at_flag, second_class);
}

} // namespace sorvan::engine
