// The Column Extract and Report screens: variables picked one at a time, then a new data file
// of the picks or the report file.
#include "engine/display.h"
#include "engine/frame.h"
#include "engine/textscreen.h"
#include "engine/values.h"
#include "programs/tablix/ops.h"
#include "programs/tablix/opscreen.h"

namespace sorvan::tablix {
namespace {

// Runs the column extract and the report screens through one loop, pick_menu, which a flag
// switches between the two. Control goes from Files, which asks for the file names, through
// Variables, which reads the header and collects picks, to Execute, which reads the records and
// writes a data file or a report. The picks, a copy of the input header and the file name they
// belong to live in pick_menu between those steps, and Execute refuses to run without a matching
// set. During an extract t.hdr doubles as the list of picks, so the copy is what restores it.
constexpr const char* NO_CHOICE = "ERROR - Choice of variables not provided...(press any key)";

void show_total(Tablix& t, int32_t n) {
    engine::PUTINT(t.form, "VAR TOTAL", n);
    engine::REDRAWFLD(t.form, "VAR TOTAL");
}

// The Variables step after the header was read: the user picks from the toggle until N or 48
// picks. Column Extract keeps the input header apart and lists the picks from the current one.
void pick_variables(Tablix& t, const char* toggle, bool extract, int32_t nvar, DataHeader& input,
                    Picks& picks) {
    show_total(t, nvar);
    LOADVTOGS(t, nvar);
    CLEARLOWER();
    // The copy must be taken before the first pick. An extract writes its picks over the front of
    // t.hdr: if variable 5 is picked first it lands in entry 0, and a later pick of variable 1
    // still needs the old entry 0.
    input = t.hdr;
    picks.count = 0;
    for (;;) {
        // EDITONE counts from 0 and p from 1. The entry after the last variable means "none": with
        // nvar 6, answer 6 gives p = 7 and adds nothing.
        const int32_t p = engine::EDITONE(t.form, toggle) + 1;
        if (p != nvar + 1) {
            // Duplicates are not filtered, so a variable picked twice takes two places in the
            // output.
            picks.var[std::size_t(picks.count++)] = p;
            if (extract) {
                const std::size_t k = std::size_t(picks.count - 1), from = std::size_t(p - 1);
                t.hdr.names[k] = input.names[from];
                t.hdr.units[k] = input.units[from];
                t.hdr.formats[k] = input.formats[from];
                SHOWVARS(t, picks.count);
            } else {
                SHOWPICKS(t, picks);
            }
            // Leaving here, before the question, keeps the next pick from going past MAXVAR
            // entries.
            if (picks.count == MAXVAR) {
                engine::SHOWMSG(20, 2,
                                "WARNING - Variable maximum has been reached...(press any key)");
                break;
            }
        }
        engine::WRITETEXT("Do you wish to include another variable? <Y/N>", 20, 2, 0);
        const int32_t key = engine::GETKEY();
        engine::BLANKAREA(20, 2, 46);
        KEEPPICK(t, toggle, p, nvar + 1);
        if (key == 'n' || key == 'N') break;
    }
    // t.hdr held the picks during an extract; from here on it describes the input file again.
    if (extract) t.hdr = input;
}

void pick_menu(Tablix& t, bool extract) {
    const char* menu = extract ? "CE MENU" : "RT MENU";
    const char* toggle = extract ? "VTOGGLE3" : "VTOGGLE4";
    // Both flags start on the refusing side, so Execute does nothing until Files and Variables
    // have succeeded. The sequence option starts on and changes only in the report's Files step.
    bool error = true, chosen = false, sequence = true;
    FileName chosen_name;
    DataHeader input;
    Picks picks;

    draw_operation({4, 6, 9},
                   {{2, extract ? 29 : 32, extract ? "COLUMN EXTRACT FUNCTION" : "REPORT FUNCTION"},
                    {5, 2, "Input File:"},
                    {5, 39, "Output File:"},
                    {8, 2, "Total Variables in input file:"},
                    {10, 31, "Output Variables"},
                    {8, 39, extract ? "Variable to extract:" : "Variable to print:"}});
    if (!extract) engine::WRITETEXT("Sequence Option:", 7, 2, 0);
    show_prefix_line(t, 3);
    offer(t, "INFIL1C", t.infile);
    offer(t, "OUTFIL1C", t.outfile);
    engine::SHOWMENU(t.form, menu);
    for (;;) {
        const std::string c = CHOOSE(t, menu);
        if (c == "Quit") {
            leave_operation({4, 6, 9});
            return;
        }
        if (c == "Files") {
            if (extract) engine::BLANKAREA(8, 60, 15);
            t.hdr.nvar = 0;
            show_total(t, 0);
            // Picks made earlier belong to the earlier file names, so new names call for a new
            // Variables step.
            chosen = false;
            ask_in_out(t, "INFIL1C", "OUTFIL1C", error);
            if (!error && !extract) sequence = engine::EDITONE(t.form, "SEQUENCE") == 0;
        } else if (c == "Variables") {
            int32_t nvar = 0;
            chosen = read_variables(t, error, chosen_name, nvar);
            if (chosen) pick_variables(t, toggle, extract, nvar, input, picks);
        } else if (c == "Execute") {
            if (error) {
                refuse(NO_FILES);
                continue;
            }
            // No picks would give a file that no reader takes, or an empty report.
            if (!chosen || !(t.infile == chosen_name) || picks.count == 0) {
                refuse(NO_CHOICE);
                continue;
            }
            // Cleared before the read, so another Execute needs a new Variables step whether or
            // not this one succeeds.
            chosen = false;
            t.hdr = input;
            if (read_input(t, extract ? 2 : 1, input.nvar)) {
                if (extract) {
                    extract_columns(t, input, picks);
                    WRITEDATA(t);
                } else {
                    WRITEREPT(t, picks, sequence);
                }
            }
            // The scratch store goes in either case, also when read_input fails.
            DELSCRTCH(t);
        }
    }
}

} // namespace

void KEEPPICK(Tablix& t, const engine::FieldName& toggle, int32_t p, int32_t n) {
    // The entry n stands for "no variable" and sets the list back to 0. With 6 variables n is 7: a
    // pick of 6 passes 6 on, a pick of 7 passes 0.
    engine::SETLIST(t.form, toggle, p < n ? p : 0);
}

void WRITEREPT(Tablix& t, const Picks& picks, bool sequence) {
    if (t.scratch.failed()) {
        refuse(NO_SCRATCH);
        return;
    }
    // The store is tested again after the report is written, because fetching values can fail too;
    // a false answer makes replace_file keep the old output.
    const bool ok = replace_file(PREFIXPATH(t, t.outfile), [&](std::ostream& out) {
        engine::WRITETEXT("Writing data ...", 20, 2, engine::ATTR_REVERSE);
        return write_report(out, t, picks, sequence) && !t.scratch.failed();
    });
    if (!ok) {
        refuse("ERROR - writing data file ... (Press any key)");
        return;
    }
    engine::BLANKAREA(20, 1, 78);
    engine::SHOWMSG(20, 2, "Data has been sent to output file...(press any key)");
}

void COLEXMENU(Tablix& t) {
    pick_menu(t, true);
}

void REPORTMENU(Tablix& t) {
    pick_menu(t, false);
}

} // namespace sorvan::tablix
