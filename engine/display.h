// Putting a screen of the form storage on the text screen: labels, frames, fields and help lines.
#pragma once

#include "engine/form.h"

namespace sorvan::engine {

// Makes a screen in use current (current and next field := its start field); others are ignored.
void SELSCREEN(FormStorage& form, int32_t screen);
void DRAWLABELS(FormStorage& form);
void DRAWFIELDS(FormStorage& form); // every field of the current screen, normal flags
// Field n's shown text (a toggle list's current value) with the given flags.
void DRAWFIELD(FormStorage& form, int32_t n, int32_t flags);
void REDRAWFLD(FormStorage& form, const FieldName& name); // with its normal flags
void DRAWFRAMES(FormStorage& form);
void FRAMELINE(FormStorage& form, int32_t frame, int32_t row1, int32_t column1, int32_t row2,
               int32_t column2);
void FRAMECELL(FormStorage& form, int32_t row, int32_t column, int32_t arms, int32_t double_bit,
               int32_t flags);
void SHOWHELP(FormStorage& form, int32_t n);
void ERASEHELP(FormStorage& form, int32_t n);
// Blanks a field of the current screen on the screen; its stored text stays.
void ERASEFIELD(FormStorage& form, const FieldName& name);
void BLANKAREA(int32_t row, int32_t column, int32_t length); // at most 80 blanks, flags 0
// Blanks the stored text of the current screen's text, integer and real fields.
void BLANKDATA(FormStorage& form);

} // namespace sorvan::engine
