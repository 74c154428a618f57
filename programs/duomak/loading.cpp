// Loading a Sorvan data file: the header with the variable lists, then the X and Y coordinates
// with the default limits and the status panel.
#include "programs/duomak/loading.h"

#include "fortio/format.h"
#include "fortio/read.h"
#include "platform/pc.h"
#include "programs/duomak/pairs.h"
#include "programs/duomak/pcf.h"

#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

namespace sorvan::duomak {
namespace {

bool read_line(std::istream& in, std::string& line) {
    if (!std::getline(in, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

bool open_data(const DuomakState& st, std::ifstream& in) {
    const auto path = platform::find_file(full_name(st.prefix.view(), st.datafile.view()));
    if (!path) return false;
    in.open(*path, std::ios::binary);
    return in.is_open();
}

// Title, then the variable count.
bool read_count(std::istream& in, int32_t& nvar) {
    std::string title;
    int32_t n[1];
    if (!read_line(in, title) || fortio::read_free(in, std::span(n)) != fortio::FreeStatus::ok)
        return false;
    nvar = n[0];
    return true;
}

void box(Ui& ui, int row, int column, std::initializer_list<std::string_view> lines,
         bool reverse_first) {
    for (std::string_view l : lines) {
        ui.write(row++, column, l, reverse_first ? 2 : 0);
        reverse_first = false;
    }
}

} // namespace

bool open_past_header(const DuomakState& st, std::ifstream& in, int32_t& nvar) {
    if (!open_data(st, in) || !read_count(in, nvar) || nvar < 1 || nvar > MAXVARS) return false;
    std::string line;
    for (int32_t k = 0; k < nvar; ++k)
        if (!read_line(in, line)) return false;
    return true;
}

void DUOMAKHDR(DuomakState& st, Ui& ui, bool& error) {
    ui.write(20, 2, "Reading Header Data ", 2);
    std::ifstream in;
    int32_t nvar = 0;
    bool ok = open_data(st, in) && read_count(in, nvar);
    if (ok && nvar < MINVARS) {
        ui.message(20, 2, "Too few variables in file  (press any key)");
        ok = false;
    } else if (ok && nvar > MAXVARS) {
        ui.message(20, 2, "Too many variables in file  (press any key)");
        ok = false;
    }
    std::string line;
    for (int32_t k = 0; ok && k < nvar; ++k) {
        ok = read_line(in, line);
        line.resize(20, ' ');
        st.names[k] = Name(std::string_view(line).substr(0, 10));
        st.units[k] = Name(std::string_view(line).substr(10, 10));
    }
    error = !ok;
    if (error) {
        ui.buzz();
        box(ui, 13, 43,
            {"     ERROR reading data file ... ", "An ERROR was encountered in the  ",
             "header section of the data file. ", "Check the file name, and that the",
             "  named file has the the standard", "  data file format.              "},
            true);
        ui.erase("XVARIABLE");
        ui.erase("YVARIABLE");
        st.NVAR = 0;
        st.pairs.NPAIRS = 0;
        return;
    }
    st.NVAR = nvar;
    const std::span<const Name> names(st.names.data(), std::size_t(nvar));
    ui.load_list("XVARIABLE", names, st.xcol - 1);
    ui.load_list("YVARIABLE", names, st.ycol - 1);
    ui.redraw("XVARIABLE");
    ui.redraw("YVARIABLE");
    ui.write(6, 61, fortio::put_int(nvar, 5), 0);
}

void DUOMAKXY(DuomakState& st, Ui& ui, bool& error) {
    ui.write(20, 2, "Reading Coordinate Values", 2);
    st.NSAMP = 0;
    std::ifstream in;
    int32_t nvar = 0;
    // The lists show the header read before; a file that has changed since is refused.
    bool ok = open_past_header(st, in, nvar) && nvar == st.NVAR;
    float xmin = UNSET_LOW, ymin = UNSET_LOW, xmax = UNSET_HIGH, ymax = UNSET_HIGH;
    std::vector<float> v(std::size_t(ok ? nvar : 0));
    int32_t nsamp = 0;
    while (ok) {
        const fortio::FreeStatus s = fortio::read_free(in, std::span(v));
        if (s == fortio::FreeStatus::end_of_file) break;
        if (s != fortio::FreeStatus::ok) {
            ok = false;
            break;
        }
        if (nsamp == MAXSAMP) {
            box(ui, 13, 42,
                {" The number of records in the data ", " file exceeds the program limits.  ",
                 " Only the maximum allowed number   ", " of coordinate values have been    ",
                 " stored in memory, the rest will   ", " not be used ...                   "},
                true);
            ui.message(20, 2, "Press any key to continue ");
            break;
        }
        const float x = v[std::size_t(st.xcol - 1)], y = v[std::size_t(st.ycol - 1)];
        st.X[std::size_t(nsamp)] = x;
        st.Y[std::size_t(nsamp)] = y;
        ++nsamp;
        if (x < MISSING && y < MISSING) {
            if (x < xmin) xmin = x;
            if (y < ymin) ymin = y;
            if (x >= xmax) xmax = x;
            if (y >= ymax) ymax = y;
        }
    }
    const float dx = xmax - xmin, dy = ymax - ymin;
    ok = ok && nsamp > 1 && (dx > 0 || dy > 0);
    error = !ok;
    if (error) {
        ui.buzz();
        box(ui, 11, 43,
            {"     ERROR reading data file ... ", "An ERROR was encountered reading ",
             "record # " + fortio::put_int(nsamp + 1, 5) + "   in the data file",
             "Check the file name, and that the", "  named file has the the standard",
             "  data file format.              ", "Consult the Users Manual for more",
             "information about file format.   "},
            true);
        ui.erase("XVARIABLE");
        ui.erase("YVARIABLE");
        st.NSAMP = 0;
        st.NVAR = 0;
        st.pairs.NPAIRS = 0;
        ui.blank(20, 2, 75);
        return;
    }
    st.NSAMP = nsamp;
    st.XMIN = xmin;
    st.XMAX = xmax;
    st.YMIN = ymin;
    st.YMAX = ymax;
    st.MINDIST = 0.0f;
    st.MAXDIST = pair_distance(dx, dy);
    for (auto [field, value] : {std::pair{"XMIN", xmin},
                                {"XMAX", xmax},
                                {"YMIN", ymin},
                                {"YMAX", ymax},
                                {"MINDIST", 0.0f},
                                {"MAXDIST", st.MAXDIST}}) {
        ui.put_real(field, value, 3);
        ui.redraw(field);
    }
    const int32_t possible = nsamp * (nsamp - 1) / 2;
    ui.write(7, 58, fortio::put_int(nsamp, 8), 0);
    ui.write(8, 58, fortio::put_int(possible, 8), 0);
    ui.write(8, 72, fortio::put_int(MAXPAIRS, 5), 0);
    if (possible > MAXPAIRS) {
        box(ui, 13, 42,
            {"   # pairs possible > max limit    ", " Unless limits are chosen for X, Y ",
             " or interpair distance, too many   ", " pairs will be computed.           "},
            true);
        return;
    }
    box(ui, 13, 42,
        {"Although the # pairs possible will ", "not exceed the program limitations,",
         "limits should be imposed on X, Y,  ", "or the interpair distances so that ",
         "the output file will not be too    ", "large.                             "},
        false);
    ui.message(20, 2, "Press any key to continue ");
}

} // namespace sorvan::duomak
