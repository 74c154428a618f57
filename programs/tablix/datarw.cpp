// tablix's data file reader (header, then the records into the scratch value store) and writer.
#include "engine/display.h"
#include "engine/frame.h"
#include "engine/textscreen.h"
#include "fortio/read.h"
#include "programs/tablix/program.h"

#include <cstdio>
#include <fstream>
#include <functional>
#include <vector>

namespace sorvan::tablix {

using engine::BUZZ;
using engine::SHOWMSG;
using engine::WRITETEXT;

// Moves data files between disk and the program's state. TABLIXHDR fills t.hdr, TABLIXVALS loads
// the records into a scratch store and sets t.nrec, and WRITEDATA writes t.hdr and t.nrec records
// from store 1 through replace_file. Both readers set error on failure but do not clear it on
// success, so the caller must start with it false. A header that fails to read leaves t.hdr and
// nvar as they were, because it is read into a local first.
void TABLIXHDR(Tablix& t, const FileName& name, int32_t& nvar, bool& error) {
    const std::string path = disk_path(PREFIXPATH(t, name));
    WRITETEXT("Reading Data ...", 20, 2, engine::ATTR_REVERSE);
    std::ifstream in(path, std::ios::binary);
    DataHeader h;
    if (!in || !read_header(in, h)) {
        BUZZ();
        SHOWMSG(20, 2, "Error reading data file...(press any key)");
        error = true;
        return;
    }
    t.hdr = h;
    nvar = h.nvar;
}

void TABLIXVALS(Tablix& t, int32_t unit, const FileName& name, int32_t nvar, int32_t width,
                bool& error, int32_t nhdr) {
    WRITETEXT("Reading Data ...", 20, 2, engine::ATTR_REVERSE);
    std::ifstream in(disk_path(PREFIXPATH(t, name)), std::ios::binary);
    if (!in) {
        error = true;
        BUZZ();
        DELSCRTCH(t);
        SHOWMSG(20, 2, "ERROR - Error opening data file...(Press any key)");
        return;
    }
    // A failed read gives up the scratch store, so that a partial load is not taken for data.
    auto read_failed = [&] {
        error = true;
        BUZZ();
        DELSCRTCH(t);
        engine::BLANKAREA(20, 1, 78);
        SHOWMSG(20, 2, "Error - reading data file...(press any key)");
    };
    std::string skipped;
    // nhdr is the number of the line where the records start. With 6 variables the title, the
    // count and 6 variable lines make 8, so nhdr 9 skips 8 lines.
    for (int32_t k = 1; k <= nhdr - 1; ++k)
        if (!std::getline(in, skipped)) return read_failed();

    int32_t r = 0;
    const RecordsRead read = read_records(in, nvar, MAXREC, [&](std::span<const float> rec) {
        ++r;
        // The store counts rows and columns from 1, rec from 0. The row width is passed separately
        // and need not equal nvar.
        for (int32_t j = 1; j <= nvar; ++j)
            SCRPUT(t.scratch, unit, r, j, width, rec[std::size_t(j - 1)]);
        return !t.scratch[unit].failed();
    });
    // This must come before the status tests: when the callback stops the reading over a failed
    // store, read_records still answers ok.
    if (t.scratch[unit].failed()) {
        error = true;
        BUZZ();
        DELSCRTCH(t);
        SHOWMSG(20, 2, NO_SCRATCH);
        return;
    }
    // A file that ends inside a record is damaged, not at the end of its data.
    if (read.status == RecordsStatus::bad_value || read.status == RecordsStatus::short_record)
        return read_failed();
    // Too many records is a warning, not an error: the first MAXREC stay loaded and nrec is set as
    // usual.
    if (read.status == RecordsStatus::too_many) {
        BUZZ();
        SHOWMSG(20, 2, "Warning - Too many samples in data file...(press any key)");
    }
    t.nrec = read.nrec;
}

bool replace_file(const std::string& full, const std::function<bool(std::ostream&)>& body) {
    // Written beside the target and put in its place when complete, so that a failed write
    // leaves the old file (which may be the input) as it was.
    const std::string target = disk_path(full);
    // Being in the same directory keeps both names on one file system, which rename needs.
    const std::string temp = target + ".~tx";
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    bool ok = out && body(out);
    // Closing flushes the last buffer, so a full disk can show up here; out is tested again before
    // the rename.
    out.close();
    ok = ok && out && std::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) std::remove(temp.c_str());
    return ok;
}

void WRITEDATA(Tablix& t) {
    const std::string full = PREFIXPATH(t, t.outfile);
    if (!path_exists(full) && t.outfile.blank()) {
        SHOWMSG(20, 2, "ERROR - Blanks not allowed...(press any key)");
        return;
    }
    // A store that lost a value must not reach the output file.
    if (t.scratch.failed()) {
        BUZZ();
        SHOWMSG(20, 2, NO_SCRATCH);
        return;
    }
    const bool ok = replace_file(full, [&](std::ostream& out) {
        WRITETEXT("Writing data ...", 20, 2, engine::ATTR_REVERSE);
        if (!write_header(out, t.hdr)) return false;
        std::vector<float> rec(std::size_t(t.hdr.nvar));
        for (int32_t r = 1; r <= t.nrec; ++r) {
            // The store is read back with t.hdr.nvar as row width, so the header must match the
            // layout of store 1.
            for (int32_t j = 1; j <= t.hdr.nvar; ++j)
                rec[std::size_t(j - 1)] = SCRGET(t.scratch, 1, r, j, t.hdr.nvar);
            if (!write_record(out, t.hdr, rec)) return false;
        }
        // A value lost while fetching shows up only in the store, not in out.
        return !t.scratch.failed();
    });
    if (!ok) {
        BUZZ();
        SHOWMSG(20, 2, "ERROR - writing data file ... (Press any key)");
        return;
    }
    engine::BLANKAREA(20, 1, 78);
    SHOWMSG(20, 2, "Data has been sent to output file...(press any key)");
}

} // namespace sorvan::tablix
