// markmap's data reader and its error boxes.
#include "reader.h"

#include "common.h"
#include "engine/display.h"
#include "engine/frame.h"
#include "engine/textscreen.h"
#include "engine/values.h"
#include "fortio/read.h"

#include <fstream>
#include <span>
#include <string>
#include <vector>

namespace sorvan::markmap {
namespace {

using engine::WRITETEXT;

const char* const HEADER_LINES[2] = {"An ERROR was encountered in the  ",
                                     "header section of the data file. "};
const char* const DATA_LINES[2] = {"An ERROR was encountered while   ",
                                   "reading the data file.           "};

const std::vector<std::string> TOO_MANY_BOX = {
    " The number of records in the data ", " file exceeds the program limits.  ",
    " Only the maximum number of allowed", " of coordinate values have been    ",
    " stored in memory, the rest will   ", " not be used...                    "};

// Whether the file exists is ignored here, as open reports a failure itself. The full path also
// stays in m.full.
std::string data_name(Markmap& m) {
    bool exists = false;
    engine::FULLNAME(m.full, m.defs.prefix.view(), m.defs.datafile, exists);
    return m.full;
}

// The box after a failed read; markmap is then without data.
void error_box(Markmap& m, std::fstream& in, const char* const lines[2]) {
    // The stream may never have been opened; closing it then does no harm to the steps that
    // follow.
    in.close();
    engine::BUZZ();
    const std::vector<std::string> box = {"     ERROR reading data file ... ",
                                          lines[0],
                                          lines[1],
                                          "Check the file name, and that the",
                                          "file named has the standard data ",
                                          "file format.                     ",
                                          "Consult the Users Manual for more",
                                          "information about file format.   "};
    WRITETEXT(box[0], 9, 43, engine::ATTR_REVERSE);
    for (std::size_t i = 1; i < box.size(); ++i)
        WRITETEXT(box[i], 10 + int32_t(i), 43, 0);
    for (const char* f : {"XVARIABLE", "YVARIABLE", "PLOTVAR", "DATA FILE"})
        engine::ERASEFIELD(m.form, f);
    engine::SHOWMSG(20, 2, " Press and key to exit");
    engine::BLANKAREA(20, 2, 75);
    // These zeros put markmap back into the state without data: the menu's no_data test refuses
    // plotting until a header has been read again, and samples stored before the error no longer
    // count.
    m.data.nvar = 0;
    m.data.n = 0;
    m.post.selected = 0;
    CLEARPANEL();
}

bool read_line(std::istream& in, std::string& line) {
    if (!std::getline(in, line)) return false;
    // OPENFILE opens in binary mode, so the carriage return of a DOS line end arrives here as part
    // of the line.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

// Title and variable count; false on a read failure or the end of the file.
bool read_title_and_count(std::istream& in, FixedText<60>& title, int32_t& nvar) {
    std::string line;
    if (!read_line(in, line)) return false;
    title = line;
    int32_t n[1] = {0};
    // The callers go on with read_line for the variable lines, so the free read must leave the
    // stream at the start of the line after the count. nvar is set only when the read succeeded.
    if (fortio::read_free(in, std::span<int32_t>(n)) != fortio::FreeStatus::ok) return false;
    nvar = n[0];
    return true;
}

bool open(Markmap& m, std::fstream& in) {
    bool failed = false;
    OPENFILE(in, data_name(m), "OLD", failed);
    if (failed) engine::SHOWMSG(20, 2, "Problem opening data file");
    return !failed;
}

} // namespace

// The error flag is set at the start and cleared only at the end, so each early return through
// error_box reports a failure without further code.
void MARKHEAD(Markmap& m, bool& error) {
    WRITETEXT("Reading Header Data ", 20, 2, engine::ATTR_REVERSE);
    error = true;
    std::fstream in;
    if (!open(m, in)) return error_box(m, in, HEADER_LINES);
    PostData& d = m.data;
    int32_t nvar = 0;
    if (!read_title_and_count(in, d.title, nvar)) return error_box(m, in, HEADER_LINES);
    if (nvar < MINVARS || nvar > MAXVARS) {
        engine::SHOWMSG(20, 2,
                        nvar < MINVARS ? "Too few variables in file (press any key)"
                                       : "Too many variables in file (press any key)");
        return error_box(m, in, HEADER_LINES);
    }
    for (int32_t k = 0; k < nvar; ++k) {
        std::string line;
        if (!read_line(in, line)) return error_box(m, in, HEADER_LINES);
        // Columns 1 to 10 hold the name and 11 to 20 the unit. Padding a short line to 20 keeps
        // the second substr within the string, and anything past column 20 is dropped.
        line.resize(20, ' ');
        d.names[k] = line.substr(0, 10);
        d.units[k] = line.substr(10, 10);
    }
    // The count is stored only after all variable lines have been read, so a header that breaks
    // off never leaves a new count behind.
    d.nvar = nvar;
    std::vector<std::string> names;
    for (int32_t k = 0; k < nvar; ++k)
        names.emplace_back(d.names[k].view());
    // The last argument preselects an item: the first variable for X, the second for Y and the
    // third to be plotted. MINVARS therefore must not drop below 3.
    engine::LOADLIST(m.form, "XVARIABLE", 10, names, 0);
    engine::LOADLIST(m.form, "YVARIABLE", 10, names, 1);
    engine::LOADLIST(m.form, "PLOTVAR", 10, names, 2);
    SHOWFIELDS(m.form);
    WRITETEXT("10^", 16, 20, 0);
    in.close();
    error = false;
}

// The file is opened afresh and its header read again just to get past it, then the records
// follow. The variables chosen in the form decide which three columns of each record are kept.
void MARKDATA(Markmap& m) {
    WRITETEXT("Reading Data Values ... ", 20, 2, engine::ATTR_REVERSE);
    PostData& d = m.data;
    const int32_t cx = CHOICEOF(m.form, "XVARIABLE"), cy = CHOICEOF(m.form, "YVARIABLE"),
                  cv = CHOICEOF(m.form, "PLOTVAR");
    std::fstream in;
    if (!open(m, in)) return error_box(m, in, DATA_LINES);
    FixedText<60> title;
    int32_t nvar = 0;
    // A file changed since its header was read is not read against the old header.
    bool ok = read_title_and_count(in, title, nvar) && nvar == d.nvar;
    // The name and unit lines are only skipped; their contents were stored by MARKHEAD.
    for (int32_t k = 0; ok && k < d.nvar; ++k) {
        std::string line;
        ok = read_line(in, line);
    }
    if (!ok) return error_box(m, in, DATA_LINES);

    d.n = 0;
    m.post.selected = 0;
    // Marks a new data set, for which the quartile classes have to be worked out again.
    m.post.fresh = true;
    // A whole record is read at a time, one value per variable, even though only three are used.
    std::vector<float> rec(std::size_t(d.nvar));
    // k counts the records read and d.n those kept, so d.n never exceeds k. With 10 records of
    // which 2 have a missing value, the loop ends at k = 11 with d.n = 8.
    for (int32_t k = 1;; ++k) {
        const fortio::FreeStatus r = fortio::read_free(in, std::span<float>(rec));
        if (r == fortio::FreeStatus::end_of_file) break;
        if (r != fortio::FreeStatus::ok) return error_box(m, in, DATA_LINES);
        // Tested after the read, so a file of exactly MAXREC records meets the end of file first
        // and brings up no message. The limit applies to records read, including those dropped for
        // missing values.
        if (k > MAXREC) {
            engine::BUZZ();
            WRITETEXT(TOO_MANY_BOX[0], 10, 42, engine::ATTR_REVERSE);
            for (std::size_t i = 1; i < TOO_MANY_BOX.size(); ++i)
                WRITETEXT(TOO_MANY_BOX[i], 10 + int32_t(i), 42, 0);
            engine::SHOWMSG(20, 2, "Press any key to continue ");
            CLEARPANEL();
            break;
        }
        const float x = rec[std::size_t(cx)], y = rec[std::size_t(cy)], v = rec[std::size_t(cv)];
        // Values at or above MISSING count as missing, and one among the three drops the record.
        // Missing values in other columns do not matter.
        if (x < MISSING && y < MISSING && v < MISSING) {
            d.x[std::size_t(d.n)] = x;
            d.y[std::size_t(d.n)] = y;
            d.v[std::size_t(d.n)] = v;
            ++d.n;
        }
    }
    in.close();

    // With no record kept the limits and the value range stand at 0.
    GraphWindow& w = m.post.window;
    w = GraphWindow{};
    d.vmin = d.vmax = 0.0f;
    // The first sample sets all limits, so the zeros above never take part: x values 5, 2, 9 give
    // xmin 5 then 2, and xmax 5 then 9.
    for (int32_t i = 0; i < d.n; ++i) {
        const float x = d.x[std::size_t(i)], y = d.y[std::size_t(i)], v = d.v[std::size_t(i)];
        const bool first = i == 0;
        if (first || x < w.xmin) w.xmin = x;
        if (first || x > w.xmax) w.xmax = x;
        if (first || y < w.ymin) w.ymin = y;
        if (first || y > w.ymax) w.ymax = y;
        if (first || v < d.vmin) d.vmin = v;
        if (first || v > d.vmax) d.vmax = v;
    }
    // The data range becomes the graph window offered in the form, replacing limits entered for
    // earlier data. MARKAXES takes its limits from these fields.
    engine::PUTREAL(m.form, "MIN X", w.xmin, 3);
    engine::PUTREAL(m.form, "MAX X", w.xmax, 3);
    engine::PUTREAL(m.form, "MIN Y", w.ymin, 3);
    engine::PUTREAL(m.form, "MAX Y", w.ymax, 3);
    SHOWFIELDS(m.form);
}

} // namespace sorvan::markmap
