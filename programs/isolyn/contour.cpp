// The contour drawing pass through the smoothing dash package, and the high/low marks.
#include "contour.h"

#include "platform/pc.h"
#include "plotlib/ncar.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace sorvan::isolyn {
namespace {

using plotlib::Word32;

// Lines go to the dash package, which draws them through the plot package.
class DashSink : public LineSink {
  public:
    // Coordinates go by address because the dash routines take their arguments the Fortran way. A
    // line is one first, its vectors, then end.
    void first(float x, float y) override { frstd_(&x, &y); }
    void vector(float x, float y) override { vectd_(&x, &y); }
    void end() override { lastd_(); }
};

// Reads the grid with 1-based indexes, i varying fastest. The stride is l, the declared first
// dimension, which may exceed nx: with l = 50, at(3, 2) is z[52].
struct View {
    const float* z;
    int32_t l;
    float at(int32_t i, int32_t j) const { return z[(i - 1) + (j - 1) * l]; }
};

void mark(plotlib::PlotPackage& p, int32_t i, int32_t j, const char* text, int32_t size) {
    plotlib::PLOTTEXT(p, Word32(float(i)), Word32(float(j)), text, 1, size, 0, 0);
}

// Whether every node of the window beside row j (rows j-wy..j+wy but j, columns i-wx..i+wx) is
// present and beyond c: below it for a maximum, above it for a minimum.
bool window_beyond(const View& g, int32_t nx, int32_t ny, int32_t i, int32_t j, int32_t wx,
                   int32_t wy, float c, bool high) {
    for (int32_t jj = std::max(1, j - wy); jj <= std::min(ny, j + wy); ++jj) {
        // Row j is left out because hilo_row tests it before calling here.
        if (jj == j) continue;
        for (int32_t k = std::max(1, i - wx); k <= std::min(nx, i + wx); ++k) {
            const float v = g.at(k, jj);
            // The negated comparisons make an equal node fail as well, so a plateau reaching into
            // the window gets no mark.
            if (v >= MISSING || (high ? !(v < c) : !(v > c))) return false;
        }
    }
    return true;
}

// One interior row's relative extremes, found with a run counter over the row.
void hilo_row(plotlib::PlotPackage& p, const View& g, int32_t nx, int32_t ny, int32_t j, int32_t wx,
              int32_t wy, int32_t size) {
    enum class Step { scan, max, min };
    Step step = Step::scan;
    // Starting at wx - 1 lets the scan choose a direction at i = 2; after a gap the counter
    // restarts from 0 and needs wx + 1 present nodes.
    int32_t i = 0, counter = wx - 1;
    for (;;) {
        if (step == Step::scan) {
            if (++i >= nx - 1) return;
            const float next = g.at(i + 1, j);
            if (next >= MISSING) {
                counter = 0;
                continue;
            }
            if (++counter <= wx) continue;
            counter = 1;
            const float here = g.at(i, j);
            if (next > here) {
                step = Step::max;
            } else if (next < here) {
                step = Step::min;
            } else {
                // Level ground gives no direction; the climb starts with no left neighbour proven
                // lower.
                counter = 0;
                step = Step::max;
            }
            continue;
        }
        const bool high = step == Step::max;
        // Beyond c in the direction of the extreme sought: below for a maximum.
        const auto beyond = [high](float v, float c) { return high ? v < c : v > c; };
        ++i;
        if (i < nx - 1) {
            const float here = g.at(i, j), next = g.at(i + 1, j);
            if (next >= MISSING) {
                counter = 0;
                step = Step::scan;
                continue;
            }
            if (!beyond(next, here)) {
                // Counts the nodes just left of the next position already known to lie beyond it;
                // an equal neighbour breaks that run.
                counter = next == here ? 0 : counter + 1;
                continue;
            }
        }
        // A candidate at (i, j).
        const float c = g.at(i, j);
        bool accepted = true;
        // Only left nodes the run has not covered are compared: with wx = 3, counter = 1 and i =
        // 10, those are 7 and 8.
        if (counter < wx)
            for (int32_t k = std::max(1, i - wx); k <= i - counter - 1 && accepted; ++k)
                accepted = beyond(g.at(k, j), c);
        bool rescan = false;
        for (int32_t k = i + 2; k <= std::min(nx, i + wx) && accepted && !rescan; ++k) {
            if (g.at(k, j) >= MISSING) {
                // Leaves i just before the gap, since the scan advances i before it looks.
                i = k - 1;
                rescan = true;
            } else {
                accepted = beyond(g.at(k, j), c);
            }
        }
        if (rescan) {
            counter = 0;
            step = Step::scan;
            continue;
        }
        if (accepted && window_beyond(g, nx, ny, i, j, wx, wy, c, high))
            mark(p, i, j, high ? "H" : "L", size);
        // Highs and lows alternate along a row; the extreme just passed counts as the first node
        // beyond the next one.
        counter = 1;
        if (i >= nx - 1) return;
        step = high ? Step::min : Step::max;
    }
}

} // namespace

void LABELSCALE(float first, float last, float inc, float& scale, int32_t& flag) {
    flag = 0;
    // A zero end never asks for scaling, so 0 to 50 keeps scale 1.
    for (float v : {first, last})
        if (v != 0.0f && (std::fabs(v) < 0.1f || std::fabs(v) >= 100000.0f)) flag = 1;
    scale = 1.0f;
    if (flag == 0) return;
    const float m = std::max({std::fabs(first), std::fabs(last), std::fabs(inc)});
    // Subtracting 5000 keeps the number negative, so trunc rounds up. For m = 250000, log10 is
    // about 5.4, up is 6 and the scale 0.001, which turns the value into 250.
    const float up = std::trunc(std::log10(m) - 5000.0f) + 5000.0f;
    scale = std::pow(10.0f, 3.0f - up);
}

void ISOLYN(plotlib::PlotPackage& p, Tracer& t, const float* z, int32_t l, int32_t nx, int32_t ny,
            const ContourOptions& o) {
    const int32_t bits_m = BITWIDTH(nx), bits_n = BITWIDTH(ny);
    // Stops the whole program before any tracing when a bit width is zero or the two together
    // exceed 24.
    if (bits_m * bits_n == 0 || bits_m + bits_n > 24) {
        platform::console_write(
            "ISOLYN DIMENSION ERROR - M,N MUST BE SUCH THAT:      0.LT.(M*N).LT.(2**IARTH) M=" +
            std::to_string(nx) + " N=" + std::to_string(ny));
        std::exit(1);
    }
    t.bits_n = bits_n;
    intpr_.tensn = o.tension;
    // A tension of about 30 or more turns smoothing off; the limit sits slightly lower to allow
    // for rounding.
    smflag_.ioffs = o.tension >= 29.999f ? 1 : 0;
    reset_();
    float scale = 1.0f;
    int32_t flag = 0;
    LABELSCALE(o.first, o.last, o.inc, scale, flag);
    plotlib::TEXTATTR(p, 0, 0, 0, 0);
    intpr_.fpart = 0.5f;
    // A skip below 1 from a parameter file labels every level instead of dividing by zero.
    const int32_t skip = std::max(o.skip, 1);
    const int32_t reps = std::clamp(o.reps, 1, 20);
    const int32_t jcrt = 4, jsize = int32_t(o.labelsize);
    DashSink sink;
    // Sixteen is the size of o.labels, which is indexed by k - 1.
    for (int32_t k = 1; k <= std::min(o.count, 16); ++k) {
        const float v = o.levels[k - 1];
        // Levels under dashcutoff take the dash form, the others a solid line.
        const std::string pattern = o.dashcutoff > v ? o.dashform : std::string(12, '$');
        std::string dash = pattern;
        int32_t used = 10;
        // With firstlabel 1 and skip 2, levels 1, 3 and 5 are labelled. Levels before firstlabel
        // that fall in step are labelled too.
        if (o.labelled != 0 && (k - o.firstlabel) % skip == 0) {
            plotlib::TEXTATTR(p, 0, 1, 0, 0);
            dash.clear();
            for (int32_t r = 0; r < reps; ++r)
                dash += pattern;
            std::string label = o.labels[size_t(k - 1)];
            // Trailing blanks would lengthen the gap, so the label is trimmed before its length
            // counts: two 12-character patterns and "100" make 27.
            label.erase(label.find_last_not_of(' ') + 1);
            dash += label;
            used = int32_t(dash.size());
        } else {
            plotlib::TEXTATTR(p, 0, 0, 0, 0);
        }
        // The last argument is the string length that Fortran expects after the listed ones.
        dashdc_(dash.data(), &jcrt, &jsize, size_t(used));
        FINDSTARTS(t, z, l, nx, ny, v, sink);
    }
    if (o.anotflag == 0) MARKHILO(p, z, l, nx, ny, o.hilosize, scale, flag);
    // The negative scale tells MARKHILO to write node values; its size still scales them.
    if (o.anotflag > 0) MARKHILO(p, z, l, nx, ny, 1.0f, -scale, flag);
    // Puts back 1 after the level loop, as intpr_ is shared and would carry 0.5 into later lines.
    intpr_.fpart = 1.0f;
    plotlib::FLUSHREC(p);
}

void MARKHILO(plotlib::PlotPackage& p, const float* z, int32_t l, int32_t nx, int32_t ny,
              float size, float scale, int32_t flag) {
    const View g{z, l};
    const int32_t textsize = int32_t(6.0f * size);
    if (scale < 0.0f) {
        // Rounds the steps up so at most 24 columns and 48 rows are written: nx = 100 gives step 5
        // and 20 columns.
        const int32_t cstep = (nx + 23) / 24, rstep = (ny + 47) / 48;
        const float mag = std::fabs(scale);
        for (int32_t j = 1; j <= ny; j += rstep)
            for (int32_t i = 1; i <= nx; i += cstep) {
                const float v = g.at(i, j);
                if (v >= MISSING) continue;
                char text[16];
                int32_t n = 0;
                encd_(&v, &mag, text, &n, &flag, sizeof text);
                // The length comes back from encd_ and bounds the string_view, so it is held
                // within the buffer.
                n = std::clamp(n, 0, int32_t(sizeof text));
                plotlib::PLOTTEXT(p, Word32(float(i)), Word32(float(j)), std::string_view(text, n),
                                  n, textsize, 0, 0);
            }
        return;
    }
    // The window grows with the grid, between 2 and 15 nodes each way: nx = 40 gives 5, nx = 10
    // gives 2.
    const int32_t wx = std::clamp(nx / 8, 2, 15), wy = std::clamp(ny / 8, 2, 15);
    for (int32_t j = 2; j <= ny - 1; ++j)
        hilo_row(p, g, nx, ny, j, wx, wy, textsize);
}

} // namespace sorvan::isolyn
