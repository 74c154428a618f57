// The Row Extract screen: a condition of one variable against a constant or a second variable.
#include "engine/display.h"
#include "engine/editor.h"
#include "engine/frame.h"
#include "engine/textscreen.h"
#include "engine/values.h"
#include "programs/tablix/ops.h"
#include "programs/tablix/opscreen.h"

namespace sorvan::tablix {

// Starts the editor at the given field by making it the next one, then lets GETREAL judge what was
// typed. The value read here is discarded: the caller gets the verdict and reads the field again
// for the number.
void GETCONST(Tablix& t, const engine::FieldName& field, bool& error) {
    t.form.next_field = engine::FINDFIELD(t.form, field);
    engine::EDITFIELD(t.form);
    float v = 0.0f;
    error = !engine::GETREAL(t.form, field, v);
    if (error) refuse("ERROR - on input, possible overflow...(press any key)");
}

void ROWEXMENU(Tablix& t) {
    // These start values make Execute refuse until Files has accepted both names and a condition
    // has been built.
    bool error = true, condition = false;
    bool constant_flag = false, variable_flag = false;
    int32_t op = 1, operand1 = 1, operand2 = 1;
    float constant = 0.0f;
    FileName condition_name;

    draw_operation({4, 6, 9}, {{2, 30, "ROW EXTRACT FUNCTION"},
                               {5, 2, "Input File:"},
                               {5, 39, "Output File:"},
                               {7, 23, "Operand 1   Operator   Operand 2"},
                               {10, 28, "Input\\Output Variables"}});
    show_prefix_line(t, 3);
    offer(t, "INFIL1C", t.infile);
    offer(t, "OUTFIL1C", t.outfile);
    engine::SHOWMENU(t.form, "RE MENU");
    for (;;) {
        const std::string c = CHOOSE(t, "RE MENU");
        if (c == "Quit") {
            leave_operation({4, 6, 9});
            return;
        }
        if (c == "Files") {
            engine::BLANKAREA(8, 2, 70);
            // A condition holds variable numbers of the earlier input header, so choosing files
            // again voids it.
            condition = false;
            ask_in_out(t, "INFIL1C", "OUTFIL1C", error);
        } else if (c == "Subsetting Condition") {
            engine::BLANKAREA(8, 2, 70);
            // The condition counts only once the header it refers to was read.
            condition = false;
            int32_t nvar = 0;
            // Goes back to the outer menu with condition still false, so a failed header read also
            // blocks Execute.
            if (!read_variables(t, error, condition_name, nvar)) continue;
            CLEARLOWER();
            SHOWVARS(t, nvar);
            operand1 = engine::EDITONE(t.form, "VTOGGLE0") + 1;
            // The choice index counts from 0, the operands and Relation from 1: picking .GE., the
            // fourth label, gives 3 + 1 = 4, which is REL_GE.
            op = engine::EDITONE(t.form, "OPERATOR") + 1;
            constant_flag = variable_flag = false;
            engine::SHOWMENU(t.form, "RE2MENU");
            for (;;) {
                const std::string k = CHOOSE(t, "RE2MENU");
                if (k == "Constant") {
                    constant_flag = true;
                    engine::PUTREAL(t.form, "CONSTANT1", 0.0f, 3);
                    bool e = false;
                    GETCONST(t, "CONSTANT1", e);
                    // A constant that cannot be read brings back the Constant or Variable question
                    // instead of completing the condition.
                    if (e) continue;
                    engine::GETREAL(t.form, "CONSTANT1", constant);
                    break;
                }
                if (k == "Variable") {
                    variable_flag = true;
                    operand2 = engine::EDITONE(t.form, "VTOGGLE1") + 1;
                    break;
                }
            }
            condition = true;
            engine::SHOWMENU(t.form, "RE MENU");
        } else if (c == "Execute") {
            if (error) {
                refuse(NO_FILES);
            } else if (!condition || !(t.infile == condition_name)) {
                refuse("ERROR - Choice of variables not provided...(press any key)");
            } else {
                // A condition serves one Execute, whether or not that succeeds; the next run needs
                // a new one.
                condition = false;
                if (read_input(t, 1, t.hdr.nvar)) {
                    SUBSETROWS(t, op, constant_flag, variable_flag, constant, operand1, operand2);
                    // SUBSETROWS leaves the number of kept records in nrec; at 0 the output step
                    // is skipped.
                    if (t.nrec > 0)
                        WRITEDATA(t);
                    else
                        engine::SHOWMSG(
                            20, 2, "ERROR - No samples satisfy the expression...(press any key)");
                }
                // Reached after a failed read and after an empty result as well, so the store is
                // not kept between runs.
                DELSCRTCH(t);
            }
        }
    }
}

} // namespace sorvan::tablix
