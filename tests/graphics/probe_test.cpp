// Adapter probe, classification and the graphics device record for every adapter profile.
#include "screen.h"

#include "engine/adapter.h"
#include "graphics/video.h"

namespace sorvan::graphics::testing {

using Probe = Machine;

TEST_F(Probe, EveryAdapterProfile) {
    struct Case {
        const char* video;
        VideoPair first;
        int32_t adapter_class, ega_flag, at_flag;
        // the device record
        int32_t stored_class, device_code, max_x, max_y;
        bool graphics;
        std::array<int32_t, 5> colours;
        float aspect;
    } cases[] = {
        {"ega", {3, 3}, 3, 0, 1, 3, 24, 639, 349, true, {7, 4, 14, 9, 2}, 639.0f / 349},
        {"cga", {2, 2}, 2, 0, 0, 2, 3, 639, 199, true, {1, 1, 1, 1, 1}, 639.0f / 199},
        {"hercules", {0x80, 1}, 1, 0, 0, 1, 31, 719, 347, true, {1, 1, 1, 1, 1}, 719.0f / 347},
        {"hercules-plus", {0x81, 1}, 1, 0, 0, 1, 31, 719, 347, true, {1, 1, 1, 1, 1}, 719.0f / 347},
        {"incolor", {0x82, 3}, 1, 0, 1, 1, 31, 719, 347, true, {1, 1, 1, 1, 1}, 719.0f / 347},
        // an MDA has no graphics mode
        {"mda", {1, 1}, 0, 0, 0, 0, 99, 200, 200, false, {1, 1, 1, 1, 1}, 1.0f},
        // an EGA on a monochrome display, started in mode 7: the monochrome port test is skipped
        {"ega-mono", {3, 1}, 3, 0, 1, 0, 24, 639, 349, false, {7, 4, 14, 9, 2}, 639.0f / 349},
        // nothing answers: class 0, not whatever the caller had
        {"none", {0, 0}, 0, 0, 1, 0, 99, 200, 200, false, {1, 1, 1, 1, 1}, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.video);
        start(c.video);
        const ProbeResult probe = VIDPROBE();
        EXPECT_EQ(probe.first, c.first);
        EXPECT_EQ(probe.second, VideoPair{});

        int32_t adapter_class = 77, ega_flag = 77, video_mode = 77, at_flag = 77, second = 77;
        GADAPTER(adapter_class, ega_flag, video_mode, at_flag, second);
        EXPECT_EQ(adapter_class, c.adapter_class);
        EXPECT_EQ(ega_flag, c.ega_flag);
        EXPECT_EQ(video_mode, mode());
        EXPECT_EQ(at_flag, c.at_flag);
        EXPECT_EQ(second, kClassNoSecond);

        GraphicsDevice dev;
        dev.device_code = 99;
        GRDEVSETUP(dev);
        EXPECT_EQ(dev.adapter_class, c.stored_class);
        EXPECT_EQ(dev.device_code, c.device_code);
        EXPECT_EQ(dev.max_x, c.max_x);
        EXPECT_EQ(dev.max_y, c.max_y);
        EXPECT_EQ(dev.graphics, c.graphics);
        EXPECT_EQ(dev.plot_colours, c.colours);
        EXPECT_FLOAT_EQ(dev.aspect, c.aspect);
        EXPECT_EQ(dev.saved_mode, mode());
    }
}

// The program frame's start-up calls the engine's GADAPTER; with the graphics linked in it is
// the real probe, not the engine's stand-in that answers class 0.
TEST_F(Probe, ProgramFrameGetsTheRealProbe) {
    start("cga");
    int32_t adapter_class = 0, ega_flag, video_mode, at_flag, second;
    engine::GADAPTER(adapter_class, ega_flag, video_mode, at_flag, second);
    EXPECT_EQ(adapter_class, kClassCga);
}

} // namespace sorvan::graphics::testing
