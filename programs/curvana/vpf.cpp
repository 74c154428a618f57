// Writing and reading the graph parameter file.
#include "vpf.h"

#include "engine/display.h"
#include "engine/frame.h"
#include "engine/textscreen.h"
#include "engine/values.h"
#include "programs/markmap/common.h"
#include "table.h"

#include <optional>
#include <string>
#include <vector>

namespace sorvan::curvana {
namespace {

using engine::FieldName;
using markmap::CHOICEOF;

// The order must match the label arrays of the command table: entry k names the field whose text
// goes into label_text[k].
const FieldName LABEL_FIELDS[LABELS] = {"TITLE", "SUBTITLE1", "SUBTITLE2", "X LABEL", "Y LABEL"};
constexpr char END_OF_LINE = '\x01'; // AUTOGRAPH's end of a label line

// One record cut or blank-padded to the width it is read with; nothing at the end of the file.
std::optional<std::string> get(std::istream& in, std::size_t width) {
    std::string line;
    if (!std::getline(in, line)) return std::nullopt;
    // A carriage return left by CR LF line ends has to go before padding, or it would count as a
    // character of the record. An empty line is still a record and comes back as blanks; only a
    // failed read gives nothing.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return fortio::pad(line, width);
}

template <std::size_t N> bool get(std::istream& in, std::size_t width, FixedText<N>& out) {
    // At the end of the file out keeps its old value and the result is false, which the readers
    // pass up as a failed load.
    const auto line = get(in, width);
    if (line) out.assign(*line);
    return bool(line);
}

// The text after the line's last comma, up to the character before its last non-blank one.
std::string value_text(std::string_view line) {
    const std::size_t n = fortio::trim(line).size();
    const std::size_t comma = std::size_t(markmap::LASTCOMMA(line));
    // LASTCOMMA counts from 1, so its result is also the 0-based index just after the comma. In "I
    // ('X/LOGARITHMIC.',0)" the comma is character 20 of 22, and one character from index 20 gives
    // "0". A line without a comma, or ending in one, gives an empty text; the check also keeps the
    // unsigned length from wrapping.
    if (comma == 0 || n < comma + 1) return {};
    return std::string(line.substr(comma, n - 1 - comma));
}

int32_t digit(char ch) {
    return ch >= '0' && ch <= '9' ? ch - '0' : -1;
}
// The first character of a value text read as a digit; -1 when it is none.
int32_t lead_digit(std::string_view v) {
    return v.empty() ? -1 : digit(v[0]);
}

// The text right-justified in w columns (cut to w first).
std::string right(std::string_view text, int32_t w) {
    std::string s = fortio::pad(text, std::size_t(w));
    engine::RIGHTJUST(s, w);
    return s;
}

// Works as the reverse of CURVANAAXES: takes the value from the end of each axis line and puts it
// into that axis's option field. The line order is minimum, maximum, tick type, tick base, tick
// label, exponent, fraction and scale.
void read_axis_fields(Curvana& c, char axis) {
    const auto& g = c.table.axis[axis == 'X' ? 0 : 1];
    const auto field = [axis](const char* stem) { return FieldName(std::string(stem) + axis); };
    for (int32_t k = 0; k < 2; ++k) {
        const std::string v = value_text(g[k].view());
        engine::PUTTEXT(c.form, field(k == 0 ? "MIN " : "MAX "),
                        v.starts_with("A") ? fortio::pad(v, 13) : right(v, 13));
    }
    const std::string type = value_text(g[2].view());
    // An automatic value may be spelled 1.E36 or Auto, and both select item 4. Otherwise the
    // leading digit is itself the item number.
    engine::SETLIST(c.form, field("TIC TYP "),
                    type.starts_with("1.E36") || type.starts_with("Auto") ? 4 : lead_digit(type));
    const auto put_number = [&](const char* stem, int32_t k) {
        const std::string v = value_text(g[k].view());
        // The bare 1.E36 becomes the centred Auto text. A value with an A in its fourth column
        // already has that layout and keeps its columns, while a number is right-justified in 10.
        // The size test must come before v[3] is read.
        engine::PUTTEXT(c.form, field(stem),
                        v == "1.E36"                   ? std::string("   Auto   ")
                        : v.size() >= 4 && v[3] == 'A' ? fortio::pad(v, 10)
                                                       : right(v, 10));
    };
    put_number("TIC BAS ", 3);
    const std::string label = value_text(g[4].view());
    engine::SETLIST(
        c.form, field("TIC LAB "),
        label.starts_with("1.E36") || label.starts_with("Auto") ? 0 : lead_digit(label) + 1);
    put_number("TIC EXP ", 5);
    put_number("TIC FRC ", 6);
    const std::string scale = value_text(g[7].view());
    engine::SETLIST(c.form, field("SCALE "), lead_digit(scale));
}

bool read_curves(Curvana& c, std::istream& in) {
    CommandTable& t = c.table;
    const auto count = get(in, 1);
    if (!count) return false;
    // A blank count means no curves. Any other non-digit gives -1 and is refused along with counts
    // above MAXCURVES, before the count is used as an array bound.
    const int32_t nc = (*count)[0] == ' ' ? 0 : digit((*count)[0]);
    if (nc < 0 || nc > MAXCURVES) return false; // the table has six curves
    c.data.ncurves = nc;
    for (int32_t n = 1; n <= nc; ++n) {
        // The file holds no screen rows, so curve n is put on row n. VPFWRITE later uses this
        // mapping to find the curve's fields.
        c.data.rows[n - 1] = n;
        auto line = [&](int32_t kind) -> CurveLine& { return t.curve[kind - 1][n - 1]; };
        if (!get(in, 10, line(1))) return false;
        for (int32_t kind = 2; kind <= CURVE_KINDS; ++kind)
            if (!get(in, 40, line(kind))) return false;
        engine::SETLIST(c.form, row_field("LTYPE C", n), digit(line(2)[LTYPE_AT - 1]));
        // SYMTYPE changes type only when it finds the code, so the current choice is loaded first
        // and survives an unknown code.
        int32_t type = CHOICEOF(c.form, row_field("STYPE C", n));
        SYMTYPE(line(5).view().substr(SYMCODE_AT - 1, 6), type);
        engine::SETLIST(c.form, row_field("STYPE C", n), type);
        FixedText<8> name;
        int32_t colour = 0;
        // Only the colour index is used here; the canonical name is a by-product, and the line
        // keeps its text as read.
        COLORCODE(line(6).view().substr(COLOR_AT - 1), name, colour);
        engine::SETLIST(c.form, row_field("COLOR C", n), colour);
    }
    // Rows beyond the count get item 0 for variable and line type, and their table lines become
    // copies of curve 1, so no lines of an earlier graph remain there.
    for (int32_t n = nc + 1; n <= MAXCURVES; ++n) {
        engine::SETLIST(c.form, row_field("Y VAR C", n), 0);
        engine::SETLIST(c.form, row_field("LTYPE C", n), 0);
        for (int32_t kind = 0; kind < CURVE_KINDS; ++kind)
            t.curve[kind][n - 1] = t.curve[kind][0];
    }
    return true;
}

bool read_axes(Curvana& c, std::istream& in) {
    CommandTable& t = c.table;
    if (!get(in, 25, t.background)) return false;
    // The X group comes before the Y group, line by line, in the order VPFWRITE puts them. Records
    // carry no tags, so both sides must change together.
    for (auto& group : t.axis)
        for (AxisLine& line : group)
            if (!get(in, 45, line)) return false;
    if (!get(in, 25, t.linemax) || !get(in, 25, t.labelctl)) return false;
    for (int32_t k = 0; k < LABELS; ++k)
        if (!get(in, 60, t.label_name[k]) || !get(in, 60, t.label_number[k]) ||
            !get(in, 60, t.label_text[k]))
            return false;
    FixedText<6> legend;
    FixedText<3> regress;
    // This is the last read. The fields below are set only after it succeeds, so a short file
    // leaves these options as they were, though table lines already read stay changed.
    if (!get(in, 6, legend) || !get(in, 3, regress)) return false;

    const char axes = t.background[BACKGROUND_AT - 1];
    // Reverses the style digit of VPFWRITE: '1' for Full selects item 1, '2' for Grid item 2 and
    // '3' item 0.
    engine::SETLIST(c.form, "AXES", axes == '3' ? 0 : axes == '2' ? 2 : 1);
    read_axis_fields(c, 'X');
    read_axis_fields(c, 'Y');
    for (int32_t k = 0; k < LABELS; ++k) {
        // Characters 16 on up to the end-of-line character; a text cut at the record's end
        // comes back as far as the record holds it.
        std::string text(fortio::trim(t.label_text[k].view()));
        // The lead-in "C ('LINE/TE.','" is 15 characters long, so the label starts at index 15. A
        // label saved as "Depth" comes back as "Depth ", with the blank that VPFWRITE puts before
        // the end character.
        text = text.size() > 15 ? text.substr(15) : std::string();
        const std::size_t end = text.find(END_OF_LINE);
        if (end != std::string::npos) text.resize(end);
        engine::PUTTEXT(c.form, LABEL_FIELDS[k], text);
    }
    engine::SETLIST(c.form, "LEGEND", legend == "Bottom" ? 0 : legend == "Right " ? 1 : 2);
    engine::SETLIST(c.form, "REGRESS", regress == "Yes" ? 1 : 0);
    return true;
}

void read_failed(Curvana& c) {
    static const char* const BOX[9] = {
        "ERROR reading parameter file ", "An ERROR was encountered in  ",
        "reading the input parameter  ", "file.   Check the file name, ",
        "and that the named file has  ", "the standard format  for the ",
        "parameter file.  Consult the ", "Users Manual for more        ",
        "information about file format."};
    engine::BUZZ();
    for (int32_t k = 0; k < 9; ++k)
        engine::WRITETEXT(BOX[k], k == 0 ? 10 : 10 + k, 43, k == 0 ? 2 : 0);
    engine::SHOWMSG(20, 2, "Press any key to exit ");
    engine::ERASEFIELD(c.form, "PARAMETER");
    engine::CLEARFIELD(c.form, "PARAMETER", c.parameter);
    engine::BLANKAREA(20, 2, 75);
    // The text starts in column 43 and its longest line has 30 characters, ending in column 72;
    // clearing 31 columns from 42 covers it.
    for (int32_t row = 10; row <= 18; ++row)
        engine::BLANKAREA(row, 42, 31);
}

} // namespace

// Records are collected in memory while the table is brought up to date, and the file is opened
// only at the end. The put calls therefore fix the file's layout, and their order must stay that
// of VPFREAD, read_curves and read_axes.
void VPFWRITE(Curvana& c) {
    FixedText<50> prefix;
    FileName names[4]; // PARAMETER, OPARAMETER, DATA FILE, METACODE
    const FieldName keys[4] = {"PARAMETER", "OPARAMETER", "DATA FILE", "METACODE"};
    engine::GETTEXT(c.form, "PREFIX", prefix);
    for (int32_t k = 0; k < 4; ++k)
        engine::GETTEXT(c.form, keys[k], names[k]);
    int32_t k = 0;
    std::string xname;
    engine::GETITEM(c.form, "XVAR", k, xname);

    std::vector<std::string> records;
    const auto put = [&](std::string_view text, std::size_t width) {
        records.push_back(fortio::pad(text, width));
    };
    put(VPF_MARKER, 15);
    std::string heads;
    // VPFREAD cuts this record at 0, 18, 36 and 54: each name takes 14 columns plus these 4
    // blanks, and four of them fill the 72.
    for (const FileName& name : names)
        heads += name.str() + "    ";
    put(heads, 72);
    put(xname, 10);
    const int32_t nc = c.data.ncurves;
    // The count is written as one character, so it has to stay below 10; read_curves accepts up to
    // MAXCURVES.
    put(std::string(1, char('0' + nc)), 1);

    CommandTable& t = c.table;
    for (int32_t n = 1; n <= nc; ++n) {
        // Curve n takes its name and style from the row it was read from.
        const int32_t row = c.data.rows[n - 1] >= 1 ? c.data.rows[n - 1] : n;
        auto line = [&](int32_t kind) -> CurveLine& { return t.curve[kind - 1][n - 1]; };
        std::string yname;
        engine::GETITEM(c.form, row_field("Y VAR C", row), k, yname);
        line(1) = yname;
        // The digit is overwritten in place: line type 3 turns LINARR(1) into LINARR(3), and the
        // positions after it do not move.
        line(2)[LTYPE_AT - 1] = char('0' + CHOICEOF(c.form, row_field("LTYPE C", row)));
        FixedText<6> code;
        SYMCODE(CHOICEOF(c.form, row_field("STYPE C", row)), code);
        std::string s = line(5).str();
        // Six characters replace six, quotes included, so the ",1,0,0,0)" behind the code stays in
        // its columns.
        s.replace(SYMCODE_AT - 1, 6, code.view());
        line(5) = s;
        FixedText<8> colour;
        COLORNAME(CHOICEOF(c.form, row_field("COLOR C", row)) + 1, colour);
        // Colour names differ in length, so the line is built anew from its first 11 characters,
        // "O ('COLOR',", then the name and the bracket.
        line(6) = line(6).str().substr(0, COLOR_AT - 1) + colour.str() + ")";
        markmap::SQUEEZE(line(6));
    }
    for (int32_t n = 0; n < nc; ++n)
        for (int32_t kind = 0; kind < CURVE_KINDS; ++kind)
            put(t.curve[kind][n].view(), 35);

    std::string axes;
    engine::GETITEM(c.form, "AXES", k, axes);
    // Cutting to four characters lets the item be compared without regard to what follows;
    // anything but Full or Grid gets '3'.
    const FixedText<4> style(axes);
    t.background[BACKGROUND_AT - 1] = style == "Full" ? '1' : style == "Grid" ? '2' : '3';
    put(t.background.view(), 25);

    // Both calls must come before the axis records are put, since they rebuild the lines from the
    // option fields. They also set the graph window.
    CURVANAAXES(c, 'X');
    CURVANAAXES(c, 'Y');
    for (const auto& group : t.axis)
        for (const AxisLine& line : group)
            put(line.view(), 50);
    put(t.linemax.view(), 25);
    put(t.labelctl.view(), 25);

    for (int32_t j = 0; j < LABELS; ++j) {
        FixedText<60> text;
        engine::GETTEXT(c.form, LABEL_FIELDS[j], text);
        // The blank and end character before the closing quote mark where the label stops;
        // read_axes searches for that character.
        t.label_text[j] =
            "C ('LINE/TE.','" + std::string(text.trimmed()) + " " + END_OF_LINE + "')";
        put(t.label_name[j].view(), 60);
        put(t.label_number[j].view(), 60);
        put(t.label_text[j].view(), 60);
    }

    std::string legend, regress;
    engine::GETITEM(c.form, "LEGEND", k, legend);
    engine::GETITEM(c.form, "REGRESS", k, regress);
    put(legend, 6);
    put(regress, 3);

    // The table is up to date for the drawing; without an output name there is no file to save.
    if (names[1].blank()) return;
    bool exists = false;
    engine::FULLNAME(c.full, prefix.view(), names[1], exists);
    std::fstream file;
    bool failed = false;
    markmap::OPENFILE(file, c.full, "UNKNOWN", failed);
    if (failed) return;
    // Each record is already at its full width, so the newline is all that is added.
    for (const std::string& record : records)
        file << record << '\n';
}

void VPFREAD(Curvana& c, std::fstream& file, bool& error) {
    error = false;
    engine::WRITETEXT("Reading parameter file    ", 20, 2, 2);
    // Each failed step leaves through this lambda, so the file is closed and error is set
    // whichever record was bad.
    const auto fail = [&] {
        file.close();
        read_failed(c);
        error = true;
    };
    const auto marker = get(file, 15);
    // The marker is 15 characters long, the same as the width read, so it can be compared whole.
    if (!marker || *marker != VPF_MARKER) return fail();
    const auto heads = get(file, 72);
    if (!heads || !get(file, 10, c.saved_x)) return fail();
    // get has padded the record to 72 columns, so these offsets exist even when the line in the
    // file is shorter.
    c.parameter = heads->substr(0, 14);
    c.oparameter = heads->substr(18, 14);
    c.defs.datafile = heads->substr(36, 14);
    c.metacode = heads->substr(54, 14);
    // A graph cannot be restored without its data file, so a blank name fails the load. A blank
    // output name falls back to the parameter file's own name.
    if (c.defs.datafile.blank()) return fail();
    if (c.oparameter.blank()) c.oparameter = c.parameter;
    engine::PUTTEXT(c.form, "PARAMETER", c.parameter.view());
    engine::PUTTEXT(c.form, "METACODE", c.metacode.view());
    engine::PUTTEXT(c.form, "DATA FILE", c.defs.datafile.view());
    engine::PUTTEXT(c.form, "OPARAMETER", c.oparameter.view());
    // read_axes continues in the stream where read_curves stopped, so the order matters and a
    // failure in the curves skips the axes.
    if (!read_curves(c, file) || !read_axes(c, file)) return fail();
    markmap::SHOWFIELDS(c.form);
    file.close();
}

} // namespace sorvan::curvana
