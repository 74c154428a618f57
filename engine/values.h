// Reading and writing field contents by name: texts, numbers, toggle values and menu choices,
// and the loops that let the user choose from a menu.
//
// An unknown name makes every operation do nothing and leave its outputs unchanged. Nothing is
// redrawn unless said so; a program that changes a field on the current screen calls REDRAWFLD.
#pragma once

#include "engine/form.h"

#include <string>
#include <string_view>
#include <vector>

namespace sorvan::engine {

// FINDFIELD is declared with the form storage.

void PUTTEXT(FormStorage& form, const FieldName& name, std::string_view text);
// The field's width characters into out (a fixed text is cut or blank-padded to its length).
void GETTEXT(FormStorage& form, const FieldName& name, std::string& out);
template <std::size_t N> void GETTEXT(FormStorage& form, const FieldName& name, FixedText<N>& out) {
    std::string s;
    if (FINDFIELD(form, name) != 0) {
        GETTEXT(form, name, s);
        out.assign(s);
    }
}
void PUTTEXTAT(FormStorage& form, const FieldName& name, int32_t offset, std::string_view text);
// Blanks the buffer, then stores it: the field becomes blank.
void CLEARFIELD(FormStorage& form, const FieldName& name, std::string& buffer);
template <std::size_t N>
void CLEARFIELD(FormStorage& form, const FieldName& name, FixedText<N>& buffer) {
    buffer = FixedText<N>();
    PUTTEXT(form, name, buffer.view());
}

void PUTINT(FormStorage& form, const FieldName& name, int32_t value); // (Iw)
// (Fw.d); a value that does not fit it (Gw.(w-5)), or one digit less when that does not fit either.
void PUTREAL(FormStorage& form, const FieldName& name, float value, int32_t decimals);
// (Iw) and (Gw.0); text that does not read as a number answers false and leaves value unchanged.
bool GETINT(FormStorage& form, const FieldName& name, int32_t& value);
bool GETREAL(FormStorage& form, const FieldName& name, float& value);

// Toggle value k (0-based); ignored when the list has no room for value k.
void SETITEM(FormStorage& form, const FieldName& name, int32_t k, std::string_view text);
// k := the field's current item; text := the width characters it shows.
void GETITEM(FormStorage& form, const FieldName& name, int32_t& k, std::string& text);
// Fills a toggle list with the first w characters of each of its first n values (no more than
// the list has room for) and selects value `selected` when that is one of them. The values are
// texts or fixed texts.
void LOADLIST(FormStorage& form, const FieldName& name, int32_t w,
              const std::vector<std::string>& values, int32_t selected);
template <class Values>
void LOADLIST(FormStorage& form, const FieldName& name, int32_t w, int32_t n, const Values& values,
              int32_t selected) {
    std::vector<std::string> v;
    for (const auto& value : values) {
        if (int32_t(v.size()) >= n) break;
        if constexpr (requires { value.view(); })
            v.emplace_back(value.view());
        else
            v.emplace_back(std::string_view(value));
    }
    LOADLIST(form, name, w, v, selected);
}
void SETLIST(FormStorage& form, const FieldName& name, int32_t k); // 0 <= k < item count
void SETMENU(FormStorage& form, const FieldName& name, int32_t k); // 1 <= k <= item count
// A menu's selected item (1-based) and its label.
void GETCHOICE(FormStorage& form, const FieldName& name, int32_t& k, std::string& text);
// Blanks the menu rows and draws the menu's items.
void SHOWMENU(FormStorage& form, const FieldName& name);
// Lets the user move through the menu until an item is chosen; text := its label. Afterwards
// the next field says where editing goes on (a data field, or outside the field table).
void RUNMENU(FormStorage& form, const FieldName& name, std::string& text);
// One edit of the named field; answers its current item (a toggle list's value index).
int32_t EDITONE(FormStorage& form, const FieldName& name);
// The screen that holds field n; 0 when none does.
int32_t FIELDSCRN(const FormStorage& form, int32_t n);

} // namespace sorvan::engine
