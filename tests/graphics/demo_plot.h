// A small plot screen built the way every program builds one: axes, a curve, markers and text.
#pragma once

#include "graphics/kernel.h"
#include "graphics/video.h"

namespace sorvan::graphics::demo {

struct Demo {
    GraphicsDevice dev;
    GraphicsState g;
};

// Identifies the adapter, shows the plot until Q, then a line in text mode until a key. Answers
// the exit status: 0, or 1 when the adapter has no graphics screen.
int run_demo(Demo& d);

// The marked points and the curve y = x * x / 10 the plot shows.
constexpr float kMarks[] = {1, 3, 5, 7, 9};
inline float curve(float x) {
    return x * x / 10;
}
constexpr float kMarkX = 0.15f, kMarkY = 0.25f;
constexpr float kNoteX = 0.5f, kNoteY = 9.0f;
constexpr const char* kNote = "Crosses: y = x";

} // namespace sorvan::graphics::demo
