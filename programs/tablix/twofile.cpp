// The Append and Merge screens: two input files combined by variable names into one.
#include "engine/display.h"
#include "engine/frame.h"
#include "engine/textscreen.h"
#include "engine/values.h"
#include "programs/tablix/ops.h"
#include "programs/tablix/opscreen.h"

namespace sorvan::tablix {
namespace {

// What differs between the Append and Merge screens, so that two_file_menu can drive both. file1,
// file2, out and menu are names of form items, not file names; merge is handed on to
// combine_files.
struct TwoFileScreen {
    const char* title;
    int32_t title_column;
    const char* label1;
    const char* label2;
    const char* label3;
    int32_t field_column;
    const char* file1;
    const char* file2;
    const char* out;
    const char* menu;
    bool merge;
};

const TwoFileScreen APPEND{"APPEND FUNCTION",
                           32,
                           "Name of file 1 (to which file 2 will be appended):",
                           "Name of file 2 (which will be appended to file 1):",
                           "Name of output file                              :",
                           54,
                           "FILE1A",
                           "FILE2A",
                           "OUTFILE2",
                           "AP MENU",
                           false};
const TwoFileScreen MERGE{"MERGE FUNCTION",
                          33,
                          "Name of file 1 to be merged:",
                          "Name of file 2 to be merged:",
                          "Name of output file        :",
                          32,
                          "FILE3A",
                          "FILE4A",
                          "OUTFILE3",
                          "MG MENU",
                          true};

// Reads file 2 into unit 2 and file 1 into unit 1, combines them and writes the output.
void combine(Tablix& t, bool merge) {
    bool error = false;
    int32_t nvar2 = 0, nvar1 = 0;
    SecondFile f2;
    // INPUTHDR takes no file name, so the file to read is set in t.infile first. File 2 goes first
    // so that t.hdr ends up describing file 1, the header the combination starts from.
    t.infile = t.file2;
    OPENSCRTCH(t);
    INPUTHDR(t, error, nvar2);
    if (!error) DUPNAMES(t, error, nvar2, 2);
    // File 2 is stored at its own width, nvar2, and its header takes nvar2 + 3 lines. File 1 below
    // is stored at the combined width instead.
    if (!error) TABLIXVALS(t, 2, t.file2, nvar2, nvar2, error, nvar2 + 3);
    if (!error) {
        PROCESSING();
        // The header and record count of file 2 must be saved here, because reading file 1 reuses
        // t.hdr and t.nrec.
        f2.hdr = t.hdr;
        f2.nrec = t.nrec;
        t.infile = t.file1;
        INPUTHDR(t, error, nvar1);
        if (!error) DUPNAMES(t, error, nvar1, 1);
    }
    if (!error) {
        PROCESSING();
        // The width can be worked out only when both headers are known, and it is needed before
        // the values of file 1 are stored. A width of exactly MAXVAR is still accepted.
        const int32_t w = combined_width(t.hdr, f2.hdr);
        if (w > MAXVAR) {
            engine::SHOWMSG(20, 2, "ERROR - Too many variables in files...(Press any key)");
        } else {
            // Unit 1 gets records of w values rather than nvar1, so the combined variables fit.
            // With 4 variables in file 1 and a combined width of 6, two places per record are
            // spare.
            TABLIXVALS(t, 1, t.file1, nvar1, w, error, nvar1 + 3);
            if (!error) {
                PROCESSING();
                combine_files(t, f2, merge);
                // WRITEDATA is given only t, so the output name has to be in place before the
                // call.
                t.outfile = t.twoout;
                SHOWVARS(t, t.hdr.nvar);
                WRITEDATA(t);
            }
        }
    }
    // Reached on success and on each failure above, since errors skip steps instead of returning.
    DELSCRTCH(t);
}

// Runs either screen from its table entry. error starts true and is cleared only by a complete
// Files step, which is what lets Execute through.
void two_file_menu(Tablix& t, const TwoFileScreen& s) {
    bool error = true;
    draw_operation({5, 9}, {{2, s.title_column, s.title},
                            {6, 2, s.label1},
                            {7, 2, s.label2},
                            {8, 2, s.label3},
                            {10, 31, "Output Variables"}});
    ERASEROW(4); // the prefix line stands where the menus' rule was
    show_prefix_line(t, 4);
    // The current input is proposed as file 1 and the last output as the output name, so work can
    // carry on from the previous operation.
    offer(t, s.file1, t.infile);
    offer(t, s.file2, t.file2);
    offer(t, s.out, t.outfile);
    engine::SHOWMENU(t.form, s.menu);
    for (;;) {
        const std::string c = CHOOSE(t, s.menu);
        if (c == "Quit") {
            leave_operation({5, 9});
            return;
        }
        if (c == "Files") {
            CLEARLOWER();
            // The three names are asked in order, and a failed one returns to the menu with error
            // still set. The last argument is 1 for the inputs and 2 for the output.
            ASKFILE(t, s.file1, t.file1, error, 1);
            if (error) continue;
            ASKFILE(t, s.file2, t.file2, error, 1);
            if (error) continue;
            if (t.file1 == t.file2) {
                // Refused names must not let Execute run on an earlier step's output name.
                error = true;
                engine::SHOWMSG(20, 2,
                                "ERROR - Input file is same as output file...(Press any key)");
                continue;
            }
            ASKFILE(t, s.out, t.twoout, error, 2);
            // Makes these names the current ones, which the other operation screens then offer.
            t.infile = t.file1;
            t.outfile = t.twoout;
        } else if (c == "Execute") {
            if (error) {
                refuse(NO_FILES);
                continue;
            }
            PROCESSING();
            combine(t, s.merge);
        }
    }
}

} // namespace

void APPENDMENU(Tablix& t) {
    two_file_menu(t, APPEND);
}

void MERGEMENU(Tablix& t) {
    two_file_menu(t, MERGE);
}

} // namespace sorvan::tablix
