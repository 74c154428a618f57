// holdout's frame: start-up and exit, the parameter defaults, the menu loop and the screen texts.
#include "engine/display.h"
#include "engine/frame.h"
#include "engine/textscreen.h"
#include "engine/values.h"
#include "fortio/format.h"
#include "programs/holdout/crossval.h"
#include "programs/holdout/examine.h"
#include "programs/holdout/maps.h"
#include "programs/holdout/program.h"
#include "programs/holdout/reader.h"
#include "programs/holdout/screens.h"

#include <algorithm>
#include <string>

namespace sorvan::holdout {
namespace {

using engine::WRITETEXT;

// Drives the program as a small state machine. HOLDMAIN sets up the device and the defaults, then
// HOLDMENU keeps calling the screen function named by the current Next value until one returns
// quit. A screen function paints its screen, loops on its menu and returns the next state;
// returning its own state is how it gets itself repainted. Field editing goes through HOLDEDIT,
// which hands the fields to HOLDFLD, and all screens share the one Holdout object.
std::string choose(Holdout& g, const char* menu) {
    std::string label;
    engine::RUNMENU(g.form, menu, label);
    return std::string(fortio::trim(label));
}

// k starts at 0, the first item of a list, and callers add 1 where they need a count.
int32_t item_of(Holdout& g, const char* field) {
    int32_t k = 0;
    std::string text;
    engine::GETITEM(g.form, field, k, text);
    return k;
}

std::string text_of(Holdout& g, const char* field) {
    int32_t k = 0;
    std::string text;
    engine::GETITEM(g.form, field, k, text);
    return text;
}

const VarName& name_of(const Data& d, int32_t column) {
    // Static because a reference is returned. It lets the headers print an empty name for a column
    // out of range instead of reading past names.
    static const VarName none;
    return column >= 1 && column <= MAXVARS ? d.names[std::size_t(column - 1)] : none;
}

enum class Next { main, options, results, quit };

Next main_screen(Holdout& g) {
    engine::SHOWSCREEN(g.form, MAIN_SCREEN);
    engine::PUTTEXT(g.form, "DATAFILE", g.defs.datafile.view());
    engine::REDRAWFLD(g.form, "DATAFILE");
    show_counts(g.data);
    engine::SHOWMENU(g.form, "MAINMENU");
    for (;;) {
        const std::string c = choose(g, "MAINMENU");
        if (c == "Quit") {
            // Any answer but yes stays in the loop with the screen as it is.
            if (engine::ASKYESNO(20, 2, "Do you really want to QUIT? <Y/N>")) return Next::quit;
        } else if (c == "Variables") {
            if (g.data.nvar == 0) {
                engine::BUZZ();
                continue;
            }
            HOLDEDIT(g);
            engine::SHOWMENU(g.form, "MAINMENU");
        } else if (c == "Options/Execute") {
            // A run needs both variables and samples; lacking either, the program buzzes and stays
            // on this menu.
            if (g.data.nvar != 0 && g.data.n != 0) return Next::options;
            engine::BUZZ();
        } else if (c == "Prefix" || c == "Data") {
            HOLDEDIT(g);
        }
    }
}

Next options_screen(Holdout& g) {
    engine::SHOWSCREEN(g.form, OPTIONS_SCREEN);
    OPTHEADER(g);
    engine::SETMENU(g.form, "OPTIONS", 2);
    for (;;) {
        engine::SHOWMENU(g.form, "OPTIONS");
        const std::string c = choose(g, "OPTIONS");
        if (c == "Quit") return Next::main;
        if (c == "Execute") {
            // Does not return until the sill and both search radii are positive, so CROSSVAL never
            // starts without them.
            CHKPARAMS(g);
            bool cancelled = false;
            CROSSVAL(g, cancelled);
            if (!cancelled) return Next::results;
            engine::SHOWMSG(20, 2, "Kriging cancelled, Press any key");
            // Returns its own state instead of looping, so the whole screen is painted again after
            // the cancelled run.
            return Next::options;
        }
        // Debug opens no field: its help tells which lock keys switch the displays on.
        if (c == "Type" || c == "Search" || c == "Model") HOLDEDIT(g);
    }
}

Next results_screen(Holdout& g) {
    engine::SHOWSCREEN(g.form, RESULTS_SCREEN);
    RESSCREEN(g);
    engine::SETMENU(g.form, "RESULTS", 1);
    for (;;) {
        engine::SHOWMENU(g.form, "RESULTS");
        const std::string c = choose(g, "RESULTS");
        if (c == "Quit") return Next::options;
        if (c == "Error Map") {
            if (g.dev.graphics) {
                // The count of 0 has no effect, since mode 1 does not read it. The map replaces
                // the text screen, hence the return that repaints the results.
                ERRORMAP(g, 0, 1);
                return Next::results;
            }
            engine::BUZZ();
            engine::SHOWMSG(20, 2, "No supported graphics hardware found (press any key)");
        } else if (c == "Examine") {
            engine::SHOWSCREEN(g.form, EXAMINE_SCREEN);
            EXAMRES(g);
            return Next::results;
        } else if (c == "Scatter Plot" || c == "Histogram" || c == "Write") {
            HOLDEDIT(g);
        }
    }
}

} // namespace

void HOLDINIT(Holdout& g) {
    Data& d = g.data;
    Search& s = g.search;
    // Columns count from 1, whereas the form's lists count from 0: HOLDRESET selects items 0, 1
    // and 2 for these same three columns.
    d.xcol = 1;
    d.ycol = 2;
    d.vcol = 3;
    d.nvar = 0;
    s.mindist = 1.0E-5f;
    engine::PUTREAL(g.form, "SE MINDIST", s.mindist, 3);
    // The search settings from here on are taken from the items now selected in the form, so the
    // form and g.search start out in agreement.
    s.euclid = item_of(g, "SE DTYPE") == 0;
    static constexpr int32_t sectors_of[3] = {1, 4, 8};
    // The clamp keeps the index within the table; item 1, for example, means 4 sectors.
    s.sectors = sectors_of[std::clamp(item_of(g, "SE ETYPE"), 0, 2)];
    // Item 0 stands for one point, so the minimum can never be set to zero here.
    s.minpts = item_of(g, "SE MINPT") + 1;
    s.maxper = item_of(g, "SE MAXPO") + 1;
    s.maxempty = item_of(g, "SE MAXEMPT");
    // Depends on the two values set above: 4 sectors with 2 points each allow 8 neighbours.
    s.maxall = s.sectors * s.maxper;
    g.sys.ktype = ORDINARY;
    g.res.dbg_system = g.res.dbg_search = g.res.dbg_weights = false;
    d.logopt = false;
    g.defs.datafile = FixedText<14>();
}

void HOLDRESET(Holdout& g) {
    // Resets the values first; the list selections below then bring the form back in line with
    // them.
    HOLDINIT(g);
    engine::SETLIST(g.form, "XVARIABLE", 0);
    engine::SETLIST(g.form, "YVARIABLE", 1);
    engine::SETLIST(g.form, "VARIABLE", 2);
    engine::SETLIST(g.form, "LOGOPTION", 0);
    engine::SETLIST(g.form, "TY GREST", 0);
    for (engine::LinkKey key : {engine::ENTER_LINK, engine::DOWN_LINK, engine::RIGHT_LINK})
        engine::SETLINK(g.form, "VM NUGGET", key, 2);
}

void CHKPARAMS(Holdout& g) {
    for (;;) {
        Model& m = g.model;
        // Recomputed on each pass, because the edit below may have changed the nugget or the
        // structures. PREPMODEL later replaces this sum with one that includes its scaling.
        m.sill = m.nugget;
        for (int32_t k = 0; k < MAXSTRUCT; ++k)
            if (m.type[k] != 0) m.sill += m.c[k];
        if (m.sill <= 0.0f) {
            engine::SHOWMSG(20, 2, "Set Model parameters (press any key)");
            // Chosen before HOLDEDIT so that editing begins at the nugget.
            g.form.next_field = engine::FINDFIELD(g.form, "VM NUGGET");
            HOLDEDIT(g);
            continue;
        }
        if (g.search.rmajor <= 0.0f || g.search.rminor <= 0.0f) {
            engine::SHOWMSG(20, 2, "Set Search parameters (press any key)");
            g.form.next_field = engine::FINDFIELD(g.form, "SE RMAJOR");
            HOLDEDIT(g);
            // Starts again from the top, so the model is checked once more after the search has
            // been edited.
            continue;
        }
        return;
    }
}

void OPTHEADER(Holdout& g) {
    const Data& d = g.data;
    WRITETEXT(data_name(g), 2, 14, 0);
    // name_of guards the column number, which allows this header to be drawn with any setting.
    WRITETEXT(name_of(d, d.xcol).view(), 4, 14, 0);
    WRITETEXT(name_of(d, d.ycol).view(), 5, 14, 0);
    WRITETEXT(name_of(d, d.vcol).view(), 6, 14, 0);
    WRITETEXT(text_of(g, "LOGOPTION").substr(0, 3), 7, 14, 0);
}

void RESSCREEN(Holdout& g) {
    const Data& d = g.data;
    const Results& res = g.res;
    WRITETEXT(data_name(g), 2, 15, 0);
    WRITETEXT(name_of(d, d.xcol).view(), 3, 15, 0);
    WRITETEXT(name_of(d, d.ycol).view(), 4, 15, 0);
    const VarName& v = name_of(d, d.vcol);
    WRITETEXT(d.logopt ? fortio::pad("LN (" + v.str() + ")", 15) : v.str(), 5, 15, 0);
    WRITETEXT(text_of(g, "TY GREST").substr(0, 8), 6, 15, 0);
    WRITETEXT(fortio::put_int(d.n, 13), 5, 57, 0);
    WRITETEXT(fortio::put_int(d.nmissing, 13), 6, 57, 0);
    // The global mean enters the estimate just under simple kriging, so it is not shown otherwise.
    if (g.sys.ktype == SIMPLE)
        WRITETEXT("Global Mean    : " + fortio::put_f(g.model.gmean, 13, 3), 4, 40, 0);
    // The columns lie 13 apart, the width of each number, so neighbouring blocks meet without
    // overlapping: 13 + 13 = 26.
    static constexpr int32_t columns[5] = {13, 26, 39, 52, 65};
    static constexpr StatBlock blocks[5] = {ST_OBSERVED, ST_ESTIMATE, ST_DIFF, ST_KSTD, ST_ZSCORE};
    for (int32_t c = 0; c < 5; ++c) {
        const Stats& s = res.stats[blocks[c]];
        const float rows[5] = {s.min, s.q25, s.median, s.q75, s.max};
        // The five order statistics fill rows 10 to 14; the count, mean and deviation follow in
        // rows 16 to 18.
        for (int32_t r = 0; r < 5; ++r)
            WRITETEXT(fortio::put_f(rows[r], 13, 3), 10 + r, columns[c], 0);
        WRITETEXT(fortio::put_int(s.nvalid, 13), 16, columns[c], 0);
        WRITETEXT(fortio::put_f(s.mean, 13, 3), 17, columns[c], 0);
        WRITETEXT(fortio::put_f(s.sd, 13, 3), 18, columns[c], 0);
    }
    if (res.duptotal > 0) {
        engine::BUZZ();
        WRITETEXT(fortio::put_int(res.duptotal, 5) + " Pts. kriged with duplicate neighbors", 3, 35,
                  engine::ATTR_REVERSE);
    }
}

void HOLDEDIT(Holdout& g) {
    // The callback holds g by reference, so what HOLDFLD changes is at once visible to the menu
    // code after RUNSCREEN returns.
    engine::RUNSCREEN(g.form, [&g](const engine::FieldName& name, bool& error, bool& redisplay) {
        HOLDFLD(g, name, error, redisplay);
    });
}

void HOLDMENU(Holdout& g) {
    // Screens hand back a state rather than call each other, so moving between them any number of
    // times does not deepen the stack.
    Next next = Next::main;
    for (;;) {
        switch (next) {
        case Next::main:
            next = main_screen(g);
            break;
        case Next::options:
            next = options_screen(g);
            break;
        case Next::results:
            next = results_screen(g);
            break;
        case Next::quit:
            return;
        }
    }
}

void HOLDMAIN(Holdout& g) {
    engine::CLEARLOCKS();
    graphics::GRDEVSETUP(g.dev);
    engine::CLEARSCRN();
    // Must come before READDEF: it blanks the data file name in g.defs, which would wipe out a
    // name already read.
    HOLDINIT(g);
    engine::READDEF(g.form, g.defs);
    if (g.defs.intro) engine::SHOWINTRO(g.form);
    HOLDMENU(g);
    // Reached after a confirmed Quit, the one way out of HOLDMENU, so the defaults written are
    // those in force at the end of the session.
    engine::WRITEDEF(g.defs);
    engine::SETVMODE(g.dev.saved_mode);
}

} // namespace sorvan::holdout
