// holdout's field handler: checks and stores each edited value and runs what depends on it.
#include "engine/display.h"
#include "engine/frame.h"
#include "engine/textscreen.h"
#include "engine/values.h"
#include "fortio/format.h"
#include "programs/holdout/plots.h"
#include "programs/holdout/program.h"
#include "programs/holdout/reader.h"
#include "programs/holdout/resfile.h"
#include "programs/holdout/screens.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace sorvan::holdout {
namespace {

using engine::FieldName;

// What the handler tells the user and where editing goes on.
struct Outcome {
    bool error = false;
    std::string message;
    // Starts as the field the form would go to anyway; a branch overwrites it to send the user
    // elsewhere.
    FieldName next;
    // Carries the number both ways: read from a real field before the checks and written back to
    // it after them, replaced if it was refused.
    float value = 0.0f;
    bool redraw = true; // the common end redraws the field
    // Records a refusal without showing it; HOLDFLD displays the message once the field has been
    // redrawn with the replacement.
    void refuse(std::string_view text, float replacement, const FieldName& again) {
        error = true;
        message = std::string(text);
        value = replacement;
        next = again;
    }
};

bool is(const FieldName& name, std::string_view text) {
    return name == FieldName(text);
}

// Replaces the loaded data by another file. The old data is dropped before the new file is known
// to exist, so a failure leaves the program without data. Success goes on to the choice of the X
// variable, failure back to the main menu.
void data_file(Holdout& g, const FieldName& name, Outcome& out) {
    // With data loaded, the name to compare with is that of the loaded file, so confirming the
    // same name does not read the file again.
    if (g.loaded) g.prevname = g.defs.datafile;
    const FixedText<14> kept = g.defs.datafile;
    FixedText<14> file;
    engine::GETTEXT(g.form, name, file);
    std::string full;
    bool exists = false;
    engine::FULLNAME(full, g.defs.prefix.view(), file, exists);
    // An unchanged name keeps the data and the choices made for it, and editing goes on as the
    // form intended.
    if (file == g.prevname) return;
    g.prevname = file;
    HOLDRESET(g);
    g.defs.datafile = file;
    engine::PUTTEXT(g.form, "DATAFILE", file.view());
    engine::DRAWFIELDS(g.form);
    if (!exists) {
        out.refuse("ERROR - data file not found", 0.0f, "MAINMENU");
        engine::PUTTEXT(g.form, "DATAFILE", std::string(14, ' '));
        // The default goes back to the earlier name, although the field itself is blanked.
        g.defs.datafile = kept;
    } else {
        bool failed = false;
        HOLDHDR(g, failed);
        if (!failed) {
            out.next = "XVARIABLE";
            g.loaded = true;
            // Returning here skips the lines below that forget the file name, which are meant for
            // the two failures.
            return;
        }
        HOLDRESET(g);
        out.next = "MAINMENU";
    }
    // The reset left no data, so any name, the one before included, is read again.
    g.loaded = false;
    g.prevname = FixedText<14>();
}

// Answers whether the results were written.
bool results_file(Holdout& g, const FieldName& name, Outcome& out) {
    engine::BLANKAREA(20, 2, 76);
    engine::GETTEXT(g.form, name, g.outfile);
    std::string full;
    bool exists = false;
    engine::FULLNAME(full, g.defs.prefix.view(), g.outfile, exists);
    // An existing file is overwritten only after a yes. Any other answer returns false before
    // anything is written.
    if (exists &&
        !engine::ASKYESNO(20, 2,
                          fortio::pad(g.outfile.str() + " already on disk, OverWrite? <Y/N>", 48)))
        return false;
    bool failed = false;
    RESWRITE(g, full, failed);
    if (failed) {
        // Passing out.next back keeps the destination already chosen, so a failed write does not
        // force the user to this field again.
        out.refuse("ERROR writing to file (press any key)", 0.0f, out.next);
        return false;
    }
    engine::BLANKAREA(20, 2, 76);
    engine::SHOWMSG(20, 2, fortio::pad("Estimates written to " + g.outfile.str(), 35));
    return true;
}

void kriging_type(Holdout& g, int32_t item) {
    // The list item is stored as the kriging type as it stands, so the order of the choices on the
    // form must match the type constants.
    g.sys.ktype = item;
    // Leaving the nugget moves on one field for simple kriging and two otherwise, because the
    // global mean is then erased and must not be stopped at.
    const int32_t offset = item == SIMPLE ? 1 : 2;
    for (engine::LinkKey key : {engine::ENTER_LINK, engine::DOWN_LINK, engine::RIGHT_LINK})
        engine::SETLINK(g.form, "VM NUGGET", key, offset);
    if (item != SIMPLE) {
        g.model.gmean = 0.0f;
        engine::PUTREAL(g.form, "VM MGLOBAL", 0.0f, 3);
        engine::ERASEFIELD(g.form, "VM MGLOBAL");
    }
}

void sector_count(Holdout& g, int32_t item) {
    Search& s = g.search;
    // One row of choices per item: 1, 4 or 8 sectors, with up to 24, 16 or 8 samples in each. The
    // last table is the length of the list of empty sectors, which starts at 0, so four sectors
    // offer 0 to 3.
    static constexpr int32_t sectors[3] = {1, 4, 8}, per[3] = {24, 16, 8}, empty[3] = {1, 4, 8};
    const int32_t k = std::clamp(item, 0, 2);
    s.sectors = sectors[k];
    engine::SETCOUNT(g.form, "SE MAXPO", per[k]);
    engine::SETCOUNT(g.form, "SE MAXEMPT", empty[k]);
    // With a single sector 0 is the one choice left, so it is set and drawn at once.
    if (k == 0) {
        engine::SETLIST(g.form, "SE MAXEMPT", 0);
        engine::DRAWFIELD(g.form, engine::FINDFIELD(g.form, "SE MAXEMPT"), 0);
    }
}

// The search fields ("SE RMAJOR", ...).
void search_field(Holdout& g, const FieldName& name, int32_t item, Outcome& out) {
    Search& s = g.search;
    const float v = out.value;
    // Dropping the first three characters leaves the part after "SE ", trimmed of the padding of
    // the fixed-length name.
    const std::string_view part = fortio::trim(name.view().substr(3));
    if (part == "RMAJOR") {
        // A refused radius is replaced on the form by the stored one, and the search keeps its
        // value.
        if (v <= 0.0f) return out.refuse("Radius must be .GT. 0 - (press any key)", s.rmajor, name);
        s.rmajor = v;
        // Enter makes the ellipse a circle by copying the radius to the minor one; leaving the
        // field with another key keeps the minor radius as it was.
        if (g.form.last_key == engine::KEY_ENTER) {
            s.rminor = v;
            engine::PUTREAL(g.form, "SE RMINOR", v, 3);
            engine::REDRAWFLD(g.form, "SE RMINOR");
        }
    } else if (part == "RMINOR") {
        if (v <= 0.0f) return out.refuse("Radius must be .GT. 0 - (press any key)", s.rminor, name);
        if (v > s.rmajor)
            return out.refuse("Minor radius may not be greater than major - (press any key)",
                              s.rminor, name);
        s.rminor = v;
    } else if (part == "ANGLE") {
        // An axis at 180 degrees is the same as one at 0, so the range stops short of 180. Unlike
        // a refused radius, a refused angle also resets the stored value.
        if (v < 0.0f || v >= 180.0f) {
            s.angle = 0.0f;
            return out.refuse("Angle must be .GE. 0  and .LT. 180 - (press any key)", 0.0f, name);
        }
        s.angle = v;
    } else if (part == "MINDIST") {
        if (v < 0.0f) {
            s.mindist = 0.0f;
            return out.refuse("Min. Distance must be .GE. 0 - (press any key)", 0.0f, name);
        }
        s.mindist = v;
    } else if (part == "DTYPE") {
        s.euclid = item == 0;
    } else if (part == "ETYPE") {
        sector_count(g, item);
    } else if (part == "MAXPO") {
        // Items count from 0, so the first means one sample per sector. The total follows from it:
        // the fourth item with four sectors gives 4 x 4 = 16, which in turn limits the choices for
        // the minimum.
        s.maxper = item + 1;
        s.maxall = s.maxper * s.sectors;
        // A list needs one value at least: a single neighbour in all still allows a minimum of 1.
        engine::SETCOUNT(g.form, "SE MINPT", s.maxall > 24 ? 24 : std::max(s.maxall - 1, 1));
    } else if (part == "MINPT") {
        s.minpts = item + 1;
    } else if (part == "MAXEMPT") {
        // Taken without adding 1, since no empty sector at all is a valid choice.
        s.maxempty = item;
    }
}

// The model fields ("VM NUGGET", "VM SILL  2", ...).
void model_field(Holdout& g, const FieldName& name, int32_t item, Outcome& out) {
    Model& m = g.model;
    const float v = out.value;
    // The six characters after "VM " keep their blanks, which is why the comparisons below are
    // with padded names such as "TYPE  ".
    const std::string_view part = name.view().substr(3, 6);
    // The nugget and the global mean belong to the whole model and must be handled before the
    // structure number is read from the name.
    if (is(name, "VM NUGGET")) {
        if (v < 0.0f) {
            m.nugget = 0.0f;
            return out.refuse("Nugget must be .GE. 0 - (press any key)", 0.0f, name);
        }
        m.nugget = v;
        return;
    }
    if (is(name, "VM MGLOBAL")) {
        m.gmean = v;
        return;
    }
    // The tenth character is the structure's number: "VM SILL  2" gives k = 1. Names without a
    // digit from 1 to MAXSTRUCT there are ignored.
    const int32_t k = name[9] - '1';
    if (k < 0 || k >= MAXSTRUCT) return;
    if (part == "TYPE  ") {
        m.type[k] = item;
        return;
    }
    // A structure of type 0 has no parameters. Its field is erased and redraw is turned off, or
    // the common end would paint it again. The values stored in the model are not touched.
    if (m.type[k] == 0) {
        engine::ERASEFIELD(g.form, name);
        out.value = 0.0f;
        out.redraw = false;
        return;
    }
    const char* positive = "This parameter must be .GT. 0 - (press any key)";
    if (part == "SILL  ") {
        if (v <= 0.0f) return out.refuse(positive, 0.0f, name);
        m.c[k] = v;
    } else if (part == "RMAJOR") {
        if (v <= 0.0f) return out.refuse(positive, 0.0f, name);
        m.rmajor[k] = v;
        // As with the search radii, Enter copies the major range to the minor one, which makes the
        // structure isotropic until the minor range is edited.
        if (g.form.last_key == engine::KEY_ENTER) {
            m.rminor[k] = v;
            const FieldName minor = structure_field("RMINOR", k + 1);
            engine::PUTREAL(g.form, minor, v, 3);
            engine::REDRAWFLD(g.form, minor);
        }
    } else if (part == "RMINOR") {
        // Zero is accepted here, unlike for the search's minor radius. A refusal offers the major
        // range, the largest value allowed, while the model keeps its old one.
        if (v < 0.0f || v > m.rmajor[k])
            return out.refuse("Minor range must be in [0. - Rmajor] (Press any key)", m.rmajor[k],
                              name);
        m.rminor[k] = v;
    } else if (part == "ANGLE ") {
        if (v < 0.0f || v >= 180.0f) {
            m.angle[k] = 0.0f;
            return out.refuse("Angle must be .GE. 0  and .LT. 180 - (press any key)", 0.0f, name);
        }
        m.angle[k] = v;
    }
}

} // namespace

// Called with the name of an edited field. It reads the value, hands it to the branch for that
// field, then writes back, redraws, reports an error and sets the next field in one common end.
// The order of that end matters: the message comes after the field already shows its replacement
// value. Plots on graphics hardware return early because they rebuild the screen themselves.
void HOLDFLD(Holdout& g, const FieldName& name, bool& error, bool& redisplay) {
    error = false;
    redisplay = false;
    Outcome out;
    out.next = engine::FIELDNAME(g.form, g.form.next_field);
    const int32_t n = engine::FINDFIELD(g.form, name);
    // A name the form does not know gives n = 0, which must not be used to look up a field.
    const bool real = n != 0 && g.form.field(n).type == engine::REAL_FIELD;
    if (real) engine::GETREAL(g.form, name, out.value);
    int32_t item = 0;
    std::string text;
    engine::GETITEM(g.form, name, item, text);
    Data& d = g.data;
    const bool graphics = g.dev.graphics;

    if (is(name, "FILEPREFIX")) {
        engine::GETTEXT(g.form, name, g.defs.prefix);
        engine::LEFTJUST(g.defs.prefix);
        engine::PUTTEXT(g.form, name, g.defs.prefix.view());
    } else if (is(name, "DATAFILE")) {
        data_file(g, name, out);
    } else if (is(name, "XVARIABLE")) {
        d.xcol = item + 1;
    } else if (is(name, "YVARIABLE")) {
        d.ycol = item + 1;
        // The test waits until Y is chosen, when both columns are known; a clash sends the user
        // back to X to choose the pair again.
        if (d.ycol == d.xcol)
            out.refuse("ERROR - X and Y must be different variables", 0.0f, "XVARIABLE");
    } else if (is(name, "VARIABLE")) {
        d.vcol = item + 1;
    } else if (is(name, "LOGOPTION")) {
        // The values are read at this point because the columns have been chosen in the fields
        // before and the log option has just been set. If reading fails, the data is reset and
        // editing returns to the main menu.
        d.logopt = item == 1;
        bool failed = false;
        HOLDVALS(g, failed);
        if (failed) {
            HOLDRESET(g);
            engine::SHOWSCREEN(g.form, MAIN_SCREEN);
            out.next = "MAINMENU";
        }
    } else if (is(name, "TY GREST")) {
        kriging_type(g, item);
    } else if (name.view().substr(0, 3) == "SE ") {
        search_field(g, name, item, out);
    } else if (name.view().substr(0, 3) == "VM ") {
        model_field(g, name, item, out);
    } else if (is(name, "OUTFILE")) {
        // After a successful write the field is not redrawn; a refusal to overwrite or a failed
        // write leaves the redraw on.
        if (results_file(g, name, out)) out.redraw = false;
    } else if (is(name, "TYPSCATTER") || is(name, "TYPHISTOGM")) {
        const bool scatter = is(name, "TYPSCATTER");
        if (graphics) {
            if (scatter) {
                SCATPLOT(g, item);
            } else {
                engine::ERASEFIELD(g.form, name);
                ERRHISTO(g, item);
            }
            // The plot has replaced the text screen, so the results screen, its contents and its
            // menu are put back in this order before editing resumes at the menu.
            engine::SHOWSCREEN(g.form, RESULTS_SCREEN);
            RESSCREEN(g);
            engine::SHOWMENU(g.form, "RESULTS");
            g.form.next_field = engine::FINDFIELD(g.form, "RESULTS");
            return;
        }
        // Without graphics the scatter plot is reported through the common error path, while the
        // histogram shows its message here and raises no error.
        engine::BUZZ();
        if (scatter)
            out.refuse("No supported graphics hardware found (press a key)", 0.0f, out.next);
        else
            engine::SHOWMSG(20, 2, "No supported graphics hardware found (press any key)");
    }

    // Real fields are written back even when accepted, so that the form shows the number with
    // three decimals.
    if (real) engine::PUTREAL(g.form, name, out.value, 3);
    if (out.redraw) engine::REDRAWFLD(g.form, name);
    if (out.error) {
        error = true;
        engine::SHOWMSG(20, 2, fortio::pad(out.message, 75));
    }
    g.form.next_field = engine::FINDFIELD(g.form, out.next);
    // On the main screen the area to the right, rows 11 to 18 from column 42, is cleared after
    // each field that reaches this end.
    if (g.form.current_screen == MAIN_SCREEN)
        for (int32_t row = 11; row <= 18; ++row)
            engine::BLANKAREA(row, 42, 35);
}

} // namespace sorvan::holdout
