// Screen display: labels, fields, help lines and frames joined through a junction map.
#include "engine/display.h"

#include "engine/form_access.h"
#include "fortio/read.h"

#include <algorithm>

namespace sorvan::engine {

namespace {
// Draws the current screen of a form storage and blanks parts of it again. SELSCREEN chooses the
// screen; until then the calls that draw a whole screen have nothing to draw. Frame lines are
// broken into cells, and FRAMECELL gathers the arms of all lines through a cell in a map kept in
// the form, so that lines which touch or cross are joined. Four bits hold the arms and two more
// mark double strokes, and the set of six picks the character. Help lines are unpacked in one
// place for both showing and erasing.
enum Arm : int32_t { EAST = 1, WEST = 2, NORTH = 4, SOUTH = 8, DOUBLE_H = 16, DOUBLE_V = 32 };

// Box characters by arm set: rows by the double bits, columns by the arms.
constexpr uint8_t kBoxChars[64] = {
    0x20, 0xC4, 0xC4, 0xC4, 0xB3, 0xC0, 0xD9, 0xC1, 0xB3, 0xDA, 0xBF, 0xC2, 0xB3, 0xC3, 0xB4, 0xC5,
    0x20, 0xCD, 0xCD, 0xCD, 0xB3, 0xD4, 0xBE, 0xCF, 0xB3, 0xD5, 0xB8, 0xD1, 0xB3, 0xC6, 0xB5, 0xD8,
    0x20, 0xC4, 0xC4, 0xC4, 0xBA, 0xD3, 0xBD, 0xD0, 0xBA, 0xD6, 0xB7, 0xD2, 0xBA, 0xC7, 0xB6, 0xD7,
    0x20, 0xCD, 0xCD, 0xCD, 0xBA, 0xC8, 0xBC, 0xCA, 0xBA, 0xC9, 0xBB, 0xCB, 0xBA, 0xCC, 0xB9, 0xCE,
};

// Row, column and flags of a help record, read as (2(I2,1X),I1).
bool help_place(std::string_view rec, int32_t& row, int32_t& column, int32_t& flags) {
    if (rec.size() < 8) return false;
    int32_t r = 0, c = 0, f = 0;
    // Reads places 0-1, 3-4 and 6 and skips the separators: "23, 2,0," gives 23, 2 and 0. The
    // caller's variables are set only when all three can be read.
    if (!fortio::read_int(rec.substr(0, 2), r) || !fortio::read_int(rec.substr(3, 2), c) ||
        !fortio::read_int(rec.substr(6, 1), f))
        return false;
    row = r;
    column = c;
    flags = f;
    return true;
}

// Calls act(text, row, column, flags) for each of field n's help lines that names its place.
template <class Act> void each_help(const FormStorage& form, int32_t n, Act act) {
    if (!form.in_table(n)) return;
    const Field& f = form.field(n);
    for (int32_t i = 0; i < f.helpcount; ++i) {
        // Line i starts i times helplength into the field's help text, tag included: with
        // helplength 35 the second line begins 35 characters on.
        const std::string rec = form.text(f.helppool + i * f.helplength, f.helplength);
        int32_t row, column, flags;
        if (help_place(rec, row, column, flags))
            act(std::string_view(rec).substr(8), row, column, flags);
    }
}

bool on_screen(const FormStorage& form, int32_t n) {
    if (form.current_screen < 1) return false;
    const Screen& s = form.screen(form.current_screen);
    return n >= s.first_field && n <= s.last_field;
}
} // namespace

void SELSCREEN(FormStorage& form, int32_t screen) {
    if (screen < 1 || screen > form.screens_in_use) return;
    const Screen& s = form.screen(screen);
    form.current_screen = screen;
    form.screen_last_field = s.last_field;
    // EDITFIELD starts from next_field, so the next edit begins at this screen's start field.
    form.current_field = form.next_field = s.start_field;
}

void DRAWLABELS(FormStorage& form) {
    if (form.current_screen < 1) return;
    const Screen& s = form.screen(form.current_screen);
    for (int32_t j = s.first_label; j <= s.last_label; ++j) {
        const Label& l = form.label(j);
        WRITETEXT(form.text(l.pool, l.length), l.row, l.column, l.flags);
    }
}

void DRAWFIELDS(FormStorage& form) {
    if (form.current_screen < 1) return;
    const Screen& s = form.screen(form.current_screen);
    for (int32_t n = s.first_field; n <= s.last_field; ++n)
        DRAWFIELD(form, n, form.field(n).normal);
}

void DRAWFIELD(FormStorage& form, int32_t n, int32_t flags) {
    if (!form.in_table(n)) return;
    const Field& f = form.field(n);
    SETCURSOR(form.cursor, f.row, f.column);
    // A toggle list left on a value it has no room for shows blanks.
    const bool shown = f.type != TOGGLE_LIST || (f.item >= 0 && f.item < f.reserved);
    // For a toggle list, item counts from 0: width 3 and item 2 read from pool + 6. A menu
    // header's item starts at 1, but its declared width of 0 keeps the offset at 0.
    const std::string text = shown ? form.text(f.pool + f.width * f.item, f.width)
                                   : std::string(std::size_t(f.width), ' ');
    WRITETEXT(text, f.row, f.column, flags);
    SETCURSOR(form.cursor, f.row, f.column);
}

void REDRAWFLD(FormStorage& form, const FieldName& name) {
    // An unknown name gives 0 and draws nothing. Unlike ERASEFIELD, this also draws a field of
    // another screen.
    const int32_t n = FINDFIELD(form, name);
    if (n != 0) DRAWFIELD(form, n, form.field(n).normal);
}

void DRAWFRAMES(FormStorage& form) {
    // Without clearing, arms left from the screen drawn before would join into the new frames.
    for (auto& row : FormAccess::arms(form))
        row.fill(0);
    for (auto& row : FormAccess::arm_flags(form))
        row.fill(0);
    if (form.current_screen < 1) return;
    const Screen& s = form.screen(form.current_screen);
    for (int32_t i = s.first_frame; i <= s.last_frame; ++i) {
        const Frame& f = form.frame(i);
        if (f.kind == FRAME_BOX) {
            // Neighbouring sides share a corner cell: the top left one gets EAST from the top and
            // SOUTH from the left side, 1 + 8 = 9.
            FRAMELINE(form, i, f.row1, f.column1, f.row1, f.column2);
            FRAMELINE(form, i, f.row1, f.column2, f.row2, f.column2);
            FRAMELINE(form, i, f.row1, f.column1, f.row2, f.column1);
            FRAMELINE(form, i, f.row2, f.column1, f.row2, f.column2);
        } else {
            FRAMELINE(form, i, f.row1, f.column1, f.row2, f.column2);
        }
    }
}

void FRAMELINE(FormStorage& form, int32_t frame, int32_t row1, int32_t column1, int32_t row2,
               int32_t column2) {
    const Frame& f = form.frame(frame);
    const bool dbl = f.style == DOUBLE;
    // Equal rows make a horizontal line; otherwise it runs down column1 and column2 is not used.
    // Ends have to go left to right or top to bottom, as the loops count upwards.
    if (row1 == row2) {
        const int32_t d = dbl ? DOUBLE_H : 0;
        FRAMECELL(form, row1, column1, EAST, d, f.flags);
        for (int32_t c = column1 + 1; c < column2; ++c)
            FRAMECELL(form, row1, c, EAST + WEST, d, f.flags);
        FRAMECELL(form, row1, column2, WEST, d, f.flags);
    } else {
        const int32_t d = dbl ? DOUBLE_V : 0;
        FRAMECELL(form, row1, column1, SOUTH, d, f.flags);
        for (int32_t r = row1 + 1; r < row2; ++r)
            FRAMECELL(form, r, column1, NORTH + SOUTH, d, f.flags);
        FRAMECELL(form, row2, column1, NORTH, d, f.flags);
    }
}

void FRAMECELL(FormStorage& form, int32_t row, int32_t column, int32_t arms, int32_t double_bit,
               int32_t flags) {
    if (row < 0 || row >= 25 || column < 0 || column >= 80) return;
    uint8_t& set = FormAccess::arms(form)[std::size_t(row)][std::size_t(column)];
    // A double horizontal line gives 3 + 16 = 19; a single vertical one crossing it adds 12,
    // making 31. Bits once set stay for later lines, while the flags below are those of the last
    // line. The mask keeps the index within the 64 characters.
    set = uint8_t((set | arms | double_bit) & 63);
    FormAccess::arm_flags(form)[std::size_t(row)][std::size_t(column)] = flags;
    WRITETEXT(std::string(1, char(kBoxChars[set])), row, column, flags);
}

void SHOWHELP(FormStorage& form, int32_t n) {
    each_help(form, n, [](std::string_view text, int32_t row, int32_t column, int32_t flags) {
        WRITETEXT(text, row, column, flags);
    });
}

void ERASEHELP(FormStorage& form, int32_t n) {
    // The text still carries its padding, so the blanks cover what SHOWHELP wrote, up to
    // BLANKAREA's limit of 80.
    each_help(form, n, [](std::string_view text, int32_t row, int32_t column, int32_t) {
        BLANKAREA(row, column, int32_t(text.size()));
    });
}

void ERASEFIELD(FormStorage& form, const FieldName& name) {
    const int32_t n = FINDFIELD(form, name);
    if (n == 0 || !on_screen(form, n)) return;
    const Field& f = form.field(n);
    BLANKAREA(f.row, f.column, f.width);
}

void BLANKAREA(int32_t row, int32_t column, int32_t length) {
    // A negative length becomes 0; cast without the clamp, it would ask for a huge string.
    WRITETEXT(std::string(std::size_t(std::clamp(length, 0, 80)), ' '), row, column, 0);
}

void BLANKDATA(FormStorage& form) {
    if (form.current_screen < 1) return;
    const Screen& s = form.screen(form.current_screen);
    for (int32_t n = s.first_field; n <= s.last_field; ++n) {
        const Field& f = form.field(n);
        // Toggle values and menu labels are in the pool too, but blanking them would lose the
        // choices themselves.
        if (f.width != 0 &&
            (f.type == TEXT_FIELD || f.type == INTEGER_FIELD || f.type == REAL_FIELD))
            put_pool(form, f.pool, std::string(std::size_t(f.width), ' '));
    }
}

} // namespace sorvan::engine
