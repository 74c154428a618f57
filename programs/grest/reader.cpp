// The data reader of grest.
#include "programs/grest/reader.h"

#include "engine/display.h"
#include "engine/frame.h"
#include "engine/textscreen.h"
#include "engine/values.h"
#include "fortio/read.h"
#include "numutil/numutil.h"
#include "platform/pc.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <span>
#include <vector>

namespace sorvan::grest {
namespace {

using engine::WRITETEXT;

// Files are opened in binary mode, so a line ended by CR LF still carries its CR here, and one is
// dropped. A last line without a line end still counts as read.
bool get_line(std::istream& in, std::string& line) {
    if (!std::getline(in, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

bool open_file(const std::string& path, std::ifstream& in) {
    const auto found = platform::find_file(path);
    if (!found) return false;
    in.open(*found, std::ios::binary);
    return in.is_open();
}

// The title and the variable count.
bool read_top(std::istream& in, int32_t& nvar) {
    std::string title;
    return get_line(in, title) &&
           fortio::read_free(in, std::span(&nvar, 1)) == fortio::FreeStatus::ok;
}

enum class Records { ok, failed, more }; // more: a record beyond the 1000 read

// Passes every record whose coordinates are both present (up to 1000 records read) to `take`.
Records read_samples(Grest& g, const std::function<void(const std::vector<float>&)>& take,
                     const std::function<bool(int32_t nvar)>& columns_ok) {
    std::ifstream in;
    int32_t nvar = 0;
    // Each pass opens the file afresh and reads the header again, as no stream is kept between
    // GRESTHDR, GRESTCOORD and GRESTVALS. The count is checked before it sizes the record, so a
    // zero or negative one never reaches the cast to size_t.
    if (!open_file(full_path(g, g.defs.datafile), in) || !read_top(in, nvar) || nvar <= 0 ||
        nvar > MAXVARS)
        return Records::failed;
    std::string line;
    for (int32_t k = 0; k < nvar; ++k)
        if (!get_line(in, line)) return Records::failed;
    // The columns come from a header read before; a file changed since may lack them.
    if (!columns_ok(nvar)) return Records::failed;
    std::vector<float> rec(std::size_t(nvar), 0.0f);
    // Columns are numbered from 1, so column 3 is rec[2]. columns_ok has to come first: a column
    // of 0 would wrap to a huge index here.
    const std::size_t xc = std::size_t(g.grid.xcol - 1), yc = std::size_t(g.grid.ycol - 1);
    // The limit counts records read, not records passed on: of 1000 records with 40 lacking a
    // coordinate, take sees 960, and later records do not fill the gap.
    for (int32_t read = 0; read < MAXDATA; ++read) {
        const fortio::FreeStatus st = fortio::read_free(in, std::span(rec));
        if (st == fortio::FreeStatus::end_of_file) return Records::ok;
        if (st != fortio::FreeStatus::ok) return Records::failed;
        if (rec[xc] < MISSING && rec[yc] < MISSING) take(rec);
    }
    // One further read tells a file of exactly 1000 records from a longer one. With more, the
    // samples already passed to take stay in use, while an unreadable record here fails the whole
    // pass.
    const fortio::FreeStatus st = fortio::read_free(in, std::span(rec));
    if (st == fortio::FreeStatus::ok) return Records::more;
    return st == fortio::FreeStatus::end_of_file ? Records::ok : Records::failed;
}

bool coordinates_ok(const Grest& g, int32_t nvar) {
    return g.grid.xcol >= 1 && g.grid.xcol <= nvar && g.grid.ycol >= 1 && g.grid.ycol <= nvar;
}

void erase_lists(Grest& g) {
    engine::ERASEFIELD(g.form, "GR XVAR");
    engine::ERASEFIELD(g.form, "GR YVAR");
}

} // namespace

std::string full_path(const Grest& g, const FileName& name, bool* exists) {
    std::string full, n = name.str();
    bool there = false;
    engine::FULLNAME(full, g.defs.prefix.view(), n, there);
    if (exists) *exists = there;
    return full;
}

bool present(const Grest& g, const FileName& name, std::string* full) {
    bool exists = false;
    const std::string path = full_path(g, name, &exists);
    if (full) *full = path;
    return exists && !name.blank();
}

// cur counts from 1, and the clamp keeps the index inside the array: cur 0 gives e[0].
Entry& current_entry(Grest& g) {
    return g.list.e[std::size_t(std::clamp(g.list.cur, 1, MAXENTRY) - 1)];
}

void GRESTHDR(Grest& g, const std::string& path, bool& failed) {
    Data& d = g.data;
    WRITETEXT(fortio::pad("Reading Header Data", 20), 20, 2, engine::ATTR_REVERSE);
    failed = false;
    std::ifstream in;
    int32_t nvar = 0;
    bool ok = open_file(path, in) && read_top(in, nvar);
    if (ok) g.hint = nvar - 2;
    if (ok && nvar <= 2) {
        engine::SHOWMSG(20, 2, "Too few variables in file  (press any key)");
        ok = false;
    } else if (ok && nvar > MAXVARS) {
        engine::SHOWMSG(20, 2, "Too many variables in file  (press any key)");
        ok = false;
    }
    for (int32_t k = 0; ok && k < nvar; ++k) {
        std::string line;
        ok = get_line(in, line);
        // Name, units and format are three fields of 10 characters. Padding first turns a short
        // line into blank fields; without it substr would throw when the line ends before the
        // field starts.
        line = fortio::pad(line, 30);
        d.names[std::size_t(k)] = line.substr(0, 10);
        d.units[std::size_t(k)] = line.substr(10, 10);
        d.formats[std::size_t(k)] = line.substr(20, 10);
    }
    if (!ok) {
        failed = true;
        engine::BUZZ();
        erase_lists(g);
        engine::SHOWMSG(20, 2, " Press any key to exit ");
        d.n = d.nvar = 0;
        g.list.ne = 0;
        return;
    }
    d.nvar = nvar;
    engine::LOADLIST(g.form, "GR XVAR", 10, nvar, d.names, 0);
    engine::LOADLIST(g.form, "GR YVAR", 10, nvar, d.names, 1);
    engine::LOADLIST(g.form, "GRESTVAR", 10, nvar, d.names, 2);
    // List positions count from 0 and columns from 1, so column 3 selects position 2.
    engine::SETLIST(g.form, "GR XVAR", g.grid.xcol - 1);
    engine::SETLIST(g.form, "GR YVAR", g.grid.ycol - 1);
    engine::SETLIST(g.form, "GRESTVAR", g.list.e[0].column - 1);
}

void GRESTCOORD(Grest& g, bool& failed) {
    Data& d = g.data;
    WRITETEXT(fortio::pad("Reading Coordinates ...", 25), 20, 2, engine::ATTR_REVERSE);
    // Stays true until the samples are known to be usable, so the early return below reports
    // failure by itself.
    failed = true;
    d.n = 0;
    float xmin = 1.0E30f, ymin = 1.0E30f, xmax = -1.0E30f, ymax = -1.0E30f;
    const std::size_t xc = std::size_t(g.grid.xcol - 1), yc = std::size_t(g.grid.ycol - 1);
    const Records r = read_samples(
        g,
        [&](const std::vector<float>& rec) {
            // Samples keep their file order in x and y. yindex holds the sample's number from 1,
            // which fits int16_t as at most 1000 samples arrive.
            const std::size_t i = std::size_t(d.n++);
            d.x[i] = rec[xc];
            d.y[i] = rec[yc];
            d.ysorted[i] = rec[yc];
            d.yindex[i] = int16_t(i + 1);
            xmin = std::min(xmin, rec[xc]);
            xmax = std::max(xmax, rec[xc]);
            ymin = std::min(ymin, rec[yc]);
            ymax = std::max(ymax, rec[yc]);
        },
        [&](int32_t nvar) { return coordinates_ok(g, nvar); });
    if (r == Records::more) engine::SHOWMSG(20, 2, "Only 1000 samples used (Press a Key)");
    if (r == Records::failed || d.n == 0) {
        d.n = d.nvar = 0;
        g.grid.nx = g.grid.ny = 0;
        return;
    }
    failed = false;
    d.xmin = xmin;
    d.xmax = xmax;
    d.ymin = ymin;
    d.ymax = ymax;
    WRITETEXT(fortio::pad("Sorting Y Coordinates...", 25), 20, 2, engine::ATTR_REVERSE);
    // Sorts ysorted and moves yindex with it, so entry i of yindex still names the sample whose Y
    // is entry i of ysorted. NBSEARCH relies on this pairing.
    numutil::SORTTAG(d.ysorted.data(), d.yindex.data(), d.n);
    Grid& gr = g.grid;
    // A grid size of 0 means no grid is defined, which is also the state a failed read leaves. Ten
    // nodes span the samples in nine steps: X from 0 to 90 gives a spacing of 10 and nodes at 0,
    // 10 and so on to 90.
    if (gr.nx == 0 || gr.ny == 0) {
        gr.xorg = xmin;
        gr.yorg = ymin;
        // Samples on one line would give a cell size of 0, which no field accepts.
        gr.xcsize = xmax > xmin ? (xmax - xmin) / 9.0f : 1.0f;
        gr.ycsize = ymax > ymin ? (ymax - ymin) / 9.0f : 1.0f;
        gr.nx = gr.ny = 10;
        engine::PUTREAL(g.form, "GR XORG", gr.xorg, 3);
        engine::PUTREAL(g.form, "GR YORG", gr.yorg, 3);
        engine::PUTREAL(g.form, "GR XCSIZE", gr.xcsize, 3);
        engine::PUTREAL(g.form, "GR YCSIZE", gr.ycsize, 3);
        engine::PUTINT(g.form, "GR XNCELL", gr.nx);
        engine::PUTINT(g.form, "GR YNCELL", gr.ny);
    }
    Search& s = g.search;
    // Either radius at 0 resets both to a quarter of the longer side of the extent, so 100 by 60
    // gives a circle of radius 25.
    if (s.rmajor == 0.0f || s.rminor == 0.0f) {
        s.rmajor = s.rminor = 0.25f * std::max(std::fabs(xmax - xmin), std::fabs(ymax - ymin));
        s.angle = 0.0f;
        engine::PUTREAL(g.form, "SE RMAJOR", s.rmajor, 3);
        engine::PUTREAL(g.form, "SE RMINOR", s.rminor, 3);
        engine::PUTREAL(g.form, "SE ANGLE", s.angle, 3);
    }
    engine::BLANKAREA(20, 2, 75);
}

void GRESTVALS(Grest& g, bool& failed) {
    Data& d = g.data;
    WRITETEXT(fortio::pad("Reading Data Values ...", 25), 20, 2, engine::ATTR_REVERSE);
    failed = true;
    const int32_t ne = std::clamp(g.list.ne, 0, MAXENTRY);
    int32_t n = 0;
    // The row number n advances for the same records as in GRESTCOORD, because read_samples
    // applies the same coordinate test. So v[n] belongs to x[n] and y[n] while the file and the
    // coordinate columns are unchanged.
    const Records r = read_samples(
        g,
        [&](const std::vector<float>& rec) {
            for (int32_t k = 0; k < ne; ++k)
                d.v[std::size_t(n)][std::size_t(k)] =
                    rec[std::size_t(g.list.e[std::size_t(k)].column - 1)];
            ++n;
        },
        [&](int32_t nvar) {
            if (!coordinates_ok(g, nvar)) return false;
            // Checked once before the first record, so the lambda above can index rec by column
            // without a test of its own.
            for (int32_t k = 0; k < ne; ++k) {
                const int32_t c = g.list.e[std::size_t(k)].column;
                if (c < 1 || c > nvar) return false;
            }
            return true;
        });
    if (r == Records::more) engine::SHOWMSG(20, 2, "# data exceeds limits, only 1000 used");
    d.n = n;
    if (r == Records::failed || n <= 1) {
        erase_lists(g);
        d.n = d.nvar = 0;
        g.grid.nx = g.grid.ny = 0;
        engine::BLANKAREA(20, 2, 75);
        return;
    }
    failed = false;
    engine::BLANKAREA(20, 2, 75);
}

} // namespace sorvan::grest
