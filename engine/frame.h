// The program frame: the edit loop over a form with the program's field handler, whole screens,
// the intro screen, messages and yes/no questions, and the string helpers for file names.
#pragma once

#include "engine/form.h"

#include <functional>
#include <string>
#include <string_view>

namespace sorvan::engine {

// A program's field handler: called after each edit with the edited field's name. It clears both
// flags on entry, sets `error` when it rejected the value (after showing its message with
// SHOWMSG(20, 2, ...)), `redisplay` when the whole screen must be drawn again, and steers editing
// only through form.next_field.
using FieldHandler = std::function<void(const FieldName& name, bool& error, bool& redisplay)>;

// Edits fields from the next field on, calling the handler after each, until the next field is
// a menu header, a menu item or no field of the table; then redraws the screen if asked.
void RUNSCREEN(FormStorage& form, const FieldHandler& handler);
// Clears the screen and draws screen n: frames, labels, and every field but menu headers and items.
void SHOWSCREEN(FormStorage& form, int32_t screen);
// Screen 1 with "Press any key to begin the program "; waits for a key.
void SHOWINTRO(FormStorage& form);
// The text in reverse video until a key is pressed, then blanked.
void SHOWMSG(int32_t row, int32_t column, std::string_view text);
// Shows the question, waits for a key, blanks it; true for Y or y.
bool ASKYESNO(int32_t row, int32_t column, std::string_view question);

int32_t TRIMLEN(std::string_view text); // length without trailing blanks
void LEFTJUST(std::string& text);       // first non-blank first, blanks after
template <std::size_t N> void LEFTJUST(FixedText<N>& text) {
    std::string s = text.str();
    LEFTJUST(s);
    text.assign(s);
}
// Right-justifies the first w characters (w <= 80) within themselves.
void RIGHTJUST(std::string& text, int32_t w);
// The name's part before its first "." (the whole trimmed name when it has none) followed by the
// extension ("DATA.DAT", ".grd" -> "DATA.grd").
std::string ADDEXT(std::string_view name, std::string_view extension);
// Left-justifies the name in place; full := the trimmed prefix followed by the trimmed name (the
// name alone for a blank prefix); exists := whether that file is there.
void FULLNAME(std::string& full, std::string_view prefix, std::string& name, bool& exists);
template <std::size_t N>
void FULLNAME(std::string& full, std::string_view prefix, FixedText<N>& name, bool& exists) {
    std::string s = name.str();
    FULLNAME(full, prefix, s, exists);
    name.assign(s);
}
void EMPTYHOOK();

} // namespace sorvan::engine
