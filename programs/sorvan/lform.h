// The launcher's own form storage: the intro screen and the program menu, with 16-bit numbers.
#pragma once

#include "fortio/fixed_text.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace sorvan::launcher {

using Name = fortio::FixedText<10>;

constexpr int16_t LMAXFIELDS = 26;
constexpr int16_t LMAXLABELS = 20;
constexpr int16_t LMAXFRAMES = 10;
constexpr int16_t LMAXSCREENS = 2;

// Field types and frame kinds as the form engine numbers them.
enum : int16_t { FT_TEXT = 0, FT_MENUHEADER = 3, FT_MENUITEM = 4 };
enum : int16_t { FRAME_BOX = 0, FRAME_LINE = 1 };
enum : int16_t { STYLE_SINGLE = 1, STYLE_DOUBLE = 2 };

struct LField {
    int16_t pool = 0; // 1-based position of the field's text
    int16_t width = 0;
    int16_t row = 0, column = 0;
    int16_t normal = 0, current = 0; // attribute flags
    int16_t type = FT_TEXT;
    uint8_t autoadvance = 0;
    int16_t enter = 0, up = 0, down = 0, left = 0, right = 0; // offsets to the next field
    int16_t items = 1;                                        // menu header: items that follow
    int16_t item = 0;                                         // menu header: selected item
    int16_t helps = 0, helppool = 0, helplength = 0;
};

struct LLabel {
    int16_t pool = 0, length = 0, row = 0, column = 0, flags = 0;
};

struct LFrame {
    int16_t kind = FRAME_BOX, style = STYLE_SINGLE;
    int16_t row1 = 0, column1 = 0, row2 = 0, column2 = 0, flags = 0;
};

// Entry 0 stays all 0, so "last of the screen before the first" reads 0.
struct LScreen {
    int16_t firstfield = 0, lastfield = 0, firstframe = 0, lastframe = 0, firstlabel = 0,
            lastlabel = 0, startfield = 0;
};

// Tables count from 1; element 0 is unused.
struct LForm {
    std::array<Name, LMAXFIELDS + 1> names{};
    std::array<LField, LMAXFIELDS + 1> fields{};
    std::array<LLabel, LMAXLABELS + 1> labels{};
    std::array<LFrame, LMAXFRAMES + 1> frames{};
    std::array<LScreen, LMAXSCREENS + 1> screens{};

    // Engine state.
    uint8_t debug = 0;
    int16_t curscreen = 0;
    int16_t lastfield = 0; // of the current screen
    int16_t nscreens = 0;
    int16_t lastkey = 0;
    int16_t menuheader = 0;
    int16_t curfield = 0, nextfield = 0; // kept, never used by the launcher

    std::string pool; // pool position p is pool[p - 1]

    std::string_view text(int16_t pointer, int16_t length) const {
        return std::string_view(pool).substr(pointer - 1, length);
    }
};

// The storage as shipped: screen 1 the intro, screen 2 the menu of 24 cells.
LForm SORVANFORM();

} // namespace sorvan::launcher
