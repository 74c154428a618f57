// markmap's start-up and exit and the menu loops of its two screens.
#include "common.h"
#include "engine/display.h"
#include "engine/frame.h"
#include "engine/textscreen.h"
#include "engine/values.h"
#include "platform/pc.h"
#include "plotlib/ncar.h"
#include "program.h"
#include "programs/tablix/intro.h"
#include "screens.h"
#include "table.h"

#include <string>

namespace sorvan::markmap {
namespace {

const char* const NO_DATA = "ERROR - Data file not specified";

// The label is trimmed so that the menu loops can compare it with the bare words.
std::string choose(Markmap& m, const char* menu) {
    std::string label;
    engine::RUNMENU(m.form, menu, label);
    return std::string(fortio::trim(label));
}

// A variable count of 0 means that no header is loaded; the reader's error_box sets it back to 0
// after a failed read.
bool no_data(const Markmap& m) {
    if (m.data.nvar != 0) return false;
    engine::BUZZ();
    engine::SHOWMSG(20, 2, NO_DATA);
    return true;
}

void main_screen(Markmap& m) {
    DRAWSCREEN(m.form, MAIN_SCREEN);
    SHOWFIELDS(m.form);
    engine::WRITETEXT("10^", 16, 20, 0);
}

void graph_options(Markmap& m) {
    auto draw = [&] {
        DRAWSCREEN(m.form, GRAPH_SCREEN);
        SHOWFIELDS(m.form);
    };
    // Drawn once before the loop and again after a reset, because the reset values would otherwise
    // not show.
    draw();
    for (;;) {
        engine::SHOWMENU(m.form, "BG MENU");
        const std::string c = choose(m, "BG MENU");
        if (c == "Quit") break;
        if (c == "Reset") {
            if (engine::ASKYESNO(20, 2, "Reset parameters to default values? <Y/N> ")) {
                MARKRESET(m);
                draw();
            }
            continue;
        }
        MARKFLD(m);
    }
    main_screen(m);
}

// Three outcomes: a blank name puts the default name back, an unwritten plot returns quietly, and
// a written one is shown from m.full, the path that the field handler has just built. The display
// takes over the screen, so the main screen is drawn again.
void execute(Markmap& m) {
    MARKFLD(m);
    if (m.status) {
        m.status = false;
        engine::PUTTEXT(m.form, "METACODE", DEFAULT_METACODE);
        engine::REDRAWFLD(m.form, "METACODE");
        return;
    }
    if (!m.plotted) return;
    bool failed = false;
    plotlib::MCSHOW(m.show, m.full, failed, m.display);
    main_screen(m);
}

} // namespace

void MARKMENU(Markmap& m) {
    m.status = false;
    main_screen(m);
    for (;;) {
        engine::SHOWMENU(m.form, "MAINMENU");
        engine::REDRAWFLD(m.form, "PREFIX");
        const std::string c = choose(m, "MAINMENU");
        if (c == "Quit") {
            if (engine::ASKYESNO(20, 2, "Do you really want to QUIT? <Y/N> ")) break;
        } else if (c == "Graph Options") {
            // Whatever needs variables or samples is guarded by no_data; Data and Prefix stay
            // open, since they are the way to load a file.
            if (!no_data(m)) graph_options(m);
        } else if (c == "Data") {
            engine::REDRAWFLD(m.form, "DATA FILE");
            MARKFLD(m);
        } else if (c == "Prefix") {
            MARKFLD(m);
        } else if (c == "Execute") {
            if (!no_data(m)) execute(m);
        } else if (c == "Variables" || c == "Options") {
            if (!no_data(m)) MARKFLD(m);
        }
    }
    engine::CLEARSCRN();
}

// MARKDEFS runs before the intro test because it sets defs.intro, and DISPTYPE before the menu
// because execute passes m.display on. WRITEDEF comes last so that it saves the prefix and data
// file name as the session left them.
void MARKMAIN(Markmap& m) {
    engine::CLEARSCRN();
    DISPTYPE(m.display);
    plotlib::attach_ncar(m.pkg);
    MARKDEFS(m.form, m.defs, true);
    MARKTABLE(m);
    engine::EMPTYHOOK();
    if (m.defs.intro) tablix::INTROWAIT(m.form);
    MARKMENU(m);
    engine::WRITEDEF(m.defs);
    engine::CLEARSCRN();
}

} // namespace sorvan::markmap
