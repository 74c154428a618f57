// The helpers markmap shares with curvana.
#include "common.h"

#include "engine/declare.h"
#include "engine/display.h"
#include "engine/editor.h"
#include "engine/textscreen.h"
#include "engine/values.h"
#include "fortio/format.h"
#include "fortio/read.h"
#include "graphics/video.h"
#include "platform/pc.h"
#include "plotlib/ncar.h"

#include <algorithm>

namespace sorvan::markmap {

using engine::FormStorage;

// The adapter class alone decides the result. The other four values are fetched only because
// GADAPTER returns them, and an adapter outside the three classes named here gives 0, just as no
// adapter does.
void DISPTYPE(int16_t& display_type) {
    int32_t adapter = 0, ega = 0, mode = 0, at = 0, second = 0;
    graphics::GADAPTER(adapter, ega, mode, at, second);
    display_type = adapter == graphics::kClassCga        ? 2
                   : adapter == graphics::kClassEga      ? 3
                   : adapter == graphics::kClassHercules ? 1
                                                         : 0;
}

// SELSCREEN has to come first, because the two drawing calls are given no screen number and work
// on the form's current screen. SHOWFIELDS relies on the same selection, so callers run it after
// this.
void DRAWSCREEN(FormStorage& form, int32_t screen) {
    engine::CLEARSCRN();
    engine::SELSCREEN(form, screen);
    engine::DRAWLABELS(form);
    engine::DRAWFRAMES(form);
}

// FINDFIELD answers 0 for an unknown name, which is caught before the field table is indexed. A
// result of 0 can therefore mean either the first item or no such field.
int32_t CHOICEOF(const FormStorage& form, const engine::FieldName& name) {
    const int32_t n = engine::FINDFIELD(form, name);
    return n == 0 ? 0 : form.field(n).item;
}

namespace {
// Headers and items both count as menu fields: SHOWFIELDS leaves them out and FIELDLOOP stops at
// them.
bool is_menu(const FormStorage& form, int32_t n) {
    const int32_t type = form.field(n).type;
    return type == engine::MENU_HEADER || type == engine::MENU_ITEM;
}
} // namespace

// Field numbers of a screen are contiguous and last_field is included. With no screen selected
// there is nothing to draw.
void SHOWFIELDS(FormStorage& form) {
    if (form.current_screen < 1) return;
    const engine::Screen& s = form.screen(form.current_screen);
    for (int32_t n = s.first_field; n <= s.last_field; ++n)
        if (!is_menu(form, n)) engine::DRAWFIELD(form, n, form.field(n).normal);
}

// The test follows the edit, so one field is edited in any case, even if the loop is entered on a
// menu field. in_table is asked first because next_field may name no field, and is_menu would then
// index outside the table.
void FIELDLOOP(FormStorage& form) {
    do {
        engine::EDITFIELD(form);
    } while (form.in_table(form.next_field) && !is_menu(form, form.next_field));
}

// The area covers both message boxes of the data reader. The wider one has lines of 35 characters
// from column 42, and the lowest line of the other is in row 17.
void CLEARPANEL() {
    for (int32_t row = 9; row <= 18; ++row)
        engine::BLANKAREA(row, 42, 35);
}

// The stream may be reused: an open file is closed and old state flags, such as end of file, are
// cleared before the new open.
void OPENFILE(std::fstream& file, std::string_view name, std::string_view status, bool& error) {
    if (file.is_open()) file.close();
    file.clear();
    const std::string path(fortio::trim(name));
    if (fortio::FixedText<3>(status) == "OLD") {
        const auto found = platform::find_file(path);
        // Binary mode leaves a carriage return at the end of each line of a DOS text file, so code
        // reading lines from this stream has to strip it, as MARKDEFS does.
        if (found) file.open(*found, std::ios::in | std::ios::binary);
    } else {
        file.open(path, std::ios::out | std::ios::trunc | std::ios::binary);
    }
    // A name that find_file does not find leaves the stream closed, so a missing file and a failed
    // open are reported alike.
    error = !file.is_open();
}

// All three lines are read before anything is stored. A file with fewer lines counts as
// unreadable, and no part of it reaches defs or the form; defs.datafile then keeps the value it
// had.
void MARKDEFS(FormStorage& form, engine::Defaults& defs, bool data_field) {
    std::fstream in;
    bool failed = false;
    OPENFILE(in, engine::DEFAULTS_FILE, "OLD", failed);
    std::string lines[3];
    for (std::string& line : lines) {
        if (failed || !std::getline(in, line)) {
            failed = true;
            break;
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
    }
    in.close();
    if (failed) {
        defs.prefix = fortio::FixedText<50>();
        defs.intro = true;
        return;
    }
    defs.prefix = lines[0];
    defs.datafile = lines[1];
    engine::PUTTEXT(form, "PREFIX", defs.prefix.view());
    // The name is in defs.datafile either way; data_field only decides whether it is also shown in
    // a field of the form.
    if (data_field) engine::PUTTEXT(form, "DATA FILE", defs.datafile.view());
    const fortio::FixedText<8> intro(lines[2]);
    // The switch stands in columns 7 and 8 of the third line. The fixed length of 8 pads a shorter
    // line with blanks, so the substring exists and such a line reads as off. Mixed case such as
    // "On" is off as well.
    const std::string_view onoff = intro.view().substr(6, 2);
    defs.intro = onoff == "on" || onoff == "ON";
}

namespace {

// The blanks are part of the value. MARKRESET stores this text, TICKTITLES offers the same
// spelling as a tick type, and MARKAXES recognises automatic settings by comparing with it, so the
// three have to agree.
const fortio::FixedText<10> AUTO("   Auto   ");

// The stems end in a blank, so "TIC BAS " and 'X' give the field name "TIC BAS X".
engine::FieldName axis_field(const char* stem, char axis) {
    return engine::FieldName(std::string(stem) + axis);
}

} // namespace

void MARKRESET(FormStorage& form, int32_t axes) {
    for (const char axis : {'X', 'Y'}) {
        for (const char* stem : {"TIC BAS ", "TIC EXP ", "TIC FRC "})
            engine::PUTTEXT(form, axis_field(stem, axis), AUTO.view());
        // Automatic is the last of the five tick types but the first of the label types, hence
        // item 4 here and item 0 below. Both numbers follow the list order in TICKTITLES.
        engine::SETLIST(form, axis_field("TIC TYP ", axis), 4);
        engine::SETLIST(form, axis_field("TIC LAB ", axis), 0);
    }
    engine::SETLIST(form, "AXES", axes);
    engine::PUTTEXT(form, "METACODE", DEFAULT_METACODE);
}

// The first two characters are the type letter and its blank, which must survive. "F ('A',  5  )"
// becomes "F ('A',5)", filled up with blanks to the old length.
void SQUEEZE(std::string& line) {
    const std::size_t n = fortio::trim(line).size();
    if (n <= 2) return;
    std::string kept = line.substr(0, 2);
    for (std::size_t i = 2; i < n; ++i)
        if (line[i] != ' ') kept += line[i];
    kept.resize(line.size(), ' ');
    line = kept;
}

// Counting from 1 leaves 0 free for "none". In "AB,C," the answer is 5, which is also the 0-based
// index of the character after the comma.
int32_t LASTCOMMA(std::string_view text) {
    const std::size_t c = text.rfind(',');
    return c == std::string_view::npos ? 0 : int32_t(c + 1);
}

namespace {

const char* const TICK_KEYS[5] = {"MAJOR/TYPE.", "MAJOR/BASE.", "NUMERIC/TYPE.",
                                  "NUMERIC/EXPONENT.", "NUMERIC/FRACTION."};

// The head of line k of an axis group: up to and including the comma before the value.
std::string head(char axis, int32_t k) {
    // The limits belong to the whole X or Y direction, while tick and label parameters belong to
    // one drawn axis, the bottom one for X and the left one for Y.
    const std::string limit = axis == 'X' ? "X/" : "Y/";
    const std::string side = axis == 'X' ? "BOTTOM" : "LEFT";
    if (k == 1) return "F ('" + limit + "MINIMUM.',";
    if (k == 2) return "F ('" + limit + "MAXIMUM.',";
    return "F ('AXIS/" + side + "/" + TICK_KEYS[k - 3] + "',";
}

// Replaces the value part of line k: characters after the head up to `end` (1-based).
void put_value(CommandLine& line, char axis, int32_t k, std::string_view value, std::size_t end) {
    std::string s = line.str();
    // The new text is padded to `end` before it replaces the old, so a shorter value leaves no
    // remains of a longer one behind its closing bracket.
    s.replace(0, end, fortio::pad(head(axis, k) + std::string(value) + ")", end));
    line.assign(s);
    if (k >= 3) SQUEEZE(line);
}

// A field still showing the automatic text yields "1.E36", which line_value later turns into
// NULL_VALUE.
std::string text_or_null(FormStorage& form, const engine::FieldName& name) {
    fortio::FixedText<10> t;
    engine::GETTEXT(form, name, t);
    return t == AUTO ? "1.E36" : t.str();
}

} // namespace

// Line k is stored at index k - 1. The written value 1.E36 is the text form of NULL_VALUE.
void default_axis_lines(char axis, AxisGroup group) {
    group[0] = head(axis, 1) + "0.)";
    group[1] = head(axis, 2) + "0.)";
    for (int32_t k = 3; k <= 7; ++k)
        group[std::size_t(k - 1)] = head(axis, k) + "1.E36)";
}

void MARKAXES(FormStorage& form, char axis, AxisGroup group, float& lo, float& hi) {
    lo = hi = 0.0f;
    engine::GETREAL(form, axis_field("MIN ", axis), lo);
    engine::GETREAL(form, axis_field("MAX ", axis), hi);
    // The limit lines are not compacted: the number keeps its 13 columns.
    group[0] = head(axis, 1) + fortio::put_f(lo, 13, 3) + ")";
    group[1] = head(axis, 2) + fortio::put_f(hi, 13, 3) + ")";

    int32_t k = 0;
    std::string item;
    engine::GETITEM(form, axis_field("TIC TYP ", axis), k, item);
    const bool auto_type = fortio::FixedText<10>(item) == AUTO;
    // The item number itself serves as the type value, so the order of the types in TICKTITLES
    // matters: with item 2 chosen the line ends in "2.)". Automatic is recognised by its text and
    // not by its number.
    put_value(group[2], axis, 3, auto_type ? "1.E36" : std::to_string(k) + ".", 50);

    put_value(group[3], axis, 4, text_or_null(form, axis_field("TIC BAS ", axis)), 50);

    engine::GETITEM(form, axis_field("TIC LAB ", axis), k, item);
    const fortio::FixedText<6> label(item);
    // Label types are matched by text because their list order differs from the parameter values.
    // The leading blank of " None " counts, and " Auto " falls through to 1.E36.
    const char* type = label == " None "   ? "0."
                       : label == "Scien." ? "1."
                       : label == "Expon." ? "2."
                       : label == "No-Exp" ? "3."
                                           : "1.E36";
    put_value(group[4], axis, 5, type, 50);

    put_value(group[5], axis, 6, text_or_null(form, axis_field("TIC EXP ", axis)), 47);
    put_value(group[6], axis, 7, text_or_null(form, axis_field("TIC FRC ", axis)), 47);
}

namespace {
constexpr float NULL_VALUE = 1.0E36f; // AUTOGRAPH chooses the parameter itself

// The value as written; a value without a point is a whole number (not read with implied
// decimals, which would turn a tick base of 5 into 0.005). Text that is no number leaves the
// parameter to AUTOGRAPH.
float line_value(std::string_view text) {
    if (fortio::trim(text) == "1.E36") return NULL_VALUE;
    float v = 0.0f;
    return fortio::read_real(text, v) ? v : NULL_VALUE;
}
} // namespace

void APPLYLINE(std::string_view line, char axis, int32_t k) {
    const int32_t n = int32_t(fortio::trim(line).size());
    const int32_t c = LASTCOMMA(line);
    // In "F ('X/MINIMUM.',0.)" the comma is at c = 16 and the length is n = 19. The keyword starts
    // at index 4 and has c - 6 = 10 characters, the value starts at index 16 and has n - c - 1 =
    // 2, which leaves out the quote and the closing bracket.
    if (c < 7 || n - c - 1 < 1) return; // no keyword or no value: not a parameter line
    // 29 characters just hold the longest keywords, such as AXIS/BOTTOM/NUMERIC/EXPONENT.; a
    // longer one would need a larger size here.
    const fortio::FixedText<29> keyword(line.substr(4, std::size_t(c - 6)));
    const fortio::FixedText<13> value(line.substr(std::size_t(c), std::size_t(n - c - 1)));
    const float v = line_value(value.view());
    plotlib::ncar::AGSETF(keyword.trimmed(), v);
    const bool x = axis == 'X';
    if (k == 3) plotlib::ncar::AGSETF(x ? "AXIS/TOP/MAJOR/TYPE." : "AXIS/RIGHT/MAJOR/TYPE.", v);
    if (k == 4) plotlib::ncar::AGSETF(x ? "AXIS/TOP/MAJOR/BASE." : "AXIS/RIGHT/MAJOR/BASE.", v);
}

// The first call moves to the corner with the pen up (0); the next four draw one side each and end
// where they began, which closes the square.
void PLOTFRAME(plotlib::PlotPackage& p) {
    plotlib::PLOTPEN(p, 0, 0, 0);
    plotlib::PLOTPEN(p, 32767, 0, 1);
    plotlib::PLOTPEN(p, 32767, 32767, 1);
    plotlib::PLOTPEN(p, 0, 32767, 1);
    plotlib::PLOTPEN(p, 0, 0, 1);
}

void TICKTITLES(engine::FormBuilder& b) {
    using engine::PLAIN;
    using engine::prompt_help;
    const std::string PM = "\xF1"; // the plus-minus sign of the screen's code page
    // MARKRESET selects from this list by position and MARKAXES writes the position out as the
    // tick type, so new entries cannot be inserted freely.
    const std::vector<std::string> types = {"   None   ", PM + " Base*k ", PM + "Base*10^k",
                                            PM + " Base^k ", "   Auto   "};
    const std::vector<std::string> labels = {" Auto ", " None ", "Scien.", "Expon.", "No-Exp"};
    // The first link leads down the X column, from TIC EXP X over to TIC BAS Y, and down the Y
    // column to BG MENU, where FIELDLOOP ends. The last two links join an X field with its Y
    // partner beside it, with 0 where there is none.
    b.real("TIC BAS X", 10, 5, 54, PLAIN, {"TIC TYP X", "BG MENU", "TIC TYP X", 0, "TIC BAS Y"},
           prompt_help("Enter base value for spacing major tick marks along axis"))
        .real("TIC BAS Y", 10, 5, 66, PLAIN, {"TIC TYP Y", "BG MENU", "TIC TYP Y", "TIC BAS X", 0},
              prompt_help("Enter base value for spacing major tick marks along axis"))
        .toggle(
            "TIC TYP X", 10, 6, 54, PLAIN, {"TIC LAB X", "TIC BAS X", "TIC LAB X", 0, "TIC TYP Y"},
            types,
            prompt_help("Select where major tick marks are placed along axis  (use <space> bar)"))
        .toggle("TIC TYP Y", 10, 6, 66, PLAIN,
                {"TIC LAB Y", "TIC BAS Y", "TIC LAB Y", "TIC TYP X", 0}, types,
                prompt_help("Select type of tic spacing  (use <space> bar)"))
        .toggle("TIC LAB X", 6, 7, 56, PLAIN,
                {"TIC FRC X", "TIC TYP X", "TIC FRC X", 0, "TIC LAB Y"}, labels,
                prompt_help("Select type of tic labeling  (use <space> bar)"))
        .toggle("TIC LAB Y", 6, 7, 68, PLAIN,
                {"TIC FRC Y", "TIC TYP Y", "TIC FRC Y", "TIC LAB X", 0}, labels,
                prompt_help("Select type of tic labeling  (use <space> bar)"))
        .real("TIC FRC X", 10, 8, 54, PLAIN,
              {"TIC EXP X", "TIC LAB X", "TIC EXP X", 0, "TIC FRC Y"},
              prompt_help("Enter the number of decimal places"))
        .real("TIC FRC Y", 10, 8, 66, PLAIN,
              {"TIC EXP Y", "TIC LAB Y", "TIC EXP Y", "TIC FRC X", 0},
              prompt_help("Enter the number of decimal places"))
        .real("TIC EXP X", 10, 9, 54, PLAIN, {"TIC BAS Y", "TIC FRC X", "BG MENU", 0, "TIC EXP Y"},
              prompt_help("Enter the value for the exponent"))
        .real("TIC EXP Y", 10, 9, 66, PLAIN, {"BG MENU", "TIC FRC Y", "BG MENU", "TIC EXP X", 0},
              prompt_help("Enter the value for the exponent"))
        .text("TITLE", 60, 13, 17, PLAIN, {"SUBTITLE1", "BG MENU", "SUBTITLE1", 0, 0},
              prompt_help("Enter title  (up to 60 characters)"))
        .text("SUBTITLE1", 60, 14, 17, PLAIN, {"SUBTITLE2", "TITLE", "SUBTITLE2", 0, 0},
              prompt_help("Enter subtitle  (up to 60 characters)"))
        .text("SUBTITLE2", 60, 15, 17, PLAIN, {"X LABEL", "SUBTITLE1", "X LABEL", 0, 0},
              prompt_help("Enter subtitle  (up to 60 characters)"))
        .text("X LABEL", 60, 17, 17, PLAIN, {"Y LABEL", "SUBTITLE2", "Y LABEL", 0, 0},
              prompt_help("Enter label for X axis  (up to 60 characters)"))
        .text("Y LABEL", 60, 18, 17, PLAIN, {"BG MENU", "X LABEL", "BG MENU", 0, 0},
              prompt_help("Enter label for Y axis  (up to 60 characters)"));
}

} // namespace sorvan::markmap
