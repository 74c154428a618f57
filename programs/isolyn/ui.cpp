// Small screen helpers isolyn's parts share.
#include "ui.h"

#include "engine/display.h"
#include "engine/textscreen.h"
#include "engine/values.h"

namespace sorvan::isolyn {

void BOX(int32_t row, int32_t column, std::initializer_list<std::string_view> lines,
         bool first_reverse) {
    bool first = true;
    for (std::string_view line : lines) {
        // Only the first line can get attribute 2; the others are written with 0, each one row
        // lower in the same column.
        engine::WRITETEXT(line, row++, column, first && first_reverse ? 2 : 0);
        first = false;
    }
}

engine::FieldName NUMBERED(std::string_view prefix, int32_t n) {
    return engine::FieldName(std::string(prefix) + std::to_string(n));
}

void SHOWFIELD(engine::FormStorage& form, const engine::FieldName& name) {
    const int32_t n = engine::FINDFIELD(form, name);
    // A name the form does not hold gives 0 and is passed over, so FIELDSCRN gets only real field
    // numbers.
    if (n != 0 && engine::FIELDSCRN(form, n) == form.current_screen) engine::REDRAWFLD(form, name);
}

} // namespace sorvan::isolyn
