// The scratch value store's files, and the steps every file operation shares: choosing the
// input and output names, reading the input header and offering its variables.
#include "engine/display.h"
#include "engine/editor.h"
#include "engine/frame.h"
#include "engine/textscreen.h"
#include "engine/values.h"
#include "programs/tablix/program.h"

namespace sorvan::tablix {

using engine::SHOWMSG;
using engine::WRITETEXT;

// Turns names typed on the form into checked files and puts the input's variables on show. ASKFILE
// reads and tests one name, INPUTHDR then reads that file's header into t.hdr, and the toggle
// lists, SHOWVARS, SHOWPICKS and DUPNAMES work from t.hdr, so the header must be loaded first.
// Paths are built in the one buffer t.fullpath, so each scratch path is copied into its own
// string. Both units are tried even when the first fails.
bool open_scratch(Tablix& t) {
    const bool ok1 = t.scratch[1].open(std::string(fortio::trim(SCRTCHPATH(t, SCRATCH1))));
    const bool ok2 = t.scratch[2].open(std::string(fortio::trim(SCRTCHPATH(t, SCRATCH2))));
    return ok1 && ok2;
}

void OPENSCRTCH(Tablix& t) {
    // A unit that cannot be opened fails its first store, which the reader reports.
    open_scratch(t);
}

void DELSCRTCH(Tablix& t) {
    t.scratch[1].close_delete();
    t.scratch[2].close_delete();
}

// Kind 1 asks for an input, which must exist; other kinds ask for an output, where an existing
// file needs a yes. Refusing sets error and blanks the form field, but name still holds what was
// typed, so callers must go by error.
void ASKFILE(Tablix& t, const engine::FieldName& field, FileName& name, bool& error, int32_t kind) {
    error = false;
    t.form.next_field = engine::FINDFIELD(t.form, field);
    engine::EDITFIELD(t.form);
    engine::GETTEXT(t.form, field, name);
    WRITETEXT(" Reading data...", 20, 2, engine::ATTR_REVERSE);
    if (name.blank()) {
        error = true;
        SHOWMSG(20, 2, "ERROR - filename is blank...(press any key)");
    } else if (kind == 1) {
        if (!path_exists(PREFIXPATH(t, name))) {
            error = true;
            SHOWMSG(20, 2, "ERROR - file does not exist...(press any key)");
        }
    } else if (path_exists(PREFIXPATH(t, name)) &&
               !engine::ASKYESNO(20, 2, " Output file exists, do you wish to overwrite?...<Y/N>")) {
        error = true;
        engine::PUTTEXT(t.form, field, FileName().view());
        engine::REDRAWFLD(t.form, field);
    }
    engine::BLANKAREA(20, 2, 30);
}

void LOADVTOGS(Tablix& t, int32_t nvar) {
    engine::LOADLIST(t.form, "VTOGGLE0", 10, nvar, t.hdr.names, 0);
    engine::LOADLIST(t.form, "VTOGGLE1", 10, nvar, t.hdr.names, 0);
    engine::LOADLIST(t.form, "VTOGGLE2", 10, nvar, t.hdr.names, 0);
    // Lists 3 and 4 get one more entry than there are variables, a blank one at the end. With nvar
    // = 5 that is names[5], so the array needs a slot beyond the last variable.
    t.hdr.names[std::size_t(nvar)] = VarName();
    engine::LOADLIST(t.form, "VTOGGLE3", 10, nvar + 1, t.hdr.names, 0);
    engine::LOADLIST(t.form, "VTOGGLE4", 10, nvar + 1, t.hdr.names, 0);
}

void INPUTHDR(Tablix& t, bool& error, int32_t& nvar) {
    error = false;
    if (!path_exists(PREFIXPATH(t, t.infile))) {
        error = true;
        SHOWMSG(20, 2, "ERROR - No such File Exists ... (Press any key)");
        return;
    }
    TABLIXHDR(t, t.infile, nvar, error);
    if (error) return;
    LOADVTOGS(t, nvar);
}

namespace {
// Six names a row from row 11 at columns 2, 14, ... 62.
template <class Name> void list_names(int32_t n, Name name) {
    int32_t row = 11, column = 2;
    for (int32_t i = 1; i <= n; ++i) {
        WRITETEXT(name(i).view(), row, column, 0);
        // The sixth name ends its row: name 6 stands at column 62 of row 11 and name 7 at column 2
        // of row 12.
        if (i % 6 == 0) {
            ++row;
            column = 2;
        } else {
            column += 12;
        }
    }
}
} // namespace

void SHOWVARS(const Tablix& t, int32_t nvar) {
    list_names(std::min(nvar, MAXVAR), [&](int32_t i) { return t.hdr.names[std::size_t(i - 1)]; });
}

void SHOWPICKS(const Tablix& t, const Picks& picks) {
    list_names(picks.count, [&](int32_t i) {
        // Picks hold variable numbers from 1, while the names array counts from 0.
        return t.hdr.names[std::size_t(picks.var[std::size_t(i - 1)] - 1)];
    });
}

// Compares each pair once and stops at the first match. It sets error but does not clear it, so
// the caller must start with false.
void DUPNAMES(const Tablix& t, bool& error, int32_t nvar, int32_t file) {
    for (int32_t i = 1; i <= nvar; ++i)
        for (int32_t m = nvar; m >= i + 1; --m)
            if (t.hdr.names[std::size_t(i - 1)] == t.hdr.names[std::size_t(m - 1)]) {
                SHOWMSG(20, 2,
                        file == 1 ? "ERROR - Similar named variables in file 1...(Press any key)"
                                  : "ERROR - Similar named variables in file 2...(Press any key)");
                error = true;
                return;
            }
}

} // namespace sorvan::tablix
