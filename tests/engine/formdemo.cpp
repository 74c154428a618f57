// A small program on the engine's frame: intro, a main menu, a form of text, integer, real and
// toggle fields edited through RUNSCREEN with a field handler, messages, the quit question and
// the defaults file. The end-to-end test drives it headless with a key script.
#include "engine/declare.h"
#include "engine/defaults.h"
#include "engine/display.h"
#include "engine/frame.h"
#include "engine/values.h"
#include "platform/pc.h"

#include <fstream>

using namespace sorvan::engine;

namespace {

// Demo::run reads the defaults, shows the intro if they ask for it, then alternates between
// RUNMENU and RUNSCREEN until Quit is confirmed. RUNSCREEN reports an edited field by name to
// Demo::handler, which moves values between the form's text and Demo's members and steers the
// editing through form.next_field. After the loop, the results go to formdemo.out and the defaults
// are saved.
FormStorage screens() {
    FormBuilder b;
    b.screen()
        .box(0, 0, 21, 79, DOUBLE)
        .line(19, 0, 19, 79, DOUBLE)
        .line(14, 0, 14, 79)
        .label(0, 20, 2, " F O R M D E M O   I n t r o d u c t i o n ")
        .label(2, 2, 0, "FORMDEMO edits a few fields of each kind.")
        .text("INTRO", 1, 20, 77, {0, 0}, {0, 0, 0, 0, 0});
    // Enter links here are mostly names, while arrows are relative steps: Left from the first item
    // is 3, which reaches Quit, and Right from Quit is -3, which returns. The 999 on Quit leads
    // outside the table on purpose, so no field is edited after it.
    b.screen()
        .box(0, 0, 21, 79, DOUBLE)
        .line(19, 0, 19, 79, DOUBLE)
        .line(5, 0, 5, 79)
        .line(5, 39, 19, 39)
        .label(0, 30, 2, " F O R M D E M O ")
        .label(4, 2, 0, "File Prefix:")
        .label(7, 2, 0, "Name   :")
        .label(9, 2, 0, "Count  :")
        .label(10, 2, 0, "Value  :")
        .label(12, 2, 0, "Model  :")
        .menu("MAINMENU")
        .item("ME NAME", "Name", 22, 2, {0, 2}, {"NAME", 0, 0, 3, 1},
              {{23, 2, 0, "Enter a name"}, {7, 42, 0, "The name of the survey"}})
        .item("ME NUMBERS", "Numbers", 22, 8, {0, 2}, {"COUNT", 0, 0, -1, 1},
              {{23, 2, 0, "Enter the count and the value"}})
        .item("ME MODEL", "Model", 22, 17, {0, 2}, {"MODEL", 0, 0, -1, 1},
              {{23, 2, 0, "Select the model"}})
        .item("ME QUIT", "Quit", 22, 24, {0, 2}, {999, 0, 0, -1, -3},
              {{23, 2, 0, "Exit the program"}})
        .text("FILEPREFIX", 50, 4, 15, {0, 2}, {"MAINMENU", 0, 0, 0, 0})
        .text("NAME", 14, 7, 11, {0, 2}, {"MAINMENU", 0, 0, 0, 0},
              {{20, 2, 0, "Enter the name of the survey"}})
        .integer("COUNT", 5, 9, 11, {0, 2}, {1, 0, 1, 0, 0}, {{20, 2, 0, "Enter a count above 0"}})
        .real("VALUE", 13, 10, 11, {0, 2}, {"MAINMENU", -1, "MAINMENU", 0, 0},
              {{20, 2, 0, "Enter a value"}})
        .toggle("MODEL", 10, 12, 11, {0, 2}, {"MAINMENU", 0, 0, 0, 0},
                {"None", "Spherical", "Gaussian", "Linear"},
                {{20, 2, 0, "Select the model (use <space> bar)"}});
    return b.build();
}

struct Demo {
    FormStorage form = screens();
    Defaults defaults;
    // The last accepted count. It starts at a valid 1 so there is a good value to put back if the
    // first entry is refused.
    int32_t count = 1;
    float value = 0;

    void handler(const FieldName& name, bool& error, bool& redisplay) {
        error = redisplay = false;
        const FieldName next = FIELDNAME(form, form.next_field);
        // The editor has already followed a link; its target is kept by default, and an error
        // replaces it with the field's own name to hold the user there.
        FieldName go = next;
        std::string message;
        if (name == "COUNT") {
            int32_t c = 0;
            // c is compared after a successful read alone; text that does not read and a count of
            // 0 or less take the same error path.
            if (GETINT(form, "COUNT", c) && c > 0) {
                count = c;
            } else {
                error = true;
                message = "ERROR - Count must be > 0 (press any key)";
                go = name;
            }
            // Runs on both paths: a good entry is written back in standard form, a bad one is
            // replaced by the last good count. With count at 1, typing 0 brings the 1 back.
            PUTINT(form, "COUNT", count);
        } else if (name == "VALUE") {
            GETREAL(form, "VALUE", value);
            PUTREAL(form, "VALUE", value, 3);
        } else if (name == "FILEPREFIX") {
            // The prefix goes straight into the defaults, so WRITEDEF at the end of run saves the
            // edited text.
            GETTEXT(form, "FILEPREFIX", defaults.prefix);
        }
        if (error) SHOWMSG(20, 2, message);
        REDRAWFLD(form, name);
        // The name is turned back into a number, since the next edit starts from next_field.
        form.next_field = FINDFIELD(form, go);
    }

    void run() {
        CLEARSCRN();
        PUTINT(form, "COUNT", count);
        PUTREAL(form, "VALUE", value, 3);
        // Must come before the test of defaults.intro, and before the second screen is shown,
        // because it can also fill FILEPREFIX.
        READDEF(form, defaults);
        if (defaults.intro) SHOWINTRO(form);
        SHOWSCREEN(form, 2);
        for (;;) {
            SHOWMENU(form, "MAINMENU");
            std::string label;
            RUNMENU(form, "MAINMENU", label);
            // Tested ahead of the table check: Quit's link points outside the table, so it would
            // otherwise end in the buzzer. The text must match the item's label in the menu.
            if (label == "Quit") {
                // A "no" does not leave the loop; control falls through to showing the menu again.
                if (ASKYESNO(20, 2, "Do you really want to QUIT? <Y/N>")) break;
            } else if (form.in_table(form.next_field)) {
                // RUNSCREEN starts at the field the chosen menu item linked to. The lambda binds
                // this object, so the handler shares its form and values.
                RUNSCREEN(form, [this](const FieldName& n, bool& e, bool& r) { handler(n, e, r); });
            } else {
                BUZZ();
            }
        }
        std::string name;
        GETTEXT(form, "NAME", name);
        // NAME doubles as the data file's name in the defaults; both are 14 characters wide.
        defaults.datafile.assign(name);
        int32_t k = 0;
        std::string model;
        GETITEM(form, "MODEL", k, model);
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the defaults are written.
        std::ofstream("formdemo.out")
            << name << "|" << count << "|" << value << "|" << model << "\n";
        WRITEDEF(defaults);
        SETVMODE(3);
    }
};

} // namespace

int main(int argc, char** argv) {
    // The session is created first and outlives the temporary Demo, so all of the form's work
    // happens inside it.
    sorvan::platform::Session session(argc, argv);
    Demo().run();
    return 0;
}
