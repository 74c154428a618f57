// isolyn's field handler: each field's value taken, checked and acted upon.
#include "engine/display.h"
#include "engine/frame.h"
#include "engine/textscreen.h"
#include "engine/values.h"
#include "fortio/format.h"
#include "fortio/read.h"
#include "gridfile.h"
#include "levels.h"
#include "parfile.h"
#include "program.h"
#include "ui.h"

#include <cmath>
#include <string>

namespace sorvan::isolyn {
namespace {

using engine::FieldName;

bool starts(const FieldName& name, std::string_view prefix) {
    return name.view().substr(0, prefix.size()) == prefix;
}

// The number at the end of a level field's name ("CLEVEL12" -> 12).
int32_t level_number(const FieldName& name) {
    // The digits start at index 6. A blank at index 7 means a single digit, so CLEVEL7 is read
    // from "7" alone. The callers check the result against 1 to MAXLEVELS before they index with
    // it.
    int32_t n = 0;
    fortio::read_int(name[7] == ' ' ? name.view().substr(6, 1) : name.view().substr(6, 2), n);
    return n;
}

// "NAME(UNIT)" of variable k for an axis title.
FixedText<60> axis_title(const Grid& g, int32_t k) {
    // k counts from 1, as g.xvar and g.yvar do. A variable DEPTH with unit M gives "DEPTH(M)";
    // trimming keeps padding blanks out of the brackets.
    return FixedText<60>(std::string(g.names[size_t(k - 1)].trimmed()) + "(" +
                         std::string(g.units[size_t(k - 1)].trimmed()) + ")");
}

// A tick format that writes the grid's minimum, maximum and cell size of its axis into ten
// characters. Each of the three must fit: a limit shown as asterisks is no tick label either.
bool format_works(std::string_view format, const Grid& g, bool x) {
    const float values[3] = {x ? g.xmin : g.ymin, x ? g.xmax : g.ymax, x ? g.dx : g.dy};
    for (float v : values) {
        std::string out;
        if (fortio::write(out, format, {v}) != fortio::Status::ok || out.size() > 10 ||
            out.empty() || out[0] == '*')
            return false;
    }
    return true;
}

// Takes the contour variable from the zero-based list item k and builds the grid at once. message
// is filled only when that fails, and ISOLYNFLD relies on this to tell the two outcomes apart.
void cvariable(Isolyn& s, int32_t k, std::string& message) {
    Grid& g = s.grid;
    g.cvar = k + 1;
    bool failed = true;
    GRIDBUILD(s, failed);
    if (failed) {
        message = "ERROR - cannot form a grid with these data";
        s.iparfile = s.oparfile = FixedText<14>();
        engine::PUTTEXT(s.form, "DATAFILE", "");
        engine::PUTTEXT(s.form, "IPARFILE", "");
        engine::PUTTEXT(s.form, "OPARFILE", "");
        for (const char* f : {"DATAFILE", "IPARFILE", "OPARFILE"})
            SHOWFIELD(s.form, f);
        return;
    }
    s.oparfile.assign(engine::ADDEXT(s.defs.datafile.view(), ".ipf"));
    engine::PUTTEXT(s.form, "OPARFILE", s.oparfile.view());
    SHOWFIELD(s.form, "OPARFILE");
    GRIDSUMM(s, 2);
    if (engine::ASKYESNO(20, 2, "Press <Y> to calculate defaults for ticmarks, titles, levels ")) {
        ISOLYNAUTO(s);
        return;
    }
    if (s.lv.count <= 0) engine::WRITETEXT("      NO CONTOUR LEVELS SET      ", 13, 3, 0);
    BOX(14, 3,
        {"Contouring options may be chosen ", "  from the Contour screen in the ",
         "  lower menu level.  Other graph ", "  options may be specified in the",
         "  Background screen (lower level)"},
        false);
    engine::SHOWMSG(20, 2, "Press any key to continue");
}

} // namespace

// Runs for a field that ISOLYNEDIT's screen loop hands over. The value is fetched by field type,
// one branch of the chain checks and stores it, and the common tail redraws the field, shows the
// message and resolves the next field. A branch steers the tail through next, message and redraw.
void ISOLYNFLD(Isolyn& s, const FieldName& name) {
    engine::FormStorage& form = s.form;
    Grid& g = s.grid;
    Levels& lv = s.lv;
    Settings& st = s.set;
    const int32_t chosen = form.next_field;
    const FieldName chosen_name = engine::FIELDNAME(form, chosen);
    FieldName next = chosen_name;
    std::string message;
    bool redraw = true;

    const int32_t n = engine::FINDFIELD(form, name);
    const int32_t type = n != 0 ? form.field(n).type : engine::TEXT_FIELD;
    float value = 0.0f;
    int32_t k = 0;
    std::string text;
    // At most one of value, k and text is filled; k is the zero-based item of a toggle list. The
    // tick counts are integers and are read by GETINT in their own branch.
    if (type == engine::REAL_FIELD) engine::GETREAL(form, name, value);
    if (type == engine::TOGGLE_LIST) engine::GETITEM(form, name, k, text);
    if (type == engine::TEXT_FIELD) engine::GETTEXT(form, name, text);

    if (name == "IPARFILE") {
        s.iparfile.assign(text);
        bool failed = true;
        IPFREAD(s, failed);
        if (failed) {
            engine::CLEARFIELD(form, "IPARFILE", s.iparfile);
            engine::REDRAWFLD(form, "IPARFILE");
            next = "MAINMENU";
            redraw = false;
        } else {
            s.oparfile = s.iparfile;
            engine::PUTTEXT(form, "OPARFILE", s.oparfile.view());
            engine::REDRAWFLD(form, "OPARFILE");
            GRIDSUMM(s, 2);
        }
    } else if (name == "FILEPREFIX") {
        s.defs.prefix.assign(text);
        engine::LEFTJUST(s.defs.prefix);
    } else if (name == "OPARFILE") {
        s.oparfile.assign(text);
        bool failed = true;
        // Handling this field is what saves the parameters; the menu loops have no save item of
        // their own.
        IPFWRITE(s, failed);
        if (failed) {
            engine::CLEARFIELD(form, "OPARFILE", s.oparfile);
            message = "Parameters NOT saved (press any key)";
        } else {
            engine::SHOWMSG(20, 2, "Parameters saved (press any key)");
        }
    } else if (name == "DATAFILE") {
        // The new name is stored before the test because FULLNAME works on s.defs.datafile. If the
        // file does not exist, the field is blanked and the old name goes back into the defaults.
        const FixedText<14> old = s.defs.datafile;
        s.defs.datafile.assign(text);
        std::string full;
        bool exists = false;
        engine::FULLNAME(full, s.defs.prefix.view(), s.defs.datafile, exists);
        if (!exists) {
            message = "ERROR - data file not found";
            engine::PUTTEXT(form, name, "");
            s.defs.datafile = old;
        } else {
            bool failed = true;
            GRIDHEAD(s, failed);
            if (failed) {
                message = "ERROR - error reading data file";
                engine::CLEARFIELD(form, name, s.defs.datafile);
                next = "EDITMENU";
            } else {
                // X comes first because the YVARIABLE check compares against g.xvar, and CVARIABLE
                // builds the grid from all three choices.
                next = "XVARIABLE";
            }
        }
    } else if (name == "XVARIABLE") {
        if (g.nvar == 0) {
            message = "No variables available - press any key";
            next = "MAINMENU";
        } else {
            g.xvar = k + 1;
            // Slots 1 to 5 of title belong to SUBTITLE1 to SUBTITLE5, with 4 for the X axis and 5
            // for Y. Accepting the defaults in ISOLYNAUTO replaces this text with the bare
            // variable name.
            st.title[4] = axis_title(g, g.xvar);
        }
    } else if (name == "YVARIABLE") {
        g.yvar = k + 1;
        if (g.yvar == g.xvar) {
            message = "ERROR - X and Y must be different variables ";
            next = "XVARIABLE";
        } else {
            st.title[5] = axis_title(g, g.yvar);
        }
    } else if (name == "CVARIABLE") {
        cvariable(s, k, message);
        redraw = message.empty();
    } else if (name == "SPLINETENS") {
        // Zero is refused and 30.0 accepted. The replacement goes into both setting and field, so
        // the tail redraws the corrected number.
        if (value > 0.0f && value <= 30.0f) {
            st.tension = value;
        } else {
            st.tension = 2.5f;
            engine::PUTREAL(form, name, st.tension, 1);
            message = "Spline Tension out of range, (forced to 2.5) ";
        }
    } else if (name == "STARTLEVEL") {
        // The counts are also zero after ISOLYNAUTO has met a constant field, so levels cannot be
        // started from such a grid.
        if (g.nx <= 0 || g.ny <= 0 || g.nvar <= 0 || g.ndata <= 0) {
            message = "No grid has been built yet - (press any key)";
            next = "MAINMENU";
        } else {
            // The previous value serves two tests: a real change empties the level list here, and
            // the INCLEVEL branch uses it to decide on a rebuild. The tolerance lets the user pass
            // through the field without losing edited levels.
            lv.prev_first = lv.first;
            lv.first = value;
            if (std::fabs(lv.first - lv.prev_first) >= 1.0E-6f) LEVELCLEAR(s);
        }
    } else if (name == "LASTLEVEL") {
        lv.prev_last = lv.last;
        lv.last = value;
        if (std::fabs(lv.last - lv.prev_last) >= 1.0E-6f) LEVELCLEAR(s);
        if (lv.first >= lv.last) {
            message = "ERROR - Contour MIN >= Contour MAX";
            next = "STARTLEVEL";
        }
    } else if (name == "INCLEVEL") {
        // The old increment is set aside first, so that a refused entry can be restored in state
        // and field. LEVELMAKE steps by lv.inc and needs it positive to climb from first to last.
        if (lv.inc >= 0.0f) lv.prev_inc = lv.inc;
        lv.inc = value;
        if (value <= 0.0f) {
            message = "ERROR - Contour increment must be >= 0.0";
            next = "STARTLEVEL";
            lv.inc = lv.prev_inc;
            engine::PUTREAL(form, name, lv.inc, 3);
        } else {
            if (std::fabs(lv.inc - lv.prev_inc) >= 1.0E-6f) LEVELCLEAR(s);
            // Suppose 0, 100 and 10 are in force and only the first level is changed to 20:
            // prev_first is then still 0, so confirming the same increment 10 rebuilds the list.
            // With all three unchanged, the levels and their labels are left alone.
            if (!(lv.last == lv.prev_last && lv.first == lv.prev_first && lv.inc == lv.prev_inc))
                LEVELMAKE(s);
        }
    } else if (name == "CLABOPT") {
        // The offset from item to setting differs: CLABOPT takes k as it is, CLABSKIP adds 1,
        // ANOTFLAG subtracts 1. ISOLYNINIT applies the same offsets to the form's initial items,
        // so both places must change together.
        st.clabopt = k;
    } else if (name == "CLABSKIP") {
        st.clabskip = k + 1;
    } else if (name == "CLABFRST") {
        st.clabfrst = k + 1;
    } else if (name == "CLABSIZE") {
        st.clabsize = k + 1;
    } else if (name == "DASHPAT") {
        st.dashpat.assign(text);
        if (st.dashpat.blank()) {
            message = "ERROR - Dash Pattern cannot be Blank ";
            st.dashpat = "- - - - - - ";
            engine::PUTTEXT(form, name, st.dashpat.view());
            next = "CP MENU";
        }
        st.dashform = DASHFORM(st.dashpat);
    } else if (name == "DASHCUTOFF") {
        st.dashcutoff = value;
    } else if (name == "NDASHREP") {
        st.ndashrep = k + 1;
    } else if (name == "ANOTFLAG") {
        st.anotflag = k - 1;
    } else if (name == "MINMAXSIZ") {
        st.minmaxsiz = k + 1;
    } else if (starts(name, "CLEVEL")) {
        const int32_t m = level_number(name);
        if (m >= 1 && m <= MAXLEVELS) {
            const float old = lv.level[size_t(m - 1)];
            lv.level[size_t(m - 1)] = value;
            // The label follows only a real change of the level; otherwise moving through the
            // field would overwrite a label typed by the user. With divisor 1, a level of 12.5
            // gets the label "12.5".
            if (std::fabs(value - old) >= 1.0E-6f) {
                lv.label[size_t(m - 1)] = LEVELTEXT(value / lv.divisor, "(F6.1)");
                engine::PUTTEXT(form, NUMBERED("CLABEL", m), lv.label[size_t(m - 1)].view());
                engine::REDRAWFLD(form, NUMBERED("CLABEL", m));
            }
        }
    } else if (starts(name, "CLABEL")) {
        const int32_t m = level_number(name);
        if (m >= 1 && m <= MAXLEVELS) lv.label[size_t(m - 1)].assign(text);
    } else if (name == "BACKFLAG") {
        engine::BLANKAREA(20, 2, 75);
        st.background = k == 0;
    } else if (name == "MAINTITLE") {
        st.title[0].assign(text);
    } else if (name == "MAINJUST") {
        st.mainjust = k - 1;
    } else if (name == "SUBTJUST") {
        st.subtjust = k - 1;
    } else if (starts(name, "SUBTITLE")) {
        const int32_t m = name[8] - '0';
        if (m >= 1 && m <= 5) st.title[size_t(m)].assign(text);
    } else if (name == "MAINTSIZE") {
        st.tsize[0] = k + 1;
    } else if (starts(name, "SUBTSIZE")) {
        const int32_t m = name[8] - '0';
        if (m >= 1 && m <= 5) st.tsize[size_t(m)] = k + 1;
    } else if (name.view().substr(1, 9) == "TICFORMAT") {
        // A refused format is not stored, and the user is sent back to this field. The first
        // letter of the name picks the axis whose limits are tried.
        if (!format_works(text, g, name[0] == 'X')) {
            message = "This format will not work for the chosen data";
            next = name;
        } else {
            (name[0] == 'X' ? st.xticfmt : st.yticfmt).assign(text);
        }
    } else if (starts(name, "NMAJOR") || starts(name, "NMINOR")) {
        const bool x = name[6] == 'X';
        int32_t& count =
            starts(name, "NMAJOR") ? (x ? st.nmajorx : st.nmajory) : (x ? st.nminorx : st.nminory);
        engine::GETINT(form, name, count);
    } else if (name.view().substr(1, 8) == "AXISTYPE") {
        (name[0] == 'X' ? st.xaxis : st.yaxis) = k + 1;
    } else if (name.view().substr(1, 7) == "TICSIZE") {
        (name[0] == 'X' ? st.xticsize : st.yticsize) = k + 1;
    }

    if (redraw) engine::REDRAWFLD(form, name);
    if (!message.empty()) engine::SHOWMSG(20, 2, fortio::pad(message, 75));
    // A destination outside the field table has no name to find it again by.
    form.next_field = next == chosen_name ? chosen : engine::FINDFIELD(form, next);
    // On screen 2, cvariable and ISOLYNAUTO write their boxes and notices from column 3 in this
    // area; it is wiped once the field is done.
    if (form.current_screen == 2)
        for (int32_t row = 11; row <= 18; ++row)
            engine::BLANKAREA(row, 3, 33);
}

} // namespace sorvan::isolyn
