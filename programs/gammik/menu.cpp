// gammik's frame: start-up and exit, the initial state and the menu loop over its screens.
#include "engine/display.h"
#include "engine/frame.h"
#include "engine/textscreen.h"
#include "engine/values.h"
#include "fortio/format.h"
#include "lags.h"
#include "lists.h"
#include "plots.h"
#include "program.h"
#include "screens.h"

#include <string>

namespace sorvan::gammik {
namespace {

using engine::BLANKAREA;
using engine::WRITETEXT;

// The chosen item of a menu, by its label.
std::string choose(Gammik& g, const char* menu) {
    std::string label;
    // The label is trimmed before it is returned, so the screens can compare it with plain words.
    engine::RUNMENU(g.form, menu, label);
    return std::string(fortio::trim(label));
}

// Each screen function runs until it can name its successor, and GAMMIKMENU then calls that one. A
// screen that names itself is drawn afresh, which is how it comes back after a plot.
enum class Next { main, options, results, lag_results, model, graph_options, quit };

Next main_screen(Gammik& g) {
    GAMMIKSCR(g, MAIN_SCREEN);
    engine::PUTTEXT(g.form, "PAIRFILE", g.pairfile.view());
    engine::SHOWMENU(g.form, "MAINMENU");
    for (;;) {
        const std::string c = choose(g, "MAINMENU");
        if (c == "Quit") {
            // A refused quit falls through to the loop and the menu is offered again.
            if (engine::ASKYESNO(20, 2, "Do you really want to QUIT? <Y/N>")) return Next::quit;
        } else if (c == "Variable" || c == "Limits") {
            // The variable and its limits can be edited only once samples and pairs are loaded;
            // the prefix and data fields have no such condition.
            if (g.pcf.nd > 0 && g.pcf.np > 0) GAMMIKEDIT(g);
        } else if (c == "Prefix" || c == "Data") {
            GAMMIKEDIT(g);
        } else if (c == "Options/Execute") {
            // Keeps the later screens from starting without pairs. LAGDEFAULT, for one, reads the
            // last pair distance without testing the count.
            if (g.pcf.nvar != 0 && g.pcf.nd != 0 && g.pcf.np != 0) return Next::options;
        }
    }
}

Next options_screen(Gammik& g) {
    GAMMIKSCR(g, OPTIONS_SCREEN);
    VOHEADER(g);
    engine::SETMENU(g.form, "VOMENU", 1);
    for (;;) {
        engine::SHOWMENU(g.form, "VOMENU");
        const std::string c = choose(g, "VOMENU");
        // Any choice here, even one that changes nothing, drops the stored results, so the next
        // Execute computes them again.
        g.valid = false;
        if (c == "Quit") return Next::main;
        if (c == "Post Plot") {
            SAMPLEMAP(g);
            return Next::options;
        }
        if (c == "Change Lags") {
            if (g.lags.nlags > 0) GAMMIKEDIT(g);
        } else if (c == "Direction" || c == "New Lags") {
            GAMMIKEDIT(g);
        } else if (c == "Execute") {
            // A new run starts with the variogram, and the list field is set along with the code
            // so that the two agree.
            g.opt.estimator = 0;
            engine::SETLIST(g.form, "GAMMIKTYPE", 0);
            // Without a lag class there is nothing to execute, so the user stays on this screen
            // after the buzz.
            if (g.lags.nlags > 0) return Next::results;
            engine::BUZZ();
            engine::SETMENU(g.form, "VOMENU", 3);
        }
    }
}

Next results_screen(Gammik& g) {
    GAMMIKSCR(g, RESULTS_SCREEN);
    VRHEADER(g);
    engine::SHOWMENU(g.form, "LAGMENU");
    // Coming back from a plot, a single lag or the model finds the results still valid and lists
    // them again without computing. Only the options screen clears the flag.
    if (g.valid) {
        VRLIST(g);
    } else {
        CALCLAGS(g);
        GAMTITLES(g);
        g.valid = true;
    }
    engine::SETMENU(g.form, "VRMENU", 2);
    engine::SHOWMENU(g.form, "VRMENU");
    for (;;) {
        const std::string c = choose(g, "VRMENU");
        if (c == "Quit") return Next::options;
        // When no class has pairs, Quit is the one choice that still acts.
        if (g.res.totalpairs == 0) continue;
        if (c == "Plot") {
            GAMPLOT(g, 0);
            return Next::results;
        }
        if (c == "Box Plot") {
            LAGBOXES(g);
            return Next::results;
        }
        if (c == "Type") GAMMIKEDIT(g);
        if (c == "Model") return Next::model;
        if (c == "Lag Results") {
            WRITETEXT("Select Lag  (use arrow keys, <enter> when done)", 20, 2, 2);
            std::string label;
            engine::RUNMENU(g.form, "LAGMENU", label);
            int32_t k = 0;
            // RUNMENU hands back just a label; the class number has to be fetched separately.
            engine::GETCHOICE(g.form, "LAGMENU", k, label);
            BLANKAREA(20, 2, 75);
            // The range is tested before the index is used, and a class without pairs is refused
            // because it has nothing to detail.
            if (k >= 1 && k <= MAXLAGS && g.res.lag[k - 1].npairs != 0) {
                g.curlag = k;
                // CALCLAGS left the work lists filled with the last class it computed, so the
                // chosen class is computed again before its pairs can be examined, plotted or
                // written.
                LAGSTATS(g, k);
                return Next::lag_results;
            }
            engine::BUZZ();
            engine::SHOWMSG(20, 2, "No pairs in this Lag ");
        }
    }
}

Next lag_results_screen(Gammik& g) {
    // Taken from curlag, which the results screen set, so that the same class comes back when this
    // screen returns to itself.
    const int32_t k = g.curlag;
    GAMMIKSCR(g, LAG_RESULTS_SCREEN);
    LRDETAIL(g, k);
    engine::SETMENU(g.form, "LRMENU", 1);
    engine::SHOWMENU(g.form, "LRMENU");
    for (;;) {
        const std::string c = choose(g, "LRMENU");
        if (c == "Quit") return Next::results;
        if (c == "Histogram") {
            LAGHISTO(g, k);
            return Next::lag_results;
        }
        if (c == "Scatter") {
            HSCATPLOT(g, k);
            return Next::lag_results;
        }
        if (c == "Examine") {
            // The examination takes over the whole screen, so returning lag_results afterwards
            // brings the detail back.
            GAMMIKSCR(g, EXAMINE_SCREEN);
            EXAMPAIRS(g, k);
            return Next::lag_results;
        }
        if (c == "Write") GAMMIKEDIT(g);
    }
}

Next model_screen(Gammik& g) {
    GAMMIKSCR(g, MODEL_SCREEN);
    // Lists the estimates already stored; nothing is computed on this screen.
    MOLIST(g);
    engine::SETMENU(g.form, "MOMENU", 2);
    engine::SHOWMENU(g.form, "MOMENU");
    for (;;) {
        const std::string c = choose(g, "MOMENU");
        if (c == "Quit") return Next::results;
        if (c == "Plot") {
            GAMPLOT(g, 1);
            return Next::model;
        }
        if (c == "Model") GAMMIKEDIT(g);
        if (c == "Options") {
            // Set here on the way in and not in graph_options_screen, so that drawing that screen
            // again after a plot does not put its menu back to item 1.
            engine::SETMENU(g.form, "GOMENU", 1);
            return Next::graph_options;
        }
    }
}

Next graph_options_screen(Gammik& g) {
    GAMMIKSCR(g, GRAPH_OPTIONS_SCREEN);
    engine::SHOWMENU(g.form, "GOMENU");
    for (;;) {
        const std::string c = choose(g, "GOMENU");
        // Goes back one level to the model screen, not to the results.
        if (c == "Quit") return Next::model;
        if (c == "Plot") {
            GAMPLOT(g, 1);
            return Next::graph_options;
        }
        if (c == "Titles" || c == "Tic Spacing" || c == "Limits") GAMMIKEDIT(g);
    }
}

} // namespace

void GAMMIKINIT(Gammik& g) {
    PairData& p = g.pcf;
    // Zero counts make main_screen refuse the variable, the limits and the options until a file
    // has been read.
    p.nd = p.np = 0;
    p.nstored = p.nnonpos = p.nmissing = 0;
    // The first three columns serve as x, y and z until others are chosen.
    p.xcol = 1;
    p.ycol = 2;
    p.zcol = 3;
    g.res.totalpairs = 0;
    p.mindist = p.maxdist = 0.0f;
    p.xmin = 0.0f;
    p.xmax = 1.0f;
    p.ymin = 0.0f;
    p.ymax = 1.0f;
    p.logopt = false;
    g.opt.estimator = 0;
    g.model = Model{};
    g.opt.direction = 0.0f;
    // Together with direction 0 this is the setting lag_compute takes as all directions, and the
    // bandwidth below sets no limit.
    g.opt.tolerance = 90.0f;
    g.opt.bandwidth = NOLIMIT;
    for (int32_t row = 11; row <= 18; ++row)
        BLANKAREA(row, 42, 35);
}

void PCFRESET(Gammik& g) {
    // Must come first: the direction and tolerance fields below are filled from the values it
    // resets.
    GAMMIKINIT(g);
    engine::SETLIST(g.form, "LOGOPTION", 0);
    engine::REDRAWFLD(g.form, "LOGOPTION");
    engine::SETLIST(g.form, "GAMMIKTYPE", 0);
    engine::PUTTEXT(g.form, "MINZ", "          MIN");
    engine::PUTTEXT(g.form, "MAXZ", "          MAX");
    engine::REDRAWFLD(g.form, "MINZ");
    engine::REDRAWFLD(g.form, "MAXZ");
    engine::PUTTEXT(g.form, "PAIRFILE", g.pairfile.view());
    engine::REDRAWFLD(g.form, "PAIRFILE");
    engine::PUTREAL(g.form, "DIRECTION", g.opt.direction, 3);
    engine::PUTREAL(g.form, "TOLERANCE", g.opt.tolerance, 3);
    engine::PUTTEXT(g.form, "BANDWIDTH", "          MAX");
    engine::PUTTEXT(g.form, "LAGFILE", "LagResult.dat");
    // The model was emptied: its fields must not go on showing the old one.
    engine::PUTTEXT(g.form, "NUGGET", "");
    for (int32_t i = 1; i <= MAXSTRUCT; ++i) {
        engine::SETLIST(g.form, structure_field("MOTYPE", i), 0);
        engine::PUTTEXT(g.form, structure_field("MOPARMA", i), "");
        engine::PUTTEXT(g.form, structure_field("MOPARMB", i), "");
    }
    // Empties the class table and the pair counts too, so no limits or results of the former pairs
    // remain.
    LAGCLEAR(g);
}

void VOHEADER(const Gammik& g) {
    WRITETEXT(variable_title(g.pcf), 1, 12, 0);
    WRITETEXT(fortio::put_g(g.opt.minz, 13, 3), 2, 12, 0);
    WRITETEXT(fortio::put_g(g.opt.maxz, 13, 3), 3, 12, 0);
    WRITETEXT(g.pairfile.view(), 1, 64, 0);
    // The distances ascend, so the first and last are the smallest and largest; without pairs
    // zeros are shown and the list is not read.
    const bool pairs = g.pcf.np > 0;
    WRITETEXT(fortio::put_g(pairs ? g.pcf.dist[0] : 0.0f, 13, 3), 2, 64, 0);
    WRITETEXT(fortio::put_g(pairs ? g.pcf.dist[g.pcf.np - 1] : 0.0f, 13, 3), 3, 64, 0);
}

void GAMMIKSCR(Gammik& g, int32_t screen) {
    // The engine's whole screen, which also blanks the message row.
    engine::SHOWSCREEN(g.form, screen);
    if (screen == MAIN_SCREEN) {
        for (int32_t row = 11; row <= 18; ++row)
            BLANKAREA(row, 42, 35);
        const PairData& p = g.pcf;
        // The first group goes to column 50 and the second to column 70, both on rows 6 to 8.
        const int32_t counts[2][3] = {{p.nvar, p.nd, p.np}, {p.nstored, p.nnonpos, p.nmissing}};
        for (int32_t i = 0; i < 3; ++i) {
            WRITETEXT(fortio::put_int(counts[0][i], 6), 6 + i, 50, 0);
            WRITETEXT(fortio::put_int(counts[1][i], 6), 6 + i, 70, 0);
        }
    }
}

void GAMMIKEDIT(Gammik& g) {
    // The engine's edit loop; the handler never asks for the screen to be drawn again.
    engine::RUNSCREEN(g.form, [&g](const engine::FieldName& name, bool& error, bool& redisplay) {
        GAMMIKFLD(g, name, error, redisplay);
    });
}

void GAMMIKMENU(Gammik& g) {
    // Built from the default data file name, so READDEF has to come before this call.
    g.pairfile = engine::ADDEXT(g.defs.datafile.view(), ".pcf");
    Next next = Next::main;
    // A loop, not screens calling one another, so moving back and forth for long does not deepen
    // the call stack.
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
        case Next::lag_results:
            next = lag_results_screen(g);
            break;
        case Next::model:
            next = model_screen(g);
            break;
        case Next::graph_options:
            next = graph_options_screen(g);
            break;
        case Next::quit:
            return;
        }
    }
}

void GAMMIKMAIN(Gammik& g) {
    graphics::GRDEVSETUP(g.dev);
    engine::CLEARSCRN();
    // Precedes READDEF and the menu, so the first screen already finds zero counts and default
    // options.
    GAMMIKINIT(g);
    engine::READDEF(g.form, g.defs);
    if (g.defs.intro) engine::SHOWINTRO(g.form);
    GAMMIKMENU(g);
    // Reached only after a confirmed quit, when the menu loop returns.
    engine::WRITEDEF(g.defs);
    // Comes last, because the text screens are done with; it puts back the video mode kept in the
    // device record.
    engine::SETVMODE(g.dev.saved_mode);
}

} // namespace sorvan::gammik
