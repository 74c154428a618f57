// tablix's frame: start-up and exit, the main, file and DOS menus, the prefixes, the defaults
// file and the drawing helpers of the work screen.
#include "engine/frame.h"
#include "engine/defaults.h"
#include "engine/display.h"
#include "engine/editor.h"
#include "engine/textscreen.h"
#include "engine/values.h"
#include "platform/pc.h"
#include "programs/tablix/intro.h"
#include "programs/tablix/program.h"
#include "programs/tablix/screens.h"

#include <fstream>

namespace sorvan::tablix {

using engine::BLANKAREA;
using engine::WRITETEXT;

// Runs the program as nested menu loops over one Tablix, which carries the form, prefixes, file
// names and header from step to step. TABLIXMAIN clears that state, loads the defaults, draws the
// work screen and passes control to the menu routine whose label CHOOSE returns. The submenus draw
// over the same screen, so each caller repaints its own part when they return. The defaults are
// written back only on a confirmed exit.
Tablix::Tablix() : form(tablix_form()) {}

std::string CHOOSE(Tablix& t, const char* menu) {
    std::string label;
    engine::RUNMENU(t.form, menu, label);
    return std::string(fortio::trim(label));
}

void PROCESSING() {
    WRITETEXT(" Processing data ", 20, 2, engine::ATTR_REVERSE);
}

// When nothing is found the trimmed name itself comes back, so the result can also name a file
// still to be created.
std::string disk_path(const std::string& path) {
    const std::string name(fortio::trim(path));
    const auto found = platform::find_file(name);
    return found ? *found : name;
}

bool path_exists(const std::string& path) {
    return platform::find_file(std::string(fortio::trim(path))).has_value();
}

namespace {

const std::string& build_path(std::string& full, const Prefix& prefix, const FileName& name) {
    full = std::string(prefix.trimmed()) + name.str();
    // Pads a short path with blanks and cuts a long one at 77 characters. Users of the path
    // therefore trim it before opening or searching.
    full.resize(77, ' ');
    return full;
}

// A run of one character on page 0 with attribute 7.
void cells(int32_t row, int32_t column, uint8_t c, int32_t count) {
    engine::BIOSCURSOR(0, row, column);
    engine::BIOSCELL(0, c, 7, count);
}

void draw_work_screen(Tablix& t) {
    engine::CLEARSCRN();
    engine::SELSCREEN(t.form, WORK_SCREEN);
    engine::DRAWFRAMES(t.form);
    engine::DRAWLABELS(t.form);
}

} // namespace

// The result refers to t.fullpath, which SCRTCHPATH fills too. The next call of either changes it,
// so copy a path that must last.
const std::string& PREFIXPATH(Tablix& t, const FileName& name) {
    return build_path(t.fullpath, t.dprefix, name);
}

const std::string& SCRTCHPATH(Tablix& t, const FileName& name) {
    return build_path(t.fullpath, t.sprefix, name);
}

void CLRDPREFIX(Tablix& t) {
    t.dprefix = Prefix();
}

void CLRSPREFIX(Tablix& t) {
    t.sprefix = Prefix();
}

void DRAWVDIV() {
    cells(4, 20, 194, 1);
    for (int32_t r = 5; r <= 18; ++r)
        cells(r, 20, 179, 1);
    cells(19, 20, 207, 1);
}

// Puts 196 back at row 4, the code DRAWHRULE uses for its run, so the rule is unbroken again.
void ERASEVDIV() {
    cells(4, 20, 196, 1);
    for (int32_t r = 5; r <= 18; ++r)
        cells(r, 20, ' ', 1);
    cells(19, 20, 205, 1);
}

void DRAWHRULE(int32_t row) {
    cells(row, 0, 199, 1);
    // One cell at column 0, 78 from column 1 and one at column 79 fill the 80 columns of the row.
    cells(row, 1, 196, 78);
    cells(row, 79, 182, 1);
}

void ERASEROW(int32_t row) {
    cells(row, 0, 186, 1);
    cells(row, 1, ' ', 78);
    cells(row, 79, 186, 1);
}

// Columns 0 and 79 keep their frame characters. Nothing happens when r1 is greater than r2.
void CLEARROWS(int32_t r1, int32_t r2) {
    for (int32_t r = r1; r <= r2; ++r)
        BLANKAREA(r, 1, 78);
}

void CLEARLOWER() {
    CLEARROWS(11, 18);
}

void SHOWPREFIX(Tablix& t) {
    WRITETEXT("Data File Prefix   :", 2, 2, 0);
    WRITETEXT("Scratch File Prefix:", 3, 2, 0);
    DRAWHRULE(4);
    WRITETEXT(t.dprefix.view(), 2, 24, 0);
    WRITETEXT(t.sprefix.view(), 3, 24, 0);
}

// Reads three lines in the order prefix, input name, intro switch. A short file ends the reading
// early and leaves the remaining fields as they were, which is why TABLIXMAIN clears them first.
void LOADDEFS(Tablix& t) {
    auto path = platform::find_file(engine::DEFAULTS_FILE);
    if (!path) {
        std::ofstream(engine::DEFAULTS_FILE,
                      std::ios::binary); // an empty one, as the next run finds it
        path = engine::DEFAULTS_FILE;
    }
    std::ifstream in(*path, std::ios::binary);
    auto line = [&](std::string& s) {
        if (!std::getline(in, s)) return false;
        // The file is read in binary mode, so the carriage return of a CR LF line end has to be
        // removed here.
        if (!s.empty() && s.back() == '\r') s.pop_back();
        return true;
    };
    std::string s;
    // Set before reading, so an empty or cut-off file still shows the intro.
    t.intro = true;
    if (!in || !line(s)) return;
    t.dprefix.assign(s);
    if (!line(s)) return;
    t.infile.assign(s);
    if (!line(s)) return;
    const fortio::FixedText<80> work(s);
    // In "INTRO=ON" the switch starts at offset 6. "INTRO=OFF" gives "OF" there, which matches
    // neither spelling and turns the intro off.
    const std::string_view onoff = work.view().substr(6, 2);
    t.intro = onoff == "ON" || onoff == "on";
    engine::PUTTEXT(t.form, "PREFIX", t.dprefix.view());
}

// Writes the lines in the order LOADDEFS reads them. The second is the output name, which LOADDEFS
// puts into t.infile, so a new run starts with the last output as its input.
void TABLIXWDEF(const Tablix& t) {
    const auto found = platform::find_file(engine::DEFAULTS_FILE);
    std::ofstream out(found ? *found : engine::DEFAULTS_FILE, std::ios::binary | std::ios::trunc);
    if (!out) return;
    if (!(out << t.dprefix.view() << '\n')) return;
    if (!(out << t.outfile.view() << '\n')) return;
    out << (t.intro ? "INTRO=ON" : "INTRO=OFF") << '\n';
}

void PREFIXMENU(Tablix& t) {
    t.form.next_field = engine::FINDFIELD(t.form, "PREFIX");
    engine::EDITFIELD(t.form);
    engine::GETTEXT(t.form, "PREFIX", t.dprefix);
    t.form.next_field = engine::FINDFIELD(t.form, "TFPREFIX");
    engine::EDITFIELD(t.form);
    engine::GETTEXT(t.form, "TFPREFIX", t.sprefix);
    WRITETEXT(" Opening scratch file...", 20, 2, engine::ATTR_REVERSE);
    // Opening the units is only a trial of the new prefix. They are deleted at once, before ok is
    // looked at, so that a unit that did open is not left behind when the other failed.
    const bool ok = open_scratch(t);
    DELSCRTCH(t);
    if (!ok) {
        engine::SHOWMSG(20, 2, "ERROR - Scratch files cannot use this prefix...(press any key)");
        BLANKAREA(3, 24, 55);
        // After a failed trial both the stored prefix and its form field go blank, so they stay in
        // step.
        CLRSPREFIX(t);
        engine::PUTTEXT(t.form, "TFPREFIX", t.sprefix.view());
    }
    BLANKAREA(20, 2, 30);
}

void FILEOPS(Tablix& t) {
    for (;;) {
        SHOWPREFIX(t);
        // Must follow SHOWPREFIX, whose rule fills the whole of row 4 and would wipe out the top
        // joint of the divider at column 20.
        DRAWVDIV();
        WRITETEXT("FILE OPTIONS:", 7, 2, 0);
        engine::SHOWMENU(t.form, "FILE MENU");
        const std::string c = CHOOSE(t, "FILE MENU");
        if (c == "Quit") {
            CLEARROWS(1, 18);
            ERASEVDIV();
            return;
        }
        if (c == "Append")
            APPENDMENU(t);
        else if (c == "Column Extract")
            COLEXMENU(t);
        else if (c == "Row Extract")
            ROWEXMENU(t);
        else if (c == "Compress")
            COMPRSMENU(t);
        else if (c == "ID Variable")
            IDVARMENU(t);
        else if (c == "Merge")
            MERGEMENU(t);
        else if (c == "Report")
            REPORTMENU(t);
        else if (c == "Sort")
            SORTMENU(t);
        else
            continue;
        BLANKAREA(20, 2, 76);
    }
}

void DOSUTILS(Tablix& t) {
    for (;;) {
        SHOWPREFIX(t);
        DRAWVDIV();
        WRITETEXT("DOS UTILITIES:", 7, 2, 0);
        engine::SHOWMENU(t.form, "DOS MENU");
        const std::string c = CHOOSE(t, "DOS MENU");
        if (c == "Quit") {
            ERASEVDIV();
            CLEARROWS(1, 18);
            return;
        }
        if (c == "DOS Command") {
            engine::CLEARSCRN();
            DOSSHELL(t);
            // The command had the whole screen, so the frames and labels must be drawn again, not
            // just the menu area.
            draw_work_screen(t);
            continue;
        }
        // The chosen label becomes a function pointer, null for an unknown label. That lets the
        // test below come before the divider and rows are cleared for the tool.
        void (*tool)(Tablix&) = c == "Copy"        ? COPYMENU
                                : c == "Delete"    ? DELETEMENU
                                : c == "Directory" ? DIRMENU
                                : c == "Print"     ? PRINTMENU
                                : c == "Rename"    ? RENAMEMENU
                                : c == "List"      ? LISTMENU
                                                   : nullptr;
        if (!tool) continue;
        ERASEVDIV();
        CLEARROWS(1, 18);
        tool(t);
    }
}

void TABLIXMAIN(Tablix& t) {
    CLRDPREFIX(t);
    CLRSPREFIX(t);
    t.infile = t.outfile = t.twoout = FileName();
    LOADDEFS(t);
    if (t.intro) INTROWAIT(t.form);
    // The intro leaves screen 1 selected, so the work screen has to be selected and drawn after
    // it.
    draw_work_screen(t);
    WRITETEXT("DESCRIPTION:", 5, 33, 0);
    SHOWPREFIX(t);
    engine::SHOWMENU(t.form, "ME MAIN");
    for (;;) {
        const std::string c = CHOOSE(t, "ME MAIN");
        if (c == "Quit") {
            if (engine::ASKYESNO(20, 2, "Do you REALLY want to exit the program? <Y/N>")) {
                engine::CLEARSCRN();
                TABLIXWDEF(t);
                return;
            }
        } else if (c == "Prefix") {
            PREFIXMENU(t);
            engine::SHOWMENU(t.form, "ME MAIN");
        } else if (c == "DOS Utilities") {
            // Removes the 12 characters of "DESCRIPTION:", which the main menu uses and the
            // submenu does not. They are written again on return.
            BLANKAREA(5, 33, 12);
            DOSUTILS(t);
            SHOWPREFIX(t);
            WRITETEXT("DESCRIPTION:", 5, 33, 0);
            engine::SHOWMENU(t.form, "ME MAIN");
        } else if (c == "File Operations") {
            BLANKAREA(5, 33, 12);
            FILEOPS(t);
            SHOWPREFIX(t);
            engine::SHOWMENU(t.form, "ME MAIN");
            WRITETEXT("DESCRIPTION:", 5, 33, 0);
        }
    }
}

} // namespace sorvan::tablix
