// curvana's start-up and exit, its defaults file reader and the loops of its three menus.
#include "program.h"

#include "draw.h"
#include "engine/display.h"
#include "engine/frame.h"
#include "engine/textscreen.h"
#include "engine/values.h"
#include "programs/markmap/common.h"
#include "programs/tablix/intro.h"
#include "screens.h"
#include "table.h"

#include <string>

namespace sorvan::curvana {
namespace {

using markmap::DRAWSCREEN;
using markmap::SHOWFIELDS;

// Runs the program from start-up to exit through three nested menus: main, options and graph
// options. CURVANAMAIN loads the defaults and the command table before CURVANAMENU starts, since
// the proposed file names come from the defaults. Each menu picks an item through `choose`,
// usually hands the field editing to CURVANAFLD, and redraws its screen after something else has
// covered it. The results travel in the shared Curvana object and in the flags CURVANAFLD sets.
std::string choose(Curvana& c, const char* menu) {
    std::string label;
    engine::RUNMENU(c.form, menu, label);
    return std::string(fortio::trim(label));
}

void draw(Curvana& c, int32_t screen) {
    DRAWSCREEN(c.form, screen);
    SHOWFIELDS(c.form);
}

void graph_options(Curvana& c) {
    draw(c, GRAPH_SCREEN);
    for (;;) {
        engine::SHOWMENU(c.form, "BG MENU");
        const std::string item = choose(c, "BG MENU");
        if (item == "Quit") break;
        if (item == "Reset") {
            if (engine::ASKYESNO(20, 2, "Reset parameters to default values? <Y/N> ")) {
                CURVANARSET(c);
                // Redrawn so that the fields show the values just reset.
                draw(c, GRAPH_SCREEN);
            }
            continue;
        }
        bool status = false, failed = false;
        CURVANAFLD(c, status, failed);
    }
    // The options menu calls this from inside its loop and does not redraw by itself, so its
    // screen is put back here.
    draw(c, OPTIONS_SCREEN);
}

// The options menu until its Quit, or an Execute without data.
void options(Curvana& c) {
    draw(c, OPTIONS_SCREEN);
    for (;;) {
        engine::SHOWMENU(c.form, "EDITMENU");
        const std::string item = choose(c, "EDITMENU");
        bool failed = false;
        if (item == "Quit") return;
        if (item == "Graph Options") {
            graph_options(c);
        } else if (item == "Data") {
            engine::PUTTEXT(c.form, "DATA FILE", c.defs.datafile.view());
            engine::REDRAWFLD(c.form, "DATA FILE");
            bool missing = false; // a data file not found stops no later Execute
            CURVANAFLD(c, missing, failed);
        } else if (item == "Execute") {
            // Both counts at zero mean that no data has been read; leaving the menu returns to the
            // main one, where parameters can be read.
            if (c.data.nvar == 0 && c.data.ncurves == 0) {
                engine::BUZZ();
                engine::SHOWMSG(20, 2, "ERROR - Data file not specified");
                return;
            }
            c.status = false;
            CURVANAFLD(c, c.status, failed);
            // Set when the metacode name was left blank. The flag is cleared, the default name
            // offered and the menu shown again, so a second Execute can go ahead.
            if (c.status) {
                c.status = false;
                engine::PUTTEXT(c.form, "METACODE", DEFAULT_METACODE);
                engine::REDRAWFLD(c.form, "METACODE");
                continue;
            }
            engine::WRITETEXT(" Preparing plot", 20, 2, 2);
            CURVANAEXEC(c);
            // The plot display took over the screen, so the form is drawn again.
            draw(c, OPTIONS_SCREEN);
        } else {
            bool status = false;
            CURVANAFLD(c, status, failed);
        }
    }
}

} // namespace

void CURVANADEFS(Curvana& c) {
    // The data file name only proposes the parameter file names; it goes into no field.
    markmap::MARKDEFS(c.form, c.defs, false);
}

void CURVANAMENU(Curvana& c) {
    c.status = false;
    c.parameter = c.oparameter = engine::ADDEXT(c.defs.datafile.view(), ".vpf");
    // The proposed file is looked for where every later access looks: under the prefix.
    std::string full;
    // Copies are used for the search, which leaves `c.parameter` and `c.full` as they were. The
    // name goes into the PARAMETER field only if the file exists, but is proposed for output
    // regardless.
    FileName proposed = c.parameter;
    bool exists = false;
    engine::FULLNAME(full, c.defs.prefix.view(), proposed, exists);
    if (exists) engine::PUTTEXT(c.form, "PARAMETER", c.parameter.view());
    engine::PUTTEXT(c.form, "OPARAMETER", c.oparameter.view());
    for (;;) {
        // Drawn on each pass, because the options menu leaves its own screen behind.
        draw(c, MAIN_SCREEN);
        engine::SHOWMENU(c.form, "MAINMENU");
        const std::string item = choose(c, "MAINMENU");
        bool status = false, failed = false;
        if (item == "Quit") {
            // Declining the question falls through to the next pass of the loop; a confirmed Quit
            // is its one exit.
            if (engine::ASKYESNO(20, 2, "Do you really want to QUIT? <Y/N> ")) break;
        } else if (item == "Read Parameters") {
            CURVANAFLD(c, status, failed);
            // The options open only after a successful read. A missing data file still counts as
            // one, so the user can name another there.
            if (!failed) options(c);
        } else if (item == "Options/Execute") {
            options(c);
        } else {
            CURVANAFLD(c, status, failed);
        }
    }
    engine::CLEARSCRN();
}

void CURVANAMAIN(Curvana& c) {
    engine::CLEARSCRN();
    markmap::DISPTYPE(c.display);
    CURVANADEFS(c);
    CURVANATAB(c);
    engine::EMPTYHOOK();
    if (c.defs.intro) tablix::INTROWAIT(c.form);
    CURVANAMENU(c);
    // Written after the menus have ended, so a prefix or data file name changed in this session is
    // what gets saved.
    engine::WRITEDEF(c.defs);
    engine::CLEARSCRN();
}

} // namespace sorvan::curvana
