// The histogram and probability plot screens, drawn through the graphics kernel.
#include "plots.h"

#include "classes.h"
#include "engine/frame.h"
#include "fortio/format.h"
#include "graphics/keyloop.h"
#include "graphics/plot.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace sorvan::unisum {
namespace {

using namespace graphics;

constexpr float PROBAXIS_P[13] = {0.01f, 0.05f, 0.1f, 0.2f, 0.3f,  0.4f, 0.5f,
                                  0.6f,  0.7f,  0.8f, 0.9f, 0.95f, 0.99f};
constexpr int PANEL_WIDTH = 24 * 8; // 24 characters of 8 pixels

// Starts a plot screen on the whole screen but the pixels kept free at the right; false when
// the device cannot be set.
bool start_plot(Unisum& u, int keep_right) {
    int status = 0;
    GINIT(u.gs, u.dev.device_code, status);
    if (status != 0) return false;
    GCOLOUR(u.gs, u.dev.plot_colour(1));
    GTXANGLE(u.gs, 0.0f);
    GVIEWPORT(u.gs, 0, u.dev.max_x - keep_right, 0, u.dev.max_y);
    SCRBORDER(u.dev, u.dev.max_x, u.dev.max_y, u.dev.plot_colour(4));
    return true;
}

void text_at(GraphicsState& g, float x, float y, std::string_view text) {
    GMOVE(g, x, y);
    GTEXT(g, text);
}

std::string left(std::string s) {
    engine::LEFTJUST(s);
    return std::string(fortio::trim(s));
}

// From one row of probability axis labels to the next, in pixels.
int LABEL_PITCH(const GraphicsState& g) { return std::max(1, int(g.colour.char_size)) + 2; }

} // namespace

float PROBIT(float p) {
    if (p < 0.0f) return -NOLIMIT;
    if (p > 1.0f) return NOLIMIT;
    // The approximation has no value at 0 and 1; the ends of the range stand in for them.
    if (p == 0.0f) return -NOLIMIT;
    if (p == 1.0f) return NOLIMIT;
    const double q = p >= 0.5f ? 1.0 - p : p;
    const double t = std::sqrt(std::log(1.0 / (q * q)));
    const double x = t - (2.515517 + 0.802853 * t + 0.010328 * t * t) /
                             (1.0 + 1.432788 * t + 0.189269 * t * t + 0.001308 * t * t * t);
    return float(p >= 0.5f && p != 0.5f ? x : -x);
}

void UNIPANEL(Unisum& u, int right) {
    GraphicsState& g = u.gs;
    const Stats& st = u.st;
    int vx1, vx2, vy1, vy2;
    GGETVIEW(g, vx1, vx2, vy1, vy2);
    // One line every fixed fraction of the plot's height; the CGA's 8-pixel characters need
    // less room than the 14-pixel ones of the EGA and the Hercules card.
    const float fraction = u.dev.adapter_class == kClassCga ? 0.05f : 0.046f;
    const int step = std::max(1, int(fraction * float(vy2 - vy1)));
    const int x = right - PANEL_WIDTH;
    int y = u.dev.max_y - 2 * step;
    GPIXUNITS(g);
    GTXJUST(g, 1);
    text_at(g, float(x), float(y), "  S t a t i s t i c s ");
    y -= step + step / 2;
    const auto line = [&](const char* label, const std::string& value) {
        text_at(g, float(x), float(y), std::string(label) + value);
        y -= step;
    };
    line("   N Total :", fortio::put_int(u.s.n, 12));
    line("   N Miss  :", fortio::put_int(u.s.nmiss, 12));
    line("   N Used  :", fortio::put_int(u.s.nret, 12));
    const std::pair<const char*, float> reals[] = {
        {"   Mean    :", st.mean}, {"   Variance:", st.variance}, {"   Std. Dev:", st.sd},
        {" % Coef.Var:", st.cv},   {"   Skewness:", st.skew},     {"   Kurtosis:", st.kurt},
        {"   Minimum :", st.min},  {"   25th %  :", st.q1},       {"   Median  :", st.median},
        {"   75th %  :", st.q3},   {"   Maximum :", st.max}};
    for (const auto& [label, v] : reals)
        line(label, fortio::put_f(v, 12, 3));
    GWLDUNITS(g);
}

void HISTGRAPH(Unisum& u) {
    GraphicsState& g = u.gs;
    const Axes& a = u.ax;
    const Histogram& h = u.h;
    const float dx = a.xmax - a.xmin, dy = a.ymax - a.ymin;
    float x1 = a.xmin - 0.15f * 1.6f * dx, x2 = a.xmax + 0.15f * 3.65f * dx;
    float y1 = a.ymin - 0.2f * dy, y2 = a.ymax + 0.2f * 1.5f * dy;
    x2 += 0.005f * (x2 - x1);
    y2 += 0.007f * (y2 - y1);
    if (!start_plot(u, 0)) return;
    GWINDOW(g, x1, x2, y1, y2);
    PLOTAXES(g, u.title[0].view(), u.title[2].view(), u.title[3].view(), u.title[1].view(), a.xmin,
             a.xmax, a.ymin, a.ymax, a.xinc, a.yinc, u.dev.adapter_class);
    GTXJUST(g, 1);

    const Stats& st = u.st;
    const auto inx = [&](float v) { return std::clamp(v, a.xmin, a.xmax); };
    BOXPLOT(g, u.dev, inx(st.min), inx(st.q1), inx(st.median), inx(st.mean), inx(st.q3),
            inx(st.max), true, a.ymax + 0.7f * 0.05f * dy, 0.05f * dy, 0.007f * dx);

    GCOLOUR(g, u.dev.plot_colour(3));
    float outside = 0.0f;
    for (int32_t k = 0; k <= h.nclass && k <= MAXCLASS; ++k) {
        const float lo = std::max(h.upper[k] - h.classinc, a.xmin);
        const float hi = std::max(h.upper[k], a.xmin);
        float f = u.relative ? h.relfreq[k] : h.sumw[k];
        if (lo > a.xmax || hi > a.xmax || k == h.nclass) {
            outside += f;
            continue;
        }
        f = std::min(f, a.ymax);
        if (f > a.ymin && lo != hi) DRAWRECT(g, lo, hi, a.ymin, f);
    }
    GCOLOUR(g, u.dev.plot_colour(1));
    if (outside > 0.0f)
        text_at(g, a.xmax + 0.05f * dx, a.ymin, "# >: " + left(fortio::put_f(outside, 12, 3)));
    UNIPANEL(u, u.dev.max_x - 5);
    GKEYLOOP(g);
}

std::vector<AxisLabel> PROBLABELS(const GraphicsState& g, float ylo, float yhi, int rows) {
    const float sy = yhi - ylo;
    const int cs = std::max(1, int(g.colour.char_size));
    const int gap = std::max(2, cs / 2); // the least free space between two labels of a row
    const float world_per_pixel =
        g.viewport.yrange > 0 ? g.window.yrange / g.viewport.yrange : 0.0f;
    rows = std::max(1, rows);
    // The labelled entries of the table (every other one), the middle and the ends placed
    // first so that crowding moves or drops the labels in between rather than those.
    constexpr int ORDER[7] = {6, 0, 12, 2, 10, 4, 8};
    std::vector<AxisLabel> labels;
    for (const int i : ORDER) {
        AxisLabel l;
        l.x = PROBIT(PROBAXIS_P[i]);
        l.text = std::to_string(int(std::lround(PROBAXIS_P[i] * 100)));
        int centre;
        GWTOVX(g, l.x, centre);
        const int width = int(l.text.size()) * cs;
        l.px1 = centre - width / 2;
        l.px2 = l.px1 + width - 1;
        // The first row where it keeps clear of every label already there; a label that fits
        // on none is left out.
        int row = 0;
        for (; row < rows; ++row) {
            const bool clear = std::none_of(labels.begin(), labels.end(), [&](const AxisLabel& o) {
                return o.row == row && l.px1 <= o.px2 + gap && o.px1 <= l.px2 + gap;
            });
            if (clear) break;
        }
        if (row == rows) continue;
        l.row = row;
        l.y = ylo - 0.03f * sy - float(row * LABEL_PITCH(g)) * world_per_pixel;
        GWTOVY(g, l.y, l.py1);
        l.py2 = l.py1 - cs + 1;
        labels.push_back(l);
    }
    std::sort(labels.begin(), labels.end(),
              [](const AxisLabel& a, const AxisLabel& b) { return a.x < b.x; });
    return labels;
}

void PROBAXIS(Unisum& u, float xlo, float xhi, float ylo, float yhi, float ytick,
              const std::string& main, const std::string& sub, const std::string& xcaption) {
    GraphicsState& g = u.gs;
    const float sx = xhi - xlo, sy = yhi - ylo;
    const bool cga = u.dev.adapter_class == kClassCga;
    const float aspect = cga                                     ? 0.4166667f
                         : u.dev.adapter_class == kClassHercules ? 0.6444445f
                                                                 : 0.7291667f;
    const float mid = xlo + sx / 2, span = sy * aspect;
    const int cs = std::max(1, int(g.colour.char_size));
    const float world_per_pixel =
        g.viewport.yrange > 0 ? g.window.yrange / g.viewport.yrange : 0.0f;

    // The X caption's place, and whether a second row of labels fits above it with the
    // caption still on the screen (pixel row 1 up, inside the border).
    float caption = ylo - span * (cga ? 0.235f : 0.175f);
    int caption_top, first_row;
    GWTOVY(g, caption, caption_top);
    GWTOVY(g, ylo - 0.03f * sy, first_row);
    const int lowered = std::min(caption_top, first_row - LABEL_PITCH(g) - cs - 2);
    const int rows = lowered - cs + 1 >= 2 ? 2 : 1;

    DRAWRECT(g, xlo, xhi, ylo, yhi);
    GTXJUST(g, 6);
    const std::vector<AxisLabel> labels = PROBLABELS(g, ylo, yhi, rows);
    int lowest = first_row; // top pixel row of the labels' lowest row
    for (const AxisLabel& l : labels) {
        GMOVE(g, l.x, ylo);
        GDRAW(g, l.x, ylo - 0.02f * sy);
        text_at(g, l.x, l.y, l.text);
        lowest = std::min(lowest, l.py1);
    }
    // The caption hangs below the lowest row of labels, a few pixels clear of it.
    const int clear = lowest - cs - 2;
    if (caption_top > clear) caption -= float(caption_top - clear) * world_per_pixel;

    fortio::FixedText<8> format;
    FMTLABEL(ytick, format, 9);
    GTXJUST(g, 8);
    const int n = ytick > 0 ? std::min(100, int(std::trunc((yhi - ylo + ytick) / ytick))) : 0;
    for (int i = 0; i < n; ++i) {
        const float y = ylo + float(i) * ytick;
        GMOVE(g, xlo, y);
        GDRAW(g, xlo - 0.01f * sx, y);
        text_at(g, xlo - 0.02f * sx, y, left(fortio::write(format.view(), {y})));
    }
    // Titles where the plot frame of the other screens puts them.
    GTXJUST(g, 4);
    text_at(g, mid, yhi + span * (cga ? 0.345f : 0.255f), fortio::trim(main).substr(0, 59));
    text_at(g, mid, yhi + span * (cga ? 0.19f : 0.175f), fortio::trim(sub).substr(0, 59));
    GTXJUST(g, 6);
    text_at(g, mid, caption, xcaption);
}

void PROBPLOT(Unisum& u) {
    GraphicsState& g = u.gs;
    const Stats& st = u.st;
    const std::string main = std::string(u.weighted ? "Weighted " : "") +
                             "Normal Probability Plot for " + variable_text(u);
    const std::string sub = "Data file: " + u.defs.datafile.str();
    float ylo = st.min, yhi = st.max, ytick;
    int count;
    NICELIM6(ylo, yhi, ytick, count);
    const float xlo = PROBIT(0.0001f), xhi = PROBIT(0.9999f);
    const float dx = xhi - xlo, dy = yhi - ylo;
    const float margin = 0.15f * 4.1f * dx;
    // The panel stands right of the plot's viewport, so that it leaves the box plot free.
    const int keep = PANEL_WIDTH + 10;
    if (!start_plot(u, keep)) return;
    GWINDOW(g, xlo - 0.15f * 1.6f * dx, xhi + margin, ylo - 0.2f * dy, yhi + 0.2f * 1.5f * dy);
    PROBAXIS(u, xlo, xhi, ylo, yhi, ytick, main, sub, "Cumulative Percent");
    GTXJUST(g, 1);
    const SampleStore& s = u.s;
    for (int32_t k = s.first; k <= s.last; ++k) {
        const float p = s.pp[k - 1];
        if (p > 0.0f && p < 1.0f)
            MKCROSS(g, PROBIT(p), s.values[k - 1], 0.008f * dx, 0.012f * dy, u.dev.plot_colour(2),
                    u.dev.plot_colour(1));
    }
    BOXPLOT(g, u.dev, st.min, st.q1, st.median, st.mean, st.q3, st.max, false, xhi + 0.75f * margin,
            0.06f * dx, 0.01f * dy);
    UNIPANEL(u, u.dev.max_x - 5);
    GKEYLOOP(g);
}

} // namespace sorvan::unisum
