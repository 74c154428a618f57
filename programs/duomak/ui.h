// What the search, the loader and the writer show the user; the program puts it on the form engine
// and the tests record it.
#pragma once

#include "programs/duomak/state.h"

#include <span>
#include <string_view>

namespace sorvan::duomak {

class Ui {
  public:
    virtual ~Ui() = default;
    // Text at a place with attribute flags (0 normal, 2 reverse); the cursor does not move.
    virtual void write(int row, int column, std::string_view text, int flags) = 0;
    virtual void blank(int row, int column, int length) = 0;
    // Reverse-video message that waits for a key, then is blanked.
    virtual void message(int row, int column, std::string_view text) = 0;
    // Yes/no question; true for Y or y.
    virtual bool ask(int row, int column, std::string_view question) = 0;
    virtual void buzz() = 0;

    // Fields of the main screen, by name.
    virtual void load_list(std::string_view field, std::span<const Name> values, int current) = 0;
    virtual void put_real(std::string_view field, float value, int decimals) = 0;
    virtual void redraw(std::string_view field) = 0;
    virtual void erase(std::string_view field) = 0; // off the screen; the text stays
};

} // namespace sorvan::duomak
