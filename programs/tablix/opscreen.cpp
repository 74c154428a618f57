// Drawing and leaving the operation screens.
#include "programs/tablix/opscreen.h"

#include "engine/display.h"
#include "engine/frame.h"
#include "engine/textscreen.h"
#include "engine/values.h"

namespace sorvan::tablix {

void draw_operation(std::initializer_list<int32_t> rules, std::initializer_list<Text> labels) {
    ERASEVDIV();
    CLEARROWS(1, 18);
    for (int32_t r : rules)
        DRAWHRULE(r);
    // Labels come after the rules, so where both touch a cell the label stays on top.
    for (const Text& l : labels)
        engine::WRITETEXT(l.text, l.row, l.column, 0);
}

void show_prefix_line(const Tablix& t, int32_t row) {
    engine::WRITETEXT("Data File Prefix:", row, 2, 0);
    engine::WRITETEXT(t.dprefix.view(), row, 20, 0);
}

void leave_operation(std::initializer_list<int32_t> rules) {
    for (int32_t r : rules)
        ERASEROW(r);
    CLEARROWS(1, 18);
}

void offer(Tablix& t, const engine::FieldName& field, const FileName& name) {
    engine::PUTTEXT(t.form, field, name.view());
    engine::REDRAWFLD(t.form, field);
}

void refuse(std::string_view message) {
    engine::BUZZ();
    engine::SHOWMSG(20, 2, message);
}

// error holds the verdict of the last question asked: a refused input ends the step at once, and
// the output name keeps its old value.
void ask_in_out(Tablix& t, const engine::FieldName& in, const engine::FieldName& out, bool& error) {
    CLEARLOWER();
    ASKFILE(t, in, t.infile, error, 1);
    if (!error) ASKFILE(t, out, t.outfile, error, 2);
}

bool read_variables(Tablix& t, bool error, FileName& remembered, int32_t& nvar) {
    if (error) {
        refuse(NO_FILES);
        return false;
    }
    // Taken before the header is read, so the name is kept even when that read fails; the caller
    // must track success itself, as ROWEXMENU does with condition.
    remembered = t.infile;
    bool bad = false;
    INPUTHDR(t, bad, nvar);
    t.nhdr = nvar + 3;
    return !bad;
}

bool read_input(Tablix& t, int32_t unit, int32_t width) {
    PROCESSING();
    OPENSCRTCH(t);
    bool bad = false;
    // The width may exceed hdr.nvar: the file supplies hdr.nvar values for a record, while the
    // unit lays records out width apart, which leaves free columns for the caller.
    TABLIXVALS(t, unit, t.infile, t.hdr.nvar, width, bad, t.nhdr);
    if (!bad) PROCESSING();
    return !bad;
}

} // namespace sorvan::tablix
