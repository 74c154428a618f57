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

// Files: the list area cleared, the input name asked for and, when it was accepted, the output.
void ask_in_out(Tablix& t, const engine::FieldName& in, const engine::FieldName& out, bool& error);
// The start of a variable step: refused while the files are not accepted; otherwise the current
// input file name is remembered and its header read. False when the step cannot go on.
bool read_variables(Tablix& t, bool error, FileName& remembered, int32_t& nvar);
// Execute's reading: the current input file's records into a unit with a width, between the
// " Processing data " notes; false (store deleted) when that failed.
bool read_input(Tablix& t, int32_t unit, int32_t width);

} // namespace sorvan::tablix
