// The contour plot builder: plot area, axes, titles, the mapping of grid-index space and the
// contours, written into the metacode file.
#include "plot.h"

#include "contour.h"
#include "engine/display.h"
#include "engine/frame.h"
#include "engine/textscreen.h"
#include "fortio/read.h"
#include "plotlib/ncar.h"
#include "ui.h"

#include <algorithm>

namespace sorvan::isolyn {
namespace {

using plotlib::Word32;

// Digits for AXISCODE; -1 marks a style outside 1..3. Styles 1 and 2 stand for themselves and 3,
// Grid, becomes 0.
int32_t style_digit(int32_t style) {
    return style == 3 ? 0 : style == 1 ? 1 : style == 2 ? 2 : -1;
}

// The field width of a tick format: its digits before the '.'.
int32_t label_width(const FixedText<10>& format) {
    // Reads the digits from the third character on: (F6.1) has its point at index 3 and gives 6,
    // (F10.2) has it at 4 and gives 10. Without a point, or with one before index 3, the width is
    // 0.
    const std::string f = format.str();
    const size_t point = f.find('.');
    int32_t w = 0;
    if (point != std::string::npos && point >= 3)
        fortio::read_int(f.substr(2, point + 1 == 5 ? 2 : 1), w);
    return w;
}

// Six lines land in rows 11, 12, 13 and 15, 16, 17.
void refused(std::initializer_list<std::string_view> lines, std::string_view message) {
    int32_t row = 11;
    for (std::string_view line : lines) {
        engine::WRITETEXT(line, row, 3, 0);
        row += row == 13 ? 2 : 1; // one blank row between the two halves
    }
    engine::SHOWMSG(20, 2, message);
}

std::string trimmed(const FixedText<60>& t) {
    std::string s = t.str();
    engine::LEFTJUST(s);
    // For an all-blank title find_last_not_of gives npos, and npos + 1 wraps to 0, so erase leaves
    // an empty string.
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

} // namespace

// Full on X and Half on Y gives 4 * 1 + 2 = 6, Grid on both gives 0. An unknown style falls back
// to 5, the same as Full on both.
int32_t AXISCODE(int32_t xstyle, int32_t ystyle) {
    const int32_t x = style_digit(xstyle), y = style_digit(ystyle);
    return x < 0 || y < 0 ? 5 : 4 * x + y;
}

// The left edge 0.2 and the bottom 0.1 are fixed; the longer side gets 0.7 and the other is scaled
// to keep the shape. Ranges 200 by 100 give r = 0.5, right = 0.9 and top = 0.45; 100 by 200 give
// top = 0.8 and right = 0.55.
void PLOTAREA(float xrange, float yrange, float& right, float& top) {
    const float r = yrange / xrange;
    if (r < 1.0f) {
        right = 0.9f;
        top = 0.1f + 0.7f * r;
    } else {
        top = 0.8f;
        right = 0.2f + 0.7f / r;
    }
}

void ISOLYNPLOT(Isolyn& s, const std::string& file, bool& failed) {
    failed = true;
    const Grid& g = s.grid;
    const Settings& st = s.set;
    if (g.nx <= 0 || g.ny <= 0) {
        refused({"The program has detected that the", "  number of grid cells for the X ",
                 "  or Y directions is zero.       ", "A grid must be formed by giving a",
                 "  data file name, and selecting  ", "coordinate and contour variables."},
                "ERROR - No grid formed  (press any key)");
        return;
    }
    if (s.lv.count <= 0) {
        refused({"The program has detected that the", "  number of contour levels set is",
                 "  zero.                          ", "Set the contour levels from the  ",
                 "Contour options screen, before   ", "viewing the graph.               "},
                "ERROR - No contour levels set (press any key)");
        return;
    }
    std::array<int32_t, 10> sizes{};
    for (int32_t k = 1; k <= 10; ++k)
        sizes[size_t(k - 1)] = 2 * k + 5;
    // Size choices come from the screens or a parameter file; the table has ten.
    const auto size = [&](int32_t choice) { return sizes[size_t(std::clamp(choice, 1, 10) - 1)]; };

    // In a cell grid the points are cell centres, so the window reaches half a cell further on
    // each side. With nx = 10, dx = 5 and x from 0 to 45 the world runs from -2.5 to 47.5 and the
    // index from 0.5 to 10.5, which puts index 1 at x = 0.
    const float hx = g.cell ? 0.5f * g.dx : 0.0f, hy = g.cell ? 0.5f * g.dy : 0.0f;
    const float wx1 = g.xmin - hx, wx2 = g.xmax + hx, wy1 = g.ymin - hy, wy2 = g.ymax + hy;
    const float ix1 = g.cell ? 0.5f : 1.0f, ix2 = g.cell ? float(g.nx) + 0.5f : float(g.nx);
    const float iy1 = g.cell ? 0.5f : 1.0f, iy2 = g.cell ? float(g.ny) + 0.5f : float(g.ny);
    const int32_t kind = AXISCODE(st.xaxis, st.yaxis);
    float right = 0, top = 0;
    PLOTAREA(wx2 - wx1, wy2 - wy1, right, top);

    plotlib::PlotPackage& p = s.plot;
    // Drops whatever an earlier plot left in the package; attach_ncar must come after it, or its
    // work would be lost too.
    p = plotlib::PlotPackage();
    if (!plotlib::OPENMETA(p, file)) {
        plotlib::CLOSEMETA(p);
        engine::WRITETEXT("  ERROR creating graphics file   ", 11, 3, 2);
        BOX(13, 3,
            {"An ERROR was encountered trying  ", "  to create the graphics file.   ",
             "The disk may be full, or the     ", "  floppy drive (if used) door    ",
             "  may not be secured.            ", "Check the disk drive, try again. "},
            false);
        engine::SHOWMSG(20, 2, "ERROR - cannot create graphics metafile ... (press a key)  ");
        for (int32_t row = 11; row <= 18; ++row)
            engine::BLANKAREA(row, 3, 33);
        return;
    }
    plotlib::attach_ncar(p);
    engine::WRITETEXT(" Building Graphics MetaFile ... ", 20, 2, 2);
    if (st.background) {
        plotlib::SET(p, 0.2f, right, 0.1f, top, wx1, wx2, wy1, wy2, 1);
        plotlib::LABMOD(p, st.xticfmt.view(), st.yticfmt.view(), label_width(st.xticfmt),
                        label_width(st.yticfmt), size(st.xticsize), size(st.yticsize), 0, 0, 0);
        plotlib::GRIDDRAW(p, st.nmajorx, st.nminorx, st.nmajory, st.nminory, 1, 1, kind, g.xmin,
                          g.ymin);
        plotlib::SET(p, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 1);
        const float middle = 0.2f + (right - 0.2f) / 2.0f;
        float y = top + 0.015f;
        // Runs from the lowest line up, so the main title ends on top. An empty title is skipped
        // without moving y and leaves no gap. With top = 0.8 a text of size 17 moves y by 0.0175 +
        // 0.0166.
        for (int32_t k : {3, 2, 1, 0}) {
            const std::string t = trimmed(st.title[size_t(k)]);
            if (t.empty()) continue;
            const int32_t just = k == 0 ? st.mainjust : st.subtjust;
            const float x = just == -1 ? 0.2f : just == 1 ? right : middle;
            const int32_t centring = just == -1 || just == 1 ? just : 0;
            const int32_t z = size(st.tsize[size_t(k)]);
            plotlib::PLOTTEXT(p, x, y, t, int32_t(t.size()), z, 0, centring);
            y += 0.025f * (top - 0.1f) + float(z) / 1024.0f;
        }
        const std::string xt = trimmed(st.title[4]), yt = trimmed(st.title[5]);
        plotlib::PLOTTEXT(p, middle, 0.01f, xt, int32_t(xt.size()), size(st.tsize[4]), 0, 0);
        plotlib::PLOTTEXT(p, 0.025f, 0.1f + (top - 0.1f) / 2.0f, yt, int32_t(yt.size()),
                          size(st.tsize[5]), 90, 0);
    }
    // Stands outside the background block because the contours are drawn in grid indices with or
    // without axes. It covers the same frame rectangle as the world mapping, so both line up.
    plotlib::SET(p, 0.2f, right, 0.1f, top, ix1, ix2, iy1, iy2, 1);

    ContourOptions o;
    o.first = s.lv.first;
    o.last = s.lv.last;
    o.inc = s.lv.inc;
    o.anotflag = st.anotflag;
    o.dashform = st.dashform.str();
    for (size_t k = 0; k < 16; ++k)
        o.labels[k] = s.lv.label[k].str();
    // Only the address is passed, so s.lv must stay unchanged until ISOLYN returns.
    o.levels = s.lv.level.data();
    o.count = s.lv.count;
    o.dashcutoff = st.dashcutoff;
    o.skip = st.clabskip;
    o.firstlabel = st.clabfrst;
    o.labelled = st.clabopt;
    o.labelsize = s.charsize[size_t(std::clamp(st.clabsize, 1, 10) - 1)];
    o.hilosize = s.charsize[size_t(std::clamp(st.minmaxsiz, 1, 10) - 1)];
    o.reps = st.ndashrep;
    o.tension = st.tension;
    ISOLYN(p, s.tracer, g.z.data(), LEADDIM, g.nx, g.ny, o);
    plotlib::CLOSEMETA(p);
    engine::BLANKAREA(20, 2, 32);
    failed = false;
}

} // namespace sorvan::isolyn
