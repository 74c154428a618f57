// The post plot build.
#include "build.h"

#include "common.h"
#include "engine/display.h"
#include "engine/frame.h"
#include "engine/values.h"
#include "fortio/format.h"
#include "fortio/read.h"
#include "numutil/numutil.h"
#include "plotlib/ncar.h"
#include "table.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace sorvan::markmap {
namespace {

namespace ncar = plotlib::ncar;
using plotlib::PLOTTEXT;

template <std::size_t N> FixedText<N> item_text(Markmap& m, const char* name) {
    int32_t k = 0;
    std::string text;
    engine::GETITEM(m.form, name, k, text);
    return FixedText<N>(text);
}

// Limits that are equal give no graph: they are moved apart, on the screen too.
void part_limits(Markmap& m, const char* lower, const char* upper) {
    float lo = 0.0f, hi = 0.0f;
    engine::GETREAL(m.form, lower, lo);
    engine::GETREAL(m.form, upper, hi);
    if (lo != hi) return;
    // The step is a tenth of the value but at least 1: two limits of 50 become 45 and 55, two
    // zeros become -1 and 1.
    const float d = std::fmax(0.1f * std::fabs(lo), 1.0f);
    engine::PUTREAL(m.form, lower, lo - d, 3);
    engine::PUTREAL(m.form, upper, hi + d, 3);
}

const char* const END_OF_LINE = "\x01";

std::string_view trimmed_or_blank(const FixedText<60>& t) {
    return t.blank() ? std::string_view(" ") : t.trimmed();
}

// Colour and symbol of a class; the class of a value v by the limits, closed above.
struct ClassMark {
    const char* colour;
    const char* symbol;
};
constexpr ClassMark CLASS_MARKS[4] = {
    {"BLU", "#032&"}, {"GRE", "#032'"}, {"YEL", "#032B"}, {"RED", "#032?"}};

// Counts the limits that v exceeds, giving 0 to 3. With limits 2, 5 and 9, the value 2 is class 0,
// 2.1 is class 1 and 10 is class 3; equal limits leave the class between them empty.
int32_t class_of(const std::array<float, 3>& limits, float v) {
    int32_t c = 0;
    while (c < 3 && v > limits[std::size_t(c)])
        ++c;
    return c;
}

void text(Markmap& m, float x, float y, std::string_view s, int32_t size, int32_t centring) {
    PLOTTEXT(m.pkg, x, y, s, int32_t(s.size()), size, 0, centring);
}

} // namespace

void MARKSETUP(Markmap& m) {
    PostSettings& s = m.post;
    s.values = item_text<3>(m, "VALUES");
    s.value_size = CHOICEOF(m.form, "VAL SIZE");
    s.scale = item_text<2>(m, "SCALE");
    s.decimals = item_text<2>(m, "DECIMALS");
    const int32_t symbols = CHOICEOF(m.form, "SYMBOLS");
    s.symbols = symbols == 0 ? "Yes" : symbols == 1 ? "One" : "No";
    if (s.values == " No" && s.symbols == "No") {
        // A plot always posts something.
        engine::SETLIST(m.form, "SYMBOLS", 0);
        engine::REDRAWFLD(m.form, "SYMBOLS");
        s.symbols = "Yes";
    }
    s.symbol_size = CHOICEOF(m.form, "SYM SIZE");
    // At scale " 0" the old note stays in place; MARKLEGEND makes the same test before it draws
    // the note.
    if (!(s.scale == " 0")) s.note = "Values scaled by 10#006D%" + s.scale.str() + "        ";
    s.axes = item_text<4>(m, "AXES");
    // Autograph's background codes: 1 is a perimeter, 2 a grid and 3 half axes, which any other
    // choice gets.
    s.background = s.axes == "Full" ? 1 : s.axes == "Grid" ? 2 : 3;
    part_limits(m, "MIN X", "MAX X");
    part_limits(m, "MIN Y", "MAX Y");
    MARKAXES(m, 'X');
    MARKAXES(m, 'Y');
    // This order sets the indexes MARKAGSET relies on: 0 to 2 for the top titles, 3 for the X axis
    // and 4 for the Y axis.
    const char* const fields[5] = {"TITLE", "SUBTITLE1", "SUBTITLE2", "X LABEL", "Y LABEL"};
    for (std::size_t i = 0; i < 5; ++i)
        engine::GETTEXT(m.form, fields[i], s.titles[i]);
}

void MARKSELECT(Markmap& m) {
    PostData& d = m.data;
    PostSettings& s = m.post;
    // The sort puts d.v in rising order in place, with tags naming each value's record, while d.x
    // and d.y stay in record order. It must run once per data set: refilling the tags over sorted
    // values would lose the link between value and position.
    if (s.fresh) {
        for (int32_t j = 0; j < d.n; ++j)
            d.tags[std::size_t(j)] = int16_t(j + 1);
        numutil::SORTTAG(d.v.data(), d.tags.data(), d.n);
        // Positions int(n q) from 1; below four records the first value stands for position 0.
        const float q[3] = {0.25f, 0.5f, 0.75f};
        for (std::size_t i = 0; i < 3; ++i) {
            // With 10 records the positions are 2, 5 and 7; with 3 they are 1, 1 and 2. Records
            // outside the window count too.
            const int32_t pos = std::max(int32_t(float(d.n) * q[i]), 1);
            s.limits[i] = d.n > 0 ? d.v[std::size_t(pos - 1)] : 0.0f;
        }
        s.fresh = false;
    }
    // Only the entries of the previous selection are cleared, so this must come before selected is
    // reset.
    for (int32_t i = 0; i < s.selected; ++i)
        s.px[std::size_t(i)] = s.py[std::size_t(i)] = s.pv[std::size_t(i)] = MISSING;
    s.selected = 0;
    const GraphWindow& w = s.window;
    // j runs through the sorted values, so the selection rises in value and MARKDRAW draws higher
    // values over lower ones. Points on the window's edge are kept.
    for (int32_t j = 0; j < d.n; ++j) {
        const std::size_t r = std::size_t(d.tags[std::size_t(j)] - 1);
        const float x = d.x[r], y = d.y[r];
        if (x < w.xmin || x > w.xmax || y < w.ymin || y > w.ymax) continue;
        const std::size_t i = std::size_t(s.selected++);
        s.px[i] = x;
        s.py[i] = y;
        s.pv[i] = d.v[std::size_t(j)];
    }
}

void MARKLABELS(Markmap& m) {
    PostSettings& s = m.post;
    int32_t k = 0, decimals = 0;
    fortio::read_int(s.scale.view(), k);
    fortio::read_int(s.decimals.view(), decimals);
    // The exponent is made positive and negative scales divide instead: k = 2 turns 0.05 into 5, k
    // = -2 turns 500 into 5.
    const float f = std::pow(10.0f, float(std::abs(k)));
    for (int32_t i = 0; i < s.selected; ++i) {
        const float value = s.pv[std::size_t(i)];
        const float v = k < 0 ? value / f : value * f;
        std::string label = fortio::put_f(v, 15, decimals);
        // Leading blanks would shift the centred label off its point.
        engine::LEFTJUST(label);
        s.labels[std::size_t(i)] = label;
    }
}

void MARKAGSET(Markmap& m) {
    const PostSettings& s = m.post;
    ncar::AGSETI("BACKGROUND.", s.background);
    // Matches the 60 characters a title can hold.
    ncar::AGSETI("LINE/MAXIMUM.", 60);
    ncar::AGSETI("LABEL/CONTROL.", 2);
    ncar::AGSETC("LINE/END.", END_OF_LINE);
    // With 0 the axes end exactly at the window's limits rather than at rounded values.
    ncar::AGSETI("X/NICE.", 0);
    ncar::AGSETI("Y/NICE.", 0);
    for (int32_t k = 1; k <= GROUP_LINES; ++k) {
        APPLYLINE(m.table[std::size_t(k - 1)].view(), 'X', k);
        APPLYLINE(m.table[std::size_t(GROUP_LINES + k - 1)].view(), 'Y', k);
    }
    for (const char* side : {"LEFT", "BOTTOM", "TOP", "RIGHT"}) {
        const std::string a(side);
        // The grid background draws its grid as major ticks running across: they stay.
        if (s.background != 2) ncar::AGSETF(a + "/MA/IN.", 0.0f);
        ncar::AGSETF(a + "/MI/IN.", 0.0f);
        ncar::AGSETF(a + "/MA/OU.", 0.015f);
        ncar::AGSETF(a + "/MI/OU.", 0.01f);
    }
    ncar::AGSETF("BOTTOM/OF.", 0.035f);
    for (const char* side : {"LEFT", "BOTTOM", "TOP", "RIGHT"})
        ncar::AGSETF(std::string("AXIS/") + side + "/MAJOR/COUNT.", 1.0f);
    ncar::AGSETF("AXIS/LEFT/WIDTH/MANTISSA.", 0.03f);
    ncar::AGSETF("AXIS/BOTTOM/WIDTH/MANTISSA.", 0.03f);
    ncar::AGSETF("AXIS/LEFT/WIDTH/EXPONENT.", 0.025f);
    ncar::AGSETF("AXIS/BOTTOM/WIDTH/EXPONENT.", 0.025f);
    ncar::AGSETI("X/LOGARITHMIC.", 0);
    ncar::AGSETI("Y/LOGARITHMIC.", 0);

    // Autograph's settings act on the current label and line: LABEL/NAME has to come first, then
    // LINE/NUMBER, then the size and text. Higher line numbers stand higher in the label.
    ncar::AGSETC("LABEL/NAME.", "T");
    // Three empty lines below the titles.
    float blank_line = 0.0f;
    const char blank_text[4] = {' ', '\x01', 0, 0};
    // AGSETP takes reals, so the blank and the end-of-line character travel as the raw bytes of a
    // float; a conversion would change them.
    std::memcpy(&blank_line, blank_text, sizeof blank_line);
    for (const int32_t line : {50, 60, 70}) {
        ncar::AGSETI("LINE/NUMBER.", line);
        ncar::AGSETP("LINE/TE.", &blank_line, 1);
    }
    const struct {
        int32_t line;
        float size;
        std::size_t title;
    } top[3] = {{80, 0.04f, 2}, {90, 0.045f, 1}, {100, 0.05f, 0}};
    for (const auto& t : top) {
        ncar::AGSETI("LINE/NUMBER.", t.line);
        ncar::AGSETF("LINE/CHAR.", t.size);
        ncar::AGSETC("LINE/TE.", trimmed_or_blank(s.titles[t.title]));
    }
    ncar::AGSETC("LABEL/NAME.", "B");
    ncar::AGSETI("LINE/NUMBER.", -100);
    ncar::AGSETF("LINE/CHAR.", 0.03f);
    ncar::AGSETC("LINE/TE.", trimmed_or_blank(s.titles[3]));
    ncar::AGSETC("LABEL/NAME.", "L");
    ncar::AGSETI("LINE/NUMBER.", 100);
    ncar::AGSETF("LINE/CHAR.", 0.03f);
    ncar::AGSETC("LINE/TE.", trimmed_or_blank(s.titles[4]));
}

void MARKDRAW(Markmap& m) {
    PostSettings& s = m.post;
    const int32_t ss = 2 * s.symbol_size + 5, vs = 2 * s.value_size + 5;
    const float dx = s.window.xmax - s.window.xmin, dy = s.window.ymax - s.window.ymin;
    const bool symbols = !(s.symbols == "No"), values = s.values == "Yes";
    // Distance in data units from a symbol down to its value, 0 unless both are shown. Sizes 7 and
    // 5 give 6 / 563.2 + 0.02, about 3.1 percent of the window's height.
    const float off = symbols && values ? (float(vs + ss) * 0.5f / 563.2f + 0.02f) * dy : 0.0f;
    ncar::AGSETF("GRID/LEFT.", 0.1f);
    ncar::AGSETF("GRID/RIGHT.", 0.95f);
    ncar::AGSETF("GRID/BOTTOM.", 0.25f);
    ncar::AGSETF("GRID/TOP.", 0.8f);
    ncar::AGSETF("GRID/SHAPE.", dy / dx);
    ncar::AGSETI("WINDOW.", 1);
    // Fortran takes its arguments by address, so the constants need variables. agstup_ goes first:
    // it works out the mapping from data to frame that agback_ and the texts below use.
    const int32_t one = 1, zero = 0, n = s.selected;
    agstup_(s.px.data(), &one, &zero, &n, &one, s.py.data(), &one, &zero, &n, &one);
    agback_();
    PLOTFRAME(m.pkg);

    for (int32_t i = 0; i < n; ++i) {
        const std::size_t k = std::size_t(i);
        // The colour is chosen even with symbols off, so values drawn alone still show their
        // class.
        const ClassMark mark = s.symbols == "One" ? ClassMark{"YEL", "#032&"}
                                                  : CLASS_MARKS[class_of(s.limits, s.pv[k])];
        plotlib::OPTN(m.pkg, "COLOR", mark.colour);
        if (symbols) {
            text(m, s.px[k], s.py[k], mark.symbol, ss, 0);
            if (values) text(m, s.px[k], s.py[k] - off, s.labels[k].trimmed(), vs, 0);
        } else {
            text(m, s.px[k], s.py[k], s.labels[k].trimmed(), vs, 0);
        }
    }
    // The legend replaces the data mapping with its own, so it comes after the last point and
    // before the frame ends.
    MARKLEGEND(m);
    plotlib::ENDFRAME(m.pkg);
}

void MARKLEGEND(Markmap& m) {
    const PostSettings& s = m.post;
    // The legend takes the strip below the graph, whose bottom is at 0.25, in units from 0 to 6:
    // the note at y = 5 and the four classes at 4 down to 1.
    plotlib::SET(m.pkg, 0.05f, 0.95f, 0.0f, 0.22f, 0.0f, 6.0f, 0.0f, 6.0f, 1);
    if (!(s.scale == " 0")) {
        plotlib::OPTN(m.pkg, "COLOR", "BLACK ");
        text(m, 0.1f, 5.0f, s.note.view(), 16, -1);
    }
    if (!(s.symbols == "Yes")) return;
    auto f13 = [](float v) { return fortio::put_f(v, 13, 3); };
    const std::string bounds[5] = {f13(m.data.vmin), f13(s.limits[0]), f13(s.limits[1]),
                                   f13(s.limits[2]), f13(m.data.vmax)};
    // The rows keep the order and symbols of CLASS_MARKS. The lowest value belongs to the first
    // class, but each later lower limit belongs to the class before it, so rows 2 to 4 use a
    // different relation sign.
    const struct {
        const char *header, *relation, *symbol, *colour;
    } rows[4] = {{"1st Quartile:", " #010Q%", "#032&% ", "BLUE"},
                 {"2nd Quartile:", " #010O%", "#032'% ", "GREEN"},
                 {"3rd Quartile:", " #010O%", "#032B% ", "YELLOW"},
                 {"4th Quartile:", " #010O%", "#032?% ", "RED"}};
    float y = 4.0f;
    for (std::size_t c = 0; c < 4; ++c, y -= 1.0f) {
        plotlib::OPTN(m.pkg, "COLOR", fortio::pad(rows[c].colour, 6));
        text(m, 1.0f, y, fortio::pad(rows[c].header, 15), 15, -1);
        text(m, 2.0f, y, fortio::trim(bounds[c]), 16, -1);
        text(m, 3.2f, y, rows[c].relation, 16, 0);
        text(m, 3.5f, y, rows[c].symbol, 16, 0);
        text(m, 3.7f, y, " #010Q% ", 16, 0);
        std::string upper = bounds[c + 1];
        engine::LEFTJUST(upper);
        text(m, 3.9f, y, fortio::trim(upper), 16, -1);
    }
}

} // namespace sorvan::markmap
