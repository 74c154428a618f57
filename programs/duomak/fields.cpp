// duomak's field handler: what leaving each field of the main screen does.
#include "programs/duomak/program.h"

#include "engine/display.h"
#include "engine/frame.h"
#include "engine/values.h"
#include "programs/duomak/loading.h"
#include "programs/duomak/pairs.h"

#include <string>

namespace sorvan::duomak {

using engine::FieldName;

namespace {

// A limit keeps its exact value while its field still shows the text stored for it: passing
// through a field must not round a limit to the three decimals shown.
void read_limit(Duomak& p, const FieldName& name, float& limit) {
    // The name is trimmed because stored texts are kept under plain names such as "XMIN", as
    // DUOMAKXY passes them.
    if (!p.ui.unchanged(name.trimmed())) engine::GETREAL(p.form, name, limit);
}

// Draws the screen's horizontal frame lines along the row again, joined as before.
void redraw_frame_row(engine::FormStorage& form, int32_t row) {
    const engine::Screen& s = form.screen(form.current_screen);
    // The frame range includes both ends and belongs to the current screen. The same row at both
    // ends picks out horizontal lines.
    for (int32_t i = s.first_frame; i <= s.last_frame; ++i) {
        const engine::Frame& f = form.frame(i);
        if (f.kind != engine::FRAME_BOX && f.row1 == row && f.row2 == row)
            engine::FRAMELINE(form, i, f.row1, f.column1, f.row2, f.column2);
    }
}

} // namespace

// Each branch handles one field and leaves its outcome in message, next and the two flags; the
// common end shows the message, redraws the field, moves on and clears the panel. A branch that
// returns early skips all of that.
void DUOMAKFLD(Duomak& p, const FieldName& name, bool& error, bool& redisplay) {
    DuomakState& st = *p.st;
    error = false;
    redisplay = false;
    // Starts as the field the form was going to visit; a branch overwrites it to send the user
    // elsewhere.
    FieldName next = engine::FIELDNAME(p.form, p.form.next_field);
    std::string message;
    bool keep_panel = false; // the over-capacity warning stays up while the user goes on
    bool box_from_row11 = false;
    // Counts unordered pairs, the same test DUOMAKXY uses for its warning: 5 samples give 5 * 4 /
    // 2 = 10 pairs.
    const auto loaded_too_many = [&st] { return st.NSAMP * (st.NSAMP - 1) / 2 > MAXPAIRS; };

    if (name == "FILEPREFIX") {
        engine::GETTEXT(p.form, name, st.prefix);
        engine::LEFTJUST(st.prefix);
        engine::PUTTEXT(p.form, name, st.prefix.view());
    } else if (name == "DATAFILE") {
        FileName typed;
        engine::GETTEXT(p.form, name, typed);
        std::string full;
        bool exists = false;
        engine::FULLNAME(full, st.prefix.view(), typed, exists);
        if (!exists || typed.blank()) {
            message = "ERROR - data file not found";
            engine::PUTTEXT(p.form, name, "");
            next = "MAINMENU";
        } else {
            DUOMAKINIT(p);
            // The name must be stored before DUOMAKHDR runs, because the loading code opens the
            // file from st.prefix and st.datafile.
            st.datafile = typed;
            engine::PUTTEXT(p.form, name, typed.view());
            engine::DRAWFIELDS(p.form);
            bool failed = false;
            DUOMAKHDR(st, p.ui, failed);
            // DUOMAKXY needs the variable count that the header step stores, so it runs only after
            // success. Its error box starts on row 11 and the header's on row 13, hence the flag
            // for this step alone.
            if (!failed) {
                DUOMAKXY(st, p.ui, failed);
                box_from_row11 = failed;
            }
            if (failed) {
                message = "ERROR - error reading data file";
                st.datafile = FileName();
                engine::PUTTEXT(p.form, name, "");
                next = "MAINMENU";
            } else {
                // A pair file name is derived afresh for each data file loaded, replacing the one
                // in the field before confirmation.
                st.pairfile = pair_name_for(st.datafile);
                engine::PUTTEXT(p.form, FieldName("PAIRFILE"), st.pairfile.view());
                engine::REDRAWFLD(p.form, FieldName("PAIRFILE"));
                confirm_pair_file(p);
                keep_panel = loaded_too_many();
            }
        }
    } else if (name == "PAIRFILE") {
        engine::GETTEXT(p.form, name, st.pairfile);
        engine::LEFTJUST(st.pairfile);
        engine::PUTTEXT(p.form, name, st.pairfile.view());
        if (st.pairfile.blank()) {
            engine::SHOWMSG(20, 2, "No pair file name specified ... (press any key)");
            return;
        }
        // Without confirmation the handler stops here, with error still false and the form's next
        // field as it was.
        if (!confirm_pair_file(p)) return;
    } else if (name == "XVARIABLE" || name == "YVARIABLE") {
        int32_t k = 0;
        std::string value;
        engine::GETITEM(p.form, name, k, value);
        if (name == "XVARIABLE") {
            // List items count from 0 and columns from 1, so item 2 is column 3. Leaving XVARIABLE
            // only records the column; the coordinates are read again when YVARIABLE is left.
            st.xcol = k + 1;
        } else if ((st.ycol = k + 1) == st.xcol) {
            message = "ERROR - X and Y must be different variables ";
            next = "XVARIABLE";
        } else {
            bool failed = false;
            DUOMAKXY(st, p.ui, failed);
            if (failed) {
                message = "ERROR - error reading data file";
                st.datafile = FileName();
                engine::PUTTEXT(p.form, FieldName("DATAFILE"), "");
                engine::REDRAWFLD(p.form, FieldName("DATAFILE"));
                next = "MAINMENU";
                box_from_row11 = true;
            } else {
                keep_panel = loaded_too_many();
            }
        }
    } else if (name == "XMIN") {
        read_limit(p, name, st.XMIN);
    } else if (name == "XMAX") {
        read_limit(p, name, st.XMAX);
    } else if (name == "YMIN") {
        read_limit(p, name, st.YMIN);
    } else if (name == "YMAX") {
        read_limit(p, name, st.YMAX);
    } else if (name == "MINDIST") {
        read_limit(p, name, st.MINDIST);
    } else if (name == "MAXDIST") {
        read_limit(p, name, st.MAXDIST);
        // The maximum distance is the last of the six limits, so the possible pairs are counted
        // here, provided samples are loaded.
        if (st.NSAMP > 0) COUNTPOSS(st, p.ui);
    } else if (name == "FRACTION") {
        engine::GETREAL(p.form, name, st.FRACTION);
    } else if (name == "SEED") {
        engine::GETINT(p.form, name, st.SEED);
        RANDFIB(st.gen, st.SEED);
    }

    if (!message.empty()) {
        error = true;
        // Blanks up to 75 columns overwrite what a longer earlier message left on row 20.
        message.resize(75, ' ');
        engine::SHOWMSG(20, 2, message);
    }
    engine::REDRAWFLD(p.form, name);
    // The name is turned into a field number only now, after the branches have had their say.
    p.form.next_field = engine::FINDFIELD(p.form, next);
    if (box_from_row11) {
        // The reading error box reached above the panel, over the line on row 11.
        engine::BLANKAREA(12, 42, 35);
        redraw_frame_row(p.form, 11);
    }
    // The panel is cleared after each field that gets this far, except when a load has just left
    // its over-capacity warning there.
    if (!keep_panel) blank_panel();
}

} // namespace sorvan::duomak
