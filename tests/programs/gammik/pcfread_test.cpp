// The pair comparison file reader: header, values, pairs and every check of a bad file.
#include "pcf_fixture.h"
#include "programs/gammik/pcfread.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>

namespace sorvan::gammik {
namespace {

using testing::pcf_bytes;
using testing::PcfSpec;
using testing::small_pcf;

// Feeds byte images from the fixture to the reader and checks the status, the stored data and what
// a failure leaves behind. Reading has two stages: the header fills the counts and a default
// variable, which a test may change before the values and pairs are read. Both stages share the
// PairData held by Reader, so a header must have been accepted before data is called. The string
// built here may hold zero bytes, as it is made from a range.
std::istringstream stream_of(const std::vector<uint8_t>& b) {
    return std::istringstream(std::string(b.begin(), b.end()), std::ios::binary);
}

struct Reader {
    std::unique_ptr<Gammik> g = std::make_unique<Gammik>();
    // Set by the data stage to tell where a read stopped; -1 means that nothing has been reported
    // yet.
    int32_t record = -1;
    PcfStatus header(const std::vector<uint8_t>& b) {
        auto in = stream_of(b);
        return pcf_read_header(in, g->pcf);
    }
    // Each call opens a new stream at byte 0, so the values reader has to find its own way past
    // the header, while the pairs reader carries on in the same stream. Pairs are read only if the
    // values were ok.
    PcfStatus data(const std::vector<uint8_t>& b) {
        auto in = stream_of(b);
        const PcfStatus s = pcf_read_values(in, g->pcf, g->opt, record);
        return s == PcfStatus::ok ? pcf_read_pairs(in, g->pcf, record) : s;
    }
};

TEST(PairFileReader, HeaderThenValuesAndPairs) {
    Reader r;
    const auto bytes = pcf_bytes(small_pcf());
    ASSERT_EQ(r.header(bytes), PcfStatus::ok);
    const PairData& p = r.g->pcf;
    EXPECT_EQ(p.nvar, 5);
    EXPECT_EQ(p.nd, 4);
    EXPECT_EQ(p.np, 3);
    EXPECT_EQ(p.zcol, 3);
    EXPECT_FALSE(p.logopt);
    EXPECT_EQ(p.datafile, "SMALL.DAT");
    EXPECT_EQ(p.names[2], "Lead");
    EXPECT_EQ(p.units[4], "cm");
    EXPECT_FLOAT_EQ(p.maxdist, 25);

    ASSERT_EQ(r.data(bytes), PcfStatus::ok);
    EXPECT_EQ(p.nstored, 4);
    // Sample 4 counts as missing for its X although its Lead of 8 is kept and even sets maxz.
    EXPECT_EQ(p.nmissing, 2); // a missing Lead and a missing X
    EXPECT_EQ(p.nnonpos, 0);
    EXPECT_FLOAT_EQ(p.z[0], 4);
    EXPECT_FLOAT_EQ(p.z[2], MISSING);
    EXPECT_FLOAT_EQ(p.z[3], 8); // a missing X keeps its Z
    EXPECT_FLOAT_EQ(p.x[3], MISSING);
    EXPECT_FLOAT_EQ(p.y[3], 10);
    EXPECT_FLOAT_EQ(r.g->opt.minz, 2);
    EXPECT_FLOAT_EQ(r.g->opt.maxz, 8);
    EXPECT_EQ(p.first[2], 3);
    EXPECT_EQ(p.second[2], 2);
    EXPECT_FLOAT_EQ(p.dist[2], 14.142f);
    EXPECT_FLOAT_EQ(p.dir[1], 270);
}

TEST(PairFileReader, LogOptionAndNonPositiveValues) {
    Reader r;
    const auto bytes = pcf_bytes(small_pcf());
    ASSERT_EQ(r.header(bytes), PcfStatus::ok);
    // The choice has to follow the header call, which sets zcol to 3.
    r.g->pcf.zcol = 5; // Depth: 0, -3, 5, 6
    ASSERT_EQ(r.data(bytes), PcfStatus::ok);
    EXPECT_EQ(r.g->pcf.nnonpos, 2);
    EXPECT_EQ(r.g->pcf.nmissing, 1); // Lead's gap does not count for Depth; the X gap does
    EXPECT_FLOAT_EQ(r.g->pcf.z[1], -3);

    r.g->pcf.logopt = true;
    ASSERT_EQ(r.data(bytes), PcfStatus::ok);
    EXPECT_EQ(r.g->pcf.nnonpos, 2);
    // With logs on, 0 and -3 become missing and join sample 4's X gap: 2 + 1 = 3. nnonpos still
    // counts them as well, so the two counts overlap.
    EXPECT_EQ(r.g->pcf.nmissing, 3); // 0 and -3 cannot be logged, the X gap stays
    EXPECT_FLOAT_EQ(r.g->pcf.z[0], MISSING);
    EXPECT_FLOAT_EQ(r.g->pcf.z[1], MISSING);
    EXPECT_NEAR(r.g->pcf.z[2], std::log(5.0f), 1e-6f);
    EXPECT_NEAR(r.g->opt.minz, std::log(5.0f), 1e-6f);
    EXPECT_NEAR(r.g->opt.maxz, std::log(6.0f), 1e-6f);

    // A missing value is never logged.
    r.g->pcf.zcol = 3;
    // logopt is still on here. Lead holds 4, 2, missing and 8, so the code for missing must pass
    // through without a logarithm; the same header serves for a third read.
    ASSERT_EQ(r.data(bytes), PcfStatus::ok);
    EXPECT_FLOAT_EQ(r.g->pcf.z[2], MISSING);
    EXPECT_EQ(r.g->pcf.nmissing, 2);
}

TEST(PairFileReader, AllValuesMissingLeavesTheLimitsOpen) {
    PcfSpec s = small_pcf();
    // Index 3 is the fourth column, Zinc, which zcol below names as 4 because columns count from
    // 1.
    for (auto& rec : s.values)
        rec[3] = 1e31f;
    Reader r;
    const auto bytes = pcf_bytes(s);
    ASSERT_EQ(r.header(bytes), PcfStatus::ok);
    r.g->pcf.zcol = 4;
    ASSERT_EQ(r.data(bytes), PcfStatus::ok);
    // The limits keep their starting values, with the minimum above the maximum, so callers can
    // meet an inverted range.
    EXPECT_FLOAT_EQ(r.g->opt.minz, 1.0E30f);
    EXPECT_FLOAT_EQ(r.g->opt.maxz, -1.0E30f);
}

TEST(PairFileReader, BadHeadersAreRefusedBeforeAnyNameIsRead) {
    struct Case {
        const char* what;
        void (*change)(PcfSpec&);
        PcfStatus want;
    };
    const Case cases[] = {
        {"two variables", [](PcfSpec& s) { s.nvar = 2; }, PcfStatus::bad_header},
        {"49 variables", [](PcfSpec& s) { s.nvar = 49; }, PcfStatus::too_many_vars},
        {"negative variables", [](PcfSpec& s) { s.nvar = -7; }, PcfStatus::bad_header},
        {"negative samples", [](PcfSpec& s) { s.nd = -1; }, PcfStatus::bad_header},
        {"negative pairs", [](PcfSpec& s) { s.np = -1; }, PcfStatus::bad_header},
        {"1001 samples", [](PcfSpec& s) { s.nd = 1001; }, PcfStatus::too_many_data},
        {"no sample", [](PcfSpec& s) { s.nd = 0; }, PcfStatus::bad_header},
        {"16385 pairs", [](PcfSpec& s) { s.np = 16385; }, PcfStatus::too_many_pairs},
        {"no pair", [](PcfSpec& s) { s.np = 0; }, PcfStatus::bad_header},
        {"X column 0", [](PcfSpec& s) { s.xcol = 0; }, PcfStatus::bad_header},
        {"Y column past the variables", [](PcfSpec& s) { s.ycol = 6; }, PcfStatus::bad_header},
    };
    for (const Case& c : cases) {
        PcfSpec s = small_pcf();
        c.change(s);
        const auto bytes = pcf_bytes(s);
        Reader r;
        // A leftover count from an earlier file, to show that a refused header clears it to 0.
        r.g->pcf.nvar = 9;
        EXPECT_EQ(r.header(bytes), c.want) << c.what;
        EXPECT_EQ(r.g->pcf.nvar, 0) << c.what;
        EXPECT_EQ(r.g->pcf.np, 0) << c.what;
        EXPECT_EQ(r.g->pcf.names[0], "") << c.what; // nothing read past the counts
    }
}

TEST(PairFileReader, WrongMarkerAndShortFiles) {
    auto bytes = pcf_bytes(small_pcf());
    Reader r;
    auto wrong = bytes;
    // Byte 5 is the O of DUOMAK, after the three leading marker bytes.
    wrong[5] = 'X';
    EXPECT_EQ(r.header(wrong), PcfStatus::bad_marker);
    EXPECT_EQ(r.header({}), PcfStatus::read_failed);
    // Marker 12, then name, columns and limits 14 + 8 + 24 = 46, then three counts 12: 70 bytes in
    // all.
    const std::size_t header = 12 + 46 + 12;
    // The cuts fall inside the marker, one byte short of the counts' end, among the names (byte
    // 100) and one byte short of the last unit's end (byte 169).
    for (std::size_t cut : {std::size_t(5), header - 1, header + 30, header + 99}) {
        EXPECT_EQ(r.header(std::vector<uint8_t>(bytes.begin(), bytes.begin() + cut)),
                  PcfStatus::read_failed)
            << cut;
    }
    ASSERT_EQ(r.header(bytes), PcfStatus::ok);

    // Cut inside the second sample record, then inside the pair list.
    const std::size_t values = header + 100;
    // A record is 5 * 4 = 20 bytes, so the first is whole and the second stops after two of its
    // five values.
    EXPECT_EQ(r.data(std::vector<uint8_t>(bytes.begin(), bytes.begin() + values + 20 + 8)),
              PcfStatus::read_failed);
    EXPECT_EQ(r.record, 2);
    // A failed read clears the counts, which is why the header is read again before the next
    // attempt.
    EXPECT_EQ(r.g->pcf.nd, 0);
    ASSERT_EQ(r.header(bytes), PcfStatus::ok);
    // Drops the last byte of the last direction. The record reported for the pair list is one past
    // the four samples, 5.
    EXPECT_EQ(r.data(std::vector<uint8_t>(bytes.begin(), bytes.end() - 1)), PcfStatus::read_failed);
    EXPECT_EQ(r.record, 5);
}

TEST(PairFileReader, PairsMustNameSamplesOfTheFile) {
    // Samples count from 1 to 4 in this file, so 0 and 5 lie just outside either end.
    for (int16_t bad : {int16_t(0), int16_t(5), int16_t(-1)}) {
        PcfSpec s = small_pcf();
        s.pairs[1].second = bad;
        Reader r;
        const auto bytes = pcf_bytes(s);
        ASSERT_EQ(r.header(bytes), PcfStatus::ok);
        EXPECT_EQ(r.data(bytes), PcfStatus::bad_pair) << bad;
        EXPECT_EQ(r.g->pcf.np, 0);
    }
    // The variable chosen must be one of the file's.
    Reader r;
    const auto bytes = pcf_bytes(small_pcf());
    ASSERT_EQ(r.header(bytes), PcfStatus::ok);
    // The file has five variables; the header itself is good, so this choice is only caught in the
    // data stage.
    r.g->pcf.zcol = 6;
    EXPECT_EQ(r.data(bytes), PcfStatus::bad_header);
}

} // namespace
} // namespace sorvan::gammik
