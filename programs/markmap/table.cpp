// markmap's plot-command table and graph-option defaults.
#include "table.h"

#include "common.h"
#include "engine/values.h"
#include "fortio/format.h"

#include <string>

namespace sorvan::markmap {
namespace {

const FixedText<10> AUTO("   Auto   ");

// The keywords of one group's lines 3 to 7, bottom axis first, left axis second.
struct GroupWords {
    const char* limit; // "X/" or "Y/"
    const char* side;  // "BOTTOM" or "LEFT"
};
GroupWords words(char axis) {
    return axis == 'X' ? GroupWords{"X/", "BOTTOM"} : GroupWords{"Y/", "LEFT"};
}

const char* const TICK_KEYS[5] = {"MAJOR/TYPE.", "MAJOR/BASE.", "NUMERIC/TYPE.",
                                  "NUMERIC/EXPONENT.", "NUMERIC/FRACTION."};

std::string head(char axis, int32_t k) {
    const GroupWords w = words(axis);
    if (k == 1) return std::string("F ('") + w.limit + "MINIMUM.',";
    if (k == 2) return std::string("F ('") + w.limit + "MAXIMUM.',";
    return std::string("F ('AXIS/") + w.side + "/" + TICK_KEYS[k - 3] + "',";
}

engine::FieldName field(const char* stem, char axis) {
    return engine::FieldName(std::string(stem) + axis);
}

// Replaces the value part of line k: characters after the head up to `end` (1-based).
void put_value(CommandLine& line, char axis, int32_t k, std::string_view value, std::size_t end) {
    std::string s = line.str();
    const std::string part = head(axis, k) + std::string(value) + ")";
    s.replace(0, end, fortio::pad(part, end));
    line.assign(s);
    if (k >= 3) SQUEEZE(line);
}

std::string text_or_null(Markmap& m, const engine::FieldName& name) {
    FixedText<10> t;
    engine::GETTEXT(m.form, name, t);
    return t == AUTO ? "1.E36" : t.str();
}

} // namespace

void MARKTABLE(Markmap& m) {
    for (const char axis : {'X', 'Y'}) {
        const int32_t base = axis == 'X' ? 0 : GROUP_LINES;
        m.table[base] = head(axis, 1) + "0.)";
        m.table[base + 1] = head(axis, 2) + "0.)";
        for (int32_t k = 3; k <= GROUP_LINES; ++k)
            m.table[base + k - 1] = head(axis, k) + "1.E36)";
    }
    MARKRESET(m);
}

void MARKAXES(Markmap& m, char axis) {
    CommandLine* g = &m.table[axis == 'X' ? 0 : GROUP_LINES];
    float lo = 0.0f, hi = 0.0f;
    engine::GETREAL(m.form, field("MIN ", axis), lo);
    engine::GETREAL(m.form, field("MAX ", axis), hi);
    // The limit lines are not compacted: the number keeps its 13 columns.
    g[0] = head(axis, 1) + fortio::put_f(lo, 13, 3) + ")";
    g[1] = head(axis, 2) + fortio::put_f(hi, 13, 3) + ")";
    if (axis == 'X') {
        m.post.window.xmin = lo;
        m.post.window.xmax = hi;
    } else {
        m.post.window.ymin = lo;
        m.post.window.ymax = hi;
    }

    int32_t k = 0;
    std::string item;
    engine::GETITEM(m.form, field("TIC TYP ", axis), k, item);
    put_value(g[2], axis, 3, FixedText<10>(item) == AUTO ? "1.E36" : std::to_string(k) + ".", 50);

    put_value(g[3], axis, 4, text_or_null(m, field("TIC BAS ", axis)), 50);

    engine::GETITEM(m.form, field("TIC LAB ", axis), k, item);
    const FixedText<6> label(item);
    const char* type = label == " None "   ? "0."
                       : label == "Scien." ? "1."
                       : label == "Expon." ? "2."
                       : label == "No-Exp" ? "3."
                                           : "1.E36";
    put_value(g[4], axis, 5, type, 50);

    put_value(g[5], axis, 6, text_or_null(m, field("TIC EXP ", axis)), 47);
    put_value(g[6], axis, 7, text_or_null(m, field("TIC FRC ", axis)), 47);
}

void MARKRESET(Markmap& m) {
    for (const char axis : {'X', 'Y'}) {
        for (const char* stem : {"TIC BAS ", "TIC EXP ", "TIC FRC "})
            engine::PUTTEXT(m.form, field(stem, axis), AUTO.view());
        engine::SETLIST(m.form, field("TIC TYP ", axis), 4);
        engine::SETLIST(m.form, field("TIC LAB ", axis), 0);
    }
    engine::SETLIST(m.form, "AXES", 1);
    engine::PUTTEXT(m.form, "METACODE", DEFAULT_METACODE);
}

} // namespace sorvan::markmap
