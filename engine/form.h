// The form storage: a program's screens, fields, labels, frames and text pool, with the small
// engine state kept while a screen is in use.
#pragma once

#include "engine/textscreen.h"
#include "fortio/fixed_text.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sorvan::engine {

using fortio::FixedText;
using FieldName = FixedText<10>; // compared over all 10 characters

enum FieldType : int32_t {
    TEXT_FIELD = 0,
    INTEGER_FIELD = 1,
    REAL_FIELD = 2,
    MENU_HEADER = 3,
    MENU_ITEM = 4,
    TOGGLE_LIST = 5,
};

// Field links: signed offsets from the field's own index, one per key that ends an edit.
enum LinkKey : int32_t {
    ENTER_LINK = 0,
    UP_LINK = 1,
    DOWN_LINK = 2,
    LEFT_LINK = 3,
    RIGHT_LINK = 4
};

struct Field {
    int32_t pool = 0; // 1-based position of the field's text
    int32_t width = 0;
    int32_t row = 0, column = 0;
    int32_t normal = 0;  // attribute flags while not edited
    int32_t current = 0; // attribute flags while edited (and for the highlighted menu item)
    int32_t type = TEXT_FIELD;
    bool autoadvance = false;
    std::array<int32_t, 5> links{}; // by LinkKey
    int32_t items = 1;              // toggle values; a header's menu items; else 1
    int32_t item = 0; // toggle value shown (0-based); a header's selected item (1-based)
    int32_t helpcount = 0, helppool = 0, helplength = 0;
    int32_t reserved = 0; // toggle values the pool holds room for
};

struct Label {
    int32_t pool = 0, length = 0, row = 0, column = 0, flags = 0;
};

enum FrameKind : int32_t { FRAME_BOX = 0, FRAME_LINE = 1 };
enum FrameStyle : int32_t { SINGLE = 1, DOUBLE = 2 };

struct Frame {
    int32_t kind = FRAME_BOX, style = SINGLE;
    int32_t row1 = 0, column1 = 0, row2 = 0, column2 = 0, flags = 0;
};

struct Screen {
    int32_t first_field = 0, last_field = 0;
    int32_t first_frame = 0, last_frame = 0;
    int32_t first_label = 0, last_label = 0;
    int32_t start_field = 0;
};

// Table sizes; tablix declares its own.
struct Capacities {
    int32_t screens = 10;
    int32_t fields = 150;
    int32_t labels = 250;
    int32_t frames = 100;
    int32_t pool = 15012;
};

class FormStorage {
  public:
    explicit FormStorage(const Capacities& capacities = {});

    // Engine state that programs read and write directly.
    int32_t current_screen = 0; // 0 before the first SELSCREEN
    int32_t current_field = 0;  // field being edited, or last edited
    int32_t next_field = 0;     // field the next edit takes
    int32_t last_key = 0;       // key code that ended the last edit

    // Engine state the engine keeps for itself.
    bool debug = false;
    int32_t screen_last_field = 0; // last field of the current screen
    int32_t screens_in_use = 0;
    int32_t menu_header = 0; // header of the menu being edited
    TextCursor cursor;

    const Capacities& capacities() const { return caps_; }
    int32_t fields_in_use() const { return screens_[screens_in_use].last_field; }
    // Whether n is a field of the screens in use (links may lead anywhere else).
    bool in_table(int32_t n) const { return n >= 1 && n <= fields_in_use(); }

    // Read access to the tables; indexes count from 1 and must be within the capacities.
    const Field& field(int32_t n) const { return fields_.at(n); }
    const FieldName& name(int32_t n) const { return names_.at(n); }
    const Label& label(int32_t j) const { return labels_.at(j); }
    const Frame& frame(int32_t i) const { return frames_.at(i); }
    const Screen& screen(int32_t s) const { return screens_.at(s); } // entry 0 holds zeros
    // length pool characters from 1-based position pos; positions outside the pool read as blanks.
    std::string text(int32_t pos, int32_t length) const;

  private:
    friend struct FormAccess;
    Capacities caps_;
    std::vector<FieldName> names_; // [0] unused
    std::vector<Field> fields_;
    std::vector<Label> labels_;
    std::vector<Frame> frames_;
    std::vector<Screen> screens_;
    std::string pool_; // pool_[0] is position 1
    // Junction map of the frames drawn last: arm set and attribute flags per cell.
    std::array<std::array<uint8_t, 80>, 25> arms_{};
    std::array<std::array<int32_t, 80>, 25> arm_flags_{};
};

// The index of the field of that name among the screens in use; 0 when there is none. A name
// shorter than 10 characters matches as if blank-padded.
int32_t FINDFIELD(const FormStorage& form, const FieldName& name);

// The name of field n; blanks when n is not a field of the screens in use.
FieldName FIELDNAME(const FormStorage& form, int32_t n);

// Programs change links and toggle item counts only through these. SETLINK ignores an unknown
// name; SETCOUNT acts only on a toggle list and only within the values it has room for.
void SETLINK(FormStorage& form, const FieldName& name, LinkKey key, int32_t offset);
void SETCOUNT(FormStorage& form, const FieldName& name, int32_t count);

} // namespace sorvan::engine
