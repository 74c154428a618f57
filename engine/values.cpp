// Field values by name, toggle lists and menus.
#include "engine/values.h"

#include "engine/display.h"
#include "engine/editor.h"
#include "engine/form_access.h"
#include "fortio/format.h"
#include "fortio/read.h"

namespace sorvan::engine {

namespace {
// The field's own text (what its width characters at the pool pointer hold).
std::string own_text(const FormStorage& form, int32_t n) {
    const Field& f = form.field(n);
    return form.text(f.pool, f.width);
}

void store(FormStorage& form, int32_t n, std::string_view text) {
    // The text is cut or padded to the field's width, so a long one cannot run past the field and
    // a short one leaves no old characters behind.
    const Field& f = form.field(n);
    put_pool(form, f.pool, fortio::pad(text, std::size_t(f.width)));
}

bool is(const FormStorage& form, int32_t n, int32_t type) {
    // FINDFIELD's 0 for an unknown name is ruled out before the table is read.
    return n != 0 && form.field(n).type == type;
}
} // namespace

void PUTTEXT(FormStorage& form, const FieldName& name, std::string_view text) {
    if (const int32_t n = FINDFIELD(form, name)) store(form, n, text);
}

void GETTEXT(FormStorage& form, const FieldName& name, std::string& out) {
    if (const int32_t n = FINDFIELD(form, name)) out = own_text(form, n);
}

void PUTTEXTAT(FormStorage& form, const FieldName& name, int32_t offset, std::string_view text) {
    const int32_t n = FINDFIELD(form, name);
    // The offset counts fields, not characters: with the name at field 12, offset 3 writes field
    // 15.
    if (n != 0 && form.in_table(n + offset)) store(form, n + offset, text);
}

void CLEARFIELD(FormStorage& form, const FieldName& name, std::string& buffer) {
    // The buffer keeps its length. Even an empty one blanks the field, because store pads to the
    // field's width.
    buffer.assign(buffer.size(), ' ');
    PUTTEXT(form, name, buffer);
}

void PUTINT(FormStorage& form, const FieldName& name, int32_t value) {
    // A number too long for the field is stored as asterisks: 12345 in width 4 gives "****".
    if (const int32_t n = FINDFIELD(form, name))
        store(form, n, fortio::put_int(value, form.field(n).width));
}

bool GETINT(FormStorage& form, const FieldName& name, int32_t& value) {
    const int32_t n = FINDFIELD(form, name);
    return n != 0 && fortio::read_int(own_text(form, n), value);
}

void PUTREAL(FormStorage& form, const FieldName& name, float value, int32_t decimals) {
    const int32_t n = FINDFIELD(form, name);
    if (n == 0) return;
    const int32_t w = form.field(n).width;
    // The number editors mark overflow by filling the field with asterisks, so the first character
    // is enough to tell.
    auto fits = [&](const std::string& s) {
        return int32_t(s.size()) == w && (s.empty() || s[0] != '*');
    };
    std::string s = fortio::put_f(value, w, decimals);
    if (!fits(s)) {
        // With width 10 and 2 decimals, 12345678 needs 11 places, so G10.5 stores ".12346E+08";
        // the negative value falls through to G10.4 and stores "-.1235E+08". Widths up to 5 leave
        // no digits for the G form and end as asterisks.
        s = fortio::put_g(value, w, w - 5);
        // A negative value needs one place more than G w.(w-5) leaves it.
        if (!fits(s)) s = fortio::put_g(value, w, w - 6);
    }
    store(form, n, s);
}

bool GETREAL(FormStorage& form, const FieldName& name, float& value) {
    const int32_t n = FINDFIELD(form, name);
    return n != 0 && fortio::read_real(own_text(form, n), value);
}

void SETITEM(FormStorage& form, const FieldName& name, int32_t k, std::string_view text) {
    const int32_t n = FINDFIELD(form, name);
    if (n == 0) return;
    const Field& f = form.field(n);
    // The values lie one after another from the pool pointer, so with width 8 value 2 starts 16
    // characters in. The limit is the reserved room, not the items in use.
    if (k >= 0 && k < f.reserved)
        put_pool(form, f.pool + k * f.width, fortio::pad(text, std::size_t(f.width)));
}

void GETITEM(FormStorage& form, const FieldName& name, int32_t& k, std::string& text) {
    const int32_t n = FINDFIELD(form, name);
    if (n == 0) return;
    const Field& f = form.field(n);
    k = f.item;
    // A toggle list's item is checked before it becomes a pool offset; outside the reserved room
    // the answer is blanks of the field's width, though k still gets the item.
    const bool shown = f.type != TOGGLE_LIST || (f.item >= 0 && f.item < f.reserved);
    text = shown ? form.text(f.pool + f.width * f.item, f.width)
                 : std::string(std::size_t(f.width), ' ');
}

void LOADLIST(FormStorage& form, const FieldName& name, int32_t w,
              const std::vector<std::string>& values, int32_t selected) {
    const int32_t n = FINDFIELD(form, name);
    if (!is(form, n, TOGGLE_LIST)) return;
    Field& f = FormAccess::field(form, n);
    // Values beyond the reserved room are dropped, so the item count set here stays within the
    // slots SETITEM accepts.
    const int32_t count = std::min(int32_t(values.size()), f.reserved);
    f.items = count;
    for (int32_t k = 0; k < count; ++k)
        SETITEM(form, name, k,
                std::string_view(values[std::size_t(k)]).substr(0, std::size_t(std::max(w, 0))));
    if (selected >= 0 && selected < count) f.item = selected;
}

void SETLIST(FormStorage& form, const FieldName& name, int32_t k) {
    const int32_t n = FINDFIELD(form, name);
    if (is(form, n, TOGGLE_LIST) && k >= 0 && k < form.field(n).items)
        FormAccess::field(form, n).item = k;
}

void SETMENU(FormStorage& form, const FieldName& name, int32_t k) {
    const int32_t n = FINDFIELD(form, name);
    // Menu items count from 1 because item k is the field k places after the header; k = 0 would
    // be the header itself.
    if (is(form, n, MENU_HEADER) && k >= 1 && k <= form.field(n).items)
        FormAccess::field(form, n).item = k;
}

void GETCHOICE(FormStorage& form, const FieldName& name, int32_t& k, std::string& text) {
    const int32_t n = FINDFIELD(form, name);
    if (!is(form, n, MENU_HEADER)) return;
    const Field& h = form.field(n);
    k = h.item;
    // The label is the item field's own text. With no valid item the label is empty, while k still
    // reports the stored number.
    text = k >= 1 && k <= h.items ? own_text(form, n + k) : std::string();
}

void SHOWMENU(FormStorage& form, const FieldName& name) {
    const int32_t n = FINDFIELD(form, name);
    if (!is(form, n, MENU_HEADER)) return;
    // Both rows are blanked before drawing, so labels of a previous menu cannot show between the
    // new ones.
    BLANKAREA(22, 1, 78);
    BLANKAREA(23, 1, 78);
    for (int32_t k = n + 1; k <= n + form.field(n).items; ++k)
        DRAWFIELD(form, k, form.field(k).normal);
}

void RUNMENU(FormStorage& form, const FieldName& name, std::string& text) {
    const int32_t n = FINDFIELD(form, name);
    if (!is(form, n, MENU_HEADER)) return;
    form.next_field = n;
    // The loop relies on EDITFIELD to move next_field. For a header at field 30 with 4 items it
    // goes on while next_field is 30 to 34.
    while (form.next_field >= n && form.next_field <= n + form.field(n).items)
        EDITFIELD(form);
    int32_t k = 0;
    GETCHOICE(form, name, k, text);
}

int32_t EDITONE(FormStorage& form, const FieldName& name) {
    form.next_field = FINDFIELD(form, name);
    EDITFIELD(form);
    // GETITEM leaves k alone when the name is unknown, so the answer is then 0.
    int32_t k = 0;
    std::string text;
    GETITEM(form, name, k, text);
    return k;
}

int32_t FIELDSCRN(const FormStorage& form, int32_t n) {
    // Screens count from 1, both ends of a screen's field range belong to it, and the first screen
    // that matches wins.
    for (int32_t s = 1; s <= form.screens_in_use; ++s)
        if (form.screen(s).first_field <= n && n <= form.screen(s).last_field) return s;
    return 0;
}

} // namespace sorvan::engine
