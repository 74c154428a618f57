// The grid drawer: a framed tick box, grid lines, half axes and a labelled log axis, read back
// from the metacode file as segments.
#include "support.h"

#include <cmath>
#include <tuple>

namespace sorvan::plotlib::testing {

namespace {

using Segment = std::tuple<int32_t, int32_t, int32_t, int32_t>;

// Each pen-up vector followed by a pen-down vector, in file order.
std::vector<Segment> segments(const std::vector<Item>& items) {
    std::vector<Segment> s;
    for (std::size_t i = 0; i + 1 < items.size(); ++i)
        if (items[i].kind == Item::vector && items[i].pen == 0 &&
            items[i + 1].kind == Item::vector && items[i + 1].pen == 1)
            s.emplace_back(items[i].x, items[i].y, items[i + 1].x, items[i + 1].y);
    return s;
}

// The values of the intensity options written, in order.
std::vector<int> intensities(const std::vector<Item>& items) {
    std::vector<int> v;
    for (const Item& it : items)
        if (it.kind == Item::instruction && it.opcode == 35 && (it.operands[0] >> 8) == 2)
            v.push_back(it.operands[0] & 0xFF);
    return v;
}

} // namespace

using Grid = PlotTest;

TEST_F(Grid, TickBoxMarksBothEdgesThenTheFrame) {
    ASSERT_TRUE(OPENMETA(p, meta()));
    SET(p, 0.1f, 0.9f, 0.1f, 0.9f, 0.0f, 10.0f, 0.0f, 8.0f, 1);
    TICKBOX(p, 5, 2, 4, 1);
    ENDFRAME(p);
    const auto items = decode(words());
    std::vector<Segment> want;
    const int32_t lo = 3276, hi = 29490;
    for (int k = 0; k <= 5; ++k) {
        const int32_t x = int32_t(std::trunc(float(k) * 5242.8f + float(lo)));
        want.emplace_back(x, lo, x, lo + 385);
        want.emplace_back(x, hi, x, hi - 385);
        if (k < 5) {
            const int32_t m = int32_t(std::trunc(2621.4f + float(k) * 5242.8f + float(lo)));
            want.emplace_back(m, lo, m, lo + 255);
            want.emplace_back(m, hi, m, hi - 255);
        }
    }
    want.emplace_back(lo, lo, hi, lo);
    want.emplace_back(lo, hi, hi, hi);
    for (int k = 0; k <= 4; ++k) {
        const int32_t y = int32_t(std::trunc(float(k) * 6553.5f + float(lo)));
        want.emplace_back(lo, y, lo + 385, y);
        want.emplace_back(hi, y, hi - 385, y);
    }
    want.emplace_back(lo, lo, lo, hi);
    want.emplace_back(hi, lo, hi, hi);
    EXPECT_EQ(segments(items), want);
    // "LOW" before each run of minor marks, "HIGH" again before the next major mark.
    EXPECT_EQ(intensities(items),
              (std::vector<int>{127, 204, 127, 204, 127, 204, 127, 204, 127, 204}));
}

TEST_F(Grid, GridLinesAndHalfAxes) {
    ASSERT_TRUE(OPENMETA(p, meta()));
    SET(p, 0.1f, 0.9f, 0.1f, 0.9f, 0.0f, 10.0f, 0.0f, 8.0f, 1);
    GRIDPLAIN(p, 2, 2, 2, 1);
    FLUSHREC(p);
    const auto plain = segments(decode(words()));
    EXPECT_EQ(plain.size(), 5u + 3u); // lines at every division, no separate edges
    for (const auto& [x1, y1, x2, y2] : plain)
        EXPECT_TRUE((x1 == x2 && y1 == 3276 && y2 == 29490) ||
                    (y1 == y2 && x1 == 3276 && x2 == 29490));

    ASSERT_TRUE(OPENMETA(p, meta()));
    HALFAXES(p, 2, 1, 2, 1, 5.0f, 4.0f, 0, 0);
    FLUSHREC(p);
    int32_t cx, cy;
    USERTOMETA(p, 5.0f, 4.0f, cx, cy);
    const auto s = segments(decode(words()));
    ASSERT_EQ(s.size(), 3u + 1u + 3u + 1u);
    EXPECT_EQ(s[0], Segment(3276, cy, 3276, cy + 385)); // ticks up from the X axis
    EXPECT_EQ(s[3], Segment(3276, cy, 29490, cy));      // one line per axis
    EXPECT_EQ(s[4], Segment(cx, 3276, cx + 385, 3276)); // ticks right of the Y axis
    EXPECT_EQ(s[7], Segment(cx, 3276, cx, 29490));
}

TEST_F(Grid, LogAxisWithLabelsAndAMissingAxis) {
    ASSERT_TRUE(OPENMETA(p, meta()));
    SET(p, 0.1f, 0.9f, 0.1f, 0.9f, 1.0f, 1000.0f, 0.0f, 1.0f, 3);
    GRIDDRAW(p, 1, 9, 1, 1, 1, -1, 5, 1.0f, 1.0f);
    ENDFRAME(p);
    const auto items = decode(words());
    const auto at = [&](float v) {
        int32_t x, y;
        USERTOMETA(p, v, 0.0f, x, y);
        return x;
    };
    std::vector<int32_t> majors, minors;
    for (const auto& [x1, y1, x2, y2] : segments(items)) {
        if (y1 == 3276 && y2 == 3276 + 385) majors.push_back(x1);
        if (y1 == 3276 && y2 == 3276 + 255) minors.push_back(x1);
        EXPECT_TRUE(x1 == x2 || y1 == y2); // every segment runs along one axis
    }
    EXPECT_EQ(majors, (std::vector<int32_t>{at(1), at(10), at(100), at(1000)}));
    ASSERT_EQ(minors.size(), 24u);
    EXPECT_EQ(minors[0], at(2));
    EXPECT_EQ(minors[8], at(20));
    EXPECT_EQ(minors[23], at(900));
    std::vector<std::string> labels;
    for (std::size_t i = 1; i < items.size(); ++i)
        if (items[i].kind == Item::instruction && items[i].opcode == 33) {
            labels.push_back(text_of(items[i]));
            EXPECT_EQ(items[i - 1].y, (3276 - 655) / 32 * 32 - 32); // below the axis
        }
    EXPECT_EQ(labels,
              (std::vector<std::string>{"0.100E+01", "0.100E+02", "0.100E+03", "0.100E+04"}));
    // The Y axis is left out: no vertical segment at the left edge.
    for (const auto& [x1, y1, x2, y2] : segments(items))
        EXPECT_FALSE(x1 == x2 && y1 == 3276 && y2 == 29490);
}

} // namespace sorvan::plotlib::testing
