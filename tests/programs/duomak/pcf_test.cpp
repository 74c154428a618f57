// The pair comparison file: its layout byte by byte, and WRITEPCF's refusals and failures, which
// never leave a short or mismatched file.
#include "programs/duomak/loading.h"
#include "programs/duomak/pairs.h"
#include "programs/duomak/pcf.h"
#include "tests/programs/duomak/fake_ui.h"
#include "tests/programs/duomak/temp_dir.h"

#include "fortio/binary.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace sorvan::duomak {
namespace {

using test::FakeUi;
using test::TempDir;

// Tests the pair file at two levels: encode_pcf's bytes are decoded field by field, and WRITEPCF
// runs against real files in a scratch directory. Loaded takes a data file through header,
// coordinates and pair search, so WRITEPCF starts from a state with real pairs. The failure tests
// then spoil one condition after loading and expect the error flag, with an old pair file left as
// it was. This helper yields an empty vector for a path that cannot be opened, so a missing file
// shows up as a failed comparison.
std::vector<uint8_t> file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PcfLayout, HeaderNamesValuesAndPairsInSortedOrder) {
    auto st = std::make_unique<DuomakState>();
    // The leading blanks must be gone from the file: the name is written trimmed, then padded to
    // 14 characters.
    st->datafile = "  SMALL.DAT";
    st->xcol = 2;
    st->ycol = 3;
    st->XMIN = 1;
    st->XMAX = 2;
    st->YMIN = 3;
    st->YMAX = 4;
    st->MINDIST = 0.5f;
    st->MAXDIST = 9;
    st->NVAR = 5;
    st->NSAMP = 2;
    for (int v = 0; v < 5; ++v) {
        st->names[v] = "NAME" + std::to_string(v + 1);
        st->units[v] = "u" + std::to_string(v + 1);
    }
    // Two pairs found as (2,1) at 7.5 and (3,1) at 2.5; the sort put the second first.
    PairTable& p = st->pairs;
    // Only dist is held in sorted order; first, second and dir stay in the order found, and tag
    // gives the 1-based pair for each sorted place. Here tag[0] = 2 leads to first[1] = 3 and
    // dir[1] = 360, which belong with dist[0] = 2.5.
    p.NPAIRS = 2;
    p.first[0] = 2, p.second[0] = 1, p.dir[0] = 90;
    p.first[1] = 3, p.second[1] = 1, p.dir[1] = 360;
    p.dist[0] = 2.5f, p.dist[1] = 7.5f;
    p.tag[0] = 2, p.tag[1] = 1;
    const std::vector<float> values{1, 2, 3, 4, 5, 6, 7, 8, 9, 1.0E31f};

    const std::vector<uint8_t> b = encode_pcf(*st, values);
    // The fixed part is 70 bytes: marker 12, name 14, two columns 8, six limits 24, three counts
    // 12. Each variable adds a name and a unit of 10 bytes, each value 4, and each pair 12 (two
    // 16-bit numbers, two floats), giving 234 here.
    ASSERT_EQ(b.size(), 70u + 20 * 5 + 4 * 5 * 2 + 12 * 2);
    const std::vector<uint8_t> marker{2, 1, 2, 'D', 'U', 'O', 'M', 'A', 'K', 2, 1, 2};
    EXPECT_EQ(std::vector<uint8_t>(b.begin(), b.begin() + 12), marker);
    EXPECT_EQ(std::string(b.begin() + 12, b.begin() + 26), "SMALL.DAT     ");
    fortio::ByteReader r(std::span<const uint8_t>(b).subspan(26));
    int32_t i;
    float f;
    std::string s;
    // A read past the end gives -99, which no expected field equals, so a short buffer fails the
    // comparison.
    const auto next_i = [&] { return r.i32(i) ? i : -99; };
    const auto next_f = [&] { return r.f32(f) ? f : -99.0f; };
    EXPECT_EQ(next_i(), 2);
    EXPECT_EQ(next_i(), 3);
    for (float want : {1.0f, 2.0f, 3.0f, 4.0f, 0.5f, 9.0f})
        EXPECT_EQ(next_f(), want);
    EXPECT_EQ(next_i(), 5);
    EXPECT_EQ(next_i(), 2);
    EXPECT_EQ(next_i(), 2);
    ASSERT_TRUE(r.text(50, s));
    EXPECT_EQ(s.substr(0, 20), "NAME1     NAME2     ");
    ASSERT_TRUE(r.text(50, s));
    EXPECT_EQ(s.substr(40), "u5        ");
    for (float want : values)
        EXPECT_EQ(next_f(), want);
    int16_t h;
    for (int16_t want : {3, 2, 1, 1}) // first points, then second points, sorted order
        EXPECT_TRUE(r.i16(h) && h == want);
    for (float want : {2.5f, 7.5f, 360.0f, 90.0f}) // distances, then directions
        EXPECT_EQ(next_f(), want);
    EXPECT_EQ(r.remaining(), 0u);
    // The little-endian layout itself: NPAIRS at byte 66, the first distance as IEEE bits.
    EXPECT_EQ(std::vector<uint8_t>(b.begin() + 66, b.begin() + 70),
              (std::vector<uint8_t>{2, 0, 0, 0}));
    // Past the header, the names and units (100) and the values (40) come two lists of two 16-bit
    // sample numbers, 8 bytes, so the distances start at byte 218.
    const std::size_t dist0 = 70 + 100 + 40 + 8;
    EXPECT_EQ(std::vector<uint8_t>(b.begin() + dist0, b.begin() + dist0 + 4),
              (std::vector<uint8_t>{0x00, 0x00, 0x20, 0x40})); // 2.5f
}

// The fixture loaded with EAST and NORTH as coordinates and the pairs found.
struct Loaded {
    TempDir dir;
    std::unique_ptr<DuomakState> st = std::make_unique<DuomakState>();
    FakeUi ui;

    // The columns must be set between the two loading calls, since DUOMAKXY needs them to pick the
    // coordinates. EXPECT is used because gtest's ASSERT macros cannot return from a constructor;
    // a failed load is reported and construction goes on.
    explicit Loaded(const std::string& data) {
        dir.write("D.DAT", data);
        st->prefix = dir.prefix();
        st->datafile = "D.DAT";
        st->pairfile = "D.pcf";
        bool error = false, cancel = false;
        DUOMAKHDR(*st, ui, error);
        st->xcol = 3;
        st->ycol = 4;
        if (!error) DUOMAKXY(*st, ui, error);
        EXPECT_FALSE(error);
        FINDPAIRS(*st, ui, cancel);
    }
};

// The path is relative, so the tests must run from the directory that holds fixtures. Binary mode
// keeps the line ends as they are in the file.
std::string wells() {
    std::ifstream in("fixtures/WELLS.DAT", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(WritePcf, WritesTheDataFileValuesAsReadAndThePairs) {
    Loaded l(wells());
    // Starts as true to show that a successful write clears the flag.
    bool error = true;
    WRITEPCF(*l.st, l.ui, error);
    ASSERT_FALSE(error);
    EXPECT_EQ(l.ui.reverse.back(), "Writing to pair file...");
    EXPECT_EQ(l.dir.listing(), "D.DAT D.pcf ");
    const std::vector<uint8_t> b = file_bytes(l.dir.file("D.pcf"));
    // Sample 5 has no EAST value, which leaves 8 of the 9 samples and 8 * 7 / 2 = 28 pairs.
    const int32_t npairs = 28; // 8 samples with coordinates, any distance
    ASSERT_EQ(l.st->pairs.NPAIRS, npairs);
    ASSERT_EQ(b.size(), 70u + 20 * 5 + 4 * 5 * 9 + 12 * npairs);
    // Sample 4's record runs over two lines; sample 2's LEAD is missing.
    const auto value = [&](int sample, int var) {
        // Values lie record by record after the 170 bytes of header, names and units; sample 4,
        // variable 5 is at 170 + 4 * (5 * 3 + 4) = 246.
        return fortio::load_f32(&b[170 + 4 * (5 * (sample - 1) + (var - 1))]);
    };
    EXPECT_EQ(value(4, 5), 2.1f);
    EXPECT_EQ(value(2, 5), 1.0E31f);
    EXPECT_EQ(value(5, 3), 1.0E31f);
    EXPECT_EQ(value(9, 1), 9.0f);
    const std::size_t pairs = 170 + 4 * 45;
    // The two sample lists take 4 * npairs bytes together, so the distances begin that far past
    // the pair block. Each pair names its higher sample first, and the distances never decrease.
    for (int32_t k = 0; k < npairs; ++k) {
        const int16_t first = fortio::load_i16(&b[pairs + 2 * k]);
        const int16_t second = fortio::load_i16(&b[pairs + 2 * (npairs + k)]);
        EXPECT_GT(first, second);
        EXPECT_GE(second, 1);
        EXPECT_NE(first, 5);
        EXPECT_NE(second, 5);
        if (k > 0) {
            EXPECT_LE(fortio::load_f32(&b[pairs + 4 * npairs + 4 * (k - 1)]),
                      fortio::load_f32(&b[pairs + 4 * npairs + 4 * k]));
        }
    }
}

TEST(WritePcf, RefusesWithoutPairsOrNameAndLeavesAnOldFileAlone) {
    Loaded l(wells());
    l.dir.write("D.pcf", "old");
    bool error = false;
    l.st->pairs.NPAIRS = 0;
    WRITEPCF(*l.st, l.ui, error);
    EXPECT_TRUE(error);
    EXPECT_EQ(l.ui.messages.back(), "No pairs were computed (press a key)");

    // Any count above zero will do: it gets past the check for pairs, so that only the missing
    // name can cause the refusal.
    l.st->pairs.NPAIRS = 3;
    l.st->pairfile = "";
    error = false;
    WRITEPCF(*l.st, l.ui, error);
    EXPECT_TRUE(error);
    EXPECT_EQ(l.ui.messages.back(), "No pair file name specified ... (press any key)");
    EXPECT_EQ(file_bytes(l.dir.file("D.pcf")), (std::vector<uint8_t>{'o', 'l', 'd'}));
}

TEST(WritePcf, FailsWhenTheDataFileChangedSinceLoading) {
    const std::string data = wells();
    // WRITEPCF reads the data file again for its values, so each variant must be caught as
    // differing from what was loaded. The replacements need their search text in the fixture: find
    // would otherwise return npos and replace would throw.
    const std::string changed[] = {
        data.substr(0, data.rfind("   8 ")),                         // fewer records
        "t\n    4\nA\nB\nC\nD\n" + data.substr(data.find("   1  ")), // another count
        [&] {                                                        // another coordinate
            std::string s = data;
            s.replace(s.find("44.4"), 4, "44.5");
            return s;
        }(),
        [&] { // a value that no longer reads
            std::string s = data;
            s.replace(s.find("180.3"), 5, "18O.3");
            return s;
        }(),
    };
    for (const std::string& c : changed) {
        Loaded l(data);
        l.dir.write("D.pcf", "old");
        // Must come after Loaded is built, so that the state in memory still describes the
        // original file.
        l.dir.write("D.DAT", c);
        bool error = false;
        WRITEPCF(*l.st, l.ui, error);
        EXPECT_TRUE(error);
        EXPECT_EQ(l.dir.listing(), "D.DAT D.pcf ");
        EXPECT_EQ(file_bytes(l.dir.file("D.pcf")).size(), 3u);
    }
}

TEST(WritePcf, AFailedWriteLeavesNoFileBehind) {
    Loaded l(wells());
    bool error = false;
    l.st->pairfile = "NODIR/D.pcf"; // a directory that does not exist
    WRITEPCF(*l.st, l.ui, error);
    EXPECT_TRUE(error);
    // A directory already holds the name, so no file can take its place. The listing and the empty
    // directory show that nothing was left beside it or inside it.
    std::filesystem::create_directory(l.dir.file("TAKEN.pcf")); // a name that cannot be replaced
    l.st->pairfile = "TAKEN.pcf";
    error = false;
    WRITEPCF(*l.st, l.ui, error);
    EXPECT_TRUE(error);
    EXPECT_EQ(l.dir.listing(), "D.DAT TAKEN.pcf ");
    EXPECT_TRUE(std::filesystem::is_empty(l.dir.file("TAKEN.pcf")));
}

// A disk that fills up while the file is written: the old pair file stays as it was.
TEST(WritePcf, ADiskFullWriteKeepsTheOldFile) {
    Loaded l(wells());
    l.dir.write("D.pcf", "old");
    // The default action of SIGXFSZ ends the process; ignored, it lets the write return an error
    // that WRITEPCF can report.
    const auto old_signal = std::signal(SIGXFSZ, SIG_IGN); // writes past the limit fail instead
    rlimit old_limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old_limit), 0);
    rlimit small = old_limit;
    // Only the soft limit drops, as the hard one is copied from the old setting; an unprivileged
    // process can therefore raise it again. The full file would take 70 + 100 + 180 + 336 = 686
    // bytes.
    small.rlim_cur = 200; // far less than the pair file needs
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    bool error = false;
    WRITEPCF(*l.st, l.ui, error);
    ::setrlimit(RLIMIT_FSIZE, &old_limit);
    // The size limit goes back first: with the default action restored under the low limit, a
    // later write past 200 bytes would end the test program.
    std::signal(SIGXFSZ, old_signal);
    EXPECT_TRUE(error);
    EXPECT_EQ(l.dir.listing(), "D.DAT D.pcf ");
    EXPECT_EQ(file_bytes(l.dir.file("D.pcf")), (std::vector<uint8_t>{'o', 'l', 'd'}));
}

// The join adds no separator, so a directory prefix has to carry its own slash.
TEST(FullName, JoinsTheTrimmedPrefixAndName) {
    EXPECT_EQ(full_name("  data/   ", "  TEST.DAT  "), "data/TEST.DAT");
    EXPECT_EQ(full_name("", "TEST.DAT"), "TEST.DAT");
}

} // namespace
} // namespace sorvan::duomak
