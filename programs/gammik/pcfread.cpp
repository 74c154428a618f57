// Reading a pair comparison file: the header with its checks, then the sample values and pairs.
#include "pcfread.h"

#include "engine/display.h"
#include "engine/frame.h"
#include "engine/textscreen.h"
#include "engine/values.h"
#include "fortio/binary.h"
#include "fortio/format.h"
#include "lags.h"
#include "platform/pc.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

namespace sorvan::gammik {
namespace {

constexpr uint8_t MARKER[12] = {2, 1, 2, 'D', 'U', 'O', 'M', 'A', 'K', 2, 1, 2};

// Resizes the shared buffer to exactly n bytes, so the offsets used after a successful read must
// stay below n.
bool read_group(std::istream& in, std::vector<uint8_t>& buf, std::size_t n) {
    buf.assign(n, 0);
    return fortio::read_bytes(in, buf);
}

// Marker, both header groups, names and units; the counts are checked before the names are read.
PcfStatus read_header(std::istream& in, PairData& pcf) {
    std::vector<uint8_t> b;
    if (!read_group(in, b, sizeof MARKER)) return PcfStatus::read_failed;
    if (!std::equal(b.begin(), b.end(), MARKER)) return PcfStatus::bad_marker;

    // 46 bytes: a 14-character file name, two 4-byte integers and six 4-byte reals.
    if (!read_group(in, b, 46)) return PcfStatus::read_failed;
    pcf.datafile.assign(std::string_view(reinterpret_cast<const char*>(b.data()), 14));
    const uint8_t* p = b.data() + 14;
    pcf.xcol = fortio::load_i32(p);
    pcf.ycol = fortio::load_i32(p + 4);
    pcf.xmin = fortio::load_f32(p + 8);
    pcf.xmax = fortio::load_f32(p + 12);
    pcf.ymin = fortio::load_f32(p + 16);
    pcf.ymax = fortio::load_f32(p + 20);
    pcf.mindist = fortio::load_f32(p + 24);
    pcf.maxdist = fortio::load_f32(p + 28);

    if (!read_group(in, b, 12)) return PcfStatus::read_failed;
    const int32_t nvar = fortio::load_i32(b.data());
    const int32_t nd = fortio::load_i32(b.data() + 4);
    const int32_t np = fortio::load_i32(b.data() + 8);
    // The upper limits come first so that an oversized file gets its own status, which PCFHEAD
    // turns into a specific message. The limits also bound the later writes into the sample and
    // pair arrays.
    if (nd > MAXDATA) return PcfStatus::too_many_data;
    if (np > MAXPAIRS) return PcfStatus::too_many_pairs;
    if (nvar > MAXVARS) return PcfStatus::too_many_vars;
    // Rejecting low counts here also keeps a negative number from becoming a huge size in the
    // casts that compute read lengths.
    if (nvar < MINVARS || nd < 1 || np < 1) return PcfStatus::bad_header;
    // Columns are numbered from 1. Later code turns them into record offsets and name indexes
    // without checking again, so a column outside 1..nvar must stop here.
    if (pcf.xcol < 1 || pcf.xcol > nvar || pcf.ycol < 1 || pcf.ycol > nvar)
        return PcfStatus::bad_header;

    // All names come first, then all units, 10 characters each. With nvar = 5 each block is 50
    // bytes, and the entry for v = 2 starts at byte 20.
    for (auto* list : {&pcf.names, &pcf.units}) {
        if (!read_group(in, b, 10 * std::size_t(nvar))) return PcfStatus::read_failed;
        for (int32_t v = 0; v < nvar; ++v)
            (*list)[v].assign(
                std::string_view(reinterpret_cast<const char*>(b.data()) + 10 * v, 10));
    }
    // The counts are stored only once everything has been read. Other header fields may already
    // have been overwritten when an earlier step fails.
    pcf.nvar = nvar;
    pcf.nd = nd;
    pcf.np = np;
    return PcfStatus::ok;
}

// Zeroes the counts and hands the status back, so that a caller can clear and return in one
// expression. Code that loops over the counts then finds nothing to process.
PcfStatus failed(PairData& pcf, PcfStatus s) {
    pcf.nvar = pcf.nd = pcf.np = 0;
    return s;
}

} // namespace

PcfStatus pcf_read_header(std::istream& in, PairData& pcf) {
    const PcfStatus s = read_header(in, pcf);
    if (s != PcfStatus::ok) return failed(pcf, s);
    // A newly read header drops the previous choice of log option and Z column. pcf_read_values
    // does not do this, because it has to honour what was chosen since.
    pcf.logopt = false;
    pcf.zcol = 3;
    return s;
}

// The stream must stand at the start of the file. On success it is left just behind the last
// sample record, where pcf_read_pairs has to continue.
PcfStatus pcf_read_values(std::istream& in, PairData& pcf, Options& opt, int32_t& record) {
    record = 0;
    PcfStatus s = read_header(in, pcf);
    if (s != PcfStatus::ok) return failed(pcf, s);
    // The Z column was chosen against an earlier read of the header, and nvar may be smaller now.
    if (pcf.zcol < 1 || pcf.zcol > pcf.nvar) return failed(pcf, PcfStatus::bad_header);

    pcf.nmissing = pcf.nnonpos = pcf.nstored = 0;
    // The limits start inverted so that the first usable Z replaces both. Without any usable Z
    // they stay inverted.
    opt.minz = NOLIMIT;
    opt.maxz = -NOLIMIT;
    std::vector<uint8_t> b;
    // The caller's variable is the loop counter itself, so after a failed read it still holds the
    // number of the record that failed.
    for (record = 1; record <= pcf.nd; ++record) {
        if (!read_group(in, b, 4 * std::size_t(pcf.nvar)))
            return failed(pcf, PcfStatus::read_failed);
        const float x = fortio::load_f32(b.data() + 4 * (pcf.xcol - 1));
        const float y = fortio::load_f32(b.data() + 4 * (pcf.ycol - 1));
        const float z = fortio::load_f32(b.data() + 4 * (pcf.zcol - 1));
        const int32_t i = record - 1;
        if (z >= MISSING || x >= MISSING || y >= MISSING) ++pcf.nmissing;
        // Every record is stored so that the pair list's sample numbers stay valid.
        ++pcf.nstored;
        // Written so that a NaN, for which the comparison is false, is stored as MISSING too.
        pcf.x[i] = x < MISSING ? x : MISSING;
        pcf.y[i] = y < MISSING ? y : MISSING;
        // Z is marked missing first, so the slot already holds a valid marker when the log branch
        // below skips the record.
        pcf.z[i] = MISSING;
        // Counted with or without the log option, so the screen can show how many values a
        // logarithm would lose.
        if (z <= 0.0f) ++pcf.nnonpos;
        if (z < MISSING) {
            if (pcf.logopt && z <= 0.0f) {
                ++pcf.nmissing;
                continue;
            }
            // The natural logarithm is what gets stored, so the limits are in log units as well: a
            // Z of 100 enters them as about 4.605.
            pcf.z[i] = pcf.logopt ? std::log(z) : z;
            opt.minz = std::min(opt.minz, pcf.z[i]);
            opt.maxz = std::max(opt.maxz, pcf.z[i]);
        }
    }
    return PcfStatus::ok;
}

// Must follow a successful pcf_read_values on the same stream, since it relies on both the
// position and the counts left by it.
PcfStatus pcf_read_pairs(std::istream& in, PairData& pcf, int32_t& record) {
    record = pcf.nd + 1;
    const std::size_t np = std::size_t(pcf.np);
    std::vector<uint8_t> b;
    // The list is stored as four arrays one after another, not pair by pair: first samples, second
    // samples, distances, directions, or 2 + 2 + 4 + 4 bytes per pair. With np = 100 they start at
    // bytes 0, 200, 400 and 800 of 1200.
    if (!read_group(in, b, 12 * np)) return failed(pcf, PcfStatus::read_failed);
    const auto in_file = [&](int16_t sample) { return sample >= 1 && sample <= pcf.nd; };
    for (std::size_t k = 0; k < np; ++k) {
        pcf.first[k] = fortio::load_i16(b.data() + 2 * k);
        pcf.second[k] = fortio::load_i16(b.data() + 2 * (np + k));
        pcf.dist[k] = fortio::load_f32(b.data() + 4 * (np + k));
        pcf.dir[k] = fortio::load_f32(b.data() + 4 * (2 * np + k));
        // Sample numbers count from 1 and are later used as indexes, less 1, without another
        // check. One bad number therefore rejects the whole file.
        if (!in_file(pcf.first[k]) || !in_file(pcf.second[k]))
            return failed(pcf, PcfStatus::bad_pair);
    }
    return PcfStatus::ok;
}

namespace {

using engine::BLANKAREA;
using engine::WRITETEXT;

// The pair file under the prefix, or a case-insensitive match of it; false when it cannot be
// opened.
bool open_pair_file(const Gammik& g, std::ifstream& in) {
    std::string full;
    FixedText<14> name = g.pairfile;
    bool exists = false;
    engine::FULLNAME(full, g.defs.prefix.view(), name, exists);
    // The search result decides whether there is a file; the flag set by FULLNAME is not used.
    const auto found = platform::find_file(full);
    if (!found) return false;
    // Binary mode keeps the bytes as stored; a text-mode translation of line ends would shift
    // every later offset.
    in.open(*found, std::ios::binary);
    return bool(in);
}

// The error box right of the main screen's form, its first line in reverse video; the header
// and the data reader differ in its second and third lines.
void error_box(const char* second, const char* third) {
    // The lines fill rows 11 to 18 from column 43. PCFDATA writes its record number into row 13,
    // so the third line must keep its gap there.
    const char* const lines[8] = {
        "     ERROR reading data file ... ",
        second,
        third,
        "Check the file name, and that the",
        "  named file has the the correct ",
        "  pair comparison file format.   ",
        "Pair comparison files must be    ",
        "created using program DUOMAK.    ",
    };
    for (int32_t i = 0; i < 8; ++i)
        WRITETEXT(lines[i], 11 + i, 43, i == 0 ? 2 : 0);
}

void show_counts(const PairData& pcf) {
    WRITETEXT(fortio::put_int(pcf.nvar, 6), 6, 50, 0);
    WRITETEXT(fortio::put_int(pcf.nd, 6), 7, 50, 0);
    WRITETEXT(fortio::put_int(pcf.np, 6), 8, 50, 0);
}

} // namespace

// Leaves the file closed again; PCFDATA opens it anew once the options are chosen. A file that
// cannot be opened goes through failed as well, so the counts of the previous file do not survive.
void PCFHEAD(Gammik& g, bool& error) {
    WRITETEXT("Reading Header Data ", 20, 2, 2);
    std::ifstream in;
    const PcfStatus s =
        open_pair_file(g, in) ? pcf_read_header(in, g.pcf) : failed(g.pcf, PcfStatus::read_failed);
    in.close();
    error = s != PcfStatus::ok;
    // A wrong marker gets only this message: the error box is not drawn and the file name is kept,
    // unlike the failures below.
    if (s == PcfStatus::bad_marker) {
        engine::BUZZ();
        engine::SHOWMSG(20, 2, "Invalid file: Press any key to exit ");
        return;
    }
    if (s == PcfStatus::ok) {
        engine::LOADLIST(g.form, "ZVARIABLE", 10, g.pcf.nvar, g.pcf.names, 2);
        engine::SETLIST(g.form, "LOGOPTION", 0);
        engine::REDRAWFLD(g.form, "ZVARIABLE");
        engine::REDRAWFLD(g.form, "LOGOPTION");
        show_counts(g.pcf);
        return;
    }
    engine::BUZZ();
    error_box("An ERROR was encountered while   ", "reading the pair comparison file.");
    engine::ERASEFIELD(g.form, "ZVARIABLE");
    // The three limit errors add their own message before the general one. An unreadable file or a
    // bad header shows just the box and the general prompt.
    if (s == PcfStatus::too_many_data) engine::SHOWMSG(20, 2, "too many data in pair file ");
    if (s == PcfStatus::too_many_pairs) engine::SHOWMSG(20, 2, "too many pairs in pair file ");
    if (s == PcfStatus::too_many_vars) engine::SHOWMSG(20, 2, "too many variables in pair file ");
    engine::SHOWMSG(20, 2, " Press any key to exit ");
    g.pairfile = FixedText<14>();
}

// Two stages on one open stream: the samples, whose counts and limits are shown at once, and then
// the pairs. Both stages share s and record, so a failure in either ends in the same error
// display.
void PCFDATA(Gammik& g, bool& error) {
    WRITETEXT("Reading Data Values ...  ", 20, 2, 2);
    g.res.datamean = g.res.datavar = 0.0f;
    std::ifstream in;
    int32_t record = 0;
    PcfStatus s = open_pair_file(g, in) ? pcf_read_values(in, g.pcf, g.opt, record)
                                        : failed(g.pcf, PcfStatus::read_failed);
    if (s == PcfStatus::ok) {
        // Samples usable for statistics: those stored less those missing.
        WRITETEXT(fortio::put_int(g.pcf.nstored - g.pcf.nmissing, 6), 6, 70, 0);
        WRITETEXT(fortio::put_int(g.pcf.nnonpos, 6), 7, 70, 0);
        WRITETEXT(fortio::put_int(g.pcf.nmissing, 6), 8, 70, 0);
        show_counts(g.pcf);
        engine::PUTREAL(g.form, "MINZ", g.opt.minz, 3);
        engine::PUTREAL(g.form, "MAXZ", g.opt.maxz, 3);
        engine::REDRAWFLD(g.form, "MINZ");
        engine::REDRAWFLD(g.form, "MAXZ");
        WRITETEXT("Reading Pair Pointers ...", 20, 2, 2);
        s = pcf_read_pairs(in, g.pcf, record);
    }
    in.close();
    error = s != PcfStatus::ok;
    if (!error) {
        // The lags are set up from the data only while the flag is clear, so reading again for
        // another variable does not overwrite lags already entered.
        if (!g.defaulted) {
            LAGDEFAULT(g);
            g.defaulted = true;
        }
        BLANKAREA(20, 2, 75);
        return;
    }
    engine::BUZZ();
    error_box("An ERROR was encountered reading ", "Datum  #         in the data file");
    // Goes into the gap after "Datum  #": the box starts at column 43, so column 52 lies in the
    // blanks. The number is 0 for a failure in the header or on opening, and the sample count + 1
    // for one in the pair list.
    WRITETEXT(fortio::put_int(record, 5), 13, 52, 2);
    engine::ERASEFIELD(g.form, "ZVARIABLE");
    engine::SHOWMSG(20, 2, " Press any key to exit ");
    BLANKAREA(20, 2, 75);
}

} // namespace sorvan::gammik
