// Stand-in adapter identification for programs linked without the graphics library.
#include "engine/adapter.h"

#include "platform/pc.h"

namespace sorvan::engine {

// Weak, in an object of its own: a definition from the graphics library replaces it.
[[gnu::weak]] void GADAPTER(int32_t& adapter_class, int32_t& ega_flag, int32_t& video_mode,
                            int32_t& at_flag, int32_t& second_class) {
    adapter_class = 0;
    ega_flag = 0;
    video_mode = platform::peek(0x40, 0x49);
    at_flag = 0;
    second_class = 4;
}

} // namespace sorvan::engine
