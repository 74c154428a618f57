// The DOS utilities on Linux: Delete and Rename through the file system, Copy, Print, List and
// Directory done in-process (file copy, bytes to printer 0, a pager and a directory listing on
// the text screen), DOS Command through the platform's interactive shell. No command line is
// ever handed to a shell; the command lines' length limits are kept as the tools' refusals.
#include "engine/display.h"
#include "engine/editor.h"
#include "engine/frame.h"
#include "engine/textscreen.h"
#include "engine/values.h"
#include "fortio/format.h"
#include "platform/pc.h"
#include "programs/tablix/opscreen.h"
#include "programs/tablix/screens.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <vector>

#include <sys/stat.h>

namespace sorvan::tablix {
namespace {

namespace fs = std::filesystem;
using engine::SHOWMSG;

// Runs the file tools, most of them as a menu loop that asks for names, checks them and then
// executes. ASKDOSFILE does the asking for the file menus and reports through an error flag, which
// starts true in each menu so that Execute refuses until a name was accepted. The worker functions
// do the job and hand back a result, 0 for success, which the menus turn into messages. File names
// live in t.infile and t.twoout and so carry over between tools. Print, List and Directory take
// the whole screen, which redraw_after then rebuilds.
constexpr const char* MUST_ENTER = "ERROR - Must enter filename...(Press any key)";
constexpr const char* MUST_ENTER_BOTH = "ERROR - Must enter correct filenames...(Press any key)";
// The values index the table of messages in ASKDOSFILE, so a new kind needs an entry there at the
// same position; entry 0 is unused.
enum Kind { COPY = 1, DELETE = 2, PRINT = 3, RENAME = 4, LIST = 5 };

// Role 1 is a source that must exist; any other role is a target, where an existing file matters
// to COPY and RENAME only. The name is stored even when it is refused, so callers must go by
// error.
void ASKDOSFILE(Tablix& t, const engine::FieldName& field, FileName& name, bool& error,
                int32_t role, int32_t kind) {
    static const char* const missing[] = {
        "",
        "ERROR - file to be copied does not exist...(press any key)",
        "ERROR - file to be deleted does not exist...(press any key)",
        "ERROR - file to be printed does not exist...(press any key)",
        "ERROR - file to be renamed does not exist...(press any key)",
        "ERROR - file to be listed does not exist...(press any key)"};
    // Each call starts with a fresh verdict, so one good answer clears an earlier refusal.
    error = false;
    // EDITFIELD takes no field name; next_field tells it where to go and must be set first.
    t.form.next_field = engine::FINDFIELD(t.form, field);
    engine::EDITFIELD(t.form);
    engine::GETTEXT(t.form, field, name);
    if (name.blank()) {
        error = true;
        SHOWMSG(20, 2, "ERROR - filename is blank...(press any key)");
    } else if (role == 1) {
        if (!path_exists(PREFIXPATH(t, name))) {
            error = true;
            SHOWMSG(20, 2, missing[kind]);
        }
    } else if (path_exists(PREFIXPATH(t, name))) {
        if (kind == COPY) {
            // Declining the overwrite blanks the field on the form but not name, which still holds
            // what was typed; error keeps Execute from using it.
            if (!engine::ASKYESNO(20, 2,
                                  " Output file exists, do you wish to overwrite?...<Y/N>")) {
                error = true;
                engine::PUTTEXT(t.form, field, FileName().view());
                engine::REDRAWFLD(t.form, field);
            }
        } else if (kind == RENAME) {
            error = true;
            SHOWMSG(20, 2, "ERROR - this filename already exists...(press any key)");
        }
    }
}

void BLANKFNAME(Tablix& t, const engine::FieldName& field) {
    engine::PUTTEXT(t.form, field, FileName().view());
}

// Length of a full path without its trailing blanks.
int32_t path_length(Tablix& t, const FileName& name) {
    return engine::TRIMLEN(PREFIXPATH(t, name));
}

// Waits for Enter, as a line read from the keyboard.
void read_line() {
    while (engine::GETKEY() != engine::KEY_ENTER) {
    }
}

// Screen rows a line takes on the console: it wraps at column 80 and always ends with a new line.
int console_rows(const std::string& text) {
    int columns = 0;
    for (char c : text)
        columns += c == '\t' ? 8 - columns % 8 : 1;
    // A tab moves to the next multiple of 8: at column 3 it adds 5. A line of 79 columns takes 79
    // / 80 + 1 = 1 row, one of exactly 80 takes 2, because it wraps before its line end.
    return columns / 80 + 1;
}

// Lines on the text screen a screenful at a time, as a pager shows them: 23 rows, then the prompt.
class Pager {
  public:
    void line(const std::string& text) {
        const int rows = console_rows(text);
        // The prompt comes before a line that would not fit: with 22 rows shown a one-row line
        // still goes out, a two-row line waits for a key. The test for shown_ > 0 avoids a prompt
        // on an empty page when a single line is longer than 23 rows.
        if (shown_ > 0 && shown_ + rows > 23) {
            platform::console_write("-- More --");
            engine::GETKEY();
            shown_ = 0;
        }
        platform::console_write(text);
        shown_ += rows;
    }

  private:
    // Rows written since the last prompt.
    int shown_ = 0;
};

void draw_tool(Tablix& t, std::string_view title, int32_t column,
               std::initializer_list<Text> labels, bool prefix = true) {
    draw_operation({4, 6, 9}, labels);
    engine::WRITETEXT(title, 2, column, 0);
    if (prefix) show_prefix_line(t, 3);
}

// After a tool took the whole screen: the work screen, the tool's own drawing and its menu.
template <class Draw> void redraw_after(Tablix& t, Draw draw, const char* field, const char* menu) {
    engine::CLEARSCRN();
    // The work screen must be selected before its frames and labels are drawn. The tool's own
    // drawing comes after them and the menu last.
    engine::SELSCREEN(t.form, WORK_SCREEN);
    engine::DRAWFRAMES(t.form);
    engine::DRAWLABELS(t.form);
    draw();
    engine::REDRAWFLD(t.form, field);
    engine::SHOWMENU(t.form, menu);
}

// Back to the name the tool was entered with, while that file still exists.
void restore_input(Tablix& t, const FileName& entry) {
    // Delete and Rename can leave t.infile naming a file that is gone. The entry name comes back
    // if its file is still there, otherwise the name is blanked.
    t.infile = path_exists(PREFIXPATH(t, entry)) ? entry : FileName();
}

void DRAWPRINT(Tablix& t) {
    draw_tool(t, "PRINT FUNCTION", 33, {{5, 2, "File to be printed:"}});
    offer(t, "DELETEFL", t.infile);
}

void DRAWLIST(Tablix& t) {
    draw_tool(t, "LIST FUNCTION", 33, {{5, 2, "File to be listed:"}});
    offer(t, "DELETEFL", t.infile);
}

void DRAWDIR(Tablix& t) {
    // The prefix line is left out because LISTDIR uses the directory as typed, without the path
    // prefix.
    draw_tool(t, "DIRECTORY FUNCTION", 31, {{5, 2, "Directory:"}}, false);
}

void CLEARDIR(Tablix& t) {
    // The stored value and the form field are separate copies, so both are cleared.
    t.directory = fortio::FixedText<66>();
    engine::PUTTEXT(t.form, "DIRECT", t.directory.view());
}

std::string listing_line(const fs::directory_entry& e) {
    // The overloads with an error code keep an entry that vanished or cannot be read from throwing
    // and ending the listing.
    std::error_code ec;
    std::string name = e.path().filename().string();
    std::string size = e.is_directory(ec) ? "<DIR>" : std::to_string(e.file_size(ec));
    std::string when;
    struct stat st {};
    // When stat fails, as on a link to nothing, the line is still made and its date stays blank.
    if (::stat(e.path().c_str(), &st) == 0) {
        std::tm tm{};
        localtime_r(&st.st_mtime, &tm);
        char b[32];
        std::strftime(b, sizeof b, "%Y-%m-%d  %H:%M", &tm);
        when = b;
    }
    return fortio::pad(name, 24) + fortio::put_a(size, 12) + "  " + when;
}

} // namespace

void DELFILE(Tablix& t, const FileName& name, int32_t& result) {
    result = std::remove(disk_path(PREFIXPATH(t, name)).c_str()) == 0 ? 0 : -1;
}

void RENFILE(Tablix& t, const FileName& oldname, const FileName& newname, int32_t& result) {
    const std::string from = disk_path(PREFIXPATH(t, oldname));
    // The path can carry trailing blanks, which on Linux would become part of the new file's name.
    const std::string to(fortio::trim(PREFIXPATH(t, newname)));
    // rename() would replace a file that appeared since the Files step.
    result = !path_exists(to) && std::rename(from.c_str(), to.c_str()) == 0 ? 0 : -1;
}

void COPYFILE(Tablix& t, const FileName& source, const FileName& target, int32_t& result) {
    const int32_t l1 = path_length(t, source);
    const int32_t l2 = path_length(t, target);
    // The limit is 79 characters, 6 of them reserved beside the two paths: 40 + 6 + 33 = 79
    // passes, one more gives -1. That differs from 1, a failed copy, so the menu can tell the two
    // apart.
    if (l1 + 6 > 79 || l1 + 6 + l2 > 79) {
        result = -1;
        return;
    }
    const std::string from = disk_path(PREFIXPATH(t, source));
    std::ifstream in(from, std::ios::binary);
    // Written whole before it replaces the target, so a copy onto itself loses nothing.
    const bool ok = in && replace_file(PREFIXPATH(t, target), [&](std::ostream& out) {
                        out << in.rdbuf();
                        return bool(out) && !in.bad();
                    });
    result = ok ? 0 : 1;
}

void PRINTFILE(Tablix& t, const FileName& name, int32_t& result) {
    if (path_length(t, name) + 6 > 79) {
        result = -1;
        return;
    }
    std::ifstream in(disk_path(PREFIXPATH(t, name)), std::ios::binary);
    // A file that cannot be opened skips the loop, and a failed byte ends it, so the rest of the
    // file is not sent.
    result = in ? 0 : 1;
    char c = 0;
    while (result == 0 && in.get(c)) {
        // The call returns its status in AH, where the function number was, so the registers are
        // set up anew for each byte.
        platform::Regs r;
        r.set_ah(0x00);
        r.set_al(uint8_t(c));
        platform::int17(r);
        if (r.ah() & 0x09) result = 1; // timeout or I/O error
    }
}

void LISTFILE(Tablix& t, const FileName& name, int32_t& result) {
    // A path that is too long returns at once, without the wait for Enter; a file that cannot be
    // opened still waits.
    if (path_length(t, name) + 6 > 79) {
        result = -1;
        return;
    }
    std::ifstream in(disk_path(PREFIXPATH(t, name)), std::ios::binary);
    result = in ? 0 : 1;
    Pager pager;
    std::string s;
    while (result == 0 && std::getline(in, s)) {
        // A carriage return left in the text would count as a column in console_rows.
        if (!s.empty() && s.back() == '\r') s.pop_back();
        pager.line(s);
    }
    platform::console_write(" PRESS ENTER to return to menu");
    read_line();
}

void LISTDIR(const fortio::FixedText<66>& directory, int32_t& result) {
    // A blank entry lists the current directory.
    const std::string dir = directory.blank() ? "." : std::string(directory.trimmed());
    // With ec a directory that cannot be opened gives an empty loop and result 1 instead of an
    // exception.
    std::error_code ec;
    std::vector<fs::directory_entry> entries;
    for (const auto& e : fs::directory_iterator(dir, ec))
        entries.push_back(e);
    result = ec ? 1 : 0;
    if (result == 0) {
        // The iterator's order is unspecified, so the entries are collected first and sorted by
        // name.
        std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
            return a.path().filename() < b.path().filename();
        });
        Pager pager;
        pager.line(" Directory of " + dir);
        pager.line("");
        for (const auto& e : entries)
            pager.line(listing_line(e));
        // The count covers all entries, directories included.
        pager.line(fortio::put_int(int32_t(entries.size()), 9) + " File(s)");
    }
    platform::console_write(" Press <Enter> to return to menu");
    read_line();
}

void DOSSHELL(Tablix&) {
    platform::run_shell();
}

void DELETEMENU(Tablix& t) {
    bool error = true;
    // Saved because the File step overwrites t.infile, and Quit hands the old name back through
    // restore_input.
    const FileName entry = t.infile;
    draw_tool(t, "DELETE FUNCTION", 32, {{5, 2, "File to be deleted:"}});
    offer(t, "DELETEFL", t.infile);
    engine::SHOWMENU(t.form, "DL MENU");
    for (;;) {
        const std::string c = CHOOSE(t, "DL MENU");
        if (c == "Quit") {
            leave_operation({4, 6, 9});
            restore_input(t, entry);
            return;
        }
        if (c == "File") {
            ASKDOSFILE(t, "DELETEFL", t.infile, error, 1, DELETE);
        } else if (c == "Execute") {
            // error stays false after a deletion, so a second Execute asks again; DELFILE then
            // finds no file and reports -1.
            if (error) {
                refuse(MUST_ENTER);
            } else if (engine::ASKYESNO(20, 2, "Do you really want to delete this file? <Y/N>")) {
                int32_t result = 0;
                DELFILE(t, t.infile, result);
                SHOWMSG(20, 2,
                        result == -1 ? "File was not deleted...(Press any key)"
                                     : " File has been deleted...(Press any key)");
            }
        }
    }
}

void RENAMEMENU(Tablix& t) {
    bool error = true;
    // Kept for Quit, since after a successful rename t.infile names a file that no longer exists.
    const FileName entry = t.infile;
    draw_tool(t, "RENAME FUNCTION", 32, {{5, 2, "Current Filename:"}, {5, 39, "New Filename:"}});
    offer(t, "OLDNAME", t.infile);
    offer(t, "NEWNAME", t.twoout);
    engine::SHOWMENU(t.form, "RN MENU");
    for (;;) {
        const std::string c = CHOOSE(t, "RN MENU");
        if (c == "Quit") {
            leave_operation({4, 6, 9});
            restore_input(t, entry);
            return;
        }
        if (c == "Files") {
            ASKDOSFILE(t, "OLDNAME", t.infile, error, 1, RENAME);
            // The second name is asked for only when the first was accepted, because ASKDOSFILE
            // clears error on entry and would wipe out the refusal.
            if (!error) ASKDOSFILE(t, "NEWNAME", t.twoout, error, 2, RENAME);
        } else if (c == "Execute") {
            if (error) {
                refuse(MUST_ENTER_BOTH);
            } else if (engine::ASKYESNO(20, 2, "Do you really want to rename this file? <Y/N>")) {
                int32_t result = 0;
                // After a success another Execute fails harmlessly, because the new name now
                // exists and RENFILE refuses it.
                RENFILE(t, t.infile, t.twoout, result);
                SHOWMSG(20, 2,
                        result == 0 ? " File has been renamed...(Press any key)"
                                    : "File could not be renamed...(Press any key)");
            }
        }
    }
}

void COPYMENU(Tablix& t) {
    bool error = true;
    draw_tool(t, "COPY FUNCTION", 33, {{5, 2, "File to copy from:"}, {5, 39, "File to copy to:"}});
    offer(t, "OLDFILE", t.infile);
    offer(t, "NEWFILE", t.twoout);
    engine::SHOWMENU(t.form, "CO MENU");
    for (;;) {
        const std::string c = CHOOSE(t, "CO MENU");
        if (c == "Quit") {
            // Unlike Delete and Rename, this keeps the source name chosen here in t.infile, since
            // copying does not remove the file.
            leave_operation({4, 6, 9});
            return;
        }
        if (c == "Files") {
            ASKDOSFILE(t, "OLDFILE", t.infile, error, 1, COPY);
            // As in Rename, a refused source must not be overridden by a good target.
            if (!error) ASKDOSFILE(t, "NEWFILE", t.twoout, error, 2, COPY);
        } else if (c == "Execute") {
            if (error) {
                refuse(MUST_ENTER_BOTH);
            } else if (engine::ASKYESNO(20, 2, "Do you really want to copy this file? <Y/N>")) {
                int32_t result = 0;
                COPYFILE(t, t.infile, t.twoout, result);
                // The message rows are cleared and the menu is drawn again before the result is
                // shown, so the message is not overwritten.
                engine::BLANKAREA(20, 2, 70);
                engine::BLANKAREA(22, 2, 70);
                engine::SHOWMENU(t.form, "CO MENU");
                SHOWMSG(20, 2,
                        result == -1  ? "Path to file is too long...(Press any key)"
                        : result == 0 ? " File has been copied...(Press any key)"
                                      : "File could not be copied...(Press any key)");
            }
        }
    }
}

void PRINTMENU(Tablix& t) {
    bool error = true;
    DRAWPRINT(t);
    engine::SHOWMENU(t.form, "PT MENU");
    for (;;) {
        const std::string c = CHOOSE(t, "PT MENU");
        if (c == "Quit") {
            leave_operation({4, 6, 9});
            return;
        }
        if (c == "File") {
            ASKDOSFILE(t, "DELETEFL", t.infile, error, 1, PRINT);
        } else if (c == "Execute") {
            if (error) {
                refuse(MUST_ENTER);
            } else if (engine::ASKYESNO(20, 2, " Is the printer ready? <Y/N>")) {
                engine::CLEARSCRN();
                int32_t result = 0;
                PRINTFILE(t, t.infile, result);
                // The screen was cleared for the tool, so the redraw must come before the message,
                // which it would otherwise erase.
                redraw_after(
                    t, [&] { DRAWPRINT(t); }, "DELETEFL", "PT MENU");
                SHOWMSG(20, 2,
                        result == 0 ? " File is being printed...(Press any key)"
                                    : "File was not be printed...(Press any key)");
            }
        }
    }
}

void LISTMENU(Tablix& t) {
    bool error = true;
    DRAWLIST(t);
    engine::SHOWMENU(t.form, "LT MENU");
    for (;;) {
        const std::string c = CHOOSE(t, "LT MENU");
        if (c == "Quit") {
            // Only the form field is blanked; t.infile keeps the name, and DRAWLIST offers it
            // again on the next entry.
            BLANKFNAME(t, "DELETEFL");
            leave_operation({4, 6, 9});
            return;
        }
        if (c == "File") {
            ASKDOSFILE(t, "DELETEFL", t.infile, error, 1, LIST);
        } else if (c == "Execute") {
            if (error) {
                refuse(MUST_ENTER);
                continue;
            }
            engine::CLEARSCRN();
            int32_t result = 0;
            LISTFILE(t, t.infile, result);
            redraw_after(
                t, [&] { DRAWLIST(t); }, "DELETEFL", "LT MENU");
            // A success needs no message, since the user has just seen the listing and pressed
            // Enter.
            if (result != 0) SHOWMSG(20, 2, "Cannot list file...(Press any key)");
        }
    }
}

void DIRMENU(Tablix& t) {
    bool error = true;
    // The directory starts blank at each entry and must come before DRAWDIR, so that no earlier
    // path is shown.
    CLEARDIR(t);
    DRAWDIR(t);
    engine::SHOWMENU(t.form, "DIR MENU");
    for (;;) {
        const std::string c = CHOOSE(t, "DIR MENU");
        if (c == "Quit") {
            leave_operation({4, 6, 9});
            return;
        }
        if (c == "Directory") {
            t.form.next_field = engine::FINDFIELD(t.form, "DIRECT");
            engine::EDITFIELD(t.form);
            engine::GETTEXT(t.form, "DIRECT", t.directory);
            // Whatever was entered is accepted, a blank included, which LISTDIR takes as the
            // current directory. A path that cannot be read comes to light at Execute.
            error = false;
        } else if (c == "Execute") {
            if (error) {
                refuse("ERROR - Must enter directory...(Press any key)");
                continue;
            }
            engine::CLEARSCRN();
            int32_t result = 0;
            LISTDIR(t.directory, result);
            // The listing scrolled over the screen, so the frame, the field and the menu are
            // rebuilt before an error is shown.
            redraw_after(
                t, [&] { DRAWDIR(t); }, "DIRECT", "DIR MENU");
            if (result != 0) SHOWMSG(20, 2, "Cannot list directory...(Press any key)");
        }
    }
}

} // namespace sorvan::tablix
