// Contour tracing on small hand-made grids: where lines start, the points they pass, closed
// lines, missing nodes and the crossing limit.
#include "programs/isolyn/trace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace sorvan::isolyn {
namespace {

struct Point {
    float x, y;
};
using Piece = std::vector<Point>;

// Records every piece the tracer hands over.
class Recorder : public LineSink {
  public:
    std::vector<Piece> pieces;
    int lines_ended = 0;
    void first(float x, float y) override { pieces.push_back({{x, y}}); }
    void vector(float x, float y) override { pieces.back().push_back({x, y}); }
    void end() override { ++lines_ended; }
};

// Rows listed from the top (j = ny) down, as a grid is drawn.
std::vector<float> grid(std::initializer_list<std::initializer_list<float>> rows, int& nx,
                        int& ny) {
    ny = int(rows.size());
    nx = int(rows.begin()->size());
    std::vector<float> z(size_t(nx * ny));
    int j = ny;
    for (const auto& row : rows) {
        int i = 1;
        for (float v : row)
            z[size_t((i++ - 1) + (j - 1) * nx)] = v;
        --j;
    }
    return z;
}

Recorder trace(const std::vector<float>& z, int nx, int ny, float level) {
    Recorder r;
    Tracer t;
    t.bits_n = BITWIDTH(ny);
    FINDSTARTS(t, z.data(), nx, nx, ny, level, r);
    return r;
}

void expect_points(const Piece& got, const std::vector<Point>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t k = 0; k < want.size(); ++k) {
        EXPECT_FLOAT_EQ(got[k].x, want[k].x) << "point " << k;
        EXPECT_FLOAT_EQ(got[k].y, want[k].y) << "point " << k;
    }
}

TEST(Bitwidth, SmallestWidthOfAtLeastTwoBits) {
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {2, 2},   {3, 2},   {4, 3},
                                         {7, 3}, {8, 4}, {100, 7}, {127, 7}, {128, 8}};
    for (auto [n, bits] : cases)
        EXPECT_EQ(BITWIDTH(n), bits) << n;
}

TEST(Trace, ClosedLineAroundAnInteriorMaximumIsDrawnOnceAndCloses) {
    int nx, ny;
    const auto z = grid({{0, 0, 0}, {0, 10, 0}, {0, 0, 0}}, nx, ny);
    const Recorder r = trace(z, nx, ny, 5.0f);
    ASSERT_EQ(r.pieces.size(), 1u);
    EXPECT_EQ(r.lines_ended, 1);
    expect_points(r.pieces[0], {{1.5f, 2}, {2, 2.5f}, {2.5f, 2}, {2, 1.5f}, {1.5f, 2}});
}

TEST(Trace, LevelsOutsideTheValuesDrawNothingAndANodeAtTheLevelCountsAsAbove) {
    int nx, ny;
    const auto z = grid({{1, 2, 3}, {2, 3, 4}, {3, 4, 5}}, nx, ny);
    EXPECT_TRUE(trace(z, nx, ny, 0.5f).pieces.empty());
    EXPECT_TRUE(trace(z, nx, ny, 5.5f).pieces.empty());
    // At 5 only the corner node (3, 1) is at the level: the line touches it and leaves.
    const Recorder at_max = trace(z, nx, ny, 5.0f);
    ASSERT_EQ(at_max.pieces.size(), 1u);
    expect_points(at_max.pieces[0], {{3, 1}, {3, 1}});
}

TEST(Trace, BoundaryLineOfATwoByTwoGridCrossesItsCell) {
    int nx, ny;
    // Left column 0, right column 4: the level 1 runs north-south at x = 1.25.
    const auto z = grid({{0, 4}, {0, 4}}, nx, ny);
    const Recorder r = trace(z, nx, ny, 1.0f);
    ASSERT_EQ(r.pieces.size(), 1u);
    EXPECT_EQ(r.lines_ended, 1);
    expect_points(r.pieces[0], {{1.25f, 1}, {1.25f, 2}});
}

TEST(Trace, MissingNodeSplitsTheLineAndItsCellsStayUndrawn) {
    int nx, ny;
    // Values rise to the east; the node (3, 3) has no value. The level 1.5 runs north at
    // x = 2.5 and is drawn only through the cells that do not touch the missing node.
    const float m = MISSING;
    const auto z =
        grid({{0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}, {0, 1, m, 3, 4}, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}},
             nx, ny);
    const Recorder r = trace(z, nx, ny, 1.5f);
    ASSERT_EQ(r.pieces.size(), 2u);
    EXPECT_EQ(r.lines_ended, 2);
    expect_points(r.pieces[0], {{2.5f, 1}, {2.5f, 2}});
    expect_points(r.pieces[1], {{2.5f, 4}, {2.5f, 5}});
}

TEST(Trace, LinesBeyondFiveHundredWestCrossingsAreDroppedSilently) {
    // 2401 isolated maxima; each closed line takes two entries of the list, its start and
    // the crossing that closes it, so 250 lines are drawn.
    const int nx = 100, ny = 100;
    std::vector<float> z(size_t(nx * ny), 0.0f);
    for (int j = 2; j < ny; j += 2)
        for (int i = 2; i < nx; i += 2)
            z[size_t((i - 1) + (j - 1) * nx)] = 1.0f;
    const Recorder r = trace(z, nx, ny, 0.5f);
    EXPECT_EQ(r.pieces.size(), size_t(MAXCROSS / 2));
}

} // namespace
} // namespace sorvan::isolyn
