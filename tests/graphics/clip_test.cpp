// The kernel's clipping of segments to the viewport's pixel box.
#include <gtest/gtest.h>

#include "graphics/kernel.h"

namespace g = sorvan::graphics;

TEST(ClipSegment, Table) {
    struct Case {
        double x1, y1, x2, y2;
        bool drawn;
        double cx1 = 0, cy1 = 0, cx2 = 0, cy2 = 0;
    } cases[] = {
        {20, 20, 100, 50, true, 20, 20, 100, 50},       // inside
        {0, 20, 5, 100, false},                         // both left
        {700, 20, 650, 100, false},                     // both right
        {20, 0, 300, 5, false},                         // both below
        {0, 100, 20, 110, true, 10, 105, 20, 110},      // across the left side
        {0, 30, 30, 0, true, 10, 20, 20, 10},           // across a corner
        {0, 15, 15, 0, false},                          // past the corner
        {100, 150, 100, 250, true, 100, 150, 100, 189}, // vertical: keeps its column
        {300, 0, 300, 400, true, 300, 10, 300, 189},
        {100, 100, 1e33, 100, true, 100, 100, 629, 100}, // an end far away still clips
        {1e33, 1e33, 100, 100, true, 189, 189, 100, 100},
    };
    for (const auto& c : cases) {
        double x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
        const bool drawn = g::clip_segment(x1, y1, x2, y2, 10, 629, 10, 189);
        EXPECT_EQ(drawn, c.drawn) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
        if (drawn && c.drawn) {
            EXPECT_EQ(x1, c.cx1) << c.x1 << "," << c.y1;
            EXPECT_EQ(y1, c.cy1) << c.x1 << "," << c.y1;
            EXPECT_EQ(x2, c.cx2) << c.x2 << "," << c.y2;
            EXPECT_EQ(y2, c.cy2) << c.x2 << "," << c.y2;
        }
    }
}
