// Turns declared screens into the form storage's tables and pool.
#include "engine/declare.h"

#include "engine/form_access.h"

#include <cstdio>
#include <map>
#include <stdexcept>

namespace sorvan::engine {

// Gathers screens, fields, labels and frames in the order they are declared and turns them into
// one form storage. The chained calls add to the screen started last, so screen() has to come
// first; names, links, widths and menus are checked later, in build(). That goes over the fields
// twice, first to number them and then to lay them out, because a link may name a field declared
// further on. install_screens then fills the storage.
constexpr int32_t HELP_TAG = 8; // "row,column,flags," before each help text

// Takes off the 8 tag characters that build() adds back: a listed 35 becomes a text length of 27
// and helplength 35 again. A listed length of exactly 8 gives 0, which build() replaces by the
// longest text.
Help listed_help(int32_t listed_length, std::initializer_list<HelpLine> lines) {
    return Help(listed_length - HELP_TAG, lines);
}

Help prompt_help(std::string_view text) {
    return Help{{20, 2, 0, std::string(text)}};
}

Help prompt_help(int32_t listed_length, std::string_view text) {
    return listed_help(listed_length, {{20, 2, 0, std::string(text)}});
}

Help menu_help(std::string_view text) {
    return Help{{23, 2, 0, std::string(text)}};
}

Help menu_help(int32_t listed_length, std::string_view text) {
    return listed_help(listed_length, {{23, 2, 0, std::string(text)}});
}

std::vector<std::string> numbers(int32_t from, int32_t to) {
    std::vector<std::string> v;
    for (int32_t k = from; k <= to; ++k) {
        std::string s = std::to_string(k);
        if (s.size() < 2) s.insert(0, 2 - s.size(), ' ');
        v.push_back(std::move(s));
    }
    return v;
}

// The reference points into screens_, so it holds only until the next screen() call, which may
// move the elements.
FormBuilder::ScreenDecl& FormBuilder::current() {
    if (screens_.empty())
        throw std::invalid_argument("form declaration: a screen must be started first");
    return screens_.back();
}

FormBuilder& FormBuilder::screen(std::string_view start_field) {
    screens_.push_back(ScreenDecl{std::string(start_field), {}, {}, {}});
    return *this;
}

FormBuilder& FormBuilder::framed_screen(std::string_view start_field) {
    return screen(start_field).box(0, 0, 21, 79, DOUBLE).line(19, 0, 19, 79, DOUBLE);
}

FormBuilder& FormBuilder::label(int32_t row, int32_t column, int32_t flags, std::string_view text) {
    current().labels.push_back(LabelDecl{row, column, flags, std::string(text)});
    return *this;
}

FormBuilder& FormBuilder::box(int32_t row1, int32_t column1, int32_t row2, int32_t column2,
                              FrameStyle style, int32_t flags) {
    current().frames.push_back(Frame{FRAME_BOX, style, row1, column1, row2, column2, flags});
    return *this;
}

FormBuilder& FormBuilder::line(int32_t row1, int32_t column1, int32_t row2, int32_t column2,
                               FrameStyle style, int32_t flags) {
    current().frames.push_back(Frame{FRAME_LINE, style, row1, column1, row2, column2, flags});
    return *this;
}

FormBuilder& FormBuilder::add(FieldDecl d) {
    current().fields.push_back(std::move(d));
    return *this;
}

FormBuilder& FormBuilder::text(std::string_view name, int32_t width, int32_t row, int32_t column,
                               Flags flags, Links links, Help help) {
    return add({std::string(name), TEXT_FIELD, width, row, column, flags, links, {}, 0, help});
}

FormBuilder& FormBuilder::integer(std::string_view name, int32_t width, int32_t row, int32_t column,
                                  Flags flags, Links links, Help help) {
    return add({std::string(name), INTEGER_FIELD, width, row, column, flags, links, {}, 0, help});
}

FormBuilder& FormBuilder::real(std::string_view name, int32_t width, int32_t row, int32_t column,
                               Flags flags, Links links, Help help) {
    return add({std::string(name), REAL_FIELD, width, row, column, flags, links, {}, 0, help});
}

FormBuilder& FormBuilder::toggle(std::string_view name, int32_t width, int32_t row, int32_t column,
                                 Flags flags, Links links, std::vector<std::string> values,
                                 Help help) {
    // Counted before the list is moved from; the braces below are evaluated left to right, so a
    // size taken there would come after the move.
    const int32_t n = int32_t(values.size());
    return add({std::string(name), TOGGLE_LIST, width, row, column, flags, links, std::move(values),
                n, help});
}

FormBuilder& FormBuilder::toggle(std::string_view name, int32_t width, int32_t row, int32_t column,
                                 Flags flags, Links links, int32_t reserved, Help help) {
    return add(
        {std::string(name), TOGGLE_LIST, width, row, column, flags, links, {}, reserved, help});
}

FormBuilder& FormBuilder::menu(std::string_view name, Flags flags, Links links, Help help) {
    return add({std::string(name), MENU_HEADER, 0, 0, 0, flags, links, {}, 0, help});
}

// The label travels as the single entry of values and its length becomes the width: "Quit" gives
// width 4.
FormBuilder& FormBuilder::item(std::string_view name, std::string_view label, int32_t row,
                               int32_t column, Flags flags, Links links, Help help) {
    return add({std::string(name),
                MENU_ITEM,
                int32_t(label.size()),
                row,
                column,
                flags,
                links,
                {std::string(label)},
                0,
                help});
}

FormBuilder& FormBuilder::autoadvance() {
    if (current().fields.empty())
        throw std::invalid_argument("form declaration: autoadvance() before any field");
    current().fields.back().autoadvance = true;
    return *this;
}

namespace {
[[noreturn]] void fail(const std::string& what) {
    throw std::invalid_argument("form declaration: " + what);
}

// Puts an 8-character tag before the text and pads the text to length: row 23, column 2, flags 0
// give "23, 2,0,". The display code cuts the tag at fixed places, so the ranges are checked first;
// a row of 100 would shift everything after it.
std::string help_record(const HelpLine& h, int32_t length, const std::string& field) {
    if (h.row < 0 || h.row > 99 || h.column < 0 || h.column > 99 || h.flags < 0 || h.flags > 9)
        fail("help line position or flags out of range in " + field);
    if (int32_t(h.text.size()) > length)
        fail("help line longer than its length in " + field + ": \"" + h.text + "\"");
    char head[16];
    std::snprintf(head, sizeof head, "%2d,%2d,%1d,", int(h.row), int(h.column), int(h.flags));
    return head + fortio::pad(h.text, std::size_t(length));
}
} // namespace

FormStorage FormBuilder::build() const {
    std::map<std::string, int32_t> index; // by the blank-padded name
    int32_t n = 0;
    for (const ScreenDecl& s : screens_)
        for (const FieldDecl& d : s.fields) {
            if (d.name.size() > 10) fail("field name longer than 10 characters: " + d.name);
            // Numbers start at 1 and run on across screens: after 5 fields on the first screen,
            // the second begins at 6. Names have to be unique over the whole form, not just within
            // a screen.
            if (!index.emplace(FieldName(d.name).str(), ++n).second)
                fail("field name used twice: " + d.name);
        }
    // Searches the fields of all screens, so a start field or link may name one on another screen.
    auto resolve = [&](const std::string& what) {
        auto it = index.find(FieldName(what).str());
        if (it == index.end()) fail("no field named " + what);
        return it->second;
    };

    std::vector<ScreenLayout> layouts;
    n = 0;
    for (const ScreenDecl& s : screens_) {
        ScreenLayout layout;
        layout.start_field = s.start.empty() ? 0 : resolve(s.start);
        int32_t header = 0; // 1-based place of the open menu's header in layout.fields; 0: none
        for (const FieldDecl& d : s.fields) {
            // Counts in the same order as the first pass, so n equals this field's number in
            // index.
            ++n;
            if (d.width < 0 || d.width > 80) fail("width out of 0..80 in " + d.name);
            FieldLayout f;
            f.name = FieldName(d.name);
            Field& t = f.field;
            t.width = d.width;
            t.row = d.row;
            t.column = d.column;
            t.normal = d.flags.normal;
            t.current = d.flags.current;
            t.type = d.type;
            t.autoadvance = d.autoadvance;
            const LinkTo* links[5] = {&d.links.enter, &d.links.up, &d.links.down, &d.links.left,
                                      &d.links.right};
            // A named link becomes a signed offset: field 7 naming field 3 stores -4. Offsets
            // given as numbers are stored as they are. The array order has to match LinkKey, by
            // which the editor picks from the field's links.
            for (int k = 0; k < 5; ++k)
                t.links[std::size_t(k)] =
                    links[k]->named() ? resolve(std::string(links[k]->target().trimmed())) - n
                                      : links[k]->offset();
            switch (d.type) {
            case TOGGLE_LIST:
                // The values lie one after another, each padded to the width, because DRAWFIELD
                // finds value k at width times k. Places beyond the declared values become blanks,
                // which is how a list with only reserved room gets its text.
                t.items = t.reserved = d.reserved;
                for (int32_t v = 0; v < d.reserved; ++v) {
                    const std::string value =
                        v < int32_t(d.values.size()) ? d.values[std::size_t(v)] : "";
                    if (int32_t(value.size()) > d.width)
                        fail("toggle value wider than its field in " + d.name + ": \"" + value +
                             "\"");
                    f.text += fortio::pad(value, std::size_t(d.width));
                }
                break;
            case MENU_HEADER:
                // The count grows as the items arrive below. The selection starts at 1, not 0 as
                // in a toggle list, because the editor adds it to the header's number.
                t.items = 0;
                t.item = 1;
                break;
            case MENU_ITEM:
                if (header < 1) fail("menu item " + d.name + " does not follow a menu header");
                layout.fields[std::size_t(header - 1)].field.items++;
                f.text = d.values.front();
                break;
            default:
                f.text = std::string(std::size_t(d.width), ' ');
            }
            // The header is not yet in layout.fields, so its 1-based place is the size plus one. A
            // field of another type closes the menu.
            if (d.type == MENU_HEADER)
                header = int32_t(layout.fields.size()) + 1;
            else if (d.type != MENU_ITEM)
                header = 0;
            if (!d.help.lines.empty()) {
                int32_t length = d.help.length;
                // All lines of a field share one length, since each_help steps by helplength.
                // Texts of 26 and 18 characters without a given length both take 26, and
                // helplength becomes 34.
                if (length == 0)
                    for (const HelpLine& h : d.help.lines)
                        length = std::max(length, int32_t(h.text.size()));
                t.helplength = length + 8;
                for (const HelpLine& h : d.help.lines)
                    f.help.push_back(help_record(h, length, d.name));
            }
            layout.fields.push_back(std::move(f));
        }
        for (const LabelDecl& l : s.labels)
            layout.labels.push_back(LabelLayout{Label{0, 0, l.row, l.column, l.flags}, l.text});
        layout.frames = s.frames;
        layouts.push_back(std::move(layout));
    }

    FormStorage form(caps_);
    // The result is a message, empty on success; fail() turns it into the same exception as the
    // mistakes found above.
    const std::string problem = install_screens(form, layouts);
    if (!problem.empty()) fail(problem);
    return form;
}

} // namespace sorvan::engine
