// The duomak program: start-up and exit, the reset, the screen drawer and the main menu loop.
#include "programs/duomak/program.h"

#include "engine/display.h"
#include "engine/frame.h"
#include "engine/textscreen.h"
#include "engine/values.h"
#include "fortio/format.h"
#include "platform/pc.h"
#include "programs/duomak/pairs.h"
#include "programs/duomak/pcf.h"
#include "programs/duomak/screens.h"

#include <array>
#include <string>

namespace sorvan::duomak {

using engine::FieldName;

namespace {

// Runs the program from start-up to exit around one main menu. DUOMAKMAIN sets the clock seed,
// resets the state and form, takes the prefix and data file name from the stored defaults, and
// hands over to DUOMAKMENU, which edits fields, starts the search and has the pair file written.
// State and form fields hold the same values side by side, so code that changes one must also
// update the other. Both a confirmed Quit and a successful write end the menu, after which the
// defaults are saved.
const FieldName MAINMENU("MAINMENU");

} // namespace

void blank_panel() {
    for (int32_t row = 13; row <= 18; ++row)
        engine::BLANKAREA(row, 42, 35);
}

// ui holds a reference to form, so a Duomak has to stay where it was built.
Duomak::Duomak() : form(duomak_screens()) {}

// "sample.dat" gives "sample.pcf", and "a.b.dat" gives "a.pcf". A blank name gives just ".pcf".
FileName pair_name_for(const FileName& datafile) {
    std::string name(datafile.view());
    engine::LEFTJUST(name);
    const auto dot = name.find('.');
    name = dot == std::string::npos ? std::string(fortio::trim(name)) : name.substr(0, dot);
    return FileName(name + ".pcf");
}

bool confirm_pair_file(Duomak& p) {
    std::string full;
    bool exists = false;
    engine::FULLNAME(full, p.st->prefix.view(), p.st->pairfile, exists);
    // Consent is kept for the full name, so the same file is not asked about twice, while a new
    // prefix or name brings the question back.
    if (!exists || full == p.overwrite_ok) return true;
    if (engine::ASKYESNO(20, 2, "File Exists, Overwrite? <Y/N> ")) {
        p.overwrite_ok = full;
        return true;
    }
    // The state is blanked along with the field, so a later Execute buzzes until a name is
    // entered.
    p.st->pairfile = FileName();
    engine::PUTTEXT(p.form, FieldName("PAIRFILE"), "");
    engine::REDRAWFLD(p.form, FieldName("PAIRFILE"));
    engine::SHOWMSG(20, 2, "No pair file name specified ... (press any key)");
    return false;
}

void CLOCKSEED(Duomak& p) {
    const platform::DosTime t = platform::dos_time();
    p.st->SEED = clock_seed(t.second, t.hundredths);
    engine::PUTINT(p.form, FieldName("SEED"), p.st->SEED);
}

void DUOMAKINIT(Duomak& p) {
    DuomakState& st = *p.st;
    st.reset();
    // The stored texts belong to the old limits; left in place, unchanged() would compare the
    // fields with values no longer in force.
    p.ui.forget();
    const std::array<Name, MAXVARS> blank{};
    engine::LOADLIST(p.form, FieldName("XVARIABLE"), 10, MAXVARS, blank, 0);
    // List positions count from 0, so 0 and 1 here match xcol = 1 and ycol = 2 after the reset.
    engine::LOADLIST(p.form, FieldName("YVARIABLE"), 10, MAXVARS, blank, 1);
    engine::PUTTEXT(p.form, FieldName("DATAFILE"), st.datafile.view());
    engine::PUTTEXT(p.form, FieldName("PAIRFILE"), st.pairfile.view());
    // The texts are right-justified to 12 characters, the width of the limit fields.
    for (const char* f : {"XMIN", "YMIN", "MINDIST"})
        engine::PUTTEXT(p.form, FieldName(f), "         MIN");
    for (const char* f : {"XMAX", "YMAX", "MAXDIST"})
        engine::PUTTEXT(p.form, FieldName(f), "         MAX");
    engine::PUTREAL(p.form, FieldName("FRACTION"), 1.0f, 3);
    if (p.form.current_screen == 2) engine::DRAWFIELDS(p.form);
    blank_panel();
    engine::SETMENU(p.form, MAINMENU, 1);
}

void DUOMAKSCR(Duomak& p, int32_t screen) {
    engine::CLEARSCRN();
    engine::SELSCREEN(p.form, screen);
    engine::DRAWFRAMES(p.form);
    engine::DRAWLABELS(p.form);
    const engine::Screen& s = p.form.screen(screen);
    for (int32_t n = s.first_field; n <= s.last_field; ++n) {
        const engine::Field& f = p.form.field(n);
        // Menu entries are left out here; DUOMAKMENU draws them with SHOWMENU after this routine.
        if (f.type != engine::MENU_HEADER && f.type != engine::MENU_ITEM)
            engine::DRAWFIELD(p.form, n, f.normal);
    }
}

void DUOMAKEDIT(Duomak& p) {
    engine::RUNSCREEN(p.form, [&p](const FieldName& name, bool& error, bool& redisplay) {
        DUOMAKFLD(p, name, error, redisplay);
    });
}

void DUOMAKMENU(Duomak& p) {
    DuomakState& st = *p.st;
    for (;;) {
        DUOMAKSCR(p, 2);
        // DUOMAKINIT filled this field before DUOMAKMAIN took the name from the defaults, so it is
        // put again here.
        engine::PUTTEXT(p.form, FieldName("DATAFILE"), st.datafile.view());
        engine::REDRAWFLD(p.form, FieldName("DATAFILE"));
        engine::SHOWMENU(p.form, MAINMENU);
        // Stays in the menu until a search runs to its end. A refused overwrite or a cancelled
        // search returns to the choices with the loaded data intact.
        for (bool searched = false; !searched;) {
            std::string label;
            engine::RUNMENU(p.form, MAINMENU, label);
            const std::string_view choice = fortio::trim(label);
            if (choice == "Quit") {
                if (engine::ASKYESNO(20, 2, "Do you really want to QUIT? <Y/N>")) return;
            } else if (choice == "Variables") {
                if (st.NVAR == 0)
                    engine::BUZZ();
                else
                    DUOMAKEDIT(p);
            } else if (choice == "Limits" || choice == "Subset") {
                if (st.NSAMP == 0)
                    engine::BUZZ();
                else
                    DUOMAKEDIT(p);
            } else if (choice == "Execute") {
                if (st.NVAR == 0 || st.NSAMP == 0 || st.pairfile.blank()) {
                    engine::BUZZ();
                } else if (confirm_pair_file(p)) {
                    bool cancel = false;
                    FINDPAIRS(st, p.ui, cancel);
                    // A search that finds nothing also counts as done; WRITEPCF then reports the
                    // empty table, and the error path below resets the program.
                    searched = !cancel;
                }
            } else {
                DUOMAKEDIT(p);
            }
        }
        bool error = false;
        WRITEPCF(st, p.ui, error);
        if (!error) {
            engine::SHOWMSG(20, 2,
                            fortio::put_int(st.pairs.NPAIRS, 10) +
                                " Pairs were written to the pair file (press any key)");
            return;
        }
        engine::SHOWMSG(20, 2, "Error creating pair file (press any key)");
        st.pairs.NPAIRS = 0;
        // After a failed write the loaded data and limits are gone, while file names, prefix and
        // seed survive the reset; the outer loop then redraws the screen.
        DUOMAKINIT(p);
    }
}

void DUOMAKMAIN(Duomak& p) {
    CLOCKSEED(p);
    DUOMAKINIT(p);
    // Has to follow DUOMAKINIT and precede the menu, which shows the data file name taken from
    // here.
    engine::READDEF(p.form, p.defaults);
    p.st->prefix = p.defaults.prefix;
    p.st->datafile = p.defaults.datafile;
    if (p.defaults.intro) engine::SHOWINTRO(p.form);
    DUOMAKMENU(p);
    // Names changed during the session are copied back so that the next run starts with them.
    p.defaults.prefix = p.st->prefix;
    p.defaults.datafile = p.st->datafile;
    engine::WRITEDEF(p.defaults);
    engine::CLEARSCRN();
}

} // namespace sorvan::duomak
