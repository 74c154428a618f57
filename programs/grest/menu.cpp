// grest's frame: start-up and exit, the parameter defaults and the menu loops.
#include "engine/display.h"
#include "engine/frame.h"
#include "engine/textscreen.h"
#include "engine/values.h"
#include "fortio/format.h"
#include "programs/grest/krigrun.h"
#include "programs/grest/polygon.h"
#include "programs/grest/program.h"
#include "programs/grest/reader.h"
#include "programs/grest/screens.h"

#include <algorithm>
#include <string>
#include <vector>

namespace sorvan::grest {
namespace {

// Runs the program from device set-up to exit through three menu screens. Each screen function
// loops on its own menu and returns the screen to show next, and GRESTMENU dispatches on that
// value until a confirmed Quit. The choices that edit something go through GRESTEDIT, which hands
// the edited fields to GRESTFLD, while Execute checks the shared state, prepares the sample flags
// and grid mask and starts the run. GRESTINIT must fill that state before the menus open, since
// their checks read its counts and sizes.
std::string choose(Grest& g, const char* menu) {
    std::string label;
    engine::RUNMENU(g.form, menu, label);
    return std::string(fortio::trim(label));
}

void put(Grest& g, const char* field, std::string_view text) {
    engine::PUTTEXT(g.form, field, text);
    engine::REDRAWFLD(g.form, field);
}

// Execute: the checks, the data values, the polygons, the run and its message.
void execute(Grest& g) {
    engine::SETMENU(g.form, "OPTIONS", 1);
    const auto refuse = [](const char* message) {
        engine::BUZZ();
        engine::SHOWMSG(20, 2, message);
    };
    // The checks stop at the first failure, before any data is read; a set-up fresh from
    // GRESTINIT, with ne, nx and both radii at 0, is refused here for its empty list.
    if (g.list.ne < 1) return refuse("No variables or models entered ");
    if (g.grid.nx < 1 || g.grid.ny < 1) return refuse("No grid parameters specified");
    if (g.search.rmajor <= 0.0f || g.search.rminor <= 0.0f)
        return refuse("No search parameters specified");
    bool failed = false;
    GRESTVALS(g, failed);
    if (failed) {
        engine::SHOWMSG(20, 2, "ERROR in " + g.defs.datafile.str() + " (press any key)");
        return;
    }
    // Mask 0 leaves a node open and flag 1 lets a sample be used, so without a polygon file every
    // node is open and every sample may serve.
    for (auto& column : g.poly.mask)
        column.fill(0);
    g.poly.flags.fill(1);
    if (!present(g, g.polyfile)) {
        engine::CLEARFIELD(g.form, "POLYFILE", g.polyfile);
        engine::REDRAWFLD(g.form, "POLYFILE");
    } else {
        // With polygons both start the other way round, every sample out and every node closed, so
        // code 0 polygons add areas; a file that only excludes (code 1) opens nothing.
        g.poly.flags.fill(0);
        MASKINIT(g);
        POLYREAD(g, full_path(g, g.polyfile), failed);
        if (failed) {
            engine::BUZZ();
            engine::SHOWMSG(
                20, 2, "Error reading " + g.polyfile.str() + " press any key to continue kriging");
            // Closes again the nodes that polygons before the error had opened; the sample flags
            // are left as POLYREAD set them, and the run still starts.
            MASKINIT(g);
        }
    }
    bool cancelled = false, writefailed = false;
    KRIGGRID(g, writefailed, cancelled);
    if (g.dev.graphics) engine::SHOWSCREEN(g.form, OPTIONS_SCREEN);
    if (cancelled)
        engine::SHOWMSG(20, 2, "Kriging cancelled, Press any key");
    else if (writefailed)
        engine::SHOWMSG(20, 2, "Error occurred writing to " + g.outfile.str() + " (Press any key)");
    else
        engine::SHOWMSG(20, 2,
                        "Results have been written to " + g.outfile.str() + " (Press any key)");
}

enum class Next { main, options, models, quit };

Next main_screen(Grest& g) {
    engine::SHOWSCREEN(g.form, MAIN_SCREEN);
    put(g, "IPARFILE", g.iparfile.view());
    put(g, "OPARFILE", g.oparfile.view());
    engine::SHOWMENU(g.form, "MAINMENU");
    for (;;) {
        const std::string c = choose(g, "MAINMENU");
        if (c == "Quit") {
            if (engine::ASKYESNO(20, 2, "Do you really want to QUIT? <Y/N>")) return Next::quit;
        } else if (c == "Read Parameters") {
            GRESTEDIT(g);
            --g.hint;
            // Stays on the main menu while no variables are known, as after a read that loaded
            // none.
            if (g.data.nvar > 0) return Next::options;
        } else if (c == "Save Parameters") {
            if (g.list.ne > 0 && g.grid.nx > 0 && g.grid.ny > 0 && g.search.rmajor > 0.0f &&
                g.search.rminor > 0.0f) {
                GRESTEDIT(g);
            } else {
                engine::BUZZ();
                engine::SHOWMSG(20, 2,
                                "ERROR - you must first choose parameter values (press a key)");
            }
        } else if (c == "Options/Execute") {
            return Next::options;
        } else if (c == "Prefix") {
            GRESTEDIT(g);
        }
    }
}

Next options_screen(Grest& g) {
    engine::SHOWSCREEN(g.form, OPTIONS_SCREEN);
    put(g, "DATAFILE", g.defs.datafile.view());
    for (;;) {
        // Drawn on every pass, because execute can show the screen afresh after a run and the menu
        // then has to come back.
        engine::SHOWMENU(g.form, "OPTIONS");
        const std::string c = choose(g, "OPTIONS");
        if (c == "Quit") return Next::main;
        if (c == "Grid" || c == "Search" || c == "Polygon") {
            // Variables must be known first; the grid test comes second because POLYREAD sets its
            // mask node by node from nx and ny.
            if (g.data.nvar == 0) {
                engine::BUZZ();
            } else if ((g.grid.nx == 0 || g.grid.ny == 0) && c == "Polygon") {
                engine::BUZZ();
                engine::SHOWMSG(20, 2, "You must select grid parameters first (press a key)");
            } else {
                GRESTEDIT(g);
            }
        } else if (c == "Variables/Models") {
            if (g.data.nvar != 0) return Next::models;
            engine::BUZZ();
        } else if (c == "Execute") {
            execute(g);
        } else if (c == "Data" || c == "Type" || c == "Title") {
            GRESTEDIT(g);
        }
    }
}

Next models_screen(Grest& g) {
    engine::SHOWSCREEN(g.form, MODEL_SCREEN);
    KLTABLE(g);
    // With 5 variables a hint of 3 sets the menu to 1 and steps the hint to 4, so the next visit,
    // if nothing else changes the hint, sets it to 2.
    if (g.hint == g.data.nvar - 2) {
        engine::SETMENU(g.form, "VM MENU", 1);
        ++g.hint;
    } else {
        engine::SETMENU(g.form, "VM MENU", 2);
    }
    engine::SHOWMENU(g.form, "VM MENU");
    KrigingList& l = g.list;
    for (;;) {
        const std::string c = choose(g, "VM MENU");
        if (c == "Quit") return Next::options;
        if (c == "New Variable") {
            if (l.ne < MAXENTRY) {
                // Both ne and cur count from 1: with two entries both become 3, and the new entry
                // is e[2].
                l.cur = ++l.ne;
                GRESTEDIT(g);
            } else {
                engine::BUZZ();
                engine::WRITETEXT("Kriging List is Full", 20, 2, engine::ATTR_REVERSE);
            }
        } else if (c == "Edit" || c == "Delete") {
            if (l.ne == 0) {
                engine::BUZZ();
                if (c == "Delete")
                    engine::WRITETEXT("Kriging List is Empty", 20, 2, engine::ATTR_REVERSE);
                continue;
            }
            int32_t entry = 0;
            KLSELECT(g, entry);
            // The number starts at 0, so a selection that sets nothing, or one past the list,
            // returns to the menu.
            if (entry < 1 || entry > l.ne) continue;
            l.cur = entry;
            KLTABLE(g);
            KLFIELDS(g);
            if (c == "Delete") {
                KLDELETE(g, entry);
                continue;
            }
            // GRESTEDIT begins at next_field: the mean field for simple kriging, which works from
            // a known mean, and the nugget otherwise.
            g.form.next_field =
                engine::FINDFIELD(g.form, g.sys.ktype == SIMPLE ? "VM MGLOBAL" : "VM NUGGET");
            GRESTEDIT(g);
        }
    }
}

} // namespace

void GRESTINIT(Grest& g) {
    g.poly.select = false;
    for (Entry& e : g.list.e)
        e = Entry();
    for (auto& row : g.data.v)
        row.fill(0.0f);
    g.data.n = g.data.nvar = 0;
    g.list.ne = 0;
    g.list.cur = 0;
    g.grid.xcol = 1;
    g.grid.ycol = 2;
    // Has to follow the loop above, which resets every entry; only the first entry is given column
    // 3, next to X in 1 and Y in 2.
    g.list.e[0].column = 3;
    g.grid.xorg = g.grid.yorg = 0.0f;
    g.grid.xcsize = g.grid.ycsize = 1.0f;
    g.grid.nx = g.grid.ny = 0;
    Search& s = g.search;
    s.rmajor = s.rminor = s.angle = 0.0f;
    // The total is sectors times maxper, here 1 * 16; GPFREAD derives it by the same rule.
    s.maxall = 16;
    s.minpts = 8;
    s.maxper = 16;
    s.sectors = 1;
    s.maxempty = 0;
    s.euclid = true;
    System& k = g.sys;
    k.ktype = ORDINARY;
    k.nblock = 2;
    k.point = false;
    g.run.dbg_system = g.run.dbg_search = g.run.dbg_weights = false;
    k.dx.fill(0.0f);
    k.dy.fill(0.0f);
    k.ndisc = 1;
    for (auto& row : k.a)
        row.fill(0.0f);
    k.b.fill(0.0f);
    k.b2.fill(0.0f);
    g.polyfile = g.outfile = g.iparfile = g.oparfile = FileName();
}

// GRESTINIT runs first because the list positions below are taken from the values it sets; the
// numeric fields are blanked rather than filled with the defaults.
void OPTRESET(Grest& g) {
    GRESTINIT(g);
    engine::FormStorage& f = g.form;
    const std::vector<std::string> empty(MAXVARS, std::string(10, '\0'));
    // Columns count from 1 and list positions from 0, so the default X column 1 selects position
    // 0.
    engine::LOADLIST(f, "GR XVAR", 10, empty, g.grid.xcol - 1);
    engine::LOADLIST(f, "GR YVAR", 10, empty, g.grid.ycol - 1);
    engine::LOADLIST(f, "GRESTVAR", 10, empty, g.list.e[0].column - 1);
    const std::string blank(13, ' ');
    for (const char* field :
         {"SE RMAJOR", "SE RMINOR", "SE ANGLE", "GR XORG", "GR YORG", "GR XCSIZE", "GR YCSIZE",
          "GR XNCELL", "GR YNCELL", "VM NUGGET", "VM MGLOBAL"})
        engine::PUTTEXT(f, field, blank);
    for (const char* kind : {"SILL  ", "RMAJOR", "RMINOR", "ANGLE "})
        for (int32_t s = 1; s <= MAXSTRUCT; ++s)
            engine::PUTTEXT(f, structure_field(kind, s), blank);
    // One sector again: the lists offer what one sector allows.
    engine::SETCOUNT(f, "SE MAXPO", 24);
    engine::SETCOUNT(f, "SE MINPT", 24);
    engine::SETCOUNT(f, "SE MAXEMPT", 1);
    const Search& s = g.search;
    engine::SETLIST(f, "SE DTYPE", s.euclid ? 0 : 1);
    engine::SETLIST(f, "SE MAXPO", s.maxper - 1);
    engine::SETLIST(f, "SE MINPT", s.minpts - 1);
    engine::SETLIST(f, "SE ETYPE", s.sectors / 4);
    engine::SETLIST(f, "SE MAXEMPT", s.maxempty);
    engine::SETLIST(f, "TY GREST", 1);
    engine::SETLIST(f, "TY POLYGON", 0);
    engine::SETLIST(f, "TY PTBLOCK", 1);
    for (int32_t st = 1; st <= MAXSTRUCT; ++st)
        engine::SETLIST(f, structure_field("TYPE  ", st), 0);
    engine::PUTTEXT(f, "POLYFILE", g.polyfile.view());
    engine::PUTTEXT(f, "OUTFILE", g.outfile.view());
    engine::PUTTEXT(f, "IPARFILE", g.iparfile.view());
    engine::PUTTEXT(f, "OPARFILE", g.oparfile.view());
}

void GRESTEDIT(Grest& g) {
    engine::RUNSCREEN(g.form, [&g](const engine::FieldName& name, bool& error, bool& redisplay) {
        GRESTFLD(g, name, error, redisplay);
    });
}

void GRESTMENU(Grest& g) {
    g.iparfile = engine::ADDEXT(g.defs.datafile.view(), ".Gpf");
    // The output name is copied before the input name is tested: a file still to be written keeps
    // its name, while an input file that present rejects is cleared.
    g.oparfile = g.iparfile;
    if (!present(g, g.iparfile)) g.iparfile = FileName();
    Next next = Next::main;
    for (;;) {
        switch (next) {
        case Next::main:
            next = main_screen(g);
            break;
        case Next::options:
            next = options_screen(g);
            break;
        case Next::models:
            next = models_screen(g);
            break;
        case Next::quit:
            return;
        }
    }
}

void GRESTMAIN(Grest& g) {
    engine::CLEARLOCKS();
    graphics::GRDEVSETUP(g.dev);
    engine::CLEARSCRN();
    GRESTINIT(g);
    engine::READDEF(g.form, g.defs);
    if (g.defs.intro) engine::SHOWINTRO(g.form);
    GRESTMENU(g);
    // The settings are written after the menus have returned, so changes made in them are
    // included, and the video mode is put back last.
    engine::WRITEDEF(g.defs);
    engine::SETVMODE(g.dev.saved_mode);
}

} // namespace sorvan::grest
