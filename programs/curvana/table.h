// curvana's plot-command table: its default lines, the axis groups rebuilt from the graph-option
// fields, the graph options' defaults, and the symbol and colour codes of the curve lines.
#pragma once

#include "state.h"

#include <string_view>

namespace sorvan::curvana {

// Positions (1-based) of the style digits and codes in the curve and background lines.
inline constexpr std::size_t LTYPE_AT = 27;   // kind 2: the line type digit
inline constexpr std::size_t SYMCODE_AT = 18; // kind 5: the quoted symbol code, 6 characters
inline constexpr std::size_t COLOR_AT = 12;   // kind 6: the quoted colour name onwards
inline constexpr std::size_t BACKGROUND_AT = 18;

// A row's field: the 7-character stem ("Y VAR C", "STYPE C", "LTYPE C", "COLOR C") and the row.
engine::FieldName row_field(std::string_view stem, int32_t row);

// The default lines of kinds 2 to 6 for every curve (kind 1 is kept), the global, axis and label
// lines, then CURVANARSET.
void CURVANATAB(Curvana& c);
// The tick, label, axis style and scale fields and the metacode name back to their defaults.
void CURVANARSET(Curvana& c);
// Lines 1 to 8 of the axis group ('X' or 'Y') from that axis's graph-option fields; the limits
// also become the graph window on that axis.
void CURVANAAXES(Curvana& c, char axis);

// The quoted 4-character code of symbol type 0..6, e.g. "'032J'".
void SYMCODE(int32_t type, FixedText<6>& code);
// The quoted name of colour 1..6, e.g. "'BLUE'  ".
void COLORNAME(int32_t index, FixedText<8>& name);
// The symbol type whose code is between the apostrophes of the 6 characters; kept when none is.
void SYMTYPE(std::string_view code, int32_t& type);
// The colour of a colour line's text from its apostrophe before the name on: its canonical quoted
// name and its index 0..5, told by the first letters.
void COLORCODE(std::string_view text, FixedText<8>& name, int32_t& index);

} // namespace sorvan::curvana
