// The Sort, Compress and ID Variable screens.
#include "engine/display.h"
#include "engine/frame.h"
#include "engine/textscreen.h"
#include "engine/values.h"
#include "programs/tablix/ops.h"
#include "programs/tablix/opscreen.h"

namespace sorvan::tablix {
namespace {

// Sort, Compress and ID Variable share this layout. The frame and labels go up first, then INFILE1
// and OUTFILE1 are offered the names carried in t, so a file used on another screen is proposed
// again. Compress has no extra label and passes an empty one. The row list {4, 6, 9} is repeated
// in the callers' leave_operation calls and has to stay the same in both places.
void draw_single_file(Tablix& t, std::string_view title, int32_t column, const Text& extra,
                      const char* menu) {
    draw_operation({4, 6, 9}, {{2, column, title},
                               {5, 2, "Input File:"},
                               {5, 39, "Output File:"},
                               {10, 28, "Input\\Output Variables"},
                               extra});
    show_prefix_line(t, 3);
    offer(t, "INFILE1", t.infile);
    offer(t, "OUTFILE1", t.outfile);
    engine::SHOWMENU(t.form, menu);
}

// Files, then (Compress and ID Variable) the header and its variables; a header that cannot be
// read counts as a failed Files step.
void ask_files(Tablix& t, bool& error, bool read_header) {
    ask_in_out(t, "INFILE1", "OUTFILE1", error);
    // Sort stops here because its Variable step reads the variables itself.
    if (error || !read_header) return;
    int32_t nvar = 0;
    INPUTHDR(t, error, nvar);
    // The header line count is the number of variables plus 3, so a file with 5 variables has 8
    // header lines.
    t.nhdr = nvar + 3;
    engine::BLANKAREA(20, 1, 45);
    if (!error) SHOWVARS(t, nvar);
}

} // namespace

// The steps depend on each other: error starts true, so Execute is refused until Files has
// succeeded, and chosen must then be set by Variable. Running Files again drops the earlier
// choice.
void SORTMENU(Tablix& t) {
    bool error = true, chosen = false;
    int32_t key = 1;
    // The file name that goes with the chosen key. Execute compares it with t.infile, so a key
    // picked for one file is not applied to another.
    FileName chosen_name;
    draw_single_file(t, "SORT FUNCTION", 33, {8, 2, "Variable to sort:"}, "ST MENU");
    for (;;) {
        const std::string c = CHOOSE(t, "ST MENU");
        if (c == "Quit") {
            leave_operation({4, 6, 9});
            return;
        }
        if (c == "Files") {
            chosen = false;
            ask_files(t, error, false);
        } else if (c == "Variable") {
            chosen = false;
            int32_t nvar = 0;
            if (!read_variables(t, error, chosen_name, nvar)) continue;
            CLEARLOWER();
            SHOWVARS(t, nvar);
            // EDITONE counts from 0 and variables from 1, so picking the first entry gives key 1.
            key = engine::EDITONE(t.form, "VTOGGLE2") + 1;
            chosen = true;
        } else if (c == "Execute") {
            if (error) {
                refuse(NO_FILES);
            } else if (!chosen || !(t.infile == chosen_name)) {
                refuse("ERROR - Choice of variable not provided...(press any key)");
            } else {
                // Cleared before the read, so a further sort needs a new choice even when this one
                // fails.
                chosen = false;
                if (read_input(t, 1, t.hdr.nvar)) {
                    sort_records(t, key);
                    WRITEDATA(t);
                }
                // Runs whether or not the read succeeded, so no exit from this step leaves the
                // scratch data behind.
                DELSCRTCH(t);
            }
        }
    }
}

void COMPRSMENU(Tablix& t) {
    bool error = true;
    draw_single_file(t, "COMPRESS FUNCTION", 32, {0, 0, ""}, "CS MENU");
    for (;;) {
        const std::string c = CHOOSE(t, "CS MENU");
        if (c == "Quit") {
            leave_operation({4, 6, 9});
            return;
        }
        if (c == "Files") {
            // With read_header true, error also covers an unreadable header, so Execute can rely
            // on t.hdr.nvar once error is false.
            ask_files(t, error, true);
        } else if (c == "Execute") {
            if (error) {
                refuse("ERROR - filenames have not been entered...(Press any key)");
                continue;
            }
            // The file is read again on each Execute. Compression works on the stored records and
            // must come before WRITEDATA; a failed read writes nothing.
            if (read_input(t, 1, t.hdr.nvar)) {
                compress_records(t);
                WRITEDATA(t);
            }
            DELSCRTCH(t);
        }
    }
}

void IDVARMENU(Tablix& t) {
    bool error = true;
    DataHeader input; // as Files read it: Execute adds a variable to the current header
    draw_single_file(t, "ID VARIABLE FUNCTION", 30, {7, 2, "ID Variable name: 'Sequence #'"},
                     "ID MENU");
    for (;;) {
        const std::string c = CHOOSE(t, "ID MENU");
        if (c == "Quit") {
            leave_operation({4, 6, 9});
            return;
        }
        if (c == "Files") {
            ask_files(t, error, true);
            // Copied even after a failed Files step, which does no harm because Execute is refused
            // while error is set.
            input = t.hdr;
        } else if (c == "Execute") {
            if (error) {
                refuse(NO_FILES);
                continue;
            }
            // Puts back the header without the ID variable. Otherwise a second Execute on the same
            // file would start from the header that the first one had extended.
            t.hdr = input;
            // Each record is stored one value wider than the input, leaving room for the ID: 4
            // input variables need a width of 5.
            if (read_input(t, 1, t.hdr.nvar + 1)) {
                switch (add_id_variable(t, ID_NAME, VarName(), ID_FORMAT)) {
                case IdResult::too_many_variables:
                    refuse("ERROR--ID not created, exceeds variable max...(Press any key)");
                    break;
                case IdResult::already_there:
                    refuse("ERROR - Input file already has an ID Variable...(Press any key)");
                    break;
                case IdResult::ok:
                    // Uses the count after the addition, so the list on screen includes the new
                    // variable. Only this case writes an output file.
                    SHOWVARS(t, t.hdr.nvar);
                    WRITEDATA(t);
                    break;
                }
            }
            DELSCRTCH(t);
        }
    }
}

} // namespace sorvan::tablix
