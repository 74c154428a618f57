// The contour grid from a Sorvan data file: header, grid build and summary panel.
#include "gridfile.h"

#include "engine/display.h"
#include "engine/frame.h"
#include "engine/textscreen.h"
#include "engine/values.h"
#include "fortio/format.h"
#include "fortio/read.h"
#include "numutil/numutil.h"
#include "platform/pc.h"
#include "ui.h"

#include <cmath>
#include <fstream>
#include <span>
#include <string>
#include <vector>

namespace sorvan::isolyn {
namespace {

using engine::WRITETEXT;

// Turns a gridded data file into the grid that is contoured. GRIDHEAD reads the title and variable
// names and fills the three choice lists. GRIDBUILD opens the file afresh, passes over the same
// header, collects the distinct coordinates as axes and then places each value at its node;
// GRIDSUMM shows the resulting size and limits. They share s.grid, whose xvar, yvar and cvar must
// hold the chosen columns before GRIDBUILD runs. Both readers set failed first and clear it only
// on success.
bool open(Isolyn& s, std::ifstream& in) {
    std::string full;
    bool exists = false;
    engine::FULLNAME(full, s.defs.prefix.view(), s.defs.datafile, exists);
    if (!exists) return false;
    const auto found = platform::find_file(full);
    in.open(found ? *found : full, std::ios::binary);
    return bool(in);
}

bool getline(std::istream& in, std::string& line) {
    if (!std::getline(in, line)) return false;
    // The file is opened in binary, so a CR before the line end arrives as part of the text.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

// Title and NVAR; false on a read failure.
bool title_and_count(std::istream& in, Grid& g, int32_t& nvar) {
    std::string line;
    if (!getline(in, line)) return false;
    g.title.assign(line);
    int32_t n[1] = {0};
    // Callers read the variable names line by line straight after this, so the count's record must
    // be used up here.
    if (fortio::read_free(in, std::span<int32_t>(n)) != fortio::FreeStatus::ok) return false;
    nvar = n[0];
    return true;
}

void header_box() {
    BOX(11, 3,
        {"     ERROR reading data file ... ", "An ERROR was encountered trying  ",
         "to read the header information in", "the specified file. Be sure that ",
         "the file has the proper format   ", "for use by this program.         ",
         "Consult the Users Manual for more", "information about file format.   "},
        true);
}

enum class Box { no_grid, limits, too_many };

void build_failed(Isolyn& s, Box box) {
    switch (box) {
    case Box::no_grid:
        BOX(11, 3,
            {"        ERROR - no grid formed  ", " An ERROR was encountered trying",
             "  to build a grid with the given", "  variables.  Check if the right",
             " variables were chosen and that ", " the data file contains gridded ",
             " data.                          "},
            true);
        break;
    case Box::limits:
        BOX(11, 3,
            {" ERROR - GRID LIMITS EXCEEDED   ", "The number of row/column values ",
             "is over the program limit. This ", "file may not contain a grid, or ",
             "the grid is just too large.     "},
            true);
        break;
    case Box::too_many:
        BOX(11, 3,
            {" WARNING - TOO MANY DATA        ", "The number of data records read ",
             "is over the program limit.  The ", "remaining data will not be used ",
             "by this program.                "},
            true);
        break;
    }
    // Whichever box was shown, sizes, spacing and level range go to zero, so nothing describes a
    // grid that was not built.
    s.grid.nx = s.grid.ny = 0;
    s.grid.dx = s.grid.dy = 0.0f;
    s.lv.first = s.lv.last = s.lv.inc = 0.0f;
    engine::BLANKAREA(20, 2, 75);
}

// Appends a coordinate not yet listed; false when the list is full.
bool add(std::array<float, MAXGRID>& list, int32_t& n, float v) {
    // Looking first lets a full list still accept coordinates it already holds; only a new one
    // beyond MAXGRID fails.
    if (GRIDFIND(list.data(), v, n) != 0) return true;
    if (n >= MAXGRID) return false;
    list[size_t(n++)] = v;
    return true;
}

} // namespace

// Answers the 1-based place of the first entry within 0.0001 of value, or 0. The search is linear,
// so it works on the unsorted lists that add fills as well as on the sorted axes; 10.00005 finds
// 10.
int32_t GRIDFIND(const float* list, float value, int32_t n) {
    for (int32_t i = 1; i <= n; ++i)
        if (std::fabs(list[i - 1] - value) < 1.0E-4f) return i;
    return 0;
}

void GRIDHEAD(Isolyn& s, bool& failed) {
    Grid& g = s.grid;
    failed = true;
    std::ifstream in;
    std::string full;
    bool exists = false;
    // The name is resolved here as well as in open, so the progress text appears only when the
    // file exists.
    engine::FULLNAME(full, s.defs.prefix.view(), s.defs.datafile, exists);
    if (exists) {
        WRITETEXT("Reading Header Data ", 20, 2, 2);
        int32_t nvar = 0;
        if (open(s, in) && title_and_count(in, g, nvar)) {
            // X, Y and the contoured variable need a column each.
            if (nvar < 3) {
                engine::SHOWMSG(20, 2, "Too few variables in file  (press any key)");
            } else if (nvar > MAXVARS) {
                engine::SHOWMSG(20, 2, "Too many variables in file  (press any key)");
            } else {
                std::vector<std::string> names;
                bool ok = true;
                std::string line;
                for (int32_t k = 0; k < nvar && ok; ++k) {
                    ok = getline(in, line);
                    // Pads a short line to 20 characters so the units can be cut from position 10;
                    // without this, substr would throw on a line under 10 characters.
                    line.resize(20, ' ');
                    g.names[size_t(k)].assign(line.substr(0, 10));
                    g.units[size_t(k)].assign(line.substr(10, 10));
                    names.push_back(line.substr(0, 10));
                }
                if (ok) {
                    // Set only once every name line was read, so a header cut short leaves the
                    // earlier count in place.
                    g.nvar = nvar;
                    // Columns are stored from 1, while the list selection is passed counted from
                    // 0.
                    engine::LOADLIST(s.form, "XVARIABLE", 10, names, g.xvar - 1);
                    engine::LOADLIST(s.form, "YVARIABLE", 10, names, g.yvar - 1);
                    engine::LOADLIST(s.form, "CVARIABLE", 10, names, g.cvar - 1);
                    for (const char* f : {"XVARIABLE", "YVARIABLE", "CVARIABLE"})
                        SHOWFIELD(s.form, f);
                    g.ndata = 0;
                    failed = false;
                    return;
                }
            }
        }
    }
    header_box();
}

void GRIDBUILD(Isolyn& s, bool& failed) {
    Grid& g = s.grid;
    // Cleared before anything is read, and nx and ny are set again only after both axes are
    // complete.
    g.nx = g.ny = g.ndata = 0;
    failed = true;
    std::ifstream in;
    int32_t nvar = 0;
    bool ok = false;
    std::string line;
    if (open(s, in)) {
        WRITETEXT("Reading Data File, Building Grid ...", 20, 2, 2);
        ok = title_and_count(in, g, nvar) && nvar >= 1 && nvar <= MAXVARS;
        // The names were stored by GRIDHEAD; here they are only passed over to reach the first
        // record.
        for (int32_t k = 0; k < nvar && ok; ++k)
            ok = getline(in, line);
    }
    // A chosen variable beyond the record would be read from outside it.
    if (!ok || g.xvar > nvar || g.yvar > nvar || g.cvar > nvar) {
        build_failed(s, Box::no_grid);
        return;
    }
    WRITETEXT("Loading coordinates, sorting...     ", 20, 2, 2);
    std::vector<float> rec(static_cast<size_t>(nvar));
    std::vector<std::array<float, 3>> nodes; // X, Y and value of each record read
    int32_t nx = 0, ny = 0;
    // Records 0 to MAXMORE are kept. The one extra read only finds out whether more data follows,
    // so a file ending exactly at the limit still builds.
    for (int32_t k = 0; k <= MAXMORE + 1; ++k) {
        const fortio::FreeStatus st = fortio::read_free(in, std::span<float>(rec));
        // A last record with too few numbers ends the data like the end of the file, and is not
        // used.
        if (st == fortio::FreeStatus::end_of_file || st == fortio::FreeStatus::short_record) break;
        if (st != fortio::FreeStatus::ok) {
            build_failed(s, Box::no_grid);
            return;
        }
        if (k == MAXMORE + 1) {
            build_failed(s, Box::too_many);
            return;
        }
        const float x = rec[size_t(g.xvar - 1)], y = rec[size_t(g.yvar - 1)];
        nodes.push_back({x, y, rec[size_t(g.cvar - 1)]});
        g.ndata = int32_t(nodes.size());
        // Coordinates are listed even when the record's value is missing, so such a node still has
        // its row and column.
        if (!add(g.xlist, nx, x) || !add(g.ylist, ny, y)) {
            build_failed(s, Box::limits);
            return;
        }
    }
    // Spacing is taken from the first two entries of each axis, so each needs at least two
    // distinct coordinates.
    if (nx <= 1 || ny <= 1) {
        build_failed(s, Box::no_grid);
        return;
    }
    // The records may come in any order; sorting makes list position the grid index.
    numutil::SORTREAL(g.xlist.data(), nx);
    numutil::SORTREAL(g.ylist.data(), ny);
    g.nx = nx;
    g.ny = ny;
    g.nvar = nvar;
    g.xmin = g.xlist[0];
    g.xmax = g.xlist[size_t(nx - 1)];
    g.ymin = g.ylist[0];
    g.ymax = g.ylist[size_t(ny - 1)];
    // Only the first interval is measured: coordinates 0, 10, 30 give dx = 10.
    g.dx = g.xlist[1] - g.xlist[0];
    g.dy = g.ylist[1] - g.ylist[0];
    WRITETEXT("Initializing Grid ...               ", 20, 2, 2);
    // Nodes that no record mentions stay MISSING, which the contour marks pass over.
    std::fill(g.z.begin(), g.z.end(), MISSING);
    WRITETEXT("Loading grid values from file ...   ", 20, 2, 2);
    // Values wait for this second pass because a node's indexes are known only after sorting.
    for (const auto& n : nodes) {
        const int32_t i = GRIDFIND(g.xlist.data(), n[0], nx);
        const int32_t j = GRIDFIND(g.ylist.data(), n[1], ny);
        // When records repeat a node, the last present value stands; a missing one does not erase
        // it.
        if (n[2] < MISSING) g.at(i, j) = n[2];
    }
    WRITETEXT(" A Grid has been built ", 11, 10, 2);
    failed = false;
}

void GRIDSUMM(const Isolyn& s, int32_t screen) {
    if (screen != 2 && screen != 3) return;
    const Grid& g = s.grid;
    const int32_t xc = screen == 2 ? 50 : 55, yc = screen == 2 ? 66 : 67;
    const int32_t row = screen == 2 ? 15 : 4, first = screen == 2 ? 16 : 6;
    // For cell grids the coordinates are centres, so the limits shown move out half a cell: 0 to
    // 100 with dx = 10 shows as -5 to 105. The stored limits stay unchanged.
    const float hx = g.cell ? 0.5f * g.dx : 0.0f, hy = g.cell ? 0.5f * g.dy : 0.0f;
    WRITETEXT(fortio::put_int(g.nx, 11), row, xc, 0);
    WRITETEXT(fortio::put_int(g.ny, 11), row, yc, 0);
    const float xs[3] = {g.xmin - hx, g.xmax + hx, g.dx};
    const float ys[3] = {g.ymin - hy, g.ymax + hy, g.dy};
    for (int32_t k = 0; k < 3; ++k) {
        WRITETEXT(fortio::put_f(xs[k], 11, 3), first + k, xc, 0);
        WRITETEXT(fortio::put_f(ys[k], 11, 3), first + k, yc, 0);
    }
}

} // namespace sorvan::isolyn
