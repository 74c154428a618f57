// Loading a Sorvan data file: the header with the variable lists, then the X and Y coordinates
// with the default limits and the status panel.
#include "programs/duomak/loading.h"

#include "fortio/format.h"
#include "platform/pc.h"
#include "programs/duomak/pairs.h"
#include "programs/duomak/pcf.h"
#include "programs/tablix/datafile.h"

#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

namespace sorvan::duomak {
namespace {

bool open_data(const DuomakState& st, std::ifstream& in) {
    const auto path = platform::find_file(full_name(st.prefix.view(), st.datafile.view()));
    if (!path) return false;
    // Binary mode hands the bytes to the header and record readers without line-end translation.
    in.open(*path, std::ios::binary);
    return in.is_open();
}

void box(Ui& ui, int row, int column, std::initializer_list<std::string_view> lines,
         bool reverse_first) {
    for (std::string_view l : lines) {
        ui.write(row++, column, l, reverse_first ? 2 : 0);
        // The flag is dropped after the first line, so only the heading can be written with flag
        // 2.
        reverse_first = false;
    }
}

} // namespace

bool open_past_header(const DuomakState& st, std::ifstream& in, tablix::DataHeader& header) {
    // The header is read only if the file opened. On success the stream is left for read_records
    // to continue from, so callers must not rewind it.
    return open_data(st, in) && tablix::read_header(in, header);
}

void DUOMAKHDR(DuomakState& st, Ui& ui, bool& error) {
    ui.write(20, 2, "Reading Header Data ", 2);
    std::ifstream in;
    tablix::DataHeader h;
    h.nvar = MINVARS; // kept when no count can be read: that failure has no message of its own
    bool ok = open_past_header(st, in, h);
    // A count below MINVARS fails the load even if the header itself could be read.
    if (h.nvar < MINVARS) {
        ui.message(20, 2, "Too few variables in file  (press any key)");
        ok = false;
    } else if (h.nvar > MAXVARS) {
        ui.message(20, 2, "Too many variables in file  (press any key)");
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
        // Zero variables mark the header as unusable and no pairs remain from an earlier file.
        // Names and units are replaced only after this point.
        st.NVAR = 0;
        st.pairs.NPAIRS = 0;
        return;
    }
    st.NVAR = h.nvar;
    for (int32_t k = 0; k < h.nvar; ++k) {
        st.names[std::size_t(k)] = h.names[std::size_t(k)];
        st.units[std::size_t(k)] = h.units[std::size_t(k)];
    }
    const std::span<const Name> names(st.names.data(), std::size_t(h.nvar));
    // Columns are kept from 1 and list items from 0, hence the less one.
    ui.load_list("XVARIABLE", names, st.xcol - 1);
    ui.load_list("YVARIABLE", names, st.ycol - 1);
    ui.redraw("XVARIABLE");
    ui.redraw("YVARIABLE");
    ui.write(6, 61, fortio::put_int(h.nvar, 5), 0);
}

// Opens the file again, reads the records, stores the chosen columns and works out default limits
// from them. DUOMAKHDR must have run first, since its variable count is checked here and xcol and
// ycol index into each record.
void DUOMAKXY(DuomakState& st, Ui& ui, bool& error) {
    ui.write(20, 2, "Reading Coordinate Values", 2);
    // Cleared before reading, so samples of the previous file do not count while this one loads.
    st.NSAMP = 0;
    std::ifstream in;
    tablix::DataHeader h;
    // The lists show the header read before; a file that has changed since is refused.
    bool ok = open_past_header(st, in, h) && h.nvar == st.NVAR;
    std::vector<float> v;
    tablix::RecordsRead r;
    if (ok) {
        r = tablix::read_records(in, h.nvar, MAXSAMP, v);
        // Too many records is not a failure: the ones that were read are used, and a notice
        // follows below.
        ok = r.status == tablix::RecordsStatus::ok || r.status == tablix::RecordsStatus::too_many;
    }
    float xmin = UNSET_LOW, ymin = UNSET_LOW, xmax = UNSET_HIGH, ymax = UNSET_HIGH;
    for (int32_t k = 0; ok && k < r.nrec; ++k) {
        // Values lie record after record in one flat array. With 4 variables, record 2 starts at
        // 8, and column 3 of it is at 8 + 2 = 10.
        const std::size_t at = std::size_t(k) * std::size_t(h.nvar);
        const float x = v[at + std::size_t(st.xcol - 1)], y = v[at + std::size_t(st.ycol - 1)];
        st.X[std::size_t(k)] = x;
        st.Y[std::size_t(k)] = y;
        // A record with either coordinate missing is still stored and counted, so sample k remains
        // record k, but neither of its values affects the limits.
        if (x < MISSING && y < MISSING) {
            if (x < xmin) xmin = x;
            if (y < ymin) ymin = y;
            if (x >= xmax) xmax = x;
            if (y >= ymax) ymax = y;
        }
    }
    if (ok && r.status == tablix::RecordsStatus::too_many) {
        box(ui, 13, 42,
            {" The number of records in the data ", " file exceeds the program limits.  ",
             " Only the maximum allowed number   ", " of coordinate values have been    ",
             " stored in memory, the rest will   ", " not be used ...                   "},
            true);
        ui.message(20, 2, "Press any key to continue ");
    }
    const int32_t nsamp = r.nrec;
    const float dx = xmax - xmin, dy = ymax - ymin;
    // At least two records and some spread in X or Y are needed. Points on a vertical line pass,
    // with dx 0 and dy above 0, while samples that all coincide are refused.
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
        // Samples, variables and pairs are all zeroed, so a later call fails the variable count
        // check until a header has been read again.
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
    // The default distance range runs from 0 to a maximum worked out from the full X and Y spans.
    st.MAXDIST = pair_distance(dx, dy);
    for (auto [field, value] : {std::pair{"XMIN", xmin},
                                {"XMAX", xmax},
                                {"YMIN", ymin},
                                {"YMAX", ymax},
                                {"MINDIST", 0.0f},
                                {"MAXDIST", st.MAXDIST}}) {
        // The field shows three decimals while st keeps the full value. put_real remembers the
        // shown text, so passing through a field that shows 1.235 leaves a limit of 1.23456 as it
        // is.
        ui.put_real(field, value, 3);
        ui.redraw(field);
    }
    const int32_t possible = nsamp * (nsamp - 1) / 2;
    ui.write(7, 58, fortio::put_int(nsamp, 8), 0);
    ui.write(8, 58, fortio::put_int(possible, 8), 0);
    ui.write(8, 72, fortio::put_int(MAXPAIRS, 5), 0);
    // This warning has no key prompt and stays on the screen; DUOMAKFLD makes the same test and
    // leaves the panel alone.
    if (possible > MAXPAIRS) {
        box(ui, 13, 42,
            {"   # pairs possible > max limit    ", " Unless limits are chosen for X, Y ",
             " or interpair distance, too many   ", " pairs will be computed.           "},
            true);
        return;
    }
    // Within the limit the panel holds only advice. It ends with a key prompt, and DUOMAKFLD
    // clears the panel afterwards.
    box(ui, 13, 42,
        {"Although the # pairs possible will ", "not exceed the program limitations,",
         "limits should be imposed on X, Y,  ", "or the interpair distances so that ",
         "the output file will not be too    ", "large.                             "},
        false);
    ui.message(20, 2, "Press any key to continue ");
}

} // namespace sorvan::duomak
