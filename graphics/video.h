// Display adapter identification and the graphics device record a program keeps from it.
#pragma once

#include <array>
#include <cstdint>

namespace sorvan::graphics {

// Adapter codes of a video subsystem.
enum : uint8_t {
    kAdapterNone = 0,
    kAdapterMda = 1,
    kAdapterCga = 2,
    kAdapterEga = 3,
    kAdapterMcga = 4,
    kAdapterVga = 5,
    kAdapterHgc = 0x80,
    kAdapterHgcPlus = 0x81,
    kAdapterInColor = 0x82,
};

// Display codes of a video subsystem.
enum : uint8_t {
    kDisplayNone = 0,
    kDisplayMono = 1,
    kDisplayCgaColour = 2,
    kDisplayEgaColour = 3,
};

// Adapter classes the rest of the suite uses; kClassNoSecond marks a missing second adapter.
enum : int32_t {
    kClassNone = 0,
    kClassHercules = 1,
    kClassCga = 2,
    kClassEga = 3,
    kClassNoSecond = 4,
};

struct VideoPair {
    uint8_t adapter = kAdapterNone;
    uint8_t display = kDisplayNone;
    bool operator==(const VideoPair&) const = default;
};

// The active subsystem first; an empty slot is (0, 0).
struct ProbeResult {
    VideoPair first, second;
};

ProbeResult VIDPROBE();

// Classifies the display. Every output is set, also when no adapter answers.
void GADAPTER(int32_t& adapter_class, int32_t& ega_flag, int32_t& video_mode, int32_t& at_flag,
              int32_t& second_class);

// What a program with graphics screens of its own knows about its device.
struct GraphicsDevice {
    int32_t max_x = 0;
    int32_t max_y = 0;
    float aspect = 0.0f;
    int32_t device_code = 0; // for GINIT
    bool graphics = false;   // a graphics screen can be shown
    int32_t adapter_class = kClassNone;
    int32_t saved_mode = 0; // BIOS video mode at start, restored at exit
    std::array<int32_t, 5> plot_colours{};

    int32_t plot_colour(int n) const { return plot_colours[n - 1]; } // n = 1..5
};

void GRDEVSETUP(GraphicsDevice& dev);

} // namespace sorvan::graphics
