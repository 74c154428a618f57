// unisum's start-up and exit, its defaults and the menu loop over its screens.
#include "batch.h"
#include "classes.h"
#include "engine/display.h"
#include "engine/frame.h"
#include "engine/textscreen.h"
#include "engine/values.h"
#include "fortio/format.h"
#include "lists.h"
#include "plots.h"
#include "program.h"
#include "screens.h"
#include "stats.h"

#include <string>
#include <vector>

namespace sorvan::unisum {
namespace {

using engine::BLANKAREA;
using engine::BUZZ;
using engine::SETMENU;
using engine::SHOWMENU;
using engine::SHOWMSG;

const char* const NO_GRAPHICS = "No supported graphics hardware found (press any key)";

// The chosen item of a menu, by the first 10 characters of its label.
std::string choose(Unisum& u, const char* menu) {
    std::string label;
    engine::RUNMENU(u.form, menu, label);
    return std::string(fortio::trim(label.substr(0, 10)));
}

bool is(const std::string& choice, std::string_view label) {
    // The label is cut to 10 characters just as choose cuts the item, so "Batch Statistics" is
    // compared as "Batch Stat". Items of one menu must therefore differ within their first 10
    // characters.
    return choice == fortio::trim(label.substr(0, std::min<std::size_t>(10, label.size())));
}

// RUNSCREEN calls back with the name of a field; UNIFLD acts on its value and settles through
// next_field where the user goes.
void edit(Unisum& u) {
    engine::RUNSCREEN(u.form, [&](const engine::FieldName& name, bool& error, bool& redisplay) {
        UNIFLD(u, name, error, redisplay);
    });
}

// The counts of the data read so far beside the file name.
void main_counts(const Unisum& u) {
    if (u.hdr.nvar == 0) return;
    engine::WRITETEXT(fortio::put_int(u.hdr.nvar, 5), 6, 57, 0);
    if (u.s.n == 0) return;
    engine::WRITETEXT(fortio::put_int(u.s.n, 5), 7, 57, 0);
    engine::WRITETEXT(fortio::put_int(u.s.nmiss, 5), 8, 57, 0);
    if (u.s.nle0 > 0) engine::WRITETEXT("(" + std::to_string(u.s.nle0) + " Obs<=0)", 8, 64, 0);
}

// Each screen function returns the screen to show next. Returning its own value makes UNIMENU call
// it again, which draws the screen afresh after a list or a plot has taken its place.
enum class Next { main, results, histogram, quit };

Next main_screen(Unisum& u) {
    engine::PUTTEXT(u.form, "DATAFILE", u.defs.datafile.view());
    engine::SHOWSCREEN(u.form, MAIN_SCREEN);
    main_counts(u);
    SHOWMENU(u.form, "MAINMENU");
    for (;;) {
        const std::string c = choose(u, "MAINMENU");
        if (is(c, "Quit")) {
            if (engine::ASKYESNO(20, 2, "Do you really want to QUIT? <Y/N>")) return Next::quit;
            SETMENU(u.form, "MAINMENU", 2);
            SHOWMENU(u.form, "MAINMENU");
        } else if (is(c, "Variable") || is(c, "Limits")) {
            // Variable needs a header already read, Limits needs values; Execute below needs both.
            if ((is(c, "Variable") ? u.hdr.nvar : u.s.n) == 0) {
                BUZZ();
                continue;
            }
            edit(u);
            SETMENU(u.form, "MAINMENU", 5);
            SHOWMENU(u.form, "MAINMENU");
        } else if (is(c, "Batch Statistics")) {
            if (u.hdr.nvar < 1) {
                BUZZ();
                continue;
            }
            BATCHSTAT(u);
            SETMENU(u.form, "MAINMENU", 3);
            return Next::main;
        } else if (is(c, "Prefix") || is(c, "Data")) {
            edit(u);
        } else if (is(c, "Execute")) {
            if (u.hdr.nvar == 0 || u.s.n == 0) {
                BUZZ();
                continue;
            }
            SETMENU(u.form, "MAINMENU", 3);
            // The statistics must be ready before Next::results is returned, because
            // results_screen only displays what u.st and u.s hold.
            UNISTATS(u, false);
            if (u.logopt && u.s.nle0 > 0)
                SHOWMSG(20, 2,
                        fortio::put_int(u.s.nle0, 6) + " Samples <= 0 could not be used with LOG");
            return Next::results;
        }
    }
}

Next results_screen(Unisum& u) {
    engine::SHOWSCREEN(u.form, RESULTS_SCREEN);
    STATHEADER(u);
    STATVALUES(u);
    for (;;) {
        SHOWMENU(u.form, "RESULTS");
        SETMENU(u.form, "RESULTS", 1);
        const std::string c = choose(u, "RESULTS");
        if (is(c, "Quit")) return Next::main;
        // Handled before the check on nret, since an empty list needs no refusal: pager then
        // writes no rows and shows its exit message.
        if (is(c, "Examine")) {
            engine::SHOWSCREEN(u.form, EXAMINE_SCREEN);
            PCTLIST(u);
            return Next::results;
        }
        // The histogram and the probability plot both need at least one retained value.
        if (u.s.nret == 0) {
            SHOWMSG(20, 2, "No Data retained ");
            continue;
        }
        if (is(c, "Histogram")) {
            // Defaults come first, as HISTGRAPH draws from the classes and axes in u. Without
            // graphics the histogram screen still follows, where the classes can be listed as
            // text.
            HISTDEFLT(u);
            if (u.dev.graphics) HISTGRAPH(u);
            SETMENU(u.form, "HISTOGRAM", 7);
            return Next::histogram;
        }
        if (is(c, "Probability Plot")) {
            if (u.dev.graphics) {
                PROBPLOT(u);
                return Next::results;
            }
            BUZZ();
            SHOWMSG(20, 2, NO_GRAPHICS);
        }
    }
}

Next histogram_screen(Unisum& u) {
    engine::SHOWSCREEN(u.form, HISTOGRAM_SCREEN);
    STATHEADER(u);
    SHOWMENU(u.form, "HISTOGRAM");
    for (;;) {
        const std::string c = choose(u, "HISTOGRAM");
        if (is(c, "Quit")) return Next::results;
        if (is(c, "Results") || is(c, "View Graph")) {
            // Neither the list nor the graph goes ahead without at least one class; the user has
            // to set a count first.
            if (u.h.nclass <= 0) {
                BUZZ();
                continue;
            }
            if (is(c, "Results")) {
                HISTLIST(u);
                return Next::histogram;
            }
            // UNIFLD sorts the values into classes again only at the NCLASS field, so a changed
            // minimum or width may still be waiting; this call takes it in before the graph is
            // drawn.
            HISTCLASS(u);
            if (u.dev.graphics) {
                HISTGRAPH(u);
                return Next::histogram;
            }
            BUZZ();
            SHOWMSG(20, 2, NO_GRAPHICS);
        } else if (is(c, "Type") || is(c, "Class Limits") || is(c, "Axes") || is(c, "Titles")) {
            edit(u);
        }
    }
}

} // namespace

// Puts the form, the counts and the options back to a state without data. The zero in u.s.n is
// what makes Limits and Execute buzz until values are read. UNIRESET adds the redrawing needed
// when the main screen is already up.
void UNIINIT(Unisum& u) {
    u.hdr = Header{};
    const std::vector<std::string> blank(MAXVARS, std::string(10, ' '));
    engine::LOADLIST(u.form, "VARIABLE", 10, blank, 0);
    engine::LOADLIST(u.form, "WVARIABLE", 10, blank, 0);
    engine::PUTTEXT(u.form, "DATAFILE", u.defs.datafile.view());
    engine::PUTTEXT(u.form, "MINVALUE", "         MIN");
    engine::PUTTEXT(u.form, "MAXVALUE", "         MAX");
    for (const char* f : {"LOGOPTION", "VARIABLE", "WVARIABLE"})
        engine::SETLIST(u.form, f, 0);
    u.s.n = u.s.nmiss = u.s.nret = u.s.nle0 = 0;
    u.st.missing = MISSING;
    u.st.lower = NOLIMIT;
    u.st.upper = -NOLIMIT;
    u.defs.datafile = FixedText<14>();
    u.logopt = u.weighted = u.relative = false;
    for (int32_t row = 11; row <= 18; ++row)
        BLANKAREA(row, 42, 35);
    SETMENU(u.form, "MAINMENU", 1);
    BLANKAREA(20, 2, 76);
}

void UNIRESET(Unisum& u) {
    UNIINIT(u);
    for (const char* f : {"VARIABLE", "WVARIABLE", "LOGOPTION", "DATAFILE", "MINVALUE", "MAXVALUE"})
        engine::REDRAWFLD(u.form, f);
    // The counts of the file before must not stand beside the next one.
    for (int32_t row = 6; row <= 8; ++row)
        BLANKAREA(row, 57, 22);
}

// The only state held between screens here is the next one to show. Execute, Histogram, Quit, Quit
// leads through main, results, histogram, results and back to main.
void UNIMENU(Unisum& u) {
    Next next = Next::main;
    for (;;) {
        switch (next) {
        case Next::main:
            next = main_screen(u);
            break;
        case Next::results:
            next = results_screen(u);
            break;
        case Next::histogram:
            next = histogram_screen(u);
            break;
        case Next::quit:
            return;
        }
    }
}

void UNIMAIN(Unisum& u) {
    graphics::GRDEVSETUP(u.dev);
    engine::CLEARSCRN();
    // UNIINIT blanks the data file name, so it must run before READDEF or it would wipe a name
    // read from the defaults.
    UNIINIT(u);
    engine::READDEF(u.form, u.defs);
    if (u.defs.intro) engine::SHOWINTRO(u.form);
    UNIMENU(u);
    // Written after the menu loop, so that a prefix or file name entered during the run is in
    // u.defs by then.
    engine::WRITEDEF(u.defs);
    engine::SETVMODE(u.dev.saved_mode);
}

} // namespace sorvan::unisum
