// What markmap shares with curvana: the display type for the metacode display, screen and field
// helpers over the form engine, the file opener, the defaults file reader, the graph-option
// defaults, the axis groups of the plot-command table, its interpreter and the plot frame.
//
// Library sorvan_markmap_common. APPLYLINE calls AUTOGRAPH, so an executable that links this
// library also calls sorvan_link_ncar(<target>).
#pragma once

#include "engine/declare.h"
#include "engine/defaults.h"
#include "engine/form.h"
#include "fortio/fixed_text.h"
#include "plotlib/package.h"

#include <cstdint>
#include <fstream>
#include <span>
#include <string>
#include <string_view>

namespace sorvan::markmap {

// The adapter class as the metacode display takes it: 1 Hercules, 2 CGA, 3 EGA, 0 none.
void DISPTYPE(int16_t& display_type);

// Clears the screen and draws the screen's labels and frames, without its fields.
void DRAWSCREEN(engine::FormStorage& form, int32_t screen);
// A toggle list's current value index (0-based), a menu header's selected item; 0 for no field.
int32_t CHOICEOF(const engine::FormStorage& form, const engine::FieldName& name);
// Draws every field of the current screen but its menus, with their normal flags.
void SHOWFIELDS(engine::FormStorage& form);
// Edits field after field until the next one is a menu header or item (or no field at all).
void FIELDLOOP(engine::FormStorage& form);
// Blanks the help panel: rows 9 to 18, 35 columns from column 42.
void CLEARPANEL();

// Opens a formatted sequential file. Status "OLD" opens an existing file for reading (a name that
// differs only in case is found too); any other status creates or replaces it for writing.
// error := whether the open failed.
void OPENFILE(std::fstream& file, std::string_view name, std::string_view status, bool& error);

inline constexpr const char* DEFAULT_METACODE = "Metacode.met";

// Reads "SORVAN.DEF": the prefix goes into the field PREFIX and, with data_field, the data file
// name into DATA FILE. When it cannot be read the prefix is blanked and the intro switch set on.
void MARKDEFS(engine::FormStorage& form, engine::Defaults& defs, bool data_field);
// The tick and label fields of both axes and METACODE back to their defaults, and AXES to item
// `axes` (in storage only).
void MARKRESET(engine::FormStorage& form, int32_t axes);

// Plot-command lines: "F ('KEYWORD.',value)" and the like (type letter, blank, then the call).
using CommandLine = fortio::FixedText<50>;
// Lines 1 to 7 of one axis group: the two limits, then the major tick type and base and the
// numeric label type, exponent and fraction.
using AxisGroup = std::span<CommandLine, 7>;
// The group's default lines: limits 0., the rest left to AUTOGRAPH.
void default_axis_lines(char axis, AxisGroup group);
// Rebuilds the group of axis 'X' or 'Y' from that axis's graph-option fields; lo and hi get the
// limits (the graph window on that axis).
void MARKAXES(engine::FormStorage& form, char axis, AxisGroup group, float& lo, float& hi);
// Removes every blank from the third character on; the line keeps its length.
void SQUEEZE(std::string& line);
template <std::size_t N> void SQUEEZE(fortio::FixedText<N>& line) {
    std::string s = line.str();
    SQUEEZE(s);
    line.assign(s);
}
// 1-based position of the last comma; 0 when there is none.
int32_t LASTCOMMA(std::string_view text);
// Gives the line's AUTOGRAPH real parameter its value ("1.E36": left to AUTOGRAPH). The major tick
// type and base (k = 3, 4) of the bottom and left axes go to the top and right axes as well.
void APPLYLINE(std::string_view line, char axis, int32_t k);

// A border round the whole metacode square.
void PLOTFRAME(plotlib::PlotPackage& p);

// The tick parameter and title fields of the graph options screen, the same in both programs.
void TICKTITLES(engine::FormBuilder& b);

} // namespace sorvan::markmap
