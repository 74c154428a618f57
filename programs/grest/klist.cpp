// The kriging list on the Variables and Models screen: its rows, the model fields of the current
// entry, choosing and deleting entries.
#include "engine/display.h"
#include "engine/frame.h"
#include "engine/textscreen.h"
#include "engine/values.h"
#include "fortio/format.h"
#include "fortio/read.h"
#include "programs/grest/reader.h"
#include "programs/grest/screens.h"

#include <algorithm>
#include <string>

namespace sorvan::grest {
namespace {

// Draws the kriging list and the current entry's model fields, and lets the user choose, delete or
// reset what is in them. The shared state is g.list: ne counts the entries in use, packed from the
// front of e, and cur is the current entry counted from 1, with 0 for none. KLTABLE and KLFIELDS
// only read that list and push it to the screen and form, so KLDELETE calls both after changing
// it. KLSELECT hands its choice back through its argument and leaves cur to the caller.
const std::string BLANK13(13, ' ');

// The number takes two places, padded on the left, so 3 gives "VSELECT 3" and 10 gives
// "VSELECT10".
engine::FieldName select_item(int32_t k) {
    return engine::FieldName("VSELECT" + std::string(k < 10 ? " " : "") + std::to_string(k));
}

} // namespace

void KLTABLE(Grest& g) {
    for (int32_t row = 7; row <= 16; ++row)
        engine::BLANKAREA(row, 4, 11);
    const KrigingList& l = g.list;
    if (l.ne <= 0) return;
    for (int32_t i = 1; i <= MAXENTRY; ++i) {
        engine::WRITETEXT(fortio::put_int(i, 2), i + 6, 1, 0);
        if (i <= l.ne) {
            const int32_t c = l.e[std::size_t(i - 1)].column;
            // Columns count from 1; one outside the range leaves the name blank and the row still
            // shows its number.
            if (c >= 1 && c <= MAXVARS)
                engine::WRITETEXT(g.data.names[std::size_t(c - 1)].view(), i + 6, 4, 0);
        }
    }
    if (l.cur >= 1 && l.cur <= MAXENTRY) {
        engine::WRITETEXT("\x1B", l.cur + 6, 14, engine::ATTR_REVERSE);
        engine::SETMENU(g.form, "VSELECT", l.cur);
    }
}

void KLFIELDS(Grest& g) {
    engine::FormStorage& f = g.form;
    if (g.list.ne == 0 || g.list.cur == 0) {
        engine::BLANKDATA(f);
        engine::SETLIST(f, "GRESTVAR", 0);
        engine::DRAWFIELDS(f);
        return;
    }
    const Entry& e = current_entry(g);
    // The form's list counts from 0 and columns from 1, so column 3 selects position 2.
    engine::SETLIST(f, "GRESTVAR", e.column - 1);
    engine::REDRAWFLD(f, "GRESTVAR");
    // Under ordinary kriging the weights sum to 1 and the global mean cancels out of the estimate,
    // so its field is shown blank.
    if (g.sys.ktype == ORDINARY)
        engine::PUTTEXT(f, "VM MGLOBAL", BLANK13);
    else
        engine::PUTREAL(f, "VM MGLOBAL", e.gmean, 3);
    engine::PUTREAL(f, "VM NUGGET", e.nugget, 3);
    engine::REDRAWFLD(f, "VM MGLOBAL");
    engine::REDRAWFLD(f, "VM NUGGET");
    for (int32_t s = 1; s <= MAXSTRUCT; ++s) {
        const std::size_t i = std::size_t(s - 1);
        engine::SETLIST(f, structure_field("TYPE  ", s), e.type[i]);
        engine::REDRAWFLD(f, structure_field("TYPE  ", s));
        // The shown copies are used because BLKBLKCOV stretches c and the ranges of Linear
        // structures in place.
        const float values[4] = {e.cshown[i], e.rmajorshown[i], e.rminorshown[i], e.angle[i]};
        const char* kinds[4] = {"SILL  ", "RMAJOR", "RMINOR", "ANGLE "};
        for (int32_t v = 0; v < 4; ++v) {
            const engine::FieldName name = structure_field(kinds[v], s);
            if (e.type[i] != 0)
                engine::PUTREAL(f, name, values[v], 3);
            else
                engine::PUTTEXT(f, name, BLANK13);
            engine::REDRAWFLD(f, name);
        }
    }
}

void KLSELECT(Grest& g, int32_t& entry) {
    const int32_t ne = g.list.ne;
    if (ne <= 0) return;
    if (ne == 1) {
        entry = 1;
        return;
    }
    engine::WRITETEXT("Select Variable (Use \x18, or \x19, to position, <enter> to select)", 20, 2,
                      engine::ATTR_REVERSE);
    // The items in use form a ring; the rest keep their shipped links.
    for (int32_t k = 1; k <= MAXENTRY; ++k) {
        const engine::FieldName item = select_item(k);
        // Links are relative steps. With three entries, item 1 gets an up step of 2 and lands on
        // item 3, and item 3 gets a down step of -2 and lands on item 1.
        int32_t up = k == 1 ? 9 : -1, down = k == MAXENTRY ? -9 : 1;
        if (k == 1) up = ne - 1;
        if (k == ne) down = 1 - ne;
        engine::SETLINK(g.form, item, engine::UP_LINK, up);
        engine::SETLINK(g.form, item, engine::DOWN_LINK, down);
    }
    for (;;) {
        std::string label;
        engine::RUNMENU(g.form, "VSELECT", label);
        int32_t k = 0;
        // The menu runs again until its label reads as a number, so entry is never set from an
        // unreadable one.
        if (fortio::read_int(label, k)) {
            entry = k;
            break;
        }
    }
    engine::BLANKAREA(20, 2, 75);
}

void KLDELETE(Grest& g, int32_t entry) {
    KrigingList& l = g.list;
    if (engine::ASKYESNO(20, 2, "Are you sure you want to delete this entry? <Y/N>") &&
        entry >= 1 && entry <= l.ne) {
        // Closes the gap so that the entries stay packed: deleting 2 of 4 copies 3 into 2 and 4
        // into 3, after which the fourth slot is reset.
        for (int32_t k = entry; k < l.ne; ++k)
            l.e[std::size_t(k - 1)] = l.e[std::size_t(k)];
        l.e[std::size_t(l.ne - 1)] = Entry();
        --l.ne;
        // Deleting the last remaining entry brings cur to 0, which KLFIELDS takes as no current
        // entry.
        if (l.cur > l.ne) l.cur = l.ne;
        KLFIELDS(g);
        KLTABLE(g);
        if (l.ne > 0) engine::SHOWMSG(20, 2, "Variable/Model have been deleted... (press any key)");
    }
    if (l.ne == 0) {
        engine::BUZZ();
        engine::SHOWMSG(20, 2, "Kriging list is empty... (press a key)");
    }
}

// Zeroes the working values and their shown copies together so the two cannot disagree. The
// structure's type and the entry's nugget are left alone.
void VMCLEAR(Grest& g, int32_t s) {
    if (s < 1 || s > MAXSTRUCT) return;
    Entry& e = current_entry(g);
    const std::size_t i = std::size_t(s - 1);
    e.c[i] = e.rmajor[i] = e.rminor[i] = 0.0f;
    e.cshown[i] = e.rmajorshown[i] = e.rminorshown[i] = 0.0f;
    e.angle[i] = 0.0f;
    for (const char* kind : {"SILL  ", "RMAJOR", "RMINOR", "ANGLE "}) {
        const engine::FieldName name = structure_field(kind, s);
        engine::PUTTEXT(g.form, name, BLANK13);
        engine::REDRAWFLD(g.form, name);
    }
}

} // namespace sorvan::grest
