// Engine-internal access to the form storage's tables, and the one routine that lays out a whole
// storage from screen descriptions (used by the declarations and by the structure file loader).
#pragma once

#include "engine/form.h"

#include <string>
#include <vector>

namespace sorvan::engine {

struct FormAccess {
    static Field& field(FormStorage& f, int32_t n) { return f.fields_.at(n); }
    static FieldName& name(FormStorage& f, int32_t n) { return f.names_.at(n); }
    static Label& label(FormStorage& f, int32_t j) { return f.labels_.at(j); }
    static Frame& frame(FormStorage& f, int32_t i) { return f.frames_.at(i); }
    static Screen& screen(FormStorage& f, int32_t s) { return f.screens_.at(s); }
    static std::string& pool(FormStorage& f) { return f.pool_; }
    static auto& arms(FormStorage& f) { return f.arms_; }
    static auto& arm_flags(FormStorage& f) { return f.arm_flags_; }
};

// Copies text into the pool from 1-based position pos; what would fall outside the pool is dropped.
void put_pool(FormStorage& form, int32_t pos, std::string_view text);

// One field as it goes into the storage: its table entry (links already offsets), its pool text
// (a toggle list's values one after the other) and its help records, each helplength long.
struct FieldLayout {
    FieldName name;
    Field field;
    std::string text;
    std::vector<std::string> help;
};

struct LabelLayout {
    Label label; // position and flags; pool and length are filled in
    std::string text;
};

struct ScreenLayout {
    int32_t start_field = 0;
    std::vector<FieldLayout> fields;
    std::vector<LabelLayout> labels;
    std::vector<Frame> frames;
};

// Fills the storage with the screens: per screen each field's text followed by its help lines,
// then the label texts. Answers an empty text, or what does not fit the capacities.
std::string install_screens(FormStorage& form, const std::vector<ScreenLayout>& screens);

} // namespace sorvan::engine
