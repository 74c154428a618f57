// Declaring a program's form storage as data, screen after screen, the way its screens are listed.
//
//   FormBuilder b;
//   b.screen()                                     // screen 1; a start field name may be given
//       .box(0, 0, 21, 79, DOUBLE).line(19, 0, 19, 79, DOUBLE)
//       .label(0, 28, 2, " G A M M I K  (1.2.1) ")
//       .menu("MAINMENU")                          // its items follow it directly
//       .item("MAIN1", "Prefix", 22, 2, {0, 2}, {6, 0, 0, 5, 1},
//             {35, {{23, 2, 0, "Enter the Prefix for files"}, {11, 42, 0, "            Prefix"}}})
//       .item("MAIN2", "Quit", 22, 10, {0, 2}, {999, 0, 0, -1, 1})
//       .text("FILEPREFIX", 50, 4, 14, {0, 2}, {"MAINMENU", 0, 0, 0, 0},
//             {{23, 2, 0, "Enter the Prefix for files"}})
//       .toggle("LOGOPTION", 3, 12, 22, {0, 2}, {-10, -1, 0, 0, 0}, {"Off", " On"});
//   FormStorage form = b.build();
//
// Links are signed offsets as the tables give them, or the name of the field they lead to.
// Help lines give row, column, flags and text; their common length is the longest text unless
// given first. Declaration mistakes (duplicate or unknown names, items without a header, tables
// or pool over capacity) make build() throw std::invalid_argument naming the problem.
#pragma once

#include "engine/form.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace sorvan::engine {

struct Flags {
    int32_t normal = 0;
    int32_t current = 0;
};

// Data fields and menu items: plain, highlighted while edited.
inline constexpr Flags PLAIN{0, 2};

// A link: an offset, or the name of the field it leads to.
class LinkTo {
  public:
    LinkTo(int32_t offset) : offset_(offset) {}
    LinkTo(const char* target) : target_(target), named_(true) {}
    LinkTo(std::string_view target) : target_(target), named_(true) {}
    int32_t offset() const { return offset_; }
    const FieldName& target() const { return target_; }
    bool named() const { return named_; }

  private:
    int32_t offset_ = 0;
    FieldName target_;
    bool named_ = false;
};

// ENTER, UP, DOWN, LEFT, RIGHT.
struct Links {
    LinkTo enter = 0, up = 0, down = 0, left = 0, right = 0;
};

struct HelpLine {
    int32_t row = 0, column = 0, flags = 0;
    std::string text;
};

struct Help {
    Help() = default;
    Help(std::initializer_list<HelpLine> l) : lines(l) {}
    Help(int32_t text_length, std::initializer_list<HelpLine> l) : length(text_length), lines(l) {}
    Help(std::vector<HelpLine> l) : lines(std::move(l)) {}
    int32_t length = 0; // 0: the longest text
    std::vector<HelpLine> lines;
};

// A help with its length as the screen tables list it: counting each line's 8-character
// "row,column,flags," tag.
Help listed_help(int32_t listed_length, std::initializer_list<HelpLine> lines);
// One-line helps: a field's on the message row 20, a menu item's on row 23 under the menu; the
// length as the tables list it, or the text's own.
Help prompt_help(std::string_view text);
Help prompt_help(int32_t listed_length, std::string_view text);
Help menu_help(std::string_view text);
Help menu_help(int32_t listed_length, std::string_view text);

// Toggle values from..to, right-aligned in two columns: " 1" .. "10".
std::vector<std::string> numbers(int32_t from, int32_t to);

class FormBuilder {
  public:
    explicit FormBuilder(const Capacities& capacities = {}) : caps_(capacities) {}

    FormBuilder& screen(std::string_view start_field = "");
    // A screen in the usual frame: a double box and a double line above the menu rows.
    FormBuilder& framed_screen(std::string_view start_field = "");
    FormBuilder& label(int32_t row, int32_t column, int32_t flags, std::string_view text);
    FormBuilder& box(int32_t row1, int32_t column1, int32_t row2, int32_t column2,
                     FrameStyle style = SINGLE, int32_t flags = 0);
    FormBuilder& line(int32_t row1, int32_t column1, int32_t row2, int32_t column2,
                      FrameStyle style = SINGLE, int32_t flags = 0);

    FormBuilder& text(std::string_view name, int32_t width, int32_t row, int32_t column,
                      Flags flags, Links links, Help help = {});
    FormBuilder& integer(std::string_view name, int32_t width, int32_t row, int32_t column,
                         Flags flags, Links links, Help help = {});
    FormBuilder& real(std::string_view name, int32_t width, int32_t row, int32_t column,
                      Flags flags, Links links, Help help = {});
    // A toggle list with these values (the first one shown), or with room for `reserved`
    // blank values that the program loads later.
    FormBuilder& toggle(std::string_view name, int32_t width, int32_t row, int32_t column,
                        Flags flags, Links links, std::vector<std::string> values, Help help = {});
    FormBuilder& toggle(std::string_view name, int32_t width, int32_t row, int32_t column,
                        Flags flags, Links links, int32_t reserved, Help help = {});
    // A menu header; the items declared right after it are its items, the first one selected.
    FormBuilder& menu(std::string_view name, Flags flags = {2, 0}, Links links = {},
                      Help help = {});
    FormBuilder& item(std::string_view name, std::string_view label, int32_t row, int32_t column,
                      Flags flags, Links links, Help help = {});
    // Sets the auto-advance flag of the field declared last.
    FormBuilder& autoadvance();

    FormStorage build() const;

  private:
    struct FieldDecl {
        std::string name;
        int32_t type, width, row, column;
        Flags flags;
        Links links;
        std::vector<std::string> values; // toggle values, or a menu item's label
        int32_t reserved = 0;
        Help help;
        bool autoadvance = false;
    };
    struct LabelDecl {
        int32_t row, column, flags;
        std::string text;
    };
    struct ScreenDecl {
        std::string start;
        std::vector<FieldDecl> fields;
        std::vector<LabelDecl> labels;
        std::vector<Frame> frames;
    };
    FormBuilder& add(FieldDecl d);
    ScreenDecl& current();

    Capacities caps_;
    std::vector<ScreenDecl> screens_;
};

} // namespace sorvan::engine
