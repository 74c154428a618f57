// The data file reader of unisum: header, then one variable's values, with their error boxes.
#include "reader.h"

#include "engine/display.h"
#include "engine/frame.h"
#include "engine/textscreen.h"
#include "engine/values.h"
#include "fortio/format.h"
#include "fortio/read.h"
#include "numutil/numutil.h"
#include "platform/pc.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <span>

namespace sorvan::unisum {
namespace {

using engine::WRITETEXT;

const std::vector<std::string> HEADER_BOX = {
    "     ERROR reading data file ... ", "An ERROR was encountered trying  ",
    "to read the header information in", "the specified file. Be sure that ",
    "the file has the proper format   ", "for use by this program.         ",
    "Consult the Users Manual for more", "information about file format.   "};
// The nine blanks after "record #" fall on columns 51 to 59 of row 13. UNIVALS writes a
// five-character number there at column 52, so rewording this line means moving that call too.
const std::vector<std::string> DATA_BOX = {
    "     ERROR reading data file ... ", "An ERROR was encountered reading ",
    "record #         in the data file", "Check the file name, and that the",
    "  named file has the the standard", "  data file format.              ",
    "Consult the Users Manual for more", "information about file format.   "};
const std::vector<std::string> TOO_MANY_BOX = {
    " WARNING - TOO MANY DATA         ", "",
    "The number of data records read  ", "is over the program limit.  The  ",
    "remaining data will not be used  ", "by this program.                 "};

std::string full_name(Unisum& u) {
    std::string full;
    bool exists = false;
    engine::FULLNAME(full, u.defs.prefix.view(), u.defs.datafile, exists);
    return full;
}

bool open(Unisum& u, std::ifstream& in) {
    const std::string full = full_name(u);
    const auto found = platform::find_file(full);
    // Binary mode can leave a carriage return at the end of each line, which is why the kept text
    // lines are stripped later. If find_file has no match, the name is tried as it stands and the
    // stream state tells the outcome.
    in.open(found ? *found : full, std::ios::binary);
    return bool(in);
}

// Title and NVAR; false on a read failure.
bool read_title_and_count(std::ifstream& in, Unisum& u, int32_t& nvar) {
    std::string line;
    if (!std::getline(in, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    u.hdr.title = line;
    int32_t n[1] = {0};
    if (fortio::read_free(in, std::span<int32_t>(n)) != fortio::FreeStatus::ok) return false;
    nvar = n[0];
    return true;
}

void int_at(int32_t v, int32_t row, int32_t column) {
    WRITETEXT(fortio::put_int(v, 5), row, column, 0);
}

} // namespace

void errorbox(const std::vector<std::string>& lines) {
    // Skipped lines still count as rows: the text after the empty line of TOO_MANY_BOX starts at
    // row 13, and row 12 keeps whatever was on the screen.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!lines[i].empty()) WRITETEXT(lines[i], 11 + int32_t(i), 43, i == 0 ? 2 : 0);
}

void UNIHDR(Unisum& u, bool& error) {
    WRITETEXT("Reading Header Data ", 20, 2, 2);
    error = false;
    std::ifstream in;
    int32_t nvar = 0;
    bool ok = open(u, in) && read_title_and_count(in, u, nvar);
    // The range must be checked before the names are read, because names and units have MAXVARS
    // entries: 48 variables pass, 49 do not. After a failed open or count these messages are
    // skipped and only the box appears.
    if (ok && nvar < 1) {
        engine::SHOWMSG(20, 2, "Too few variables in file  (press any key)");
        ok = false;
    } else if (ok && nvar > MAXVARS) {
        engine::SHOWMSG(20, 2, "Too many variables in file  (press any key)");
        ok = false;
    }
    for (int32_t k = 0; ok && k < nvar; ++k) {
        std::string line;
        ok = bool(std::getline(in, line));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Padding makes both substr calls valid, since substr(10, 10) throws on a line shorter
        // than 10 characters. "DEPTH" gives that name with blank units, and anything past 20
        // characters is dropped.
        line.resize(20, ' ');
        u.hdr.names[k] = line.substr(0, 10);
        u.hdr.units[k] = line.substr(10, 10);
    }
    if (!ok) {
        error = true;
        engine::BUZZ();
        errorbox(HEADER_BOX);
        engine::ERASEFIELD(u.form, "VARIABLE");
        engine::ERASEFIELD(u.form, "WVARIABLE");
        engine::SHOWMSG(20, 2, " Press any key to exit ");
        u.s.n = 0;
        u.hdr.nvar = 0;
        return;
    }
    u.hdr.nvar = nvar;
    std::vector<std::string> names;
    for (int32_t k = 0; k < nvar; ++k)
        names.emplace_back(u.hdr.names[k].view());
    engine::LOADLIST(u.form, "VARIABLE", 10, names, nvar >= 3 ? 2 : nvar - 1);
    // "None" is added after VARIABLE has its list, so only the weight can choose it. With 3
    // variables it is entry 3 counted from 0, which is wvar 4.
    names.emplace_back("None");
    engine::LOADLIST(u.form, "WVARIABLE", 10, names, nvar);
    engine::SETLIST(u.form, "LOGOPTION", 0);
    u.logopt = false;
    for (const char* f : {"VARIABLE", "WVARIABLE", "LOGOPTION"})
        engine::REDRAWFLD(u.form, f);
    int_at(nvar, 6, 57);
    u.s.n = 0;
    u.var = 1;
    u.wvar = nvar + 1;
    u.weighted = false;
}

void UNIVALS(Unisum& u, bool& error) {
    WRITETEXT("Reading Data Values ... ", 20, 2, 2);
    error = false;
    SampleStore& s = u.s;
    s.n = s.nmiss = s.nle0 = 0;
    // The limits start crossed, so the first ordinary value replaces both. They end as the range
    // of the valid values, in log units when the log option is on.
    u.st.lower = NOLIMIT;
    u.st.upper = -NOLIMIT;
    std::ifstream in;
    int32_t nvar = 0;
    bool ok = open(u, in) && read_title_and_count(in, u, nvar) && nvar >= 1 && nvar <= MAXVARS;
    for (int32_t k = 0; ok && k < nvar; ++k) {
        std::string line;
        ok = bool(std::getline(in, line));
    }
    // The chosen and weight variables must be in the file; a file changed since its header was
    // read may have fewer.
    ok = ok && u.var >= 1 && u.var <= nvar && (!u.weighted || u.wvar <= nvar);
    // nvar may be zero or negative here after a failed header. The max keeps it from becoming a
    // huge unsigned size.
    std::vector<float> rec(std::size_t(std::max(nvar, 1)));
    while (ok) {
        const fortio::FreeStatus r = fortio::read_free(in, std::span<float>(rec));
        if (r == fortio::FreeStatus::end_of_file) break;
        if (r != fortio::FreeStatus::ok) {
            ok = false;
            break;
        }
        // The test follows a successful read, so a file of exactly 10000 records gives no warning.
        // Record 10001 raises it, and the first 10000 are still used.
        if (s.n == MAXREC) {
            errorbox(TOO_MANY_BOX);
            engine::SHOWMSG(20, 2, "Press any key to continue ");
            break;
        }
        const int32_t i = s.n++;
        float v = rec[u.var - 1];
        s.recno[i] = int16_t(s.n);
        const float w = u.weighted ? rec[u.wvar - 1] : MISSING;
        // Without a weight variable w is MISSING and the weight becomes 1, and a missing weight is
        // treated alike.
        s.weights[i] = w < MISSING ? w : 1.0f;
        if (v < MISSING) {
            // Counted with the log option off as well. With it on, a value of -2 adds to both nle0
            // and nmiss, because it is turned into MISSING below.
            if (v <= 0.0f) ++s.nle0;
            if (u.logopt) v = v <= 0.0f ? MISSING : std::log(v);
        } else {
            // One common value for all missing data, NaN included, sorts them behind the valid
            // ones. UNISTATS relies on this when it takes the first n - nmiss values as valid.
            v = MISSING;
        }
        if (v < MISSING) {
            if (v < u.st.lower) u.st.lower = v;
            if (v > u.st.upper) u.st.upper = v;
        } else {
            ++s.nmiss;
        }
        s.values[i] = v;
    }
    if (ok && s.n <= 1) ok = false;
    if (!ok) {
        error = true;
        engine::BUZZ();
        errorbox(DATA_BOX);
        WRITETEXT(fortio::put_int(s.n + nvar + 1, 5), 13, 52, 2);
        for (const char* f : {"VARIABLE", "WVARIABLE", "MINVALUE", "MAXVALUE"})
            engine::ERASEFIELD(u.form, f);
        engine::SHOWMSG(20, 2, " Press any key to exit ");
        s.n = 0;
        u.hdr.nvar = 0;
        return;
    }
    WRITETEXT("Sorting Data Values ... ", 20, 2, 2);
    // The record numbers move with the values but the weights stay in file order. The weight of
    // sorted value k is therefore weights[recno[k] - 1].
    numutil::SORTTAG(s.values.data(), s.recno.data(), s.n);
    engine::PUTREAL(u.form, "MINVALUE", u.st.lower, 3);
    engine::REDRAWFLD(u.form, "MINVALUE");
    engine::PUTREAL(u.form, "MAXVALUE", u.st.upper, 3);
    engine::REDRAWFLD(u.form, "MAXVALUE");
    int_at(nvar, 6, 57);
    int_at(s.n, 7, 57);
    int_at(s.nmiss, 8, 57);
    // Blanked when there are none, so that the note of a variable read before does not stay.
    WRITETEXT(s.nle0 > 0 ? fortio::pad("(" + std::to_string(s.nle0) + " Obs<=0)", 14)
                         : std::string(14, ' '),
              8, 64, 0);
    engine::BLANKAREA(20, 2, 75);
}

} // namespace sorvan::unisum
