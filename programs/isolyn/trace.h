// Finding and following the contour lines of one level through a grid, cell by cell.
#pragma once

#include <array>
#include <cstdint>

namespace sorvan::isolyn {

inline constexpr float MISSING = 1.0E31f; // a node at or above it has no value
inline constexpr int32_t MAXCROSS = 500;  // west-pointing crossings recorded per level

// Where the points of a line go: the dash package in the program, a recorder in tests.
class LineSink {
  public:
    virtual ~LineSink() = default;
    virtual void first(float x, float y) = 0;  // a line or a later piece of it begins
    virtual void vector(float x, float y) = 0; // the line goes on to this point
    virtual void end() = 0;                    // the piece or line ends
};

// The tracer's state for the level being traced; node (i, j) is 1-based.
struct Tracer {
    int32_t i = 0, j = 0;
    int32_t di = 0, dj = 0, code = 0;
    int32_t interior = 0;
    int32_t count = 0;
    std::array<int32_t, MAXCROSS> crossings{};
    float level = 0.0f;
    int32_t bits_n = 0; // bits of a node identifier that hold j
};

// The number of bits that hold n: the smallest b >= 2 with 2^b - 1 >= n; 0 for n <= 1.
int32_t BITWIDTH(int32_t n);

// The grid z(i, j) = z[(i - 1) + (j - 1) * l]; t.bits_n must be BITWIDTH(ny).
void FINDSTARTS(Tracer& t, const float* z, int32_t l, int32_t nx, int32_t ny, float level,
                LineSink& sink);
void FOLLOWLINE(Tracer& t, const float* z, int32_t l, int32_t nx, int32_t ny, LineSink& sink);

} // namespace sorvan::isolyn
