// What the operation screens share: drawing a screen's rules and labels and the refusals.
#pragma once

#include "programs/tablix/program.h"

#include <initializer_list>
#include <string_view>

namespace sorvan::tablix {

struct Text {
    int32_t row, column;
    std::string_view text;
};

// Clears the task area, draws the rules and the labels (flags 0).
void draw_operation(std::initializer_list<int32_t> rules, std::initializer_list<Text> labels);
// The data file prefix after "Data File Prefix:" on a row.
void show_prefix_line(const Tablix& t, int32_t row);
// Erases the rules and clears the task area.
void leave_operation(std::initializer_list<int32_t> rules);
void refuse(std::string_view message); // BUZZ and the message
// Stores the name in the field and shows it there.
void offer(Tablix& t, const engine::FieldName& field, const FileName& name);
inline constexpr const char* NO_FILES = "ERROR - Filenames must be entered...(press any key)";

} // namespace sorvan::tablix
