// gammik's field handler: checks and stores each edited value and runs what depends on it.
#include "engine/display.h"
#include "engine/frame.h"
#include "engine/textscreen.h"
#include "engine/values.h"
#include "lagcalc.h"
#include "lagfile.h"
#include "lags.h"
#include "lists.h"
#include "model.h"
#include "pcfread.h"
#include "plots.h"
#include "program.h"
#include "screens.h"

#include <string>

namespace sorvan::gammik {
namespace {

using engine::FieldName;

// Reacts to each field the user leaves in gammik: it takes the entry from the form, checks it,
// stores it in g and runs the work that depends on it. GAMMIKFLD picks the branch by field name,
// with pair_file and lag_file handling the two file names. The branches collect an error, a
// message and the next field in an Outcome, and the common end of the routine writes the value
// back, redraws the field, shows the message and sets where editing goes on. A refused real value
// leaves the stored one in force.
const char* const MAX_TEXT = "          MAX";
const char* const MIN_TEXT = "          MIN";

// A real field's value: "MAX" and "MIN" stand for no limit; anything else reads as a number.
bool real_value(Gammik& g, const FieldName& name, float& v) {
    std::string text;
    engine::GETTEXT(g.form, name, text);
    // The match is exact and includes the leading blanks, so the text in the field must be
    // justified in the same way as these constants.
    if (text == MAX_TEXT || text == MIN_TEXT) {
        v = text == MAX_TEXT ? NOLIMIT : -NOLIMIT;
        return true;
    }
    return engine::GETREAL(g.form, name, v);
}

// The structure number or class number in characters 9 and 10 of a field name.
int32_t number_of(const FieldName& name) {
    // "LAGDIST 12" gives 12; "LAGDIST  7" has a blank in the tens place and gives 7. The result is
    // 1-based, so callers subtract 1 to index an array.
    const char a = name[8], b = name[9];
    return (a == ' ' ? 0 : (a - '0') * 10) + (b - '0');
}

// The words passed for numbered fields end in a blank, which keeps them from matching a longer
// name with the same beginning.
bool starts(const FieldName& name, std::string_view word) {
    return name.view().substr(0, word.size()) == word;
}

// What the handler tells the user and where editing goes on.
struct Outcome {
    bool error = false;
    std::string message;
    FieldName next;
    void reject(std::string_view text, const FieldName& then) {
        error = true;
        message = std::string(text);
        next = then;
    }
};

void pair_file(Gammik& g, const FieldName& name, Outcome& out) {
    FixedText<14> file;
    engine::GETTEXT(g.form, name, file);
    std::string full;
    bool exists = false;
    engine::FULLNAME(full, g.defs.prefix.view(), file, exists);
    // Passing through the field with the same full name keeps what is loaded. The prefix is part
    // of the comparison, so a changed prefix causes a new read.
    if (g.lastpcf == full) return;
    g.lastpcf = full;
    g.pairfile = file;
    PCFRESET(g);
    if (exists) {
        bool failed = false;
        PCFHEAD(g, failed);
        if (failed) {
            PCFRESET(g);
            out.next = "MAINMENU";
            g.lastpcf = FixedText<65>(); // the same name may be read again once it is mended
        } else {
            out.next = "ZVARIABLE";
        }
        return;
    }
    // PCFRESET has already run by now, so a name that is not found does not bring back the
    // previous file. Clearing lastpcf lets the same name be tried again.
    out.reject("ERROR - pair comparison file not found", "MAINMENU");
    g.pairfile = FixedText<14>();
    g.lastpcf = FixedText<65>();
    engine::PUTTEXT(g.form, name, g.pairfile.view());
}

// Answers whether the field is to be redrawn.
bool lag_file(Gammik& g, const FieldName& name, Outcome& out) {
    engine::BLANKAREA(20, 2, 75);
    FixedText<14> file;
    engine::GETTEXT(g.form, name, file);
    if (file.blank()) {
        // The option is cancelled: editing goes on where the editor would have gone.
        out.reject("Blank file name given - option cancelled ", out.next);
        return false;
    }
    std::string full;
    bool exists = false;
    engine::FULLNAME(full, g.defs.prefix.view(), file, exists);
    // Declining is not an error: nothing is written, the name stays in the field, and editing
    // moves on as usual.
    if (exists && !engine::ASKYESNO(20, 2, "Overwrite existing file? <Y/N>")) return true;
    bool failed = false;
    LAGWRITE(g, full, failed);
    if (failed)
        out.reject("Error writing lag results ... (press any key)", name);
    else
        engine::SHOWMSG(20, 2, "Lag results stored ... (press a key)");
    return true;
}

} // namespace

void GAMMIKFLD(Gammik& g, const FieldName& name, bool& error, bool& redisplay) {
    error = false;
    redisplay = false;
    Outcome out;
    // The default is the field the editor had already chosen; a branch replaces it only to send
    // the user elsewhere.
    out.next = engine::FIELDNAME(g.form, g.form.next_field);
    const int32_t n = engine::FINDFIELD(g.form, name);
    const bool real = n != 0 && g.form.field(n).type == engine::REAL_FIELD;
    int32_t k = 0;
    std::string item;
    engine::GETITEM(g.form, name, k, item);

    // A real field's new value v is stored when its check holds; either way the field shows the
    // value in force afterwards, with 3 decimals unless said otherwise.
    float v = 0.0f, shown = 0.0f;
    // Text that does not read as a number raises no error. store then keeps the old value, and the
    // field shows it again.
    const bool readable = real && real_value(g, name, v);
    // A real field needs a branch that calls store or clears write_back; without one, the 0.0 in
    // shown would be written into the field.
    bool write_back = real, redraw = true;
    // The check is worked out by the caller before store looks at readable, so its result counts
    // only when v really holds a number.
    const auto store = [&](float& target, bool ok, std::string_view message) {
        if (readable && ok) target = v;
        if (readable && !ok) out.reject(message, name);
        shown = target;
    };

    if (name == "FILEPREFIX") {
        engine::GETTEXT(g.form, name, g.defs.prefix);
        engine::LEFTJUST(g.defs.prefix);
        engine::PUTTEXT(g.form, name, g.defs.prefix.view());
    } else if (name == "PAIRFILE") {
        pair_file(g, name, out);
    } else if (name == "ZVARIABLE") {
        // The list position counts from 0 and the column from 1: the first entry gives column 1.
        g.pcf.zcol = k + 1;
    } else if (name == "LOGOPTION") {
        g.pcf.logopt = k == 1;
        bool failed = false;
        // Comes after zcol and logopt are set, since the call receives both choices only through
        // g.
        PCFDATA(g, failed);
        if (failed) {
            PCFRESET(g);
            out.next = "MAINMENU";
            g.lastpcf = FixedText<65>(); // nothing is held now: the same name reads it again
        }
    } else if (name == "MINZ") {
        store(g.opt.minz, true, "");
    } else if (name == "MAXZ") {
        store(g.opt.maxz, v >= g.opt.minz, "ERROR - Max must be .GE. Min");
    } else if (name == "GAMMIKTYPE") {
        // Stored before the three calls, which are given nothing but g and so can learn of the new
        // choice only from there.
        g.opt.estimator = k;
        SETESTIM(g);
        VRLIST(g);
        GAMTITLES(g);
    } else if (name == "DIRECTION") {
        // Directions 180 degrees apart lie on the same axis, so half a turn is enough: 0 and 179.9
        // pass, 180 is refused.
        store(g.opt.direction, v >= 0.0f && v < 180.0f,
              "This parameter must be in [0 - 180[ ... (press any key)");
    } else if (name == "TOLERANCE") {
        store(g.opt.tolerance, v > 0.0f && v <= 90.0f,
              "This parameter must be in ]0 - 90] ... (press any key)");
    } else if (name == "BANDWIDTH") {
        // The field keeps the text as typed, so "MAX" stays "MAX".
        write_back = false;
        store(g.opt.bandwidth, v > 0.0f, "This parameter must be > 0.0 ");
        if (out.error) engine::PUTTEXT(g.form, name, MAX_TEXT);
    } else if (name == "LAGMINDIST") {
        store(g.lags.mindist, true, "");
    } else if (name == "LAGMAXDIST") {
        store(g.lags.maxdist, v > g.lags.mindist, "This parameter must be > Lag Min Distance");
    } else if (name == "LAGINCDIST") {
        store(g.lags.incdist, v > 0.0f, "This parameter must be > 0.0");
        // In this handler only the increment rebuilds the lags, so a new LAGMINDIST or LAGMAXDIST
        // reaches them when this field is passed. An unreadable increment keeps the old one and
        // still rebuilds.
        if (!out.error) {
            LAGBUILD(g);
            LAGSHOW(g);
        }
    } else if (starts(name, "LAGDIST ")) {
        store(g.lags.upper[number_of(name) - 1], true, "");
        // The value is already stored when LAGRESORT runs. Writing back afterwards would put the
        // typed number into this field again, whatever LAGRESORT left there, so both later steps
        // are switched off.
        if (g.form.last_key == engine::KEY_ENTER) {
            write_back = false;
            redraw = false;
            LAGRESORT(g);
        }
    } else if (name == "NUGGET") {
        store(g.model.nugget, v >= 0.0f, "The Nugget parameter must be >= 0.0");
    } else if (starts(name, "MOTYPE ")) {
        const int32_t i = number_of(name);
        g.model.type[i - 1] = k;
        // Choice 0 means no type. MOPARMOFF takes the 1-based structure number, while the arrays
        // use i - 1.
        if (k == 0) MOPARMOFF(g, i);
    } else if (starts(name, "MOPARMA ") || starts(name, "MOPARMB ")) {
        const int32_t i = number_of(name);
        // The last letter of the field name is not the member's: MOPARMA edits c and MOPARMB edits
        // a.
        float& target = starts(name, "MOPARMA ") ? g.model.c[i - 1] : g.model.a[i - 1];
        if (g.model.type[i - 1] != 0) {
            store(target, v > 0.0f, "This parameter must be > 0.0");
        } else {
            // A structure without a type takes no values.
            write_back = false;
            engine::ERASEFIELD(g.form, name);
            engine::PUTTEXT(g.form, name, "");
        }
    } else if (starts(name, "TITLE")) {
        // The digit after the word picks the line: "TITLE1" goes to title[0].
        engine::GETTEXT(g.form, name, g.graph.title[name[5] - '1']);
    } else if (name == "XTICSPACE") {
        store(g.graph.xtic, v > 0.0f, "This parameter must be > 0.0");
    } else if (name == "YTICSPACE") {
        store(g.graph.ytic, v > 0.0f, "This parameter must be > 0.0");
    } else if (name == "GMINX") {
        store(g.graph.gminx, true, "");
    } else if (name == "GMINY") {
        store(g.graph.gminy, true, "");
    } else if (name == "GMAXX") {
        store(g.graph.gmaxx, v > g.graph.gminx, "Max must be > Min");
        // store would send the user back to this field; going to the minimum instead lets either
        // end of the range be corrected.
        if (out.error) out.next = "GMINX";
    } else if (name == "GMAXY") {
        store(g.graph.gmaxy, v > g.graph.gminy, "Max must be > Min");
        if (out.error) out.next = "GMINY";
    } else if (name == "LAGFILE") {
        redraw = lag_file(g, name, out);
    }

    // Comes before the redraw, so that the screen shows the value in force and not the refused
    // entry.
    if (write_back) engine::PUTREAL(g.form, name, shown, 3);
    if (redraw && n != 0) engine::REDRAWFLD(g.form, name);
    error = out.error;
    if (error) engine::SHOWMSG(20, 2, fortio::pad(out.message, 75));
    // Runs on success and failure alike, since out.next holds a field in either case.
    g.form.next_field = engine::FINDFIELD(g.form, out.next);
    if (g.form.current_screen == MAIN_SCREEN)
        for (int32_t row = 11; row <= 18; ++row)
            engine::BLANKAREA(row, 42, 35);
    engine::BLANKAREA(20, 2, 75);
}

} // namespace sorvan::gammik
