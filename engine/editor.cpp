// The field editor: typed input with numeric permissions, toggle stepping, menu moves.
#include "engine/editor.h"

#include "engine/display.h"
#include "engine/form_access.h"
#include "engine/frame.h"
#include "fortio/read.h"

#include <cctype>

namespace sorvan::engine {

// Edits one form field per EDITFIELD call and works out which field comes next. The call starts
// from next_field, handles keys until the field ends, stores typed text in the pool and leaves
// next_field for the following call. The field's type decides what keys do: they enter characters,
// step a toggle list or pick a menu item by its first letter. KEYFILTER is asked about a key
// before the editor acts on it, and its answer 3 leaves the key to the editor.
int32_t KEYFILTER(int32_t& /*dummy*/) {
    return 3;
}

namespace {
enum class Mode { text, integer, real, menu, toggle };

// What a numeric field still accepts.
struct Permissions {
    // Typing -1.5E+3 shows the flags at work: the minus uses up sign and blank, the point uses up
    // point, E uses up exponent but gives sign back, and the plus uses that.
    bool point = true, exponent = true, sign = true, blank = true;
};

bool is_ending_key(int32_t key) {
    return key == KEY_ENTER || key == KEY_UP || key == KEY_DOWN || key == KEY_LEFT ||
           key == KEY_RIGHT;
}

int32_t other_case(int32_t key) {
    if (key >= 'a' && key <= 'z') return key - 'a' + 'A';
    if (key >= 'A' && key <= 'Z') return key - 'A' + 'a';
    return key;
}

// Whether the input reads as a number of the field's kind; the value itself is not kept.
bool reads_as_number(Mode mode, std::string_view text) {
    if (mode == Mode::integer) {
        int32_t v = 0;
        return fortio::read_int(text, v);
    }
    float v = 0;
    return fortio::read_real(text, v);
}
} // namespace

void EDITFIELD(FormStorage& form) {
    form.current_field = form.next_field;
    if (!form.in_table(form.current_field)) return;

    Permissions perm;
    int32_t count = 0;
    bool autoend = false;
    Mode mode = Mode::text;
    switch (form.field(form.current_field).type) {
    case INTEGER_FIELD:
        mode = Mode::integer;
        perm.point = perm.exponent = false;
        break;
    case REAL_FIELD:
        mode = Mode::real;
        break;
    case MENU_HEADER: {
        const Field& h = form.field(form.current_field);
        if (h.items < 1 || h.item < 1 || h.item > h.items) {
            form.next_field = 0; // a menu without items has nothing to choose
            return;
        }
        form.menu_header = form.current_field;
        // Items directly follow their header, so header 5 with item 2 selected edits field 7.
        form.current_field += h.item;
        mode = Mode::menu;
        break;
    }
    case MENU_ITEM:
        mode = Mode::menu;
        break;
    case TOGGLE_LIST:
        mode = Mode::toggle;
        break;
    default:
        break;
    }

    const int32_t cur = form.current_field;
    const Field& f = form.field(cur);
    // For a menu item entered directly, this is the header visited last, so a header has to have
    // been edited before.
    const int32_t header = form.menu_header;
    std::string input;
    int32_t col = 0;
    enum class End { key, filter, autoend } end = End::key;

restart:
    DRAWFIELD(form, cur, f.current);
    if (f.helpcount > 0) SHOWHELP(form, cur);
    col = f.column;
    SETCURSOR(form.cursor, f.row, col);
    input.assign(80, ' ');

    for (;;) {
        const int32_t prev = count;
        // Once autoend is set no new key is read; the last one goes through KEYFILTER again before
        // the loop ends.
        if (!autoend) form.last_key = GETKEY();
        const int32_t key = form.last_key;
        int32_t dummy = 0;
        const int32_t answer = KEYFILTER(dummy);
        // Answer 0 refuses the key with a buzz, 1 drops it silently, 2 ends the field, and others
        // lead to normal editing.
        if (answer == 0) {
            BUZZ();
        } else if (answer == 2) {
            end = End::filter;
            break;
        } else if (answer != 1) {
            if (is_ending_key(key) || autoend) {
                end = autoend ? End::autoend : End::key;
                break;
            }
            if (mode == Mode::toggle) {
                if (key == KEY_SPACE) {
                    Field& t = FormAccess::field(form, cur);
                    // Wraps around the values in use: with 3 items the steps are 0, 1, 2 and 0
                    // again. The choice goes straight into the storage.
                    t.item = t.item + 1 >= t.items ? 0 : t.item + 1;
                    DRAWFIELD(form, cur, f.current);
                } else {
                    BUZZ();
                }
            } else if (mode == Mode::menu) {
                const int32_t items = form.in_table(header) ? form.field(header).items : 0;
                int32_t chosen = 0;
                for (int32_t k = header + 1; k <= header + items && chosen == 0; ++k) {
                    const Field& it = form.field(k);
                    const int32_t first = it.width > 0 ? uint8_t(form.text(it.pool, 1)[0]) : -1;
                    if (first == key || first == other_case(key)) chosen = k;
                }
                if (chosen == 0) {
                    BUZZ();
                } else {
                    // A letter selects and confirms at once: the header keeps the choice, and the
                    // next field comes from the chosen item's own ENTER link.
                    FormAccess::field(form, header).item = chosen - header;
                    if (f.helpcount > 0) ERASEHELP(form, cur);
                    DRAWFIELD(form, cur, f.normal);
                    DRAWFIELD(form, chosen, form.field(chosen).current);
                    form.current_field = chosen;
                    form.next_field = chosen + form.field(chosen).links[ENTER_LINK];
                    return;
                }
            } else if (key == KEY_BACKSPACE || key == KEY_DEL_CHAR) {
                if (count == 0) {
                    BUZZ();
                } else {
                    // Erasing gives back what the character had used up, so a removed point can be
                    // typed again.
                    const char gone = input[std::size_t(count - 1)];
                    if (gone == '.')
                        perm.point = true;
                    else if (gone == 'e' || gone == 'E')
                        perm.exponent = true;
                    else if (gone == '-' || gone == '+')
                        perm.sign = true;
                    if (count > 1 && input[std::size_t(count - 2)] == ' ') perm.blank = true;
                    input[std::size_t(count - 1)] = ' ';
                    --count;
                    --col;
                    SETCURSOR(form.cursor, f.row, col);
                    BIOSWRITE(form.cursor, " ", f.current);
                    SETCURSOR(form.cursor, f.row, col);
                }
            } else if (count >= f.width) {
                BUZZ();
            } else {
                bool accept = false;
                if (mode == Mode::text) {
                    accept = true;
                } else if (key == ' ') {
                    accept = perm.blank;
                } else if (key == '.') {
                    if ((accept = perm.point)) perm.point = perm.blank = false;
                } else if (key == 'e' || key == 'E') {
                    if ((accept = perm.exponent)) {
                        perm.exponent = perm.blank = false;
                        perm.sign = true;
                    }
                } else if (key == '+' || key == '-') {
                    if ((accept = perm.sign)) perm.sign = perm.blank = false;
                } else if (key >= '0' && key <= '9') {
                    accept = true;
                    // A digit closes the place for a sign and for blanks until an exponent letter
                    // or erasing opens it again.
                    perm.sign = perm.blank = false;
                }
                if (accept) {
                    const char c = char(key & 0xFF);
                    input[std::size_t(count)] = c;
                    ++count;
                    SETCURSOR(form.cursor, f.row, col);
                    BIOSWRITE(form.cursor, std::string_view(&c, 1), f.current); // cursor moves on
                    ++col;
                } else {
                    BUZZ();
                }
            }
        }
        // The first character replaces the whole stored text; erasing everything brings it back.
        if (count == 1 && prev == 0) {
            // The first cell already holds the new character, so width - 1 blanks from the second
            // column on clear the old text.
            WRITETEXT(std::string(std::size_t(f.width - 1), ' '), f.row, f.column + 1, f.current);
            SETCURSOR(form.cursor, f.row, f.column + 1);
        } else if (count == 0 && prev > 0) {
            WRITETEXT(form.text(f.pool, f.width), f.row, f.column, f.current);
            SETCURSOR(form.cursor, f.row, f.column);
        }
        // A field of width 8 ends by itself at the eighth character. The target is set here
        // because the link choice after the loop is for ending keys only.
        if (count == f.width && f.autoadvance) {
            autoend = true;
            form.next_field = cur + f.links[ENTER_LINK];
        }
    }

    if (end == End::key) {
        const int32_t key = form.last_key;
        const LinkKey link = key == KEY_ENTER  ? ENTER_LINK
                             : key == KEY_UP   ? UP_LINK
                             : key == KEY_DOWN ? DOWN_LINK
                             : key == KEY_LEFT ? LEFT_LINK
                                               : RIGHT_LINK;
        // Links are relative: from field 12 an UP link of -1 leads to 11, and 0 stays on the
        // field.
        form.next_field = cur + f.links[std::size_t(link)];
    }

    // With nothing typed, or everything erased again, the stored text stays as it was.
    if (count > 0) {
        if (mode == Mode::integer || mode == Mode::real) {
            RIGHTJUST(input, f.width);
            if (!reads_as_number(mode, std::string_view(input).substr(0, std::size_t(f.width)))) {
                BUZZ();
                // Left set, autoend would end the field again without reading a key.
                count = 0;
                autoend = false;
                goto restart;
            }
        }
        // Writes the full width, so nothing of a longer old text remains behind a short entry.
        put_pool(form, f.pool, std::string_view(input).substr(0, std::size_t(f.width)));
    } else if (mode == Mode::menu) {
        const int32_t next = form.next_field;
        const int32_t items = form.in_table(header) ? form.field(header).items : 0;
        // A move to another item of the same menu also becomes the header's selection: with header
        // 5 and 3 items, that holds for fields 6 to 8. The next visit to the header then opens on
        // that item, while leaving the menu keeps the old selection.
        if (next > header && next <= header + items) {
            FormAccess::field(form, header).item = next - header;
            DRAWFIELD(form, next, f.current);
        }
    }

    // Drawn after storing, so the field shows its new text in the normal flags.
    DRAWFIELD(form, cur, f.normal);
    if (f.helpcount > 0) ERASEHELP(form, cur);
}

} // namespace sorvan::engine
