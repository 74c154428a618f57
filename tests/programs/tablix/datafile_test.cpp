// The Sorvan data file: format checking, header and record reading, writing and the round trip.
#include "programs/tablix/datafile.h"

#include "fortio/read.h"

#include <gtest/gtest.h>

#include <bit>
#include <sstream>

using namespace sorvan::tablix;

namespace {
// CHECKFMT changes its argument in place; the result is the full five characters, with blanks at
// the end for a short format.
std::string checked(const char* f) {
    VarFormat v(f);
    CHECKFMT(v);
    return v.str();
}

// Builds a header whose count line is written as given, even when it is out of range. A zero or
// negative count simply adds no name lines.
std::string header_text(int nvar) {
    std::string s = "Title\n" + std::to_string(nvar) + "\n";
    for (int k = 0; k < nvar; ++k)
        s += "V" + std::to_string(k) + "\n";
    return s;
}
} // namespace

TEST(DataFile, FormatsAreCheckedAndCanonicalised) {
    // A usable format is tidied: letters are raised, a leading zero of the width goes, and one
    // digit is taken after the point, so F8.29 becomes F8.2. The rest turns into G15.7. The pairs
    // sit on the limits: F2.0 stays and F1.0 does not, G6.0 stays and G5.2 does not, width 15
    // stays and 16 does not.
    const std::pair<const char*, const char*> cases[] = {
        {"G15.7", "G15.7"}, {"g10.3", "G10.3"}, {"f08.2", "F8.2 "}, {"F8.2 ", "F8.2 "},
        {"F8.29", "F8.2 "}, {"F3.2 ", "F3.2 "}, {"F2.0 ", "F2.0 "}, {"G6.0 ", "G6.0 "},
        {"G7.6 ", "G7.6 "}, {"F1.0 ", "G15.7"}, {"G5.2 ", "G15.7"}, {"F9.8 ", "G15.7"},
        {"E12.4", "G15.7"}, {"F16.2", "G15.7"}, {"G7.7 ", "G15.7"}, {"     ", "G15.7"},
        {"F 8.2", "G15.7"}, {"G1a.2", "G15.7"}, {"F8,2 ", "G15.7"}, {"F10.x", "G15.7"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(checked(in), out) << in;
}

TEST(DataFile, HeaderIsReadByColumnsWithShortLinesPadded) {
    std::istringstream in(std::string(70, 'T') + "0123456789\r\n"
                                                 "   3, 99\r\n"
                                                 "ZINC      ppm       f08.2  trailing text\r\n"
                                                 "LEAD      ppm\r\n"
                                                 "X         m         E12.4\r\n"
                                                 "1 2 3\n");
    DataHeader h;
    ASSERT_TRUE(read_header(in, h));
    // The title line has 80 characters, of which 66 are kept. Below it the columns are fixed: name
    // in 1 to 10, unit in 11 to 20, format in 21 to 25, and what follows is ignored.
    EXPECT_EQ(h.title.view(), std::string(66, 'T'));
    EXPECT_EQ(h.nvar, 3);
    EXPECT_EQ(h.names[0], "ZINC");
    EXPECT_EQ(h.units[0], "ppm");
    EXPECT_EQ(h.formats[0].view(), "F8.2 ");
    EXPECT_EQ(h.names[1], "LEAD");
    EXPECT_EQ(h.formats[1].view(), "G15.7"); // a line of 20 characters or less
    EXPECT_EQ(h.formats[2].view(), "G15.7"); // not F or G
    EXPECT_TRUE(h.names[3].blank());
    std::vector<float> v;
    // Reading goes on in the same stream, which works because read_header consumes the title, the
    // count and exactly nvar name lines.
    const RecordsRead r = read_records(in, h.nvar, MAXREC, v);
    EXPECT_EQ(r.status, RecordsStatus::ok);
    EXPECT_EQ(v, (std::vector<float>{1, 2, 3}));
}

TEST(DataFile, HeadersThatCannotBeUsedAreRefused) {
    // In order: no variables, one more than 48, a count that is no number, one name where two are
    // announced, no count line, and an empty file.
    for (const std::string& text : {header_text(0), header_text(49), std::string("T\nabc\nV\n"),
                                    std::string("T\n2\nV1\n"), std::string("T\n"), std::string()}) {
        std::istringstream in(text);
        DataHeader h;
        EXPECT_FALSE(read_header(in, h)) << text;
    }
    // A count out of range is still handed back, for the caller's message.
    for (int n : {0, -3, 49, 200}) {
        std::istringstream in(header_text(n));
        DataHeader h;
        EXPECT_FALSE(read_header(in, h)) << n;
        // A refused header can therefore hold a count that no array index may use; callers have to
        // look at the result first.
        EXPECT_EQ(h.nvar, n);
    }
    for (int n : {1, 48}) {
        std::istringstream in(header_text(n));
        DataHeader h;
        EXPECT_TRUE(read_header(in, h)) << n;
        EXPECT_EQ(h.nvar, n);
    }
}

TEST(DataFile, RecordsSpanLinesAndIgnoreWhatFollows) {
    // A record starts on a new line and takes further lines until it has its values: 1 2 needs the
    // 3 from the next line, and 99 98 is dropped with the rest of that line. The blank line at the
    // end is not a failed record.
    std::istringstream in("1 2\n3 99 98\n4,5,6\n\n");
    std::vector<float> v;
    const RecordsRead r = read_records(in, 3, MAXREC, v);
    EXPECT_EQ(r.status, RecordsStatus::ok);
    EXPECT_EQ(r.nrec, 2);
    EXPECT_EQ(v, (std::vector<float>{1, 2, 3, 4, 5, 6}));
}

TEST(DataFile, RecordLimitAndFailedRecords) {
    std::vector<float> v;
    {
        std::istringstream in("1\n2\n3\n");
        // A file of exactly the limit is fine; too_many needs a record beyond it.
        EXPECT_EQ(read_records(in, 1, 3, v).status, RecordsStatus::ok);
    }
    {
        std::istringstream in("1\n2\n3\n4\n");
        const RecordsRead r = read_records(in, 1, 3, v);
        EXPECT_EQ(r.status, RecordsStatus::too_many);
        EXPECT_EQ(r.nrec, 3);
        // The first three records are kept, and the vector does not add to the values left by the
        // call before.
        EXPECT_EQ(v, (std::vector<float>{1, 2, 3}));
    }
    {
        std::istringstream in("1 2\n3 MISSING\n");
        const RecordsRead r = read_records(in, 2, MAXREC, v);
        EXPECT_EQ(r.status, RecordsStatus::bad_value);
        EXPECT_EQ(r.nrec, 1);
        // The 3 that was read before the bad word is not stored: a record goes in whole or not at
        // all.
        EXPECT_EQ(v.size(), 2u);
    }
    {
        std::istringstream in("1 2\n3\n");
        const RecordsRead r = read_records(in, 2, MAXREC, v);
        EXPECT_EQ(r.status, RecordsStatus::short_record);
        EXPECT_EQ(r.nrec, 1);
    }
    { // a store that fails stops the reading at that record
        std::istringstream in("1\n2\n3\n");
        std::vector<float> kept;
        // The callback form gets each record as a span. Returning false ends the reading with
        // status ok and leaves that record out of nrec, so 2 was handed over yet the count is 1.
        // The caller has to remember its own failure.
        const RecordsRead r = read_records(in, 1, MAXREC, [&](std::span<const float> rec) {
            kept.push_back(rec[0]);
            return rec[0] < 2;
        });
        EXPECT_EQ(r.status, RecordsStatus::ok);
        EXPECT_EQ(r.nrec, 1);
        EXPECT_EQ(kept, (std::vector<float>{1, 2}));
    }
}

TEST(DataFile, ValuesThatFitAreWrittenAsTheFormatSaysOthersInAnExponentForm) {
    // A value too wide for its format takes an exponent form, which may be wider than the column:
    // 1.5 in F3.2 would need the four characters 1.50, so it becomes 0.15E+01. G9.3 drops the
    // leading zero to fit -1.0e31 into nine.
    const struct {
        const char* format;
        float v;
        const char* text;
    } cases[] = {
        {"G15.7", 1.0e31f, "  0.1000000E+32"},
        {"F8.2 ", 3.14159f, "    3.14"},
        {"G9.3 ", -1.0e31f, "-.100E+32"},
        {"F3.2 ", 0.5f, ".50"},
        {"F8.2 ", 1.0e31f, "0.10E+32"},
        {"F8.2 ", 12345678.0f, "0.12345678E+08"},
        {"F5.1 ", -1.0e31f, "-0.1E+32"},
        {"F3.2 ", 1.5f, "0.15E+01"},
        {"G6.3 ", 1.5f, "0.15E+01"},
        {"G6.0 ", 2.5f, "0.25E+01"},
        {"G6.0 ", 0.0f, "0.0E+00"},
        {"F15.2", 1.0e31f, "  0.1000000E+32"},
    };
    for (const auto& c : cases) {
        const std::string s = format_value(c.v, VarFormat(c.format));
        EXPECT_EQ(s, c.text) << c.format << " " << c.v;
        float back = 0;
        EXPECT_TRUE(sorvan::fortio::read_real(s, back)) << s;
        if (std::string(c.text).find('E') !=
            std::string::npos) { // exponent forms read back exactly
            // The bits are compared because the exponent forms must carry enough digits to give
            // the same float again. The fixed form is exempt, since 3.14159 written as 3.14 has
            // lost digits.
            EXPECT_EQ(std::bit_cast<uint32_t>(back), std::bit_cast<uint32_t>(c.v)) << s;
        }
    }
}

TEST(DataFile, WrittenFileReadsBack) {
    DataHeader h;
    h.title = "Round trip";
    h.nvar = 3;
    h.names[0] = "Z";
    h.units[0] = "ppm";
    h.formats[1] = "F8.2";
    h.names[1] = "F";
    h.formats[2] = "G9.3";
    // Two records of three values laid end to end; first(3) and subspan(3) pick them out below.
    const std::vector<float> rec = {1.0e31f, 3.14159f, 0.125f, -2.5f, 1.0e31f, 1500.0f};
    std::ostringstream out;
    ASSERT_TRUE(write_header(out, h));
    ASSERT_TRUE(write_record(out, h, std::span(rec).first(3)));
    ASSERT_TRUE(write_record(out, h, std::span(rec).subspan(3)));
    const std::string text = out.str();
    // Values are separated by one blank and keep their format's width. In G9.3, 0.125 is followed
    // by four blanks where an exponent would stand, and 1500 needs the exponent because it has
    // more than three digits before the point.
    EXPECT_EQ(text, "Round trip" + std::string(56, ' ') +
                        "\n"
                        "    3\n"
                        "Z         ppm       G15.7\n"
                        "F                   F8.2 \n"
                        "                    G9.3 \n"
                        "  0.1000000E+32     3.14 0.125    \n"
                        "  -2.500000     0.10E+32 0.150E+04\n");

    std::istringstream in(text);
    DataHeader back;
    ASSERT_TRUE(read_header(in, back));
    EXPECT_EQ(back.title, h.title);
    EXPECT_EQ(back.nvar, 3);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(back.names[k], h.names[k]);
        EXPECT_EQ(back.units[k], h.units[k]);
        EXPECT_EQ(back.formats[k].view(), h.formats[k].view());
    }
    std::vector<float> v;
    EXPECT_EQ(read_records(in, 3, MAXREC, v).nrec, 2);
    // Just the value written in fixed form has changed, to 3.14. The 1.0e31 in that same F8.2
    // column came back whole through its exponent form.
    EXPECT_EQ(v, (std::vector<float>{1.0e31f, 3.14f, 0.125f, -2.5f, 1.0e31f, 1500.0f}));
}
