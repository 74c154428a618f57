// curvana's plot-command table and graph-option defaults.
#include "table.h"

#include "engine/values.h"
#include "fortio/format.h"
#include "programs/markmap/common.h"

#include <string>

namespace sorvan::curvana {
namespace {

using markmap::SQUEEZE;

const FixedText<10> AUTO("   Auto   ");

const char* const SYMBOL_CODES[7] = {"032J", "032&", "032:", "032'", "032?", "032B", "0322"};
const char* const COLOR_NAMES[6] = {"BLACK", "BLUE", "RED", "YELLOW", "GREEN", "BROWN"};

const char* const TICK_KEYS[5] = {"MAJOR/TYPE.", "MAJOR/BASE.", "NUMERIC/TYPE.",
                                  "NUMERIC/EXPONENT.", "NUMERIC/FRACTION."};

// The head of line k of an axis group: up to and including the comma before the value.
std::string head(char axis, int32_t k) {
    const std::string limit = axis == 'X' ? "X/" : "Y/";
    const std::string side = axis == 'X' ? "BOTTOM" : "LEFT";
    if (k == 1) return "F ('" + limit + "MINIMUM.',";
    if (k == 2) return "F ('" + limit + "MAXIMUM.',";
    if (k == 8) return "I ('" + limit + "LOGARITHMIC.',";
    return "F ('AXIS/" + side + "/" + TICK_KEYS[k - 3] + "',";
}

engine::FieldName axis_field(const char* stem, char axis) {
    return engine::FieldName(std::string(stem) + axis);
}

// Replaces the value part of line k: characters after the head up to `end` (1-based).
void put_value(AxisLine& line, char axis, int32_t k, std::string_view value, std::size_t end) {
    std::string s = line.str();
    s.replace(0, end, fortio::pad(head(axis, k) + std::string(value) + ")", end));
    line.assign(s);
    if (k >= 3) SQUEEZE(line);
}

std::string text_or_null(Curvana& c, const engine::FieldName& name) {
    FixedText<10> t;
    engine::GETTEXT(c.form, name, t);
    return t == AUTO ? "1.E36" : t.str();
}

} // namespace

engine::FieldName row_field(std::string_view stem, int32_t row) {
    return engine::FieldName(std::string(stem) + char('0' + row));
}

void CURVANATAB(Curvana& c) {
    CommandTable& t = c.table;
    for (int32_t n = 0; n < MAXCURVES; ++n) {
        t.curve[1][n] = "I ('DASH/ADDRESS.',LINARR(1))";
        t.curve[2][n] = "I ('DASH/NUMBER.',6)";
        t.curve[3][n] = "I ('DASH/INDEX.',1)";
        t.curve[4][n] = "S (XARRAY,YARRAY,'0445',1,0,0,0)";
        t.curve[5][n] = "O ('COLOR','BLACK')";
    }
    t.background = "I ('BACKGROUND.',3)";
    t.linemax = "I ('LINE/MAXIMUM.',60)";
    t.labelctl = "I ('LABEL/CONTROL.',2)";
    for (const char axis : {'X', 'Y'}) {
        auto& g = t.axis[axis == 'X' ? 0 : 1];
        g[0] = head(axis, 1) + "0.)";
        g[1] = head(axis, 2) + "0.)";
        for (int32_t k = 3; k <= 7; ++k)
            g[std::size_t(k - 1)] = head(axis, k) + "1.E36)";
        g[7] = head(axis, 8) + "0)";
    }
    const char* const numbers[LABELS] = {"100", "90", "80", "-100", "100"};
    const char* const names[LABELS] = {"T", "T", "T", "B", "L"};
    const char* const texts[LABELS] = {" $", " $", " $", "X$", "Y$"};
    for (int32_t k = 0; k < LABELS; ++k) {
        t.label_name[k] = std::string("C ('LABEL/NAME.','") + names[k] + "')";
        t.label_number[k] = std::string("I ('LINE/NUMBER.',") + numbers[k] + ")";
        t.label_text[k] = std::string("C ('LINE/TE.','") + texts[k] + "')";
    }
    CURVANARSET(c);
}

void CURVANARSET(Curvana& c) {
    for (const char axis : {'X', 'Y'}) {
        for (const char* stem : {"TIC BAS ", "TIC EXP ", "TIC FRC "})
            engine::PUTTEXT(c.form, axis_field(stem, axis), AUTO.view());
        engine::SETLIST(c.form, axis_field("TIC TYP ", axis), 4);
        engine::SETLIST(c.form, axis_field("TIC LAB ", axis), 0);
    }
    engine::SETLIST(c.form, "AXES", 0);
    engine::SETLIST(c.form, "SCALE X", 0);
    engine::SETLIST(c.form, "SCALE Y", 0);
    engine::PUTTEXT(c.form, "METACODE", DEFAULT_METACODE);
}

void CURVANAAXES(Curvana& c, char axis) {
    auto& g = c.table.axis[axis == 'X' ? 0 : 1];
    float lo = 0.0f, hi = 0.0f;
    engine::GETREAL(c.form, axis_field("MIN ", axis), lo);
    engine::GETREAL(c.form, axis_field("MAX ", axis), hi);
    // The limit lines are not compacted: the number keeps its 13 columns.
    g[0] = head(axis, 1) + fortio::put_f(lo, 13, 3) + ")";
    g[1] = head(axis, 2) + fortio::put_f(hi, 13, 3) + ")";
    if (axis == 'X') {
        c.window.xmin = lo;
        c.window.xmax = hi;
    } else {
        c.window.ymin = lo;
        c.window.ymax = hi;
    }

    int32_t k = 0;
    std::string item;
    engine::GETITEM(c.form, axis_field("TIC TYP ", axis), k, item);
    put_value(g[2], axis, 3, FixedText<10>(item) == AUTO ? "1.E36" : std::to_string(k) + ".", 50);

    put_value(g[3], axis, 4, text_or_null(c, axis_field("TIC BAS ", axis)), 50);

    engine::GETITEM(c.form, axis_field("TIC LAB ", axis), k, item);
    const FixedText<6> label(item);
    const char* type = label == " None "   ? "0."
                       : label == "Scien." ? "1."
                       : label == "Expon." ? "2."
                       : label == "No-Exp" ? "3."
                                           : "1.E36";
    put_value(g[4], axis, 5, type, 50);

    put_value(g[5], axis, 6, text_or_null(c, axis_field("TIC EXP ", axis)), 47);
    put_value(g[6], axis, 7, text_or_null(c, axis_field("TIC FRC ", axis)), 47);

    engine::GETITEM(c.form, axis_field("SCALE ", axis), k, item);
    g[7] = head(axis, 8) + (FixedText<13>(item) == "          Log" ? "1" : "0") + ")";
    SQUEEZE(g[7]);
}

void SYMCODE(int32_t type, FixedText<6>& code) {
    code = std::string("'") + SYMBOL_CODES[type >= 0 && type <= 6 ? type : 0] + "'";
}

void COLORNAME(int32_t index, FixedText<8>& name) {
    name = std::string("'") + COLOR_NAMES[index >= 1 && index <= 6 ? index - 1 : 0] + "'";
}

void SYMTYPE(std::string_view code, int32_t& type) {
    const std::string_view inner = code.size() >= 5 ? code.substr(1, 4) : std::string_view();
    for (int32_t t = 0; t <= 6; ++t)
        if (inner == SYMBOL_CODES[t]) type = t;
}

void COLORCODE(std::string_view text, FixedText<8>& name, int32_t& index) {
    const auto letter = [&](std::size_t i) { return i < text.size() ? text[i] : ' '; };
    if (letter(1) == 'B' && letter(2) == 'L')
        index = letter(3) == 'A' ? 0 : 1;
    else if (letter(1) == 'B')
        index = 5;
    else if (letter(1) == 'R')
        index = 2;
    else if (letter(1) == 'Y')
        index = 3;
    else
        index = 4;
    COLORNAME(index + 1, name);
}

} // namespace sorvan::curvana
