// The pair comparison file: its byte layout, and writing it whole or not at all.
#include "programs/duomak/pcf.h"

#include "fortio/binary.h"
#include "programs/duomak/loading.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace sorvan::duomak {
namespace {

// Turns a finished search into the bytes of the pair file and puts them on disk. WRITEPCF drives
// the rest: it refuses an empty table or a blank name, has reread_values fetch the sample values
// again and compare their coordinates with those in memory, lets encode_pcf build the whole file
// in memory, and only then calls replace_file. The state keeps just the X and Y columns, which is
// why the other variables have to be read a second time.
std::string_view left_trimmed(std::string_view s) {
    const auto b = s.find_first_not_of(' ');
    return b == std::string_view::npos ? std::string_view() : fortio::trim(s.substr(b));
}

// A write may take fewer bytes than asked, so the loop moves on by what was accepted, and an
// interrupted call is repeated.
bool write_all(int fd, const uint8_t* p, std::size_t n) {
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += w;
        n -= std::size_t(w);
    }
    return true;
}

} // namespace

// No separator is put between the parts: a prefix naming a directory must end in its own slash.
std::string full_name(std::string_view prefix, std::string_view name) {
    return std::string(left_trimmed(prefix)) + std::string(left_trimmed(name));
}

std::vector<uint8_t> encode_pcf(const DuomakState& st, std::span<const float> values) {
    const PairTable& p = st.pairs;
    fortio::ByteWriter w;
    for (uint8_t b : {2, 1, 2})
        w.u8(b);
    w.text("DUOMAK", 6);
    for (uint8_t b : {2, 1, 2})
        w.u8(b);
    w.text(left_trimmed(st.datafile.view()), 14);
    w.i32(st.xcol);
    w.i32(st.ycol);
    for (float v : {st.XMIN, st.XMAX, st.YMIN, st.YMAX, st.MINDIST, st.MAXDIST})
        w.f32(v);
    w.i32(st.NVAR);
    w.i32(st.NSAMP);
    w.i32(p.NPAIRS);
    for (int32_t v = 0; v < st.NVAR; ++v)
        w.text(st.names[v].view(), 10);
    for (int32_t v = 0; v < st.NVAR; ++v)
        w.text(st.units[v].view(), 10);
    for (float v : values)
        w.f32(v);
    // The pairs in sorted order: each tag names the found position of the k-th distance.
    for (int32_t k = 0; k < p.NPAIRS; ++k)
        w.i16(p.first[p.tag[k] - 1]);
    for (int32_t k = 0; k < p.NPAIRS; ++k)
        w.i16(p.second[p.tag[k] - 1]);
    // dist was itself reordered by the sort, so it is read without the tag. Found distances 5, 2,
    // 9 become 2, 5, 9 with tags 2, 1, 3, and the first pair written is the second one found.
    for (int32_t k = 0; k < p.NPAIRS; ++k)
        w.f32(p.dist[k]);
    for (int32_t k = 0; k < p.NPAIRS; ++k)
        w.f32(p.dir[p.tag[k] - 1]);
    return std::move(w.bytes());
}

bool replace_file(const std::string& path, std::span<const uint8_t> bytes) {
    // The temporary name extends the path, so both lie in one directory and the rename can replace
    // the old file in a single step.
    std::string temp = path + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    // A new file gets the permissions any created file would get.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // mkstemp creates the file for its owner alone; with a mask of 022 this makes it 0644.
    bool ok = ::fchmod(fd, 0666 & ~mask) == 0;
    ok = ok && write_all(fd, bytes.data(), bytes.size());
    // close comes first in the expression so that it runs even after a failed write, and its own
    // failure counts too.
    ok = (::close(fd) == 0) && ok;
    ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

bool reread_values(const DuomakState& st, std::vector<float>& values) {
    std::ifstream in;
    tablix::DataHeader h;
    if (!open_past_header(st, in, h) || h.nvar != st.NVAR) return false;
    const tablix::RecordsRead r = tablix::read_records(in, h.nvar, st.NSAMP, values);
    if (r.nrec != st.NSAMP) return false;
    // The pairs were found from these coordinates; other ones would not fit them.
    for (int32_t k = 0; k < st.NSAMP; ++k) {
        // Values lie record by record: with 5 variables, record k = 2 starts at index 10. The
        // columns are 1-based, hence the subtraction below.
        const std::size_t at = std::size_t(k) * std::size_t(h.nvar);
        if (values[at + std::size_t(st.xcol - 1)] != st.X[std::size_t(k)] ||
            values[at + std::size_t(st.ycol - 1)] != st.Y[std::size_t(k)])
            return false;
    }
    return true;
}

void WRITEPCF(DuomakState& st, Ui& ui, bool& error) {
    // Set at the start so that each early return reports failure; only the result of replace_file
    // can clear it.
    error = true;
    if (st.pairs.NPAIRS == 0) {
        ui.message(20, 2, "No pairs were computed (press a key)");
        return;
    }
    st.pairfile = FileName(left_trimmed(st.pairfile.view()));
    if (st.pairfile.blank()) {
        ui.message(20, 2, "No pair file name specified ... (press any key)");
        return;
    }
    ui.write(20, 2, "Writing to pair file...", 2);
    std::vector<float> values;
    if (!reread_values(st, values)) return;
    const std::vector<uint8_t> bytes = encode_pcf(st, values);
    error = !replace_file(full_name(st.prefix.view(), st.pairfile.view()), bytes);
}

} // namespace sorvan::duomak
