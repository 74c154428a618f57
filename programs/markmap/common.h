// What markmap shares with curvana: the display type for the metacode display, screen and field
// helpers over the form engine, the file opener, the plot-command interpreter and the plot frame.
//
// Library sorvan_markmap_common. APPLYLINE calls AUTOGRAPH, so an executable that links this
// library also calls sorvan_link_ncar(<target>).
#pragma once

#include "engine/form.h"
#include "fortio/fixed_text.h"
#include "plotlib/package.h"

#include <cstdint>
#include <fstream>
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

// Plot-command lines: "F ('KEYWORD.',value)" and the like (type letter, blank, then the call).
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

} // namespace sorvan::markmap
