// isolyn's start-up and exit, its defaults, the menu loops over its screens, and Execute.
#include "engine/display.h"
#include "engine/frame.h"
#include "engine/textscreen.h"
#include "engine/values.h"
#include "fortio/format.h"
#include "graphics/video.h"
#include "gridfile.h"
#include "plot.h"
#include "program.h"
#include "screens.h"
#include "ui.h"

#include <string>

namespace sorvan::isolyn {
namespace {

// The chosen item of a menu, by the first 12 characters of its label.
std::string choose(Isolyn& s, const char* menu) {
    std::string label;
    engine::RUNMENU(s.form, menu, label);
    // Short labels are padded here and trimmed back below, long ones are cut. Callers therefore
    // compare with "Contour Opti"; a comparison text of more than 12 characters would never match.
    label.resize(12, ' ');
    return std::string(fortio::trim(label));
}

int32_t shown(Isolyn& s, const char* name) {
    int32_t k = 0;
    std::string text;
    engine::GETITEM(s.form, name, k, text);
    return k;
}

// A screen with its own menu, until its Quit.
void options_screen(Isolyn& s, int32_t screen, const char* menu) {
    ISOLYNSCR(s, screen);
    engine::SHOWMENU(s.form, menu);
    while (choose(s, menu) != "Quit")
        ISOLYNEDIT(s);
    ISOLYNSCR(s, MAIN_SCREEN);
}

void execute(Isolyn& s) {
    // ISOLYNFLD has no branch for METAFILE, so a name typed during this edit is fetched from the
    // form afterwards.
    ISOLYNEDIT(s);
    engine::BLANKAREA(20, 2, 75);
    engine::GETTEXT(s.form, "METAFILE", s.metafile);
    engine::LEFTJUST(s.metafile);
    engine::PUTTEXT(s.form, "METAFILE", s.metafile.view());
    if (s.metafile.blank()) {
        engine::SHOWMSG(20, 2, "Blank Metafile name - operation aborted (press a key)");
        engine::PUTTEXT(s.form, "METAFILE", "MetaCode.met");
        return;
    }
    std::string full;
    bool exists = false;
    engine::FULLNAME(full, s.defs.prefix.view(), s.metafile, exists);
    // The default name is rewritten without asking.
    if (exists && s.metafile.view().substr(0, 12) != "Metacode.met" &&
        !engine::ASKYESNO(20, 2, "Specified file exists. Overwrite? <Y/N> "))
        return;
    bool failed = true;
    ISOLYNPLOT(s, full, failed);
    if (!failed) {
        // The plot has already been made at this point; display 0 only keeps it from being shown.
        if (s.display == 0) {
            engine::BUZZ();
            engine::SHOWMSG(20, 2, "No compatible graphics hardware found! (press any key)");
        } else {
            MCSHOWI(s, full, failed, s.display);
        }
    }
    // Brings back the main screen after the viewer, and after a failed plot as well. The early
    // returns above come before any plotting and skip it.
    ISOLYNSCR(s, MAIN_SCREEN);
}

// The outer loop draws the menu, the inner one runs it. A branch that has replaced the screen
// leaves the inner loop so that the menu is drawn again; plain field editing goes on without that.
void edit_menu(Isolyn& s) {
    for (;;) {
        engine::SHOWMENU(s.form, "EDITMENU");
        for (;;) {
            const std::string c = choose(s, "EDITMENU");
            if (c == "Quit") return;
            if (c == "Graph Option") {
                options_screen(s, GRAPH_SCREEN, "BG MENU");
            } else if (c == "Contour Opti") {
                options_screen(s, CONTOUR_SCREEN, "CP MENU");
            } else if (c == "Execute") {
                execute(s);
            } else {
                ISOLYNEDIT(s);
                continue;
            }
            break;
        }
    }
}

} // namespace

void ISOLYNDISP(Isolyn& s) {
    int32_t adapter = 0, ega = 0, mode = 0, at = 0, second = 0;
    graphics::GADAPTER(adapter, ega, mode, at, second);
    // Adapter numbers 1 to 3 are passed on to the viewer; anything else becomes 0, which execute
    // takes as no usable display.
    s.display = adapter >= 1 && adapter <= 3 ? adapter : 0;
}

// Works in two directions: typed values go from the Settings defaults into the fields, while
// toggle settings are read from the items the form already holds. The form must therefore be in
// place first, as main arranges. s.defs is not reset.
void ISOLYNINIT(Isolyn& s) {
    engine::FormStorage& form = s.form;
    s.grid = Grid();
    s.lv = Levels();
    s.set = Settings();
    Settings& st = s.set;
    st.dashform = DASHFORM(st.dashpat);
    engine::PUTREAL(form, "SPLINETENS", st.tension, 1);
    engine::PUTTEXT(form, "XTICFORMAT", st.xticfmt.view());
    engine::PUTTEXT(form, "YTICFORMAT", st.yticfmt.view());
    engine::PUTTEXT(form, "DASHPAT", st.dashpat.view());
    engine::PUTREAL(form, "DASHCUTOFF", st.dashcutoff, 3);
    // shown gives the zero-based item, so these offsets must match the ones ISOLYNFLD uses when
    // the user changes the same list.
    st.clabskip = shown(s, "CLABSKIP") + 1;
    st.background = shown(s, "BACKFLAG") == 0;
    st.clabfrst = shown(s, "CLABFRST") + 1;
    st.clabopt = shown(s, "CLABOPT");
    st.clabsize = shown(s, "CLABSIZE") + 1;
    st.minmaxsiz = shown(s, "MINMAXSIZ") + 1;
    st.xticsize = shown(s, "XTICSIZE") + 1;
    st.yticsize = shown(s, "YTICSIZE") + 1;
    st.ndashrep = shown(s, "NDASHREP") + 1;
    st.anotflag = shown(s, "ANOTFLAG") - 1;
    for (const char* f : {"NMAJORXTIC", "NMAJORYTIC", "NMINORXTIC", "NMINORYTIC"})
        engine::PUTINT(form, f, 1);
    st.mainjust = shown(s, "MAINJUST") - 1;
    st.subtjust = shown(s, "SUBTJUST") - 1;
    st.tsize[0] = shown(s, "MAINTSIZE") + 1;
    for (int32_t n = 1; n <= 5; ++n)
        st.tsize[size_t(n)] = shown(s, NUMBERED("SUBTSIZE", n).str().c_str()) + 1;
    s.metafile = "Metacode.met";
    engine::PUTTEXT(form, "METAFILE", s.metafile.view());
}

void ISOLYNEDIT(Isolyn& s) {
    engine::RUNSCREEN(s.form, [&](const engine::FieldName& name, bool& error, bool& redisplay) {
        // Both flags stay false because ISOLYNFLD shows its own messages and steers the cursor
        // through form.next_field.
        error = redisplay = false;
        ISOLYNFLD(s, name);
    });
}

void ISOLYNSCR(Isolyn& s, int32_t n) {
    engine::SHOWSCREEN(s.form, n);
    engine::BLANKAREA(20, 2, 75);
    if (s.grid.nx != 0 && s.grid.ny != 0 && s.form.current_screen != 1)
        GRIDSUMM(s, s.form.current_screen);
}

void ISOLYNMENU(Isolyn& s) {
    if (s.defs.datafile[0] != ' ') {
        s.defs.datafile.assign(engine::ADDEXT(s.defs.datafile.view(), ".grd"));
        s.iparfile.assign(engine::ADDEXT(s.defs.datafile.view(), ".ipf"));
        // Copied before the existence test below, so a parameter file that is not there yet is
        // dropped as input but still offered as the name to save to.
        s.oparfile = s.iparfile;
    }
    std::string full;
    bool exists = false;
    engine::FULLNAME(full, s.defs.prefix.view(), s.iparfile, exists);
    if (!exists) s.iparfile = FixedText<14>();
    ISOLYNSCR(s, MAIN_SCREEN);
    // The name is only put into its field here; the header is read when ISOLYNFLD handles
    // DATAFILE.
    engine::PUTTEXT(s.form, "DATAFILE", s.defs.datafile.view());
    engine::PUTTEXT(s.form, "IPARFILE", s.iparfile.view());
    engine::PUTTEXT(s.form, "OPARFILE", s.oparfile.view());
    for (;;) {
        engine::SHOWMENU(s.form, "MAINMENU");
        for (;;) {
            const std::string c = choose(s, "MAINMENU");
            if (c == "Quit") {
                if (engine::ASKYESNO(20, 2, "Do you really want to QUIT? <Y/N>")) return;
            } else if (c == "Options/Exec") {
                edit_menu(s);
                break;
            } else {
                ISOLYNEDIT(s);
            }
        }
    }
}

void ISOLYNWDEF(const Isolyn& s) {
    // The .dat extension goes onto a copy, so s.defs keeps its own name; ISOLYNMENU applies .grd
    // at the next start.
    engine::Defaults d = s.defs;
    d.datafile.assign(engine::ADDEXT(s.defs.datafile.view(), ".dat"));
    engine::WRITEDEF(d);
}

void MCSHOWI(Isolyn& s, const std::string& file, bool& failed, int32_t type) {
    s.viewer.colour_names = false;
    s.viewer.marker_texts_unlowered = false;
    plotlib::MCSHOW(s.viewer, file, failed, type);
}

void ISOLYNMAIN(Isolyn& s) {
    // The adapter is looked up before the menu because execute depends on s.display. The defaults
    // are written only after ISOLYNMENU returns, which takes a confirmed Quit.
    ISOLYNDISP(s);
    s.form.debug = false;
    ISOLYNINIT(s);
    engine::READDEF(s.form, s.defs);
    if (s.defs.intro) engine::SHOWINTRO(s.form);
    ISOLYNMENU(s);
    ISOLYNWDEF(s);
    engine::CLEARSCRN();
}

} // namespace sorvan::isolyn
