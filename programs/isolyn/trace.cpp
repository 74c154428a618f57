// Contour line tracing: lines start where a grid edge crosses the level and are followed by
// turning clockwise around the nodes at or above it; only pieces through clean cells are drawn.
#include "trace.h"

#include "plotlib/package.h"

namespace sorvan::isolyn {
namespace {

// Neighbour steps by direction code 1..8, clockwise from west.
constexpr std::array<int32_t, 9> DI = {0, -1, -1, 0, 1, 1, 1, 0, -1};
// Entry 0 is a filler so that a code indexes the table directly; odd codes step along grid edges,
// even ones diagonally.
constexpr std::array<int32_t, 9> DJ = {0, 0, 1, 1, 1, 0, -1, -1, -1};

struct Grid {
    const float* z;
    int32_t l, nx, ny;
    float at(int32_t i, int32_t j) const { return z[(i - 1) + (j - 1) * l]; }
    bool inside(int32_t i, int32_t j) const { return i >= 1 && i <= nx && j >= 1 && j <= ny; }
};

// Brings a code that ran past either end back to 1..8: 9 gives 1 and -1 gives 7.
int32_t cyclic(int32_t code) {
    return (code - 1 + 8) % 8 + 1;
}

// Unique only while j fits in bits_n bits: with ny = 100 and 7 bits, node (3, 5) gives 3 * 128 + 5
// = 389.
int32_t node_id(const Tracer& t, int32_t i, int32_t j) {
    return plotlib::BITSHIFT(i, t.bits_n) + j;
}

void start(Tracer& t, const float* z, int32_t l, int32_t nx, int32_t ny, int32_t i, int32_t j,
           int32_t code, LineSink& sink) {
    t.i = i;
    t.j = j;
    t.code = code;
    t.di = DI[code];
    t.dj = DJ[code];
    FOLLOWLINE(t, z, l, nx, ny, sink);
}

// Where the level crosses the edge from the current node along the current step.
void crossing(const Tracer& t, const Grid& g, float& x, float& y) {
    // The current node is at or above the level and the neighbour below it, so zc - za is
    // positive. With level 5, zc 8 and za 4 the crossing lies 0.75 of a step from the node.
    const float zc = g.at(t.i, t.j);
    const float za = g.at(t.i + t.di, t.j + t.dj);
    if (t.di != 0) {
        y = float(t.j);
        x = float(t.i) + float(t.di) * (zc - t.level) / (zc - za);
    } else {
        x = float(t.i);
        y = float(t.j) + float(t.dj) * (zc - t.level) / (zc - za);
    }
}

} // namespace

int32_t BITWIDTH(int32_t n) {
    if (n <= 1) return 0;
    for (int32_t b = 1; b <= 31; ++b)
        if (b >= 2 && (int64_t(1) << b) - 1 >= n) return b;
    return 0;
}

void FINDSTARTS(Tracer& t, const float* z, int32_t l, int32_t nx, int32_t ny, float level,
                LineSink& sink) {
    const Grid g{z, l, nx, ny};
    t.level = level;
    t.count = 0;
    t.interior = 0;
    const float v = level;
    // Boundary starts take only edges where a clockwise turn from the low node leads into the
    // grid. The far end of an open line has its nodes in the opposite order, so the line is not
    // traced twice.
    for (int32_t i = 2; i <= nx; ++i) {
        if (g.at(i - 1, 1) < v && g.at(i, 1) >= v) start(t, z, l, nx, ny, i, 1, 1, sink);
        if (g.at(i, ny) < v && g.at(i - 1, ny) >= v) start(t, z, l, nx, ny, i - 1, ny, 5, sink);
    }
    for (int32_t j = 2; j <= ny; ++j) {
        if (g.at(nx, j - 1) < v && g.at(nx, j) >= v) start(t, z, l, nx, ny, nx, j, 7, sink);
        if (g.at(1, j) < v && g.at(1, j - 1) >= v) start(t, z, l, nx, ny, 1, j - 1, 3, sink);
    }
    t.interior = 1;
    // What remains are closed lines. Each crosses an inner row with the low node to the west, so
    // testing those edges is enough, and the recorded crossings rule out lines already followed.
    for (int32_t j = 3; j <= ny; ++j) {
        for (int32_t i = 2; i <= nx; ++i) {
            if (!(g.at(i - 1, j - 1) < v && g.at(i, j - 1) >= v)) continue;
            const int32_t id = node_id(t, i, j - 1);
            bool seen = false;
            for (int32_t k = 0; k < t.count && !seen; ++k)
                seen = t.crossings[k] == id;
            if (seen) continue;
            if (++t.count > MAXCROSS) return;
            t.crossings[t.count - 1] = id;
            start(t, z, l, nx, ny, i, j - 1, 1, sink);
        }
    }
}

void FOLLOWLINE(Tracer& t, const float* z, int32_t l, int32_t nx, int32_t ny, LineSink& sink) {
    const Grid g{z, l, nx, ny};
    const float v = t.level;
    const int32_t start_i = t.i, start_j = t.j, start_code = t.code;
    float x = 0.0f, y = 0.0f;
    crossing(t, g, x, y);
    bool clean = g.at(t.i, t.j) < MISSING && g.at(t.i + t.di, t.j + t.dj) < MISSING;
    bool prev_clean = clean;
    float px = x, py = y;
    sink.first(x, y);
    for (;;) {
        t.code = cyclic(t.code + 1);
        t.di = DI[t.code];
        t.dj = DJ[t.code];
        const int32_t ai = t.i + t.di, aj = t.j + t.dj;
        // Lines started inside close before they reach the edge; the test guards the grid's
        // bounds for them all the same.
        if (!g.inside(ai, aj)) break;
        // Missing nodes count as high, so the line is followed around them too. After a move the
        // code turns by 4 to face the node just left, and the clockwise search goes on from there.
        if (v - g.at(ai, aj) <= 0.0f) {
            t.i = ai;
            t.j = aj;
            t.code = cyclic(t.code + 4);
            continue;
        }
        if (t.code % 2 == 0) continue;
        // The current node and these three are the corners of the cell just crossed; one missing
        // corner keeps its piece from being drawn.
        const int32_t b = cyclic(t.code - 1), c = cyclic(t.code - 2);
        const int32_t bi = t.i + DI[b], bj = t.j + DJ[b], ci = t.i + DI[c], cj = t.j + DJ[c];
        if (!g.inside(bi, bj) || !g.inside(ci, cj)) break;
        prev_clean = clean;
        clean = g.at(t.i, t.j) < MISSING && g.at(ai, aj) < MISSING && g.at(bi, bj) < MISSING &&
                g.at(ci, cj) < MISSING;
        crossing(t, g, x, y);
        if (clean) {
            // The new piece begins where the line entered this cell, which is why px and py are
            // updated in unclean cells too.
            if (!prev_clean) {
                sink.end();
                sink.first(px, py);
            }
            sink.vector(x, y);
        }
        px = x;
        py = y;
        if (t.code == 1) {
            if (++t.count > MAXCROSS) break;
            t.crossings[t.count - 1] = node_id(t, t.i, t.j);
        }
        // The code must match as well, because a line can cross several edges of the same node
        // before it closes.
        if (t.interior == 1 && t.i == start_i && t.j == start_j && t.code == start_code) break;
    }
    sink.end();
}

} // namespace sorvan::isolyn
