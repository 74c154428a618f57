// curvana's data file reader: header and variable lists, then the curves' values and extents.
#include "reader.h"

#include "engine/display.h"
#include "engine/frame.h"
#include "engine/textscreen.h"
#include "engine/values.h"
#include "platform/pc.h"
#include "programs/markmap/common.h"
#include "programs/tablix/datafile.h"
#include "table.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <string>
#include <vector>

namespace sorvan::curvana {
namespace {

using markmap::CHOICEOF;

// Chosen below MINVARS, so a header that breaks off before NVAR still takes the failure branch in
// CURVANAHEAD.
constexpr int32_t NOT_READ = INT_MIN; // the header's NVAR before it is read

// Leaves the full name in c.full and reports its own failure, so a caller only has to return on
// false.
bool open_data(Curvana& c, std::fstream& file) {
    bool exists = false;
    engine::FULLNAME(c.full, c.defs.prefix.view(), c.defs.datafile, exists);
    bool failed = false;
    markmap::OPENFILE(file, c.full, "OLD", failed);
    if (failed) engine::SHOWMSG(20, 2, "Problem opening data file");
    return !failed;
}

// The box of a header or data failure, then the wait, the erased name and the cleared lines.
void error_box(Curvana& c, const char* const* lines, int32_t count) {
    // The heading stands on row 9 and line k on row 10 + k, so row 10 stays empty and the ninth
    // line of the header box lands on row 18, the last row CLEARLINES blanks. Each text is cut to
    // 28 characters, columns 49 to 76, inside the 47 to 77 cleared afterwards.
    engine::BUZZ();
    for (int32_t k = 0; k < count; ++k)
        engine::WRITETEXT(std::string_view(lines[k]).substr(0, 28), k == 0 ? 9 : 10 + k, 49,
                          k == 0 ? 2 : 0);
    engine::SHOWMSG(20, 2, "Press any key to exit");
    engine::ERASEFIELD(c.form, "DATA FILE");
    CLEARLINES(9, 47, 31);
}

void header_failed(Curvana& c) {
    static const char* const BOX[9] = {
        " ERROR reading data file ... ", "An ERROR was encountered in  ",
        "the header section of the    ", "data file.  Check the file   ",
        "name, and that the file named", "had the standard data file   ",
        "format.  Consult the Users   ", "Manual for information about ",
        "file format.                 "};
    error_box(c, BOX, 9);
    // Zero marks that no data is loaded; the names and units of an earlier file stay in their
    // arrays and must not be used without this count.
    c.data.nvar = 0;
}

void data_failed(Curvana& c) {
    static const char* const BOX[8] = {
        " ERROR reading data file ... ", "An ERROR was encountered in  ",
        "the data section of the  data", "file.  Check the file name,  ",
        "and that the file named had  ", "the standard data file format",
        "Consult the Users Manual for ", "information about file format."};
    error_box(c, BOX, 8);
    c.data.nvar = 0;
    // Dropping both counts is enough to discard the stored records and the points selected for
    // drawing; the arrays themselves are not cleared.
    c.data.n = 0;
    c.draw.n = 0;
}

// A warning, not a failure: unlike the two boxes above, it leaves the data and the file name in
// place. The lines fill rows 11 to 17.
void too_many_records() {
    static const char* const BOX[7] = {"The number of records in ", "the data file exceeds the",
                                       "program limits.  Only the", "maximum number of allowed",
                                       "of coordinate values have", "been stored in memory,   ",
                                       "the rest will not be used."};
    engine::BUZZ();
    for (int32_t k = 0; k < 7; ++k)
        engine::WRITETEXT(BOX[k], 11 + k, 49, 0);
    engine::SHOWMSG(20, 2, "Press any key to continue ");
    CLEARLINES(10, 47, 31);
}

} // namespace

// The last row is fixed at 18, so a `first` beyond it blanks nothing.
void CLEARLINES(int32_t first, int32_t column, int32_t width) {
    for (int32_t row = first; row <= 18; ++row)
        engine::BLANKAREA(row, column, width);
}

void CURVANAHEAD(Curvana& c, int32_t mode, bool& error) {
    error = false;
    CurveData& d = c.data;
    engine::WRITETEXT("Reading Header Data ", 20, 2, 2);
    std::fstream file;
    if (!open_data(c, file)) return;
    tablix::DataHeader h;
    h.nvar = NOT_READ;
    const bool read = tablix::read_header(file, h);
    file.close();
    // The NOT_READ test keeps this message for a count that was really read, such as 1; a header
    // without any count gets only the error box.
    if (h.nvar != NOT_READ && h.nvar < MINVARS)
        engine::SHOWMSG(20, 2, "Too few variables in file (press any key)");
    else if (h.nvar > MAXVARS)
        engine::SHOWMSG(20, 2, "Too many variables in file (press any key)");
    // c.data is filled only after this check, so a refused header changes nothing there but nvar.
    if (!read || h.nvar < MINVARS) {
        header_failed(c);
        error = true;
        return;
    }

    d.nvar = h.nvar;
    d.title = h.title.view();
    std::vector<std::string> names;
    for (int32_t j = 0; j < d.nvar; ++j) {
        d.names[j] = h.names[j];
        d.units[j] = h.units[j];
        names.emplace_back(h.names[j].view());
    }
    // XVAR has no blank entry, so its choices count from 0: choice 0 is variable 1.
    engine::LOADLIST(c.form, "XVAR", 10, names, -1);
    // A list shorter than the last one must not leave a variable beyond it chosen.
    if (CHOICEOF(c.form, "XVAR") >= d.nvar) engine::SETLIST(c.form, "XVAR", 0);
    // The blank entry in front makes choice 0 mean "no curve" and choice k mean variable k, so Y
    // choices are variable numbers as they stand, while X choices need 1 added.
    names.insert(names.begin(), std::string());
    for (int32_t row = 1; row <= MAXCURVES; ++row) {
        const engine::FieldName yvar = row_field("Y VAR C", row);
        engine::LOADLIST(c.form, yvar, 10, names, -1);
        // Row r defaults to variable r + 1, leaving variable 1 for X. With ncurves 3 and a file of
        // 3 variables, rows 1 and 2 get variables 2 and 3, and row 3 is blank because variable 4
        // does not exist.
        engine::SETLIST(c.form, yvar, row <= d.ncurves && row + 1 <= d.nvar ? row + 1 : 0);
    }
    if (mode == 1) engine::PUTTEXT(c.form, "TITLE", d.title.view());
    // After a parameter file the choices are found again by name, because the variables may stand
    // in another order in this file. A name that is not found leaves the default set above; if a
    // name occurs twice, the later variable wins, as the loop does not stop at a match.
    if (mode == 0) {
        for (int32_t i = 1; i <= d.ncurves; ++i)
            for (int32_t j = 1; j <= d.nvar; ++j) {
                if (c.saved_x == d.names[j - 1]) engine::SETLIST(c.form, "XVAR", j - 1);
                if (Name(c.table.curve[0][i - 1].view().substr(0, 10)) == d.names[j - 1])
                    engine::SETLIST(c.form, row_field("Y VAR C", i), j);
            }
    }
    markmap::SHOWFIELDS(c.form);
}

void CURVANADATA(Curvana& c, int32_t mode) {
    CurveData& d = c.data;
    d.xpositive = true;
    d.ypositive.fill(true);
    const int32_t xcol = CHOICEOF(c.form, "XVAR") + 1;
    int32_t nc = 0;
    // Packs the chosen rows together: with variable 2 in row 1, row 2 blank and variable 5 in row
    // 3, columns starts 2, 5 and rows starts 1, 3. The rows array is what still ties a curve to
    // its line on the options screen.
    for (int32_t row = 1; row <= MAXCURVES; ++row) {
        const int32_t k = CHOICEOF(c.form, row_field("Y VAR C", row));
        if (k == 0) continue;
        d.columns[nc] = k;
        d.rows[nc] = row;
        ++nc;
    }
    d.ncurves = nc;

    engine::WRITETEXT("Reading Data Values ... ", 20, 2, 2);
    std::fstream file;
    if (!open_data(c, file)) return;
    GraphWindow& w = c.window;
    // The limits start inverted, so the first usable pair replaces all four.
    w.xmin = w.ymin = UNSET_LOW;
    w.xmax = w.ymax = UNSET_HIGH;

    tablix::DataHeader h;
    std::vector<float> values;
    const bool header = tablix::read_header(file, h);
    // The choices are checked against the header just read, since a column beyond its nvar would
    // index outside the record. When this fails no records are read, and the test below does not
    // depend on the status in r.
    const bool columns_ok = header && xcol <= h.nvar &&
                            std::all_of(d.columns.begin(), d.columns.begin() + nc,
                                        [&](int32_t k) { return k <= h.nvar; });
    const tablix::RecordsRead r =
        columns_ok ? tablix::read_records(file, h.nvar, MAXREC, values) : tablix::RecordsRead{};
    file.close();
    if (!columns_ok || r.status == tablix::RecordsStatus::bad_value ||
        r.status == tablix::RecordsStatus::short_record) {
        data_failed(c);
        return;
    }

    d.n = 0;
    for (int32_t rec = 0; nc > 0 && rec < r.nrec; ++rec) {
        // Records lie end to end in `values`, nvar floats each: with nvar 4, record index 2 starts
        // at 8 and its variable 3 is at 10.
        const float* v = &values[std::size_t(rec) * std::size_t(h.nvar)];
        const float x = v[xcol - 1];
        d.x[rec] = x;
        ++d.n;
        if (x <= 0.0f) d.xpositive = false;
        for (int32_t i = 0; i < nc; ++i) {
            const float y = v[d.columns[i] - 1];
            d.y[rec][i] = y;
            if (y <= 0.0f) d.ypositive[i] = false;
            // A pair with a missing member is still stored but does not widen the window: x = 5
            // with y = 1.0E31 leaves all four limits alone.
            if (x < MISSING && y < MISSING) {
                w.xmin = std::min(w.xmin, x);
                w.xmax = std::max(w.xmax, x);
                w.ymin = std::min(w.ymin, y);
                w.ymax = std::max(w.ymax, y);
            }
        }
    }
    if (r.status == tablix::RecordsStatus::too_many) too_many_records();

    // If no pair counted, the maxima still hold UNSET_HIGH and the limit fields keep their former
    // contents.
    if (mode == 1 && w.xmax != UNSET_HIGH && w.ymax != UNSET_HIGH) {
        engine::PUTREAL(c.form, "MIN X", w.xmin, 3);
        engine::PUTREAL(c.form, "MAX X", w.xmax, 3);
        engine::PUTREAL(c.form, "MIN Y", w.ymin, 3);
        engine::PUTREAL(c.form, "MAX Y", w.ymax, 3);
    }
    markmap::SHOWFIELDS(c.form);
}

} // namespace sorvan::curvana
