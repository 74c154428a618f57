// grest's field handler: checks and stores each edited value and runs what depends on it.
#include "engine/display.h"
#include "engine/frame.h"
#include "engine/textscreen.h"
#include "engine/values.h"
#include "fortio/format.h"
#include "programs/grest/paramfile.h"
#include "programs/grest/program.h"
#include "programs/grest/reader.h"
#include "programs/grest/screens.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace sorvan::grest {
namespace {

using engine::FieldName;

// Takes each value the user has just edited from the form, checks it, stores it in the program
// state and decides where editing goes on. GRESTFLD reads the field according to its type, passes
// it to the branch for its name, and finally writes real values back, redraws the field, shows an
// error and sets the next field. The branches report through one Outcome, so their replacement
// value, message and next field take effect only after they return. Work that depends on a field,
// such as reading a data file or adjusting the lists of other fields, happens inside its branch.
const std::string BLANK13(13, ' ');

// What the handler tells the user and where editing goes on.
struct Outcome {
    bool error = false;
    std::string message;
    // Starts as the field the form would go to by itself; a branch changes it only to send the
    // user elsewhere.
    FieldName next;
    // For a real field this is the number read, and what it holds at the end is written back into
    // the field.
    float value = 0.0f;
    // Rejects a number: the replacement appears in the field in its place, and editing goes on at
    // the field given.
    void refuse(std::string_view text, float replacement, const FieldName& again) {
        error = true;
        message = std::string(text);
        value = replacement;
        next = again;
    }
    // Reports an error but leaves the value and the next field as they are, so the caller may set
    // them separately.
    void fail(std::string_view text) {
        error = true;
        message = std::string(text);
    }
};

bool is(const FieldName& name, std::string_view text) {
    return name == FieldName(text);
}

void reset_options(Grest& g) {
    OPTRESET(g);
    engine::DRAWFIELDS(g.form);
}

void save_parameters(Grest& g, const FieldName& name, Outcome& out) {
    engine::GETTEXT(g.form, name, g.oparfile);
    std::string full;
    bool proceed = true;
    // GPFWRITE uses full even when the file does not exist yet, so present has to fill it in on
    // both results.
    if (present(g, g.oparfile, &full))
        proceed = engine::ASKYESNO(20, 2, "OverWrite existing file? <Y/N> ");
    if (!proceed) {
        engine::CLEARFIELD(g.form, name, g.oparfile);
        return;
    }
    bool failed = false;
    GPFWRITE(g, full, failed);
    if (failed) {
        engine::CLEARFIELD(g.form, name, g.oparfile);
        out.fail("Parameters NOT saved... (press any key)");
    } else {
        engine::SHOWMSG(20, 2, "Parameters saved... (press a key)");
    }
}

void read_parameters(Grest& g, const FieldName& name, Outcome& out) {
    engine::GETTEXT(g.form, name, g.iparfile);
    std::string full;
    if (!present(g, g.iparfile, &full)) {
        engine::SHOWMSG(20, 2, "Parameter file not found... (press a key)");
        engine::CLEARFIELD(g.form, name, g.iparfile);
        return;
    }
    bool failed = false;
    GPFREAD(g, full, failed);
    if (failed) {
        reset_options(g);
        out.fail("ERROR in parameter file... (press any key)");
        return;
    }
    engine::PUTTEXT(g.form, "FILEPREFIX", g.defs.prefix.view());
    engine::REDRAWFLD(g.form, "FILEPREFIX");
    const std::string data = g.defs.datafile.str();
    // Shared way out once the parameter file itself has been read but its data file cannot be
    // used: the options go back to their defaults, so no mixture of loaded parameters and absent
    // data remains.
    const auto give_up = [&](const std::string& message) {
        out.fail(message);
        engine::CLEARFIELD(g.form, name, g.defs.datafile);
        OPTRESET(g);
    };
    std::string datapath;
    if (!present(g, g.defs.datafile, &datapath))
        return give_up("ERROR - Data file " + data + " not found");
    // The header comes before the coordinates, as in data_file, and GPFFIELDS runs only when both
    // have been read.
    GRESTHDR(g, datapath, failed);
    if (failed) return give_up("ERROR reading header data in " + data);
    GRESTCOORD(g, failed);
    if (failed) return give_up("ERROR reading coordinate data in " + data);
    GPFFIELDS(g);
    engine::SHOWMSG(20, 2, "Parameters loaded (press any key)");
}

void data_file(Grest& g, const FieldName& name, Outcome& out) {
    // The earlier name is remembered only after a data file has been loaded in this run.
    if (g.loaded) g.prevname = g.defs.datafile;
    const FileName kept = g.defs.datafile;
    engine::GETTEXT(g.form, name, g.defs.datafile);
    const FileName file = g.defs.datafile;
    // Leaving an empty field empty is no error and reads nothing. An unchanged name that is not
    // blank goes on and is read again.
    if (file == g.prevname && file.blank()) {
        out.next = "OPTIONS";
        return;
    }
    std::string full;
    if (!present(g, file, &full)) {
        out.fail("ERROR -  file not found");
        out.next = "OPTIONS";
        engine::CLEARFIELD(g.form, name, g.defs.datafile);
        reset_options(g);
        // The state returns to the name it had before the edit, so it does not keep the name of a
        // file that was not found.
        g.defs.datafile = kept;
        return;
    }
    bool failed = false;
    GRESTHDR(g, full, failed);
    if (failed) {
        // The message is shown here and not through out, so GRESTFLD sees no error and simply
        // moves on to OPTIONS.
        engine::SHOWMSG(20, 2, "ERROR reading header data in " + file.str());
        engine::CLEARFIELD(g.form, name, g.defs.datafile);
        reset_options(g);
        out.next = "OPTIONS";
        return;
    }
    GRESTCOORD(g, failed);
    if (failed) {
        out.fail("ERROR reading coordinate data in " + file.str());
        engine::CLEARFIELD(g.form, name, g.defs.datafile);
        reset_options(g);
        return;
    }
    g.loaded = true;
    engine::DRAWFIELDS(g.form); // the variables and the grid and search defaults
    g.outfile = engine::ADDEXT(file.view(), ".grd");
    g.oparfile = engine::ADDEXT(file.view(), ".gpf");
    // A parameter file that already exists under the derived name is also offered as the one to
    // read.
    if (present(g, g.oparfile)) {
        g.iparfile = g.oparfile;
        engine::PUTTEXT(g.form, "IPARFILE", g.iparfile.view());
    }
    engine::PUTTEXT(g.form, "OUTFILE", g.outfile.view());
    engine::PUTTEXT(g.form, "OPARFILE", g.oparfile.view());
    engine::REDRAWFLD(g.form, "OUTFILE");
    g.title = g.outfile.str() + " - kriged estimates of data from " + file.str();
    engine::PUTTEXT(g.form, "OUTTITLE", g.title.view());
    engine::REDRAWFLD(g.form, "OUTTITLE");
}

void output_file(Grest& g, const FieldName& name, Outcome& out) {
    engine::GETTEXT(g.form, name, g.outfile);
    const bool exists = present(g, g.outfile);
    // A new name needs no question. The remaining cases are a blank name and an existing file.
    if (!g.outfile.blank() && !exists) {
        out.next = "OPTIONS";
        return;
    }
    // The blank test comes first, so the question appears only for an existing file. Both a blank
    // name and a refusal bring the user back to this field.
    if (g.outfile.blank() || !engine::ASKYESNO(20, 2, "OverWrite existing file? <Y/N> ")) {
        engine::SHOWMSG(20, 2, "Press any key to try again");
        out.next = name;
    }
}

void sector_count(Grest& g, int32_t item) {
    // Indexed by the chosen item: 1, 4 or 8 sectors offer up to 24, 16 or 8 points per sector, and
    // 1, 4 or 8 choices for the number of empty sectors.
    static constexpr int32_t sectors[3] = {1, 4, 8}, per[3] = {24, 16, 8}, empty[3] = {1, 4, 8};
    const int32_t k = std::clamp(item, 0, 2);
    g.search.sectors = sectors[k];
    engine::SETCOUNT(g.form, "SE MAXPO", per[k]);
    engine::SETCOUNT(g.form, "SE MAXEMPT", empty[k]);
    // With a single sector only one choice is left, so the list is set to its first item and
    // redrawn.
    if (k == 0) {
        engine::SETLIST(g.form, "SE MAXEMPT", 0);
        engine::DRAWFIELD(g.form, engine::FINDFIELD(g.form, "SE MAXEMPT"), 0);
    }
}

// The search fields ("SE RMAJOR", ...).
void search_field(Grest& g, const FieldName& name, int32_t item, Outcome& out) {
    Search& s = g.search;
    const float v = out.value;
    // The part after the three-character prefix selects the branch, so SE RMAJOR is handled as
    // RMAJOR.
    const std::string_view part = fortio::trim(name.view().substr(3));
    if (part == "RMAJOR") {
        // The stored radius is the replacement, so the field falls back to the last accepted
        // value.
        if (v <= 0.0f) return out.refuse("Radius must be > 0 - (press any key)", s.rmajor, name);
        s.rmajor = v;
        std::string minor;
        engine::GETTEXT(g.form, "SE RMINOR", minor);
        // On Enter, a minor radius that is blank or larger than the new major one is set equal to
        // it: a major radius of 50 turns a minor one of 80 into 50.
        if (g.form.last_key == engine::KEY_ENTER && (minor == BLANK13 || s.rminor > v)) {
            s.rminor = v;
            engine::PUTREAL(g.form, "SE RMINOR", v, 3);
            engine::REDRAWFLD(g.form, "SE RMINOR");
        }
    } else if (part == "RMINOR") {
        if (v <= 0.0f) return out.refuse("Radius must be > 0 - (press any key)", s.rminor, name);
        if (v > s.rmajor)
            return out.refuse("Minor radius may not be greater than major - (press any key)",
                              s.rminor, name);
        s.rminor = v;
    } else if (part == "ANGLE") {
        // An axis turned by 180 degrees lies on itself again, so the range stops short of 180.
        if (v < 0.0f || v >= 180.0f) {
            s.angle = 0.0f;
            return out.refuse("Angle must be .GE. 0  and .LT. 180 - (press any key)", 0.0f, name);
        }
        s.angle = v;
    } else if (part == "DTYPE") {
        s.euclid = item == 0;
    } else if (part == "ETYPE") {
        sector_count(g, item);
    } else if (part == "MAXPO") {
        // Items count from 0, so the first one means one point per sector.
        s.maxper = item + 1;
        // The total follows from the sectors: 3 points in each of 8 give 24, and the list for the
        // minimum then has 23 entries. A total of 32 gives 24, the longest list.
        s.maxall = s.maxper * s.sectors;
        // A list keeps one value at least: one neighbour in all still allows a minimum of 1.
        engine::SETCOUNT(g.form, "SE MINPT", s.maxall > 24 ? 24 : std::max(s.maxall - 1, 1));
        engine::DRAWFIELD(g.form, engine::FINDFIELD(g.form, "SE MINPT"), 0);
    } else if (part == "MINPT") {
        s.minpts = item + 1;
    } else if (part == "MAXEMPT") {
        s.maxempty = item;
    }
}

// The grid fields ("GR XVAR", ...).
void grid_field(Grest& g, const FieldName& name, int32_t item, Outcome& out) {
    Grid& gr = g.grid;
    const float v = out.value;
    const std::string_view part = fortio::trim(name.view().substr(3));
    if (part == "XVAR") {
        // The column from before the edit is kept, so that the YVAR branch can tell whether X has
        // changed.
        g.prevx = gr.xcol;
        gr.xcol = item + 1;
    } else if (part == "YVAR") {
        g.prevy = gr.ycol;
        gr.ycol = item + 1;
        // The pair is checked at Y, once both columns are chosen, and the user is sent back to X
        // to choose again.
        if (gr.ycol == gr.xcol)
            return out.refuse("ERROR - X and Y must be different variables ", 0.0f, "GR XVAR");
        // Coordinates are read again only when a column differs from its earlier one or no samples
        // are held. Changing X from 1 to 3 and leaving Y at 2 is enough to cause a read.
        if (gr.xcol != g.prevx || gr.ycol != g.prevy || g.data.n == 0) {
            // Both earlier columns are brought level before the read, so passing through Y again
            // without a change does not repeat it.
            g.prevx = gr.xcol;
            g.prevy = gr.ycol;
            bool failed = false;
            GRESTCOORD(g, failed);
            if (failed) {
                engine::BUZZ();
                out.fail("ERROR reading coordinate values from " + g.defs.datafile.str());
                engine::CLEARFIELD(g.form, name, g.defs.datafile);
                reset_options(g);
                out.next = "OPTIONS";
                return;
            }
            engine::DRAWFIELDS(g.form);
        }
    } else if (part == "XORG") {
        gr.xorg = v;
    } else if (part == "YORG") {
        gr.yorg = v;
    } else if (part == "XCSIZE" || part == "YCSIZE") {
        // A reference lets one branch serve both directions: it stores an accepted size and
        // supplies the old one as the replacement.
        float& size = part == "XCSIZE" ? gr.xcsize : gr.ycsize;
        if (v > 0.0f)
            size = v;
        else
            out.refuse(part == "XCSIZE" ? "X Cell size must be > 0 (press a key)"
                                        : "Y Cell size must be > 0 (press a key)",
                       size, name);
    } else if (part == "XNCELL" || part == "YNCELL") {
        int32_t& count = part == "XNCELL" ? gr.nx : gr.ny;
        int32_t n = 0;
        // The count is read here because GRESTFLD fetches numbers only for real fields.
        engine::GETINT(g.form, name, n);
        if (n >= 1 && n <= MAXGRID) {
            count = n;
        } else {
            out.refuse("# of cells must be > 0 and <=100 (press a key)", 0.0f, name);
            // GRESTFLD writes out.value back only for real fields, so the stored count is restored
            // here.
            engine::PUTINT(g.form, name, count);
        }
    }
}

// The model fields ("VM NUGGET", "VM SILL  2", ...) of the current entry.
void model_field(Grest& g, const FieldName& name, int32_t item, int32_t s, Outcome& out) {
    Entry& e = current_entry(g);
    const float v = out.value;
    if (is(name, "VM NUGGET")) {
        if (v < 0.0f) {
            e.nugget = 0.0f;
            return out.refuse("Nugget must be .GE. 0 - (press any key)", 0.0f, name);
        }
        e.nugget = v;
        return;
    }
    if (is(name, "VM MGLOBAL")) {
        e.gmean = v;
        return;
    }
    // Without a structure number there is no array place to store in; past this point s - 1 is a
    // valid index.
    if (s < 1 || s > MAXSTRUCT) return;
    const std::size_t i = std::size_t(s - 1);
    // Takes the six characters between the prefix and the digit, trailing blanks included, so VM
    // SILL  2 gives SILL and two blanks. The comparisons below have to contain those blanks.
    const std::string_view part = name.view().substr(3, 6);
    if (part == "TYPE  ") {
        e.type[i] = item;
        // A structure set to no type loses its other parameters as well.
        if (item == 0) VMCLEAR(g, s);
        return;
    }
    // Parameters mean nothing while the structure has no type, so the entry is wiped, and GRESTFLD
    // then fills the field with blanks instead of a zero.
    if (e.type[i] == 0) {
        engine::ERASEFIELD(g.form, name);
        out.value = 0.0f;
        return;
    }
    const char* positive = "This parameter must be .GT. 0 - (press any key)";
    if (part == "SILL  ") {
        if (v <= 0.0f) return out.refuse(positive, 0.0f, name);
        e.c[i] = e.cshown[i] = v;
    } else if (part == "RMAJOR") {
        if (v <= 0.0f) return out.refuse(positive, 0.0f, name);
        e.rmajor[i] = e.rmajorshown[i] = v;
        const FieldName minor = structure_field("RMINOR", s);
        std::string text;
        engine::GETTEXT(g.form, minor, text);
        // As with the search radii, Enter lets a minor range that is blank or larger than the
        // major one take the major value, which spares typing it for an isotropic structure.
        if (g.form.last_key == engine::KEY_ENTER && (text == BLANK13 || e.rminorshown[i] > v)) {
            e.rminor[i] = e.rminorshown[i] = v;
            engine::PUTREAL(g.form, minor, v, 3);
            engine::REDRAWFLD(g.form, minor);
        }
    } else if (part == "RMINOR") {
        // Equal ranges are allowed: with a major range of 100, a minor one of 100 passes, while 0
        // and 120 are refused.
        if (v <= 0.0f || v > e.rmajorshown[i])
            return out.refuse("Minor range must be in ]0. - Rmajor] (Press any key)",
                              e.rmajorshown[i], name);
        e.rminor[i] = e.rminorshown[i] = v;
    } else if (part == "ANGLE ") {
        if (v < 0.0f || v >= 180.0f) {
            e.angle[i] = 0.0f;
            return out.refuse("Angle must be .GE. 0  and .LT. 180 - (press any key)", 0.0f, name);
        }
        e.angle[i] = v;
    }
}

} // namespace

void GRESTFLD(Grest& g, const FieldName& name, bool& error, bool& redisplay) {
    error = false;
    redisplay = false;
    Outcome out;
    // Kept as a name, which the branches can replace with another name; the last line turns it
    // back into a number.
    out.next = engine::FIELDNAME(g.form, g.form.next_field);
    const int32_t n = engine::FINDFIELD(g.form, name);
    // An unknown field gets a type that matches none of the cases below, so nothing is read from
    // it.
    const int32_t type = n != 0 ? g.form.field(n).type : -1;
    int32_t item = 0, s = 0;
    if (type == engine::REAL_FIELD) {
        engine::GETREAL(g.form, name, out.value);
    } else if (type == engine::TOGGLE_LIST) {
        std::string text;
        engine::GETITEM(g.form, name, item, text);
    } else if (type == engine::TEXT_FIELD) {
        std::string text;
        engine::GETTEXT(g.form, name, text);
        // The text goes back left-justified before the branches run, because they fetch it from
        // the form again.
        engine::LEFTJUST(text);
        engine::PUTTEXT(g.form, name, text);
    }
    const std::string_view head = name.view().substr(0, 3);
    // Position 9 holds the structure number, so VM SILL  2 gives s = 2. VM MGLOBAL has a letter
    // there and keeps s = 0, which marks a field that belongs to no structure.
    if (head == "VM " && name[9] >= '1' && name[9] <= '4') s = name[9] - '0';

    if (is(name, "FILEPREFIX")) {
        engine::GETTEXT(g.form, name, g.defs.prefix);
    } else if (is(name, "OPARFILE")) {
        save_parameters(g, name, out);
    } else if (is(name, "IPARFILE")) {
        read_parameters(g, name, out);
    } else if (is(name, "DATAFILE")) {
        data_file(g, name, out);
    } else if (is(name, "OUTFILE")) {
        output_file(g, name, out);
    } else if (is(name, "POLYFILE")) {
        engine::GETTEXT(g.form, name, g.polyfile);
        if (!present(g, g.polyfile)) {
            engine::SHOWMSG(20, 2, "File not found... (press a key)");
            engine::CLEARFIELD(g.form, name, g.polyfile);
        }
    } else if (is(name, "OUTTITLE")) {
        // An edited title is the one the parameter file keeps.
        engine::GETTEXT(g.form, name, g.title);
    } else if (is(name, "TY GREST")) {
        g.sys.ktype = item;
        // Ordinary kriging does not use a known mean, so the means of all entries are cleared
        // together with the field.
        if (item == ORDINARY) {
            for (Entry& e : g.list.e)
                e.gmean = 0.0f;
            engine::PUTTEXT(g.form, "VM MGLOBAL", BLANK13);
        }
    } else if (is(name, "TY PTBLOCK")) {
        g.sys.point = item == 0;
        // Item 0 is point kriging and gives nblock 1; later items give 2 and upwards.
        g.sys.nblock = item + 1;
    } else if (is(name, "TY POLYGON")) {
        g.poly.select = item != 0;
    } else if (head == "SE ") {
        search_field(g, name, item, out);
    } else if (head == "GR ") {
        grid_field(g, name, item, out);
    } else if (is(name, "GRESTVAR")) {
        if (g.list.cur >= 1) current_entry(g).column = item + 1;
        KLTABLE(g);
        // Simple kriging needs the global mean first, while ordinary kriging goes straight to the
        // nugget.
        out.next = g.sys.ktype == SIMPLE ? "VM MGLOBAL" : "VM NUGGET";
    } else if (head == "VM ") {
        model_field(g, name, item, s, out);
    }

    // Writing the number back gives the field a uniform look, with 2 decimals for the model angles
    // and 3 otherwise, and puts a replacement value from refuse on the screen.
    if (type == engine::REAL_FIELD) {
        if (s > 0 && current_entry(g).type[std::size_t(s - 1)] == 0)
            engine::PUTTEXT(g.form, name, BLANK13);
        else
            engine::PUTREAL(g.form, name, out.value,
                            name.view().substr(0, 8) == "VM ANGLE" ? 2 : 3);
    }
    engine::REDRAWFLD(g.form, name);
    // The message comes after the redraw, so the user reads it with the corrected value already in
    // the field.
    if (out.error) {
        error = true;
        engine::SHOWMSG(20, 2, fortio::pad(out.message, 75));
    }
    g.form.next_field = engine::FINDFIELD(g.form, out.next);
}

} // namespace sorvan::grest
