// duomak's Ui on the form engine.
#include "programs/duomak/program.h"

#include "engine/display.h"
#include "engine/frame.h"
#include "engine/textscreen.h"
#include "engine/values.h"

namespace sorvan::duomak {

using engine::FieldName;

void EngineUi::write(int row, int column, std::string_view text, int flags) {
    engine::WRITETEXT(text, row, column, flags);
}

void EngineUi::blank(int row, int column, int length) {
    engine::BLANKAREA(row, column, length);
}

void EngineUi::message(int row, int column, std::string_view text) {
    engine::SHOWMSG(row, column, text);
}

bool EngineUi::ask(int row, int column, std::string_view question) {
    return engine::ASKYESNO(row, column, question);
}

void EngineUi::buzz() {
    engine::BUZZ();
}

void EngineUi::load_list(std::string_view field, std::span<const Name> values, int current) {
    // current is a 0-based item number, so callers pass a column number less one.
    engine::LOADLIST(form_, FieldName(field), 10, int32_t(values.size()), values, current);
}

void EngineUi::put_real(std::string_view field, float value, int decimals) {
    engine::PUTREAL(form_, FieldName(field), value, decimals);
    // The text is read back from the form rather than formatted here, so unchanged() later
    // compares it with exactly what the field held after this call. The key is the name as the
    // caller gave it.
    engine::GETTEXT(form_, FieldName(field), stored_[std::string(field)]);
}

void EngineUi::redraw(std::string_view field) {
    engine::REDRAWFLD(form_, FieldName(field));
}

void EngineUi::erase(std::string_view field) {
    engine::ERASEFIELD(form_, FieldName(field));
}

bool EngineUi::unchanged(std::string_view field) const {
    const auto it = stored_.find(std::string(field));
    // A field that put_real has not filled has no stored text and counts as changed, which makes
    // read_limit take its value from the form.
    if (it == stored_.end()) return false;
    std::string now;
    engine::GETTEXT(form_, FieldName(field), now);
    // Texts are compared, not numbers, so retyping 1.5 for 1.500 counts as a change.
    return now == it->second;
}

} // namespace sorvan::duomak
