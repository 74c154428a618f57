// curvana's field handler: file names, variables, scales and the saves before a graph.
#include "program.h"

#include "engine/display.h"
#include "engine/editor.h"
#include "engine/frame.h"
#include "engine/textscreen.h"
#include "engine/values.h"
#include "programs/markmap/common.h"
#include "reader.h"
#include "table.h"
#include "vpf.h"

#include <fstream>
#include <string>

namespace sorvan::curvana {
namespace {

using engine::FieldName;
using markmap::CHOICEOF;
using markmap::FIELDLOOP;

// Edits a group of fields and then acts on the field where editing ended: reading a parameter or
// data file, reloading variables, checking scales, or saving before a graph. CURVANAFLD dispatches
// to the helpers and returns after one field, except when the user declines to overwrite a file,
// which sends editing back. The helpers share the form, the stored names in `c.defs` and the work
// name `c.full`, which `named` rewrites. `status` and `read_failed` tell the menus whether to go
// on.
const char* const OVERWRITE = "File Exists, Overwrite?  <Y/N) ";
const char LESS_EQUAL = '\xF3'; // in the display's code page

// A variable's name, followed by its unit in parentheses when it has one.
std::string axis_label(const CurveData& d, int32_t variable) {
    // Variables are numbered from 1; 0 or a number past the last gives an empty label. A name
    // Depth with unit m gives "Depth  (m)".
    if (variable < 1 || variable > d.nvar) return {};
    const Name& name = d.names[variable - 1];
    const Name& unit = d.units[variable - 1];
    std::string label(name.trimmed());
    if (!unit.blank()) label += "  (" + std::string(unit.trimmed()) + ")";
    return label;
}

// The name in a field, and the full name from the prefix; exists := whether the file is there.
bool named(Curvana& c, const FieldName& field, FileName& name) {
    engine::GETTEXT(c.form, field, name);
    bool exists = false;
    engine::FULLNAME(c.full, c.defs.prefix.view(), name, exists);
    return exists;
}

// The data file name in effect again, in storage and in the field.
void restore_data_name(Curvana& c, const FileName& previous) {
    engine::ERASEFIELD(c.form, "DATA FILE");
    c.defs.datafile = previous;
    engine::PUTTEXT(c.form, "DATA FILE", previous.view());
}

void read_parameters(Curvana& c, bool& read_failed) {
    // Assumed failed until the parameters are in, so the early returns need not set it. A data
    // file missing afterwards does not count as a failed read.
    read_failed = true;
    // Kept before VPFREAD, because the data file name is taken from `c.defs` after it and must go
    // back if that file is not there.
    const FileName previous = c.defs.datafile;
    if (!named(c, "PARAMETER", c.parameter)) {
        engine::SHOWMSG(20, 2, "ERROR - parameter file not found");
        engine::ERASEFIELD(c.form, "PARAMETER");
        return;
    }
    std::fstream file;
    bool error = false;
    markmap::OPENFILE(file, c.full, "OLD", error);
    if (error) {
        engine::SHOWMSG(20, 2, "Problem opening parameter file");
        engine::ERASEFIELD(c.form, "PARAMETER");
        return;
    }
    VPFREAD(c, file, error);
    if (error) return;
    read_failed = false;
    FileName data = c.defs.datafile;
    bool exists = false;
    engine::FULLNAME(c.full, c.defs.prefix.view(), data, exists);
    if (!exists) {
        engine::SHOWMSG(20, 2, "ERROR - data file not found");
        restore_data_name(c, previous);
        return;
    }
    // The mode is remembered because `variables` reloads the data later with the same one: 0 after
    // a parameter file, 1 after a data file chosen directly.
    c.reader_mode = 0;
    CURVANAHEAD(c, 0, error);
    if (!error) CURVANADATA(c, 0);
    c.oparameter = engine::ADDEXT(c.parameter.view(), ".vpf");
    engine::PUTTEXT(c.form, "OPARAMETER", c.oparameter.view());
    engine::BLANKAREA(20, 2, 75);
}

void data_file(Curvana& c, bool& status) {
    // `named` writes straight into `c.defs.datafile`, so the old name has to be saved before the
    // call.
    const FileName previous = c.defs.datafile;
    if (!named(c, "DATA FILE", c.defs.datafile)) {
        engine::SHOWMSG(20, 2, "ERROR - data file not found");
        status = true;
        restore_data_name(c, previous);
        return;
    }
    status = false;
    c.reader_mode = 1;
    // A newly chosen file starts with one curve; this is set before the reset and the header read,
    // which run on the new state.
    c.data.ncurves = 1;
    c.data.rows[0] = 1;
    CURVANARSET(c);
    bool error = false;
    CURVANAHEAD(c, 1, error);
    engine::BLANKAREA(20, 2, 75);
    // On a failed header read the output parameter name stays as it was.
    if (error) return;
    c.oparameter = engine::ADDEXT(c.defs.datafile.view(), ".vpf");
    engine::PUTTEXT(c.form, "OPARAMETER", c.oparameter.view());
}

void variables(Curvana& c) {
    FIELDLOOP(c.form);
    // The X list counts its choices from 0, so choice 0 is variable 1. The Y list is used without
    // the shift: its choice 0 gives an empty label.
    engine::PUTTEXT(c.form, "X LABEL", axis_label(c.data, CHOICEOF(c.form, "XVAR") + 1));
    engine::PUTTEXT(c.form, "Y LABEL", axis_label(c.data, CHOICEOF(c.form, "Y VAR C1")));
    CURVANADATA(c, c.reader_mode);
    engine::BLANKAREA(20, 2, 75);
}

void refuse_log(Curvana& c, char axis) {
    engine::SHOWMSG(20, 2,
                    std::string("ERROR - ") + axis + " coordinate data " + LESS_EQUAL + " zero");
    engine::BLANKAREA(20, 2, 75);
    const FieldName scale(std::string("SCALE ") + axis);
    // Choice 0 takes the axis off the logarithmic scale, which is choice 1, and the redraw shows
    // the change.
    engine::SETLIST(c.form, scale, 0);
    engine::REDRAWFLD(c.form, scale);
}

// A limit of zero or below on a logarithmic axis would stop the program in the graph package,
// so it is refused like values that are not all positive.
bool positive_limits(Curvana& c, char axis) {
    float lo = 0.0f, hi = 0.0f;
    engine::GETREAL(c.form, FieldName(std::string("MIN ") + axis), lo);
    engine::GETREAL(c.form, FieldName(std::string("MAX ") + axis), hi);
    return lo > 0.0f && hi > 0.0f;
}

void limits(Curvana& c) {
    FIELDLOOP(c.form);
    const auto log = [&](const char* field) { return CHOICEOF(c.form, field) == 1; };
    // X has one flag for its data, while Y has one per curve, tested in the loop below.
    if (log("SCALE X") && !(c.data.xpositive && positive_limits(c, 'X'))) refuse_log(c, 'X');
    if (log("SCALE Y") && !positive_limits(c, 'Y')) refuse_log(c, 'Y');
    // The scale is asked again on each pass: `refuse_log` sets it back to 0, which ends the loop,
    // so several unsuitable curves, or limits already refused, give one message.
    for (int32_t i = 0; i < c.data.ncurves && log("SCALE Y"); ++i)
        if (!c.data.ypositive[i]) refuse_log(c, 'Y');
}

// Asks before an existing file is replaced; false sends editing back to the field.
bool may_replace(Curvana& c, const FieldName& field) {
    if (engine::ASKYESNO(20, 2, OVERWRITE)) return true;
    // This only names the field to edit next; the caller has to go round its loop for EDITFIELD to
    // act on it.
    c.form.next_field = engine::FINDFIELD(c.form, field);
    return false;
}

} // namespace

void CURVANAFLD(Curvana& c, bool& status, bool& read_failed) {
    for (;;) {
        engine::EDITFIELD(c.form);
        const FieldName key = engine::FIELDNAME(c.form, c.form.current_field);
        if (key == "PREFIX") {
            engine::GETTEXT(c.form, "PREFIX", c.defs.prefix);
            engine::LEFTJUST(c.defs.prefix);
            engine::PUTTEXT(c.form, "PREFIX", c.defs.prefix.view());
        } else if (key == "PARAMETER") {
            read_parameters(c, read_failed);
        } else if (key == "DATA FILE") {
            data_file(c, status);
        } else if (key == "XVAR") {
            variables(c);
        } else if (key == "STYPE C1" || key == "TIC BAS X" || key == "TITLE") {
            FIELDLOOP(c.form);
        } else if (key == "MIN X") {
            limits(c);
        } else if (key == "OPARAMETER") {
            engine::GETTEXT(c.form, "OPARAMETER", c.oparameter);
            // A blank name leaves without writing a parameter file.
            if (c.oparameter.blank()) return;
            if (named(c, "OPARAMETER", c.oparameter) && !may_replace(c, "OPARAMETER")) continue;
            VPFWRITE(c);
        } else if (key == "METACODE") {
            engine::GETTEXT(c.form, "METACODE", c.metacode);
            // A blank metacode name reports through `status`; the options menu then puts back the
            // default name and draws nothing.
            if (c.metacode.blank()) {
                status = true;
                return;
            }
            // The default metacode file is replaced without asking; another existing file needs a
            // yes.
            if (named(c, "METACODE", c.metacode) && !(c.metacode == DEFAULT_METACODE) &&
                !may_replace(c, "METACODE"))
                continue;
            // The parameters are saved here too, so a graph's settings are on disk before it is
            // drawn.
            VPFWRITE(c);
        }
        return;
    }
}

} // namespace sorvan::curvana
