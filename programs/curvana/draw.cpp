// The graph: point selection, AUTOGRAPH set-up, curves, regression line and legend.
#include "draw.h"

#include "engine/frame.h"
#include "engine/textscreen.h"
#include "engine/values.h"
#include "fortio/format.h"
#include "plotlib/ncar.h"
#include "programs/markmap/common.h"
#include "table.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace sorvan::curvana {
namespace {

using plotlib::PlotPackage;
namespace ncar = plotlib::ncar;

// Turns the selected data and the plot-command table into one graph in a metacode file and then
// shows it. CURVANAEXEC runs the steps in a fixed order: open the file, select points, set up
// AUTOGRAPH, draw, close, display. CURVANALOAD and CURVESTYLE leave their results in `c.draw`
// (points, count, patterns, markers, modes), and CURVANADRAW and the legends read them from there,
// so both must have run first. The regression line needs the graph's coordinates, while its
// caption and the legends replace them with their own, so the drawing order matters too.
const char* const PATTERNS[7] = {"",
                                 "$$$$$$$$$$$$$$$$",
                                 "$'$'$'$'$'$'$'$'",
                                 "$$$'$$$'$$$'$$$'",
                                 "''$''$''$''$''$ ",
                                 "$$$$'$$$$'$$$$' ",
                                 "$$$$$$$'$$$$$$$'"};
// Six characters apiece, the count `marker` passes on: "#032" switches to font 32, one character
// is the symbol and '%' returns to the default font.
const char* const MARKERS[7] = {"#032J%", "#032&%", "#032:%", "#032'%",
                                "#032?%", "#032B%", "#0322%"};

// An exact comparison works because CURVANALOAD stores MISSING itself, not a computed value.
bool present(float v) {
    return v != MISSING;
}

std::string item(Curvana& c, const char* field) {
    int32_t k = 0;
    std::string text;
    engine::GETITEM(c.form, field, k, text);
    return text;
}

// The dash package's pattern: the used length of the text, element length, character size.
void DASHD(std::string_view pattern, int32_t length, int32_t jcrt, float jsize) {
    // The length may exceed the text, as the legend's 19 may; the minimum then takes the whole
    // pattern.
    ncar::DASHDC(pattern.substr(0, std::min<std::size_t>(pattern.size(), std::size_t(length))),
                 jcrt, int32_t(jsize));
}

// A segment through the dash package's line entry.
void dash_line(float x1, float y1, float x2, float y2) {
    const float x[2] = {x1, x2}, y[2] = {y1, y2};
    const int32_t two = 2;
    curved_(x, y, &two);
}

// The colour name of a kind 6 line: characters 13 to L - 2.
std::string colour_of(const CurveLine& line) {
    // With a trimmed length of 20 this takes 6 characters from column 13, so columns 13 to 18. At
    // 14 or less nothing is left between the ends, and the test also keeps the unsigned `n - 14`
    // from wrapping.
    const std::size_t n = line.trimmed_length();
    return n > 14 ? std::string(line.view().substr(12, n - 14)) : std::string("BLACK");
}

void marker(Curvana& c, int32_t curve, float x, float y, int32_t size) {
    plotlib::PLOTTEXT(c.pkg, x, y, c.draw.marker[curve].view(), 6, size, 0, 0);
}

// The name and sample line of one legend entry; the sample runs from x1 to x2.
void legend_entry(Curvana& c, int32_t curve, float xname, float x1, float x2, float y) {
    const Drawing& d = c.draw;
    const Name name(c.table.curve[0][curve].view().substr(0, 10));
    plotlib::OPTN(c.pkg, "COLOR", std::string_view(colour_of(c.table.curve[5][curve])));
    plotlib::PLOTTEXT(c.pkg, xname, y, name.view(), 10, 15, 0, -1);
    // Mode 1 is symbols without a line, so a single marker stands for the curve and the dash
    // pattern is left alone.
    if (d.mode[curve] == 1) {
        marker(c, curve, x1, y, 2);
        return;
    }
    DASHD(d.pattern[curve].view(), 19, 10, 3.0f);
    if (d.mode[curve] == 2) {
        marker(c, curve, x1, y, 2);
        marker(c, curve, x2, y, 2);
    }
    dash_line(x1, y, x2, y);
}

} // namespace

void CURVANAEXEC(Curvana& c) {
    bool exists = false;
    engine::FULLNAME(c.full, c.defs.prefix.view(), c.metacode, exists);
    plotlib::attach_ncar(c.pkg);
    // Nothing has been drawn yet when the open fails, so the return needs no CLOSEMETA.
    if (!plotlib::OPENMETA(c.pkg, c.full)) {
        engine::BUZZ();
        engine::SHOWMSG(20, 2, "ERROR - could not OPEN metacode file ... (press any key)");
        return;
    }
    CURVANALOAD(c);
    CURVANAAGS(c);
    intpr_.tensn = 30.0f;
    CURVANADRAW(c);
    plotlib::CLOSEMETA(c.pkg); // the display reads the file back complete
    // `c.full` is a shared work name that FULLNAME rewrites for other files; the copy keeps the
    // name of the file just closed.
    const std::string name = c.full;
    bool failed = false;
    c.show.setup = MCSETUPC;
    plotlib::MCSHOW(c.show, name, failed, c.display);
}

void CURVANALOAD(Curvana& c) {
    const CurveData& d = c.data;
    Drawing& g = c.draw;
    const GraphWindow& w = c.window;
    // The whole arrays are reset, not just the first `d.n` records, so points of an earlier,
    // longer graph cannot linger past the new count.
    for (int32_t k = 0; k < MAXREC; ++k) {
        g.x[k] = MISSING;
        g.y[k].fill(MISSING);
    }
    int32_t m = 0;
    for (int32_t k = 0; k < d.n; ++k) {
        const float x = d.x[k];
        // A record with x outside the window is dropped and its neighbours close up, but a missing
        // x is kept, because it breaks the line there. With a window of 0 to 10, x values 2, 12, 5
        // leave two adjacent records, 2 and 5.
        if (!((x >= w.xmin && x <= w.xmax) || x == MISSING)) continue;
        g.x[m] = x;
        for (int32_t i = 0; i < d.ncurves; ++i) {
            const float y = d.y[k][i];
            // An outside y becomes MISSING instead of removing the record, since the other curves
            // share its x. The curve then shows a gap at that place.
            g.y[m][i] = (y >= w.ymin && y <= w.ymax) || y == MISSING ? y : MISSING;
        }
        ++m;
    }
    g.n = m;
}

void CURVANAAGS(Curvana& c) {
    const CommandTable& t = c.table;
    // The table holds the value as a digit character at a position counted from 1, hence both the
    // `- 1` and the `- '0'`.
    ncar::AGSETI("BACKGROUND.", t.background[BACKGROUND_AT - 1] - '0');
    ncar::AGSETI("LINE/MAXIMUM.", 60);
    ncar::AGSETI("LABEL/CONTROL.", 2);
    // Set before the label texts below, which end with this character.
    ncar::AGSETC("LINE/END.", "\x01");
    // Zero keeps the axes at the exact limits instead of rounding them outward to major ticks.
    ncar::AGSETF("X/NICE.", 0.0f);
    ncar::AGSETF("Y/NICE.", 0.0f);
    for (int32_t k = 1; k <= 7; ++k) {
        markmap::APPLYLINE(t.axis[0][k - 1].view(), 'X', k);
        markmap::APPLYLINE(t.axis[1][k - 1].view(), 'Y', k);
    }
    const char* const sides[4] = {"LEFT", "BOTTOM", "TOP", "RIGHT"};
    const auto axis = [](const char* side, const char* rest) {
        return std::string("AXIS/") + side + "/" + rest;
    };
    for (const char* s : sides)
        ncar::AGSETF(axis(s, "MAJOR/COUNT."), 1.0f);
    for (const char* s : sides)
        ncar::AGSETF(axis(s, "MAJOR/OUTWARD."), 0.015f);
    for (const char* s : sides)
        ncar::AGSETF(axis(s, "MINOR/OUTWARD."), 0.01f);
    for (const char* s : sides)
        ncar::AGSETF(axis(s, "MAJOR/INWARD."), 0.0f);
    for (const char* s : sides)
        ncar::AGSETF(axis(s, "MINOR/INWARD."), 0.0f);
    ncar::AGSETF("BOTTOM/OF.", 0.035f);
    ncar::AGSETF("AXIS/LEFT/WIDTH/MANTISSA.", 0.03f);
    ncar::AGSETF("AXIS/BOTTOM/WIDTH/MANTISSA.", 0.03f);
    ncar::AGSETF("AXIS/LEFT/WIDTH/EXPONENT.", 0.025f);
    ncar::AGSETF("AXIS/BOTTOM/WIDTH/EXPONENT.", 0.025f);
    // LASTCOMMA counts from 1, so indexing with its result reads the character just after the
    // comma. A '1' there means a logarithmic axis; no comma or another character means linear. The
    // first seven lines of an axis go through APPLYLINE above, the eighth is read here.
    const auto log_digit = [](const AxisLine& line) {
        const int32_t comma = markmap::LASTCOMMA(line.view());
        return comma > 0 && line[std::size_t(comma)] == '1' ? 1 : 0;
    };
    ncar::AGSETI("X/LOGARITHMIC.", log_digit(t.axis[0][7]));
    ncar::AGSETI("Y/LOGARITHMIC.", log_digit(t.axis[1][7]));

    // AUTOGRAPH applies LINE settings to the label named last and to the line number set last. The
    // name must therefore come first, then the number, then size and text.
    ncar::AGSETC("LABEL/NAME.", "T");
    for (const int32_t number : {50, 60, 70}) {
        ncar::AGSETI("LINE/NUMBER.", number);
        ncar::AGSETC("LINE/TE.", " \x01");
    }
    // A label line's text: characters 16 to L - 1, ending at the end-of-line character.
    const auto text = [&](int32_t label) {
        const LabelLine& line = t.label_text[label - 1];
        // For a trimmed length of 30 the result is 14 characters, columns 16 to 29. Up to 16 there
        // is no text, and a blank with the end character takes its place.
        const std::size_t n = line.trimmed_length();
        return n > 16 ? std::string(line.view().substr(15, n - 16)) : std::string(" \x01");
    };
    const auto top = [&](int32_t number, float size, int32_t label) {
        ncar::AGSETI("LINE/NUMBER.", number);
        ncar::AGSETF("LINE/CHAR.", size);
        ncar::AGSETC("LINE/TE.", text(label));
    };
    // Lines with higher numbers stand higher in the label, so label text 1 is on top, in the
    // largest characters, with 2 and 3 below it.
    top(80, 0.04f, 3);
    top(90, 0.045f, 2);
    top(100, 0.05f, 1);
    ncar::AGSETC("LABEL/NAME.", "B");
    top(-100, 0.03f, 4);
    ncar::AGSETC("LABEL/NAME.", "L");
    top(100, 0.03f, 5);
    CURVESTYLE(c);
}

void CURVESTYLE(Curvana& c) {
    Drawing& d = c.draw;
    for (int32_t n = 0; n < c.data.ncurves; ++n) {
        const char digit = c.table.curve[1][n][LTYPE_AT - 1];
        // A digit outside 1 to 6 counts as no line type, which also keeps the index into PATTERNS
        // in range.
        const int32_t lt = digit >= '1' && digit <= '6' ? digit - '0' : 0;
        int32_t st = 0;
        SYMTYPE(c.table.curve[4][n].view().substr(SYMCODE_AT - 1, 6), st);
        // Type 0 borrows the solid pattern, so the empty first entry is not used. A marker is
        // stored even for symbol 0, but mode 0 does not draw it.
        d.pattern[n] = PATTERNS[lt == 0 ? 1 : lt];
        d.marker[n] = MARKERS[st];
        // Without a line or a symbol the curve is still drawn, as a solid line.
        d.mode[n] = st == 0 ? 0 : lt == 0 ? 1 : 2;
    }
}

void CURVANADRAW(Curvana& c) {
    PlotPackage& p = c.pkg;
    Drawing& d = c.draw;
    const FixedText<6> legend(item(c, "LEGEND"));
    // AUTOGRAPH must not advance the frame itself, because the curves, regression line and legend
    // still go onto it; ENDFRAME closes it at the end.
    ncar::AGSETI("FRAME.", 2);
    // The grid leaves room for what is drawn outside it: a bottom legend reaches up to 0.17, below
    // the grid's 0.2, and a right legend starts at 0.8, beyond the grid's 0.77. "Right " has a
    // trailing blank because the item is compared as six characters.
    const float bottom = legend == "Bottom" ? 0.2f : legend == "Right " ? 0.1f : 0.15f;
    ncar::AGSETF("GRID/LEFT.", 0.15f);
    ncar::AGSETF("GRID/RIGHT.", legend == "Right " ? 0.77f : 0.95f);
    ncar::AGSETF("GRID/BOTTOM.", bottom);
    ncar::AGSETF("GRID/TOP.", 0.8f);
    ncar::AGSETI("DASH/SELECTOR.", 6);
    ncar::AGSETI("DASH/LENGTH.", 19);
    ncar::AGSETF("DASH/CHARACTER.", 0.02f);
    ncar::AGSETI("WINDOW.", 1);
    ncar::AGSETI("ROW.", -1);

    const int32_t one = 1, zero = 0, n = d.n;
    // The set-up defines the coordinates that the background and the curves are drawn in, so it
    // has to precede both. The counts are passed by address, hence the named constants.
    agstup_(d.x.data(), &one, &zero, &n, &one, d.y[0].data(), &one, &zero, &n, &one);
    agback_();
    markmap::PLOTFRAME(p);

    for (int32_t i = 0; i < c.data.ncurves; ++i) {
        plotlib::OPTN(p, "COLOR", std::string_view(colour_of(c.table.curve[5][i])));
        const auto at = [&](int32_t k) { return present(d.x[k]) && present(d.y[k][i]); };
        DASHD(d.pattern[i].view(), 16, 10, 3.0f);
        // The first point is marked on its own because the loop starts at 1, where there is a
        // previous point to join to.
        if (d.mode[i] != 0 && n >= 1 && at(0)) marker(c, i, d.x[0], d.y[0][i], 1);
        for (int32_t k = 1; k < n; ++k) {
            if (!at(k)) continue;
            if (d.mode[i] == 1) {
                marker(c, i, d.x[k], d.y[k][i], 1);
                continue;
            }
            if (d.mode[i] == 2) marker(c, i, d.x[k], d.y[k][i], 11);
            // A segment needs both its ends. If point 2 of 0 to 4 is missing, the segments 0-1 and
            // 3-4 are drawn and the gap stays open.
            if (at(k - 1)) dash_line(d.x[k - 1], d.y[k - 1][i], d.x[k], d.y[k][i]);
        }
    }

    if (FixedText<3>(item(c, "REGRESS")) == "Yes") {
        std::array<float, MAXREC> work{};
        // The points are stored record by record, so the first curve's values are gathered into
        // one contiguous array. They come from the filtered points, which means values outside the
        // window do not enter the regression.
        for (int32_t k = 0; k < n; ++k)
            work[k] = d.y[k][0];
        REGRLINE(c, d.x.data(), work.data(), n);
    }
    // The legends follow the regression because their SET calls replace the graph's coordinates,
    // in which the regression line is drawn.
    if (legend == "Bottom") LEGBOTTOM(c);
    if (legend == "Right ") LEGRIGHT(c);
    plotlib::ENDFRAME(p);
}

void REGRLINE(Curvana& c, const float* x, const float* y, int32_t n) {
    if (n <= 0) return;
    double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    int32_t m = 0;
    for (int32_t k = 0; k < n; ++k) {
        // This skips MISSING in either coordinate, and a NaN as well, since its comparison is
        // false.
        if (!(x[k] < MISSING && y[k] < MISSING)) continue;
        ++m;
        sx += x[k];
        sy += y[k];
        sxx += double(x[k]) * x[k];
        syy += double(y[k]) * y[k];
        sxy += double(x[k]) * y[k];
    }
    // With no usable pair there is no line to draw.
    if (m == 0) return;
    double b = 0, r = 0;
    // For (1,2), (2,4), (3,6) the sums give det = 3 * 14 - 36 = 6, b = (84 - 72) / 6 = 2 and a = 4
    // - 2 * 2 = 0. With qxx = 2, qyy = 8 and qxy = 4, r = 4 / 4 = 1.
    const double qxx = sxx - sx * sx / m, qyy = syy - sy * sy / m, qxy = sxy - sx * sy / m;
    const double det = m * sxx - sx * sx;
    // A single point, or points sharing one x, have det 0; the slope stays 0 and the line runs
    // level through the mean y.
    if (det != 0) b = (m * sxy - sx * sy) / det;
    const double a = sy / m - b * (sx / m);
    const double s = std::sqrt(qxx * qyy);
    if (s != 0) r = qxy / s;

    const GraphWindow& w = c.window;
    plotlib::OPTN(c.pkg, "COLOR", std::string_view("BLACK"));
    // Drawn before the SET calls below, while the graph's coordinates still hold. The line spans
    // the window's width and is clipped where it leaves at the top or bottom.
    CLIPLINE(c.pkg, w.xmin, float(a + b * w.xmin), w.xmax, float(a + b * w.xmax), w.xmin, w.xmax,
             w.ymin, w.ymax);

    std::string value = fortio::put_f(float(r), 10, 3);
    engine::LEFTJUST(value);
    // The caption takes 25 characters and the number at most 10, which exactly fills the 35.
    const FixedText<35> text("Correlation Coefficient: " + std::string(fortio::trim(value)));
    const FixedText<6> legend(item(c, "LEGEND"));
    if (legend == "Bottom") {
        // Same area and units as LEGBOTTOM; y = 4 lies above its rows at 3 and 2. The right-hand
        // case likewise puts the text at 6, above LEGRIGHT's first entry at 5.
        plotlib::SET(c.pkg, 0.15f, 0.95f, 0.0f, 0.17f, 0.0f, 6.0f, 0.0f, 6.0f, 1);
        plotlib::PLOTTEXT(c.pkg, 3.0f, 4.0f, text.view(), 35, 2, -1, 1);
    } else if (legend == "Right ") {
        plotlib::SET(c.pkg, 0.8f, 1.0f, 0.6f, 0.85f, 0.0f, 6.0f, 0.0f, 6.0f, 1);
        plotlib::PLOTTEXT(c.pkg, 6.0f, 6.0f, text.view(), 35, 2, -1, 1);
    } else {
        plotlib::SET(c.pkg, 0.15f, 0.95f, 0.0f, 0.13f, 0.0f, 6.0f, 0.0f, 6.0f, 1);
        plotlib::PLOTTEXT(c.pkg, 3.0f, 2.0f, text.view(), 35, 2, -1, 1);
    }
}

void CLIPLINE(PlotPackage& p, float x1, float y1, float x2, float y2, float xlo, float xhi,
              float ylo, float yhi) {
    float t0 = 0.0f, t1 = 1.0f;
    const float dx = x2 - x1, dy = y2 - y1;
    // Each edge narrows the visible range t0 to t1 of the segment. From (0,0) to (10,20) in a
    // window of 0 to 10 both ways, the upper edge gives 10 / 20, so t1 = 0.5 and the end moves to
    // (5,10).
    if (!CLIPEDGE(-dx, x1 - xlo, t0, t1) || !CLIPEDGE(dx, xhi - x1, t0, t1) ||
        !CLIPEDGE(-dy, y1 - ylo, t0, t1) || !CLIPEDGE(dy, yhi - y1, t0, t1))
        return;
    // The far end is moved first because it is computed from the original x1 and y1, which the
    // second step overwrites.
    if (t1 < 1.0f) {
        x2 = x1 + t1 * dx;
        y2 = y1 + t1 * dy;
    }
    if (t0 > 0.0f) {
        x1 = x1 + t0 * dx;
        y1 = y1 + t0 * dy;
    }
    plotlib::PLOTLINE(p, x1, y1, x2, y2);
}

bool CLIPEDGE(float p, float q, float& t0, float& t1) {
    // Negative p means the segment enters across this edge and can raise t0; positive p means it
    // leaves and can lower t1. Zero is parallel to the edge, where a negative q puts the whole
    // segment outside.
    if (p < 0.0f) {
        const float r = q / p;
        if (r > t1) return false;
        if (r > t0) t0 = r;
    } else if (p > 0.0f) {
        const float r = q / p;
        if (r < t0) return false;
        if (r < t1) t1 = r;
    } else if (q < 0.0f) {
        return false;
    }
    return true;
}

void LEGBOTTOM(Curvana& c) {
    plotlib::SET(c.pkg, 0.15f, 0.95f, 0.0f, 0.17f, 0.0f, 6.0f, 0.0f, 6.0f, 1);
    for (int32_t i = 0; i < c.data.ncurves; ++i) {
        // Entries fill two rows column by column: curve 3 goes to row y = 2 at x = 2.01. Three
        // columns, six curves, fit the width of 6 units.
        const float y = i % 2 == 0 ? 3.0f : 2.0f;
        const float x = 0.01f + 2.0f * float(i / 2);
        legend_entry(c, i, x, x + 1.0f, x + 1.5f, y);
    }
}

void LEGRIGHT(Curvana& c) {
    plotlib::SET(c.pkg, 0.8f, 1.0f, 0.6f, 0.85f, 0.0f, 6.0f, 0.0f, 6.0f, 1);
    float y = 5.0f;
    for (int32_t i = 0; i < c.data.ncurves; ++i, y -= 1.0f)
        legend_entry(c, i, 0.1f, 4.0f, 5.5f, y);
}

} // namespace sorvan::curvana
