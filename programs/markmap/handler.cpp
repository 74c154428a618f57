// markmap's field handler: the fields edited and what each one sets off.
#include "build.h"
#include "common.h"
#include "engine/display.h"
#include "engine/editor.h"
#include "engine/frame.h"
#include "engine/textscreen.h"
#include "engine/values.h"
#include "program.h"
#include "reader.h"
#include "table.h"

#include <string>

namespace sorvan::markmap {
namespace {

using engine::FieldName;

// "NAME  (UNIT)", or the name alone when the variable has no unit.
std::string axis_label(const PostData& d, int32_t k) {
    std::string s(d.names[std::size_t(k)].trimmed());
    if (!d.units[std::size_t(k)].blank())
        s += "  (" + std::string(d.units[std::size_t(k)].trimmed()) + ")";
    return s;
}

// A data file named: the header read, or the old name kept when there is no such file.
// Answers whether editing goes on.
bool data_file(Markmap& m) {
    MARKTABLE(m);
    // GETTEXT overwrites the name, so the old one is saved first. Restoring it keeps a mistyped
    // name out of the defaults file that MARKMAIN writes at exit.
    const FixedText<14> old = m.defs.datafile;
    engine::GETTEXT(m.form, "DATA FILE", m.defs.datafile);
    bool exists = false;
    engine::FULLNAME(m.full, m.defs.prefix.view(), m.defs.datafile, exists);
    if (!exists) {
        engine::SHOWMSG(20, 2, "ERROR - data file not found");
        m.status = true;
        engine::ERASEFIELD(m.form, "DATA FILE");
        m.defs.datafile = old;
        return false;
    }
    bool failed = false;
    MARKHEAD(m, failed);
    if (failed) {
        m.status = true;
        return false;
    }
    // With next_field set, the loop in MARKFLD continues at XVARIABLE, so naming a file leads
    // straight on to choosing the variables and reading the data.
    m.form.next_field = engine::FINDFIELD(m.form, "XVARIABLE");
    return true;
}

void variables(Markmap& m) {
    FIELDLOOP(m.form);
    const PostData& d = m.data;
    // The choices are read after the field loop, when they are final. Item numbers index names and
    // units directly, because MARKHEAD loads the lists in that order.
    const int32_t cx = CHOICEOF(m.form, "XVARIABLE"), cy = CHOICEOF(m.form, "YVARIABLE"),
                  cv = CHOICEOF(m.form, "PLOTVAR");
    engine::PUTTEXT(m.form, "X LABEL", axis_label(d, cx));
    engine::PUTTEXT(m.form, "Y LABEL", axis_label(d, cy));
    // Labels and title are rebuilt each time the variables are edited, which replaces text typed
    // on the graph options screen.
    engine::PUTTEXT(m.form, "TITLE",
                    "Markmap of " + std::string(d.names[std::size_t(cv)].trimmed()) +
                        " from data file " + m.defs.datafile.str());
    MARKDATA(m);
    engine::BLANKAREA(20, 2, 75);
}

// Execute: the plot written into the named file. Answers whether editing goes on.
bool metacode(Markmap& m) {
    engine::GETTEXT(m.form, "METACODE", m.metacode);
    if (m.metacode.blank()) {
        m.status = true;
        return false;
    }
    bool exists = false;
    engine::FULLNAME(m.full, m.defs.prefix.view(), m.metacode, exists);
    // The default name is replaced without a question.
    if (exists && !(m.metacode == DEFAULT_METACODE) &&
        !engine::ASKYESNO(20, 2, "File Exists, Overwrite?  <Y/N> ")) {
        // After a "no" the name is asked for again: returning true keeps MARKFLD looping, and
        // METACODE is the next field.
        m.form.next_field = engine::FINDFIELD(m.form, "METACODE");
        return true;
    }
    if (!plotlib::OPENMETA(m.pkg, m.full)) {
        engine::BUZZ();
        engine::SHOWMSG(20, 2, "ERROR - could not OPEN metacode file ... (press any key)");
        return false;
    }
    engine::WRITETEXT(" Preparing plot ", 20, 2, engine::ATTR_REVERSE);
    // The order is fixed: MARKSETUP fills the settings that selection and the test of post.values
    // depend on, labels are made for the selected samples, and MARKDRAW needs AUTOGRAPH's
    // parameters in place.
    MARKSETUP(m);
    MARKSELECT(m);
    if (m.post.values == "Yes") MARKLABELS(m);
    MARKAGSET(m);
    MARKDRAW(m);
    plotlib::CLOSEMETA(m.pkg);
    // Set only once the file is closed, because execute then hands it to MCSHOW for display.
    m.plotted = true;
    return false;
}

} // namespace

// The first field edited tells which group the user entered, and the branch for it edits the rest
// of that group. Both flags are cleared on entry, so callers see the outcome of this call alone.
void MARKFLD(Markmap& m) {
    m.status = false;
    m.plotted = false;
    for (;;) {
        engine::EDITFIELD(m.form);
        const FieldName name = engine::FIELDNAME(m.form, m.form.current_field);
        if (name == "PREFIX") {
            engine::GETTEXT(m.form, "PREFIX", m.defs.prefix);
            return;
        }
        if (name == "DATA FILE") {
            if (data_file(m)) continue;
            return;
        }
        if (name == "XVARIABLE") return variables(m);
        if (name == "VALUES") {
            FIELDLOOP(m.form);
            // Item 0 of VALUES may not stand together with item 2 of SYMBOLS. SYMBOLS goes back to
            // item 0 and is redrawn at once, since its own edit is already over.
            if (CHOICEOF(m.form, "VALUES") == 0 && CHOICEOF(m.form, "SYMBOLS") == 2) {
                engine::SETLIST(m.form, "SYMBOLS", 0);
                engine::REDRAWFLD(m.form, "SYMBOLS");
            }
            return;
        }
        if (name == "MIN X" || name == "TIC BAS X" || name == "TITLE") return FIELDLOOP(m.form);
        if (name == "METACODE") {
            if (metacode(m)) continue;
            return;
        }
        engine::EDITFIELD(m.form);
        return;
    }
}

} // namespace sorvan::markmap
