// markmap's plot-command table and graph-option defaults.
#include "table.h"

#include "common.h"

namespace sorvan::markmap {
namespace {

AxisGroup group(Markmap& m, char axis) {
    // X takes indexes 0 to 6 of the 14 lines and Y takes 7 to 13; any axis other than 'X' gives
    // the Y group.
    return AxisGroup(m.table.data() + (axis == 'X' ? 0 : GROUP_LINES), GROUP_LINES);
}

} // namespace

void MARKTABLE(Markmap& m) {
    for (const char axis : {'X', 'Y'})
        default_axis_lines(axis, group(m, axis));
    MARKRESET(m);
}

void MARKAXES(Markmap& m, char axis) {
    // A reference, so limits written through it land in m.post.window.
    GraphWindow& w = m.post.window;
    if (axis == 'X')
        MARKAXES(m.form, axis, group(m, axis), w.xmin, w.xmax);
    else
        MARKAXES(m.form, axis, group(m, axis), w.ymin, w.ymax);
}

void MARKRESET(Markmap& m) {
    MARKRESET(m.form, 1); // "Full"
}

} // namespace sorvan::markmap
