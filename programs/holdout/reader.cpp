// The data reader of holdout.
#include "programs/holdout/reader.h"

#include "engine/display.h"
#include "engine/frame.h"
#include "engine/textscreen.h"
#include "engine/values.h"
#include "fortio/format.h"
#include "fortio/read.h"
#include "graphics/plot.h"
#include "numutil/numutil.h"
#include "platform/pc.h"

#include <cmath>
#include <fstream>
#include <initializer_list>
#include <span>
#include <vector>

namespace sorvan::holdout {
namespace {

using engine::WRITETEXT;

// Loads a data file in two separate readings of one layout: title, variable count, a name line per
// variable, then free-format records. HOLDHDR takes the header, fills the three variable lists and
// sets the default columns; HOLDVALS reopens the file, skips the header and stores the samples of
// the chosen columns with their extents, order and statistics. HOLDVALS relies on the columns left
// in Data, so the header must be read first. A failure in either shows an error box, clears the
// lists and sets the variable and sample counts to 0.
bool open_file(const std::string& name, std::ifstream& in) {
    const auto path = platform::find_file(name);
    if (!path) return false;
    in.open(*path, std::ios::binary);
    return in.is_open();
}

// Files are opened in binary mode, so a line ending in CR LF keeps its CR; it is removed here, or
// it could end up in a name or unit.
bool get_line(std::istream& in, std::string& line) {
    if (!std::getline(in, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

// The title and the variable count, read as the header begins.
bool read_top(std::istream& in, Data& d, int32_t& nvar) {
    std::string title;
    if (!get_line(in, title)) return false;
    d.title = title;
    return fortio::read_free(in, std::span(&nvar, 1)) == fortio::FreeStatus::ok;
}

// Puts each string on the next row, the first in reverse video as the heading. The strings are
// padded to one width so that they cover the text beneath.
void error_box(int32_t row, int32_t column, std::initializer_list<std::string_view> lines) {
    int32_t flags = engine::ATTR_REVERSE;
    for (std::string_view l : lines) {
        WRITETEXT(l, row++, column, flags);
        flags = 0;
    }
}

void erase_lists(Holdout& g) {
    for (const char* f : {"XVARIABLE", "YVARIABLE", "VARIABLE"})
        engine::ERASEFIELD(g.form, f);
}

} // namespace

// The exists flag is dropped here; whether the file can be used shows when open_file tries it.
std::string data_name(const Holdout& g) {
    std::string full, name = g.defs.datafile.str();
    bool exists = false;
    engine::FULLNAME(full, g.defs.prefix.view(), name, exists);
    return full;
}

// Stops early while counts are unknown: after the header only the variable count is written,
// because n is still 0.
void show_counts(const Data& d) {
    if (d.nvar == 0) return;
    WRITETEXT(fortio::put_int(d.nvar, 5), 6, 57, 0);
    if (d.n == 0) return;
    WRITETEXT(fortio::put_int(d.nread, 5), 7, 57, 0);
    WRITETEXT(fortio::put_int(d.nmissing, 5), 8, 57, 0);
    // The 14 blanks wipe out an earlier note, which is that long when its count has five digits.
    if (d.nnonpos > 0)
        WRITETEXT("(" + std::to_string(d.nnonpos) + " Obs<=0)", 8, 64, 0);
    else
        WRITETEXT(std::string(14, ' '), 8, 64, 0);
}

void HOLDHDR(Holdout& g, bool& failed) {
    Data& d = g.data;
    d.fullname = data_name(g);
    WRITETEXT("Reading Header Data ", 20, 2, engine::ATTR_REVERSE);
    failed = false;
    std::ifstream in;
    int32_t nvar = 0;
    // The && order matters: read_top runs only on an open file, and nvar is tested below only if
    // it was read.
    bool ok = open_file(std::string(d.fullname.trimmed()), in) && read_top(in, d, nvar);
    if (ok && nvar < MINVARS) {
        engine::SHOWMSG(20, 2, "Too few variables in file  (press any key)");
        ok = false;
    } else if (ok && nvar > MAXVARS) {
        engine::SHOWMSG(20, 2, "Too many variables in file  (press any key)");
        ok = false;
    }
    // nvar has passed the MAXVARS test by now, which bounds the index into names and units. A file
    // that ends early clears ok and stops the loop.
    for (int32_t k = 0; ok && k < nvar; ++k) {
        std::string line;
        ok = get_line(in, line);
        // Columns 1-10 hold the name and 11-20 the unit; the rest is ignored. The length tests
        // matter because substr throws when its start lies past the end, as it would for the unit
        // of a 5-character line.
        d.names[k] = line.size() > 0 ? line.substr(0, 10) : std::string();
        d.units[k] = line.size() > 10 ? line.substr(10, 10) : std::string();
    }
    if (!ok) {
        failed = true;
        engine::BUZZ();
        error_box(11, 43,
                  {"     ERROR reading data file ... ", "An ERROR was encountered in the  ",
                   "header section of the data file. ", "Check the file name, and that the",
                   "  named file has the the standard", "  data file format.              ",
                   "Consult the Users Manual for more", "information about file format.   "});
        erase_lists(g);
        engine::SHOWMSG(20, 2, " Press any key to exit ");
        d.n = 0;
        d.nvar = 0;
        return;
    }
    d.nvar = nvar;
    for (auto [field, selected] :
         {std::pair{"XVARIABLE", 0}, std::pair{"YVARIABLE", 1}, std::pair{"VARIABLE", 2}})
        engine::LOADLIST(g.form, field, 10, nvar, d.names, selected);
    engine::SETLIST(g.form, "XVARIABLE", 0);
    engine::SETLIST(g.form, "YVARIABLE", 1);
    engine::SETLIST(g.form, "VARIABLE", 2);
    engine::SETLIST(g.form, "LOGOPTION", 0);
    d.logopt = false;
    // Columns are 1-based while list positions start at 0, so these must stay one above the
    // selections set just before.
    d.xcol = 1;
    d.ycol = 2;
    d.vcol = 3;
    for (const char* f : {"XVARIABLE", "YVARIABLE", "VARIABLE", "LOGOPTION"})
        engine::REDRAWFLD(g.form, f);
    d.n = 0;
    show_counts(d);
}

void HOLDVALS(Holdout& g, bool& failed) {
    Data& d = g.data;
    Results& res = g.res;
    WRITETEXT("Reading Data Values ...  ", 20, 2, engine::ATTR_REVERSE);
    d.fullname = data_name(g);
    failed = false;
    std::ifstream in;
    int32_t nvar = 0;
    bool ok = open_file(std::string(d.fullname.trimmed()), in) && read_top(in, d, nvar) &&
              nvar >= 1 && nvar <= MAXVARS;
    for (int32_t k = 0; ok && k < nvar; ++k) {
        std::string line;
        ok = get_line(in, line);
    }
    // The lists offer the columns of the header read before; a file changed since may lack them.
    ok = ok && d.xcol <= nvar && d.ycol <= nvar && d.vcol <= nvar;
    d.n = 0;
    d.nmissing = 0;
    d.nnonpos = 0;
    d.nread = 0;
    // The extents start inverted, so the first sample kept sets all four.
    float xmin = 1.0E30f, ymin = 1.0E30f, xmax = -1.0E30f, ymax = -1.0E30f;
    // nvar can be 0 or negative when the header failed; the floor of 1 keeps the conversion to
    // size_t from giving a huge length.
    std::vector<float> rec(std::size_t(std::max(nvar, 1)));
    bool more = ok;
    // The limit counts records read, not samples kept, so n can't pass MAXDATA either.
    while (more && d.nread < MAXDATA) {
        const fortio::FreeStatus st = fortio::read_free(in, std::span(rec));
        if (st == fortio::FreeStatus::end_of_file) {
            more = false;
            break;
        }
        if (st != fortio::FreeStatus::ok) {
            ok = more = false;
            break;
        }
        ++d.nread;
        const float x = rec[d.xcol - 1], y = rec[d.ycol - 1], v = rec[d.vcol - 1];
        if (x >= MISSING || y >= MISSING || v >= MISSING) {
            ++d.nmissing;
            continue;
        }
        // Values at or below 0 are counted in both modes but dropped only for logs, which they do
        // not have. Values 5, 0 and -1 give n = 1 and nmissing = 2 with the log option on, and n =
        // 3 and nmissing = 0 with it off.
        if (v <= 0.0f) {
            ++d.nnonpos;
            if (d.logopt) {
                ++d.nmissing;
                continue;
            }
        }
        // n grows only for samples kept, so the arrays have no gaps and share one index.
        const int32_t i = d.n++;
        d.x[i] = x;
        d.y[i] = y;
        d.v[i] = d.logopt ? std::log(v) : v;
        res.observed[i] = d.v[i];
        d.ysorted[i] = y;
        // The tags are 1-based sample numbers; int16_t can hold them up to 32767.
        d.yindex[i] = int16_t(i + 1);
        xmin = std::min(xmin, x);
        xmax = std::max(xmax, x);
        ymin = std::min(ymin, y);
        ymax = std::max(ymax, y);
    }
    // more is still true only if the record limit ended the loop. One further read tells a file
    // that fits exactly from one with records left over, which brings a warning but no failure.
    if (more) {
        const fortio::FreeStatus st = fortio::read_free(in, std::span(rec));
        if (st == fortio::FreeStatus::ok) {
            engine::BUZZ();
            error_box(11, 42,
                      {" The number of records in the data ", " file exceeds the program limits.  ",
                       " Only the maximum allowed number   ", " of coordinate values have been    ",
                       " stored in memory, the rest will   ",
                       " not be used ...                   "});
            engine::SHOWMSG(20, 2, "Press any key to continue ");
        } else if (st != fortio::FreeStatus::end_of_file) {
            ok = false;
        }
    }
    if (!ok || d.n < 2) {
        failed = true;
        engine::BUZZ();
        error_box(11, 43,
                  {"     ERROR reading data file ... ", "An ERROR was encountered reading ",
                   "record #         in the data file", "Check the file name, and that the",
                   "  named file has the the standard", "  data file format.              ",
                   "Consult the Users Manual for more", "information about file format.   "});
        // Fills the gap after the # sign in the third line of the box, row 11 + 2.
        WRITETEXT(fortio::put_int(nvar + d.nread + 1, 5), 13, 52, engine::ATTR_REVERSE);
        erase_lists(g);
        engine::SHOWMSG(20, 2, " Press any key to exit ");
        d.n = 0;
        d.nvar = 0;
        engine::BLANKAREA(20, 2, 75);
        return;
    }
    d.nvar = nvar;
    show_counts(d);

    WRITETEXT("Sorting Data Values ...  ", 20, 2, engine::ATTR_REVERSE);
    numutil::SORTTAG(d.ysorted.data(), d.yindex.data(), d.n);
    Stats& s = res.stats[ST_OBSERVED];
    // observed already holds logs when the log option is on, so the quartiles used as class limits
    // are on the log scale too.
    numutil::SUMSTATS(res.observed.data(), d.n, s.nvalid, s.nmissing, s.min, s.q25, s.median, s.q75,
                      s.max, s.mean, s.sd);
    d.classlim = {s.q25, s.median, s.q75};
    int ticks = 0;
    graphics::NICELIMITS(ymin, ymax, d.ytick, ticks);
    graphics::NICELIMITS(xmin, xmax, d.xtick, ticks);
    d.xmin = xmin;
    d.xmax = xmax;
    d.ymin = ymin;
    d.ymax = ymax;
    Search& se = g.search;
    // A zero in either radius replaces both with a quarter of the longer side: an area of 400 by
    // 1000 gives 250. Radii that are both nonzero are kept when values are read again.
    if (se.rmajor == 0.0f || se.rminor == 0.0f) {
        se.rmajor = se.rminor = 0.25f * std::max(std::fabs(xmax - xmin), std::fabs(ymax - ymin));
        se.angle = 0.0f;
        se.mindist = 0.0f;
        engine::PUTREAL(g.form, "SE RMAJOR", se.rmajor, 3);
        engine::PUTREAL(g.form, "SE RMINOR", se.rminor, 3);
        engine::PUTREAL(g.form, "SE ANGLE", se.angle, 3);
        engine::PUTREAL(g.form, "SE MINDIST", se.mindist, 3);
    }
    engine::BLANKAREA(20, 2, 75);
}

} // namespace sorvan::holdout
