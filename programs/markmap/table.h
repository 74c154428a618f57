// markmap's plot-command table: its default lines, the axis groups rebuilt from the graph-option
// fields, and the graph options' defaults.
#pragma once

#include "state.h"

namespace sorvan::markmap {

// The 14 default lines (X group, then Y group), then MARKRESET.
void MARKTABLE(Markmap& m);
// Lines 1 to 7 of the axis group ('X' or 'Y') from that axis's graph-option fields; the limits
// also become the graph window on that axis.
void MARKAXES(Markmap& m, char axis);
// The tick, label and axis style fields and the metacode name back to their defaults (in storage).
void MARKRESET(Markmap& m);

} // namespace sorvan::markmap
