// Program frame: the edit loop, whole screens, intro, messages, questions and name helpers.
#include "engine/frame.h"

#include "engine/display.h"
#include "engine/editor.h"
#include "platform/pc.h"

#include <algorithm>

namespace sorvan::engine {

namespace {
bool is_data_field(const FormStorage& form, int32_t n) {
    // Tested first, so that a link leading out of the table is never used as an index.
    if (!form.in_table(n)) return false;
    const int32_t type = form.field(n).type;
    return type != MENU_HEADER && type != MENU_ITEM;
}
} // namespace

// The condition is tested after the edit, so one edit always takes place, even when the next field
// is a menu header. The handler runs before the test and can therefore continue or end the loop by
// changing form.next_field.
void RUNSCREEN(FormStorage& form, const FieldHandler& handler) {
    bool error = false, redisplay = false;
    do {
        EDITFIELD(form);
        error = redisplay = false;
        handler(FIELDNAME(form, form.current_field), error, redisplay);
    } while (is_data_field(form, form.next_field));
    if (redisplay) SHOWSCREEN(form, form.current_screen);
}

void SHOWSCREEN(FormStorage& form, int32_t screen) {
    CLEARSCRN();
    // The drawing routines are given no screen number, so the screen must be selected before they
    // are called.
    SELSCREEN(form, screen);
    DRAWFRAMES(form);
    DRAWLABELS(form);
    // With no screen selected, entry 0 would give the range 0 to 0, and the loop would draw the
    // unused field 0.
    if (form.current_screen >= 1) {
        const Screen& s = form.screen(form.current_screen);
        for (int32_t n = s.first_field; n <= s.last_field; ++n) {
            const Field& f = form.field(n);
            if (f.type != MENU_HEADER && f.type != MENU_ITEM) DRAWFIELD(form, n, f.normal);
        }
    }
    // Comes after the drawing so that the message line used by SHOWMSG(20, 2, ...) starts out
    // blank.
    BLANKAREA(20, 2, 76);
}

void SHOWINTRO(FormStorage& form) {
    CLEARSCRN();
    SELSCREEN(form, 1);
    DRAWFRAMES(form);
    DRAWLABELS(form);
    SETCURSOR(form.cursor, 25, 0);
    SHOWMSG(20, 2, "Press any key to begin the program ");
}

void SHOWMSG(int32_t row, int32_t column, std::string_view text) {
    WRITETEXT(text, row, column, ATTR_REVERSE);
    GETKEY();
    // Blanks just as many cells as the text took; what stood there before is not restored.
    BLANKAREA(row, column, int32_t(text.size()));
}

bool ASKYESNO(int32_t row, int32_t column, std::string_view question) {
    WRITETEXT(question, row, column, ATTR_NORMAL);
    const int32_t key = GETKEY();
    BLANKAREA(row, column, int32_t(question.size()));
    // Any other key, Enter included, counts as no.
    return key == 'Y' || key == 'y';
}

int32_t TRIMLEN(std::string_view text) {
    return int32_t(fortio::trim(text).size());
}

void LEFTJUST(std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    // A blank text and one that already starts with a non-blank are left as they are.
    if (first == std::string::npos || first == 0) return;
    const std::size_t n = text.size();
    text = text.substr(first);
    // Fills up to the old length, so "  AB " becomes "AB   ".
    text.resize(n, ' ');
}

void RIGHTJUST(std::string& text, int32_t w) {
    // Limits the width to 0..80 and to the text's own length, so a negative or too large w cannot
    // reach past the text.
    const std::size_t width = std::min<std::size_t>(std::size_t(std::clamp(w, 0, 80)), text.size());
    // Characters beyond the width do not move: "AB   XY" with w = 5 has used = 2 and becomes "
    // ABXY".
    const std::size_t used = fortio::trim(std::string_view(text).substr(0, width)).size();
    if (used == 0 || used == width) return;
    // Copied out first, because the fill below blanks the place it is read from.
    const std::string moved = text.substr(0, used);
    std::fill_n(text.begin(), width, ' ');
    std::copy(moved.begin(), moved.end(), text.begin() + std::ptrdiff_t(width - used));
}

std::string ADDEXT(std::string_view name, std::string_view extension) {
    // Cuts at the first dot, so "A.B.C" with ".X" gives "A.X".
    const std::size_t dot = name.find('.');
    const std::string_view base =
        dot == std::string_view::npos ? fortio::trim(name) : name.substr(0, dot);
    return std::string(base) + std::string(extension);
}

void FULLNAME(std::string& full, std::string_view prefix, std::string& name, bool& exists) {
    // Needed before the trim, which takes off trailing blanks only; leading ones would end up
    // between prefix and name. The caller's name stays changed.
    LEFTJUST(name);
    full = std::string(fortio::trim(prefix)) + std::string(fortio::trim(name));
    exists = platform::file_exists(full);
}

void EMPTYHOOK() {}

} // namespace sorvan::engine
