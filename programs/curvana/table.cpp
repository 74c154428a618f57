// curvana's plot-command table and graph-option defaults.
#include "table.h"

#include "engine/values.h"
#include "programs/markmap/common.h"

#include <string>

namespace sorvan::curvana {
namespace {

using markmap::SQUEEZE;

// A code's position is its symbol type number. SYMCODE looks up by position and SYMTYPE searches
// by code, so reordering the entries changes which type a saved code selects.
const char* const SYMBOL_CODES[7] = {"032J", "032&", "032:", "032'", "032?", "032B", "0322"};
const char* const COLOR_NAMES[6] = {"BLACK", "BLUE", "RED", "YELLOW", "GREEN", "BROWN"};

// Lines 1 to 7 of an axis group are markmap's; line 8 is the scale's.
markmap::AxisGroup first_lines(std::array<AxisLine, AXIS_LINES>& g) {
    return markmap::AxisGroup(g.data(), 7);
}

std::string log_head(char axis) {
    return std::string("I ('") + axis + "/LOGARITHMIC.',";
}

} // namespace

engine::FieldName row_field(std::string_view stem, int32_t row) {
    // One digit character is appended, so row must lie in 0 to 9: "Y VAR C" with row 3 gives "Y
    // VAR C3".
    return engine::FieldName(std::string(stem) + char('0' + row));
}

void CURVANATAB(Curvana& c) {
    CommandTable& t = c.table;
    for (int32_t n = 0; n < MAXCURVES; ++n) {
        // The first index is the kind less one, so curve[1] is kind 2. LTYPE_AT, SYMCODE_AT and
        // COLOR_AT count characters in these texts (the 1 in LINARR(1) is character 27), so
        // rewording a line means moving its position constant.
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
        markmap::default_axis_lines(axis, first_lines(g));
        g[7] = log_head(axis) + "0)";
    }
    // These arrays run in parallel, in the order of LABEL_FIELDS in vpf.cpp. Entry 3, the X label,
    // gets name B, number -100 and text X$.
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
    markmap::MARKRESET(c.form, 0); // "Half"
    engine::SETLIST(c.form, "SCALE X", 0);
    engine::SETLIST(c.form, "SCALE Y", 0);
}

void CURVANAAXES(Curvana& c, char axis) {
    auto& g = c.table.axis[axis == 'X' ? 0 : 1];
    GraphWindow& w = c.window;
    if (axis == 'X')
        markmap::MARKAXES(c.form, axis, first_lines(g), w.xmin, w.xmax);
    else
        markmap::MARKAXES(c.form, axis, first_lines(g), w.ymin, w.ymax);

    int32_t k = 0;
    std::string item;
    engine::GETITEM(c.form, engine::FieldName(std::string("SCALE ") + axis), k, item);
    // The item is compared as 13 columns, so Log must stand right-justified behind ten blanks;
    // other text gives 0.
    g[7] = log_head(axis) + (FixedText<13>(item) == "          Log" ? "1" : "0") + ")";
    SQUEEZE(g[7]);
}

void SYMCODE(int32_t type, FixedText<6>& code) {
    code = std::string("'") + SYMBOL_CODES[type >= 0 && type <= 6 ? type : 0] + "'";
}

void COLORNAME(int32_t index, FixedText<8>& name) {
    name = std::string("'") + COLOR_NAMES[index >= 1 && index <= 6 ? index - 1 : 0] + "'";
}

void SYMTYPE(std::string_view code, int32_t& type) {
    // Fewer than five characters give an empty view, which matches no entry. The '0445' of the
    // default line matches none either, so type keeps the caller's value.
    const std::string_view inner = code.size() >= 5 ? code.substr(1, 4) : std::string_view();
    for (int32_t t = 0; t <= 6; ++t)
        if (inner == SYMBOL_CODES[t]) type = t;
}

void COLORCODE(std::string_view text, FixedText<8>& name, int32_t& index) {
    const auto letter = [&](std::size_t i) { return i < text.size() ? text[i] : ' '; };
    // Character 0 is the apostrophe, so the name starts at 1. BLA gives 0, any other BL gives 1,
    // and B without L gives 5. Text that fits no test, even an empty one, ends as 4, green.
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
    // The index is 0-based here while COLORNAME counts from 1: BROWN is index 5 and colour 6.
    COLORNAME(index + 1, name);
}

} // namespace sorvan::curvana
