// The structure file loader and the storage report.
#include "engine/structfile.h"

#include "engine/display.h"
#include "engine/form_access.h"
#include "engine/frame.h"
#include "fortio/format.h"
#include "fortio/read.h"
#include "platform/pc.h"

#include <fstream>
#include <map>

namespace sorvan::engine {

namespace {
// Every line handed on is padded to this width, so the fixed columns can be cut out without
// checking the length of each line.
constexpr std::size_t kLineWidth = 150;

// Console records as list-directed output writes them: a leading blank, integers in 12 columns.
void console(std::string_view text) {
    platform::console_write(" " + std::string(text));
}
void console(std::string_view text, int32_t value) {
    console(std::string(text) + fortio::put_int(value, 12));
}

// The integer in columns col..col+width-1 (1-based) of a padded line.
bool column_int(const std::string& line, int col, int width, int32_t& value) {
    // Turns the 1-based column into an index: column 12 with width 4 reads indexes 11 to 14.
    return fortio::read_int(std::string_view(line).substr(std::size_t(col - 1), std::size_t(width)),
                            value);
}

bool begins(const std::string& line, std::string_view word) {
    return line.starts_with(word);
}
} // namespace

int32_t SEMILEN(std::string_view line) {
    // Takes the last semicolon, so a text may contain others. The index found equals the number of
    // characters before it. Without a semicolon the answer is 1, which turns negative once callers
    // subtract the columns before the text, and so they fail.
    const std::size_t semi = line.substr(0, kLineWidth).rfind(';');
    return semi == std::string_view::npos ? 1 : int32_t(semi);
}

// Answers 0 with the next meaningful line, padded, or 1 at the end of the input and also for a
// line that is too long.
int32_t STRUCTLINE(std::istream& in, std::string& line) {
    std::string raw;
    while (std::getline(in, raw)) {
        // The loader opens the file in binary mode, so the carriage return of a CR LF line end is
        // still there and would count towards the width.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        // Checked before comments are skipped, so an overlong comment line stops the reading too.
        if (raw.size() > kLineWidth) return 1;
        // A C or c in the first column marks a comment, so no data line may begin with either
        // letter.
        if (raw.find_first_not_of(' ') == std::string::npos || raw[0] == 'C' || raw[0] == 'c')
            continue;
        line = fortio::pad(raw, kLineWidth);
        return 0;
    }
    return 1;
}

// Reads a start line per screen, then its fields, labels and frames, each section closed by END,
// until ENDFILE. All of it is collected in screens first; the form changes only in
// install_screens, so a faulty file leaves the earlier form as it was.
bool READSTRUCT(FormStorage& form, const std::string& file_name) {
    const bool debug = form.debug;
    if (debug) console("Structure File = " + file_name);
    const auto path = platform::find_file(file_name);
    std::ifstream in;
    if (path) in.open(*path, std::ios::binary);
    if (!in.is_open()) {
        console("File " + file_name + " Not Found.");
        return false;
    }

    const Capacities& caps = form.capacities();
    std::vector<ScreenLayout> screens;
    std::map<std::string, int32_t> loaded; // names so far, for the start fields
    // k numbers the fields through all screens, as install_screens does later, so it can serve as
    // the start field's index and in the error message.
    int32_t k = 0, nlabels = 0, nframes = 0;
    int64_t pool = 0;
    std::string line;
    // Replaces the shared line, so anything needed from the previous one must be copied before the
    // call. The end of the file gives false, which makes a section without its END an error.
    auto next = [&] {
        if (STRUCTLINE(in, line) != 0) return false;
        if (debug) console(fortio::trim(line));
        return true;
    };
    auto failed = [&] {
        console("*** ERROR in SCREEN Definition. Field = ", k);
        return false;
    };

    for (;;) {
        if (!next()) return failed();
        // ENDFILE also begins with END, so only this test, made between screens, tells the two
        // apart.
        if (begins(line, "ENDFILE")) break;
        if (int32_t(screens.size()) >= caps.screens) return failed();
        ScreenLayout layout;
        // The name in columns 2 to 11 is only kept here; its field can be looked up once the
        // fields have been read.
        const std::string start = line.substr(1, 10);
        if (debug) console("*Start = " + start);

        for (;;) {
            if (!next()) return failed();
            if (begins(line, "END")) break;
            // Counts before checking, so a failure from here on reports the number of the field at
            // fault.
            if (++k > caps.fields) return failed();
            FieldLayout f;
            f.name = FieldName(line.substr(1, 10));
            Field& t = f.field;
            int32_t autoadvance = 0;
            // kCols, kWidths and into belong together by position: the first entries read the
            // width from columns 12 to 15. A new column needs an entry in all three and a higher
            // loop limit.
            static constexpr int kCols[] = {12, 17, 21, 25, 28, 31, 34, 37,
                                            41, 45, 49, 53, 57, 61, 65};
            static constexpr int kWidths[] = {4, 3, 3, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3};
            int32_t* into[] = {&t.width,    &t.row,       &t.column,   &t.normal,   &t.current,
                               &t.type,     &autoadvance, &t.links[0], &t.links[1], &t.links[2],
                               &t.links[3], &t.links[4],  &t.items,    &t.item,     &t.helpcount};
            for (int c = 0; c < 15; ++c)
                if (!column_int(line, kCols[c], kWidths[c], *into[c])) return failed();
            // These values become string lengths and loop limits below; a negative width would
            // turn into a huge size when converted.
            if (t.width < 0 || t.width > 80 || t.helpcount < 0 || t.items < 0) return failed();
            t.autoadvance = autoadvance != 0;
            if (debug) {
                console("*Field = ", k);
                console("*Field Name = " + f.name.str());
                // The running total follows the order in which install_screens fills the pool, so
                // total + 1 is the position this field's text will get.
                console("Before processing, Pointer = ", int32_t(pool + 1));
            }
            if (t.type == MENU_ITEM) {
                // Cannot run past the line: index 69 plus the largest width of 80 is 149, within
                // the 150 characters.
                f.text = line.substr(69, std::size_t(t.width));
            } else if (t.type == TOGGLE_LIST) {
                if (!next()) return failed();
                // Keeps the number of values the text has room for, the upper limit for a later
                // SETCOUNT.
                t.reserved = t.items;
                for (int32_t m = 0; m < t.items; ++m) {
                    // Values start at index 11 with two columns between them. For width 5 they
                    // begin at 11, 18, 25 and so on; the twentieth ends at 149, and a twenty-first
                    // would fail the check below.
                    const std::size_t from = std::size_t(11 + m * (t.width + 2));
                    if (from + std::size_t(t.width) > kLineWidth) return failed();
                    f.text += line.substr(from, std::size_t(t.width));
                }
            } else {
                f.text.assign(std::size_t(t.width), ' ');
            }
            for (int32_t h = 0; h < t.helpcount; ++h) {
                if (!next()) return failed();
                if (h == 0) {
                    // The first help line sets the length for all of the field's help; later lines
                    // are cut or blank-filled to it, wherever their own semicolon is. A semicolon
                    // at index 40 gives 29 characters; without one the result is -10 and the load
                    // fails.
                    t.helplength = SEMILEN(line) - 11;
                    if (t.helplength < 8) // a help line holds its place before the text
                        return failed();
                }
                f.help.push_back(line.substr(11, std::size_t(t.helplength)));
            }
            // Stopping as soon as the pool is exceeded keeps the total small enough for the
            // conversions to int32_t in the debug output.
            pool += int64_t(f.text.size()) + int64_t(t.helpcount) * t.helplength;
            if (pool > caps.pool) return failed();
            if (debug) console("After processing , Pointer = ", int32_t(pool + 1));
            // emplace keeps the first entry for a repeated name, which agrees with FINDFIELD. It
            // must come before the move below, which gives up f.
            loaded.emplace(f.name.str(), k);
            layout.fields.push_back(std::move(f));
        }
        if (debug) console("*Number of Input Fields = ", int32_t(layout.fields.size()));
        // Going through FieldName gives the name the same form as the map's keys. The map holds
        // the fields of earlier screens as well.
        const auto found = loaded.find(FieldName(start).str());
        if (found == loaded.end() && debug) console("*Starting Field Not Found!");
        layout.start_field = found != loaded.end() ? found->second : 1;

        for (;;) {
            if (!next()) return failed();
            if (begins(line, "END")) break;
            if (debug) console("Begin Label ");
            LabelLayout l;
            if (++nlabels > caps.labels || !column_int(line, 1, 4, l.label.row) ||
                !column_int(line, 7, 2, l.label.column) || !column_int(line, 11, 2, l.label.flags))
                return failed();
            // The text starts at index 13: a semicolon at index 33 gives 20 characters, one at 13
            // an empty label, and none at all a negative length, which fails.
            const int32_t length = SEMILEN(line) - 13;
            if (length < 0) return failed();
            l.text = line.substr(13, std::size_t(length));
            pool += length;
            if (pool > caps.pool) return failed();
            layout.labels.push_back(std::move(l));
        }

        for (;;) {
            if (!next()) return failed();
            if (begins(line, "END")) break;
            if (debug) console("Begin Frame I = ", nframes + 1);
            Frame fr;
            // The numbers are read before the command is known, so even a line with an unknown
            // command must have readable numbers, or the whole load fails.
            if (!column_int(line, 6, 1, fr.style) || !column_int(line, 8, 3, fr.row1) ||
                !column_int(line, 12, 3, fr.column1) || !column_int(line, 16, 3, fr.row2) ||
                !column_int(line, 20, 3, fr.column2) || !column_int(line, 24, 3, fr.flags))
                return failed();
            const std::string command = line.substr(0, 4);
            if (debug) console("*Command = " + command);
            // A box whose two rows or two columns are equal has no inside and is stored as a line,
            // for instance one from row 5 to row 5.
            if (command == "BOX ")
                fr.kind = fr.row1 == fr.row2 || fr.column1 == fr.column2 ? FRAME_LINE : FRAME_BOX;
            else if (command == "LINE")
                fr.kind = FRAME_LINE;
            else
                continue;
            // Reached only for known commands; others are skipped above and take up no place in
            // the table.
            if (++nframes > caps.frames) return failed();
            layout.frames.push_back(fr);
        }
        screens.push_back(std::move(layout));
    }

    // Its message is not shown; a refusal ends in the same general error as the others.
    if (!install_screens(form, screens).empty()) return failed();
    // Has to follow the installation, which resets the current screen to 0.
    SELSCREEN(form, 1);
    if (debug) {
        console("Screens = ", form.screens_in_use);
        for (int32_t s = 1; s <= form.screens_in_use; ++s) {
            const Screen& r = form.screen(s);
            console("Fields  = ", r.first_field);
            console("     to   ", r.last_field);
            console("Labels  = ", r.first_label);
            console("     to   ", r.last_label);
            console("Frames  = ", r.first_frame);
            console("     to   ", r.last_frame);
        }
        GETKEY();
    }
    return true;
}

void FORMSIZES(FormStorage& form) {
    CLEARSCRN();
    // Indexes run on through all screens, so the last screen's last field, label and frame are
    // also the totals. With no screen installed this is entry 0, and the counts shown are 0.
    const Screen& last = form.screen(form.screens_in_use);
    const int32_t used = last.last_label >= 1 ? form.label(last.last_label).pool +
                                                    form.label(last.last_label).length - 1
                                              : 0;
    console("Screen Storage Requirements ");
    platform::console_write("");
    console("# Screens  :", form.screens_in_use);
    console("# Fields   :", last.last_field);
    console("# Labels   :", last.last_label);
    console("# Frames   :", last.last_frame);
    console("String size:", used);
    platform::console_write("");
    console("These values must be smaller that those declared");
    console("in the form storage capacities (engine/form.h)");
    SHOWMSG(20, 2, "press a key");
}

} // namespace sorvan::engine
