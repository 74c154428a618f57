// tablix's scratch value store and the processing of its file operations on small tables.
#include "programs/tablix/ops.h"
#include "programs/tablix/program.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <vector>

namespace sorvan::tablix {
namespace {

namespace fs = std::filesystem;
using Table = std::vector<std::vector<float>>;
// An ordinary number and not a NaN, so tables that hold it can be compared with ==.
constexpr float M = MISSING;

struct TempDir {
    fs::path path;
    TempDir() {
        // mkdtemp writes the chosen letters over the XXXXXX in place, so it needs a writable
        // string and not a literal.
        std::string t = (fs::temp_directory_path() / "tablix-XXXXXX").string();
        path = ::mkdtemp(t.data());
    }
    ~TempDir() { fs::remove_all(path); }
};

// tablix's state with the scratch store open in a folder of its own.
struct Store {
    // Declared before the state so that it is destroyed last: the scratch files are closed and
    // deleted first, then the folder goes.
    TempDir dir;
    std::unique_ptr<Tablix> t = std::make_unique<Tablix>();
    Store() {
        // The slash belongs to the prefix, as the scratch file names are put straight after it.
        t->sprefix.assign(dir.path.string() + "/");
        // EXPECT and not ASSERT, because ASSERT returns from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(open_scratch(*t));
    }
    // Also runs after a test that has already deleted the store itself, so DELSCRTCH has to bear a
    // second call.
    ~Store() { DELSCRTCH(*t); }

    // Variables named by the texts, records into a unit with the width (NVAR by default).
    void load(std::initializer_list<const char*> names, const Table& rows, int32_t width = 0,
              int32_t unit = 1) {
        // Starts from an empty header, so units and formats set by a test must be set after load.
        // The width fixes where each value lies; a test whose operation adds variables passes the
        // final width, so that the new columns have room between the records.
        DataHeader& h = t->hdr;
        h = DataHeader();
        for (const char* n : names)
            h.names[std::size_t(h.nvar++)] = n;
        put(rows, width ? width : h.nvar, unit);
        t->nrec = int32_t(rows.size());
    }
    // Rows and columns are turned from 0-based to the store's 1-based numbers. It leaves the
    // header and nrec alone, so a test that calls it directly sets nrec itself.
    void put(const Table& rows, int32_t width, int32_t unit) {
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t j = 0; j < rows[r].size(); ++j)
                SCRPUT(t->scratch, unit, int32_t(r + 1), int32_t(j + 1), width, rows[r][j]);
    }
    // Reads unit 1 with the present nvar as width, so it gives the right values just when the
    // operation has left the store laid out for its final header.
    Table table() {
        Table rows(std::size_t(t->nrec));
        for (int32_t r = 1; r <= t->nrec; ++r)
            for (int32_t j = 1; j <= t->hdr.nvar; ++j)
                rows[std::size_t(r - 1)].push_back(SCRGET(t->scratch, 1, r, j, t->hdr.nvar));
        return rows;
    }
    // Blanks are trimmed and one is put after every name, the last included.
    std::string names() const {
        std::string s;
        for (int32_t j = 0; j < t->hdr.nvar; ++j)
            s += std::string(t->hdr.names[std::size_t(j)].trimmed()) + " ";
        return s;
    }
};

TEST(ScratchStore, ValuesLiveAtTheirRecordNumberAndTheFilesGoOnClose) {
    Store s;
    // Record 2, variable 3 at width 5 lands at position (2 - 1) * 5 + 3 = 8.
    SCRPUT(s.t->scratch, 1, 2, 3, 5, 2.5f);
    // Position 1 of the other unit, which must go to its own file and leave the first alone.
    SCRPUT(s.t->scratch, 2, 1, 1, 1, -1.0f);
    EXPECT_EQ(SCRGET(s.t->scratch, 1, 2, 3, 5), 2.5f);
    // Record 8 of 4 bytes: bytes 28 to 31, little-endian.
    std::ifstream in(s.dir.path / SCRATCH1, std::ios::binary);
    // The file is read through a second stream while the store is still open, so the value must
    // have reached the file by now.
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_EQ(bytes.size(), 32u);
    EXPECT_EQ(std::vector<unsigned char>(bytes.begin() + 28, bytes.end()),
              (std::vector<unsigned char>{0x00, 0x00, 0x20, 0x40}));
    EXPECT_FALSE(s.t->scratch.failed());
    DELSCRTCH(*s.t);
    EXPECT_FALSE(fs::exists(s.dir.path / SCRATCH1));
    EXPECT_FALSE(fs::exists(s.dir.path / SCRATCH2));
    // A store that could not be opened remembers the lost value.
    SCRPUT(s.t->scratch, 1, 1, 1, 1, 1.0f);
    EXPECT_TRUE(s.t->scratch.failed());
}

TEST(RowExtract, EachRelationKeepsItsRecordsInOrder) {
    const Table rows{{5, 7}, {10, 10}, {15, 1}, {M, 2}};
    // With constant set, X is compared with 10; otherwise it is compared with Y of the same
    // record. Against Y, 5 < 7 and 10 = 10 hold for the first two records, and 15 > 1 and the
    // missing code > 2 for the others.
    struct Case {
        int32_t op;
        bool constant;
        Table kept;
    } cases[] = {
        {REL_GE, true, {{10, 10}, {15, 1}, {M, 2}}}, // the missing code is a large number
        {REL_LT, true, {{5, 7}}},
        {REL_LE, true, {{5, 7}, {10, 10}}},
        {REL_GT, true, {{15, 1}, {M, 2}}},
        {REL_EQ, true, {{10, 10}}},
        {REL_NE, true, {{5, 7}, {15, 1}, {M, 2}}},
        {REL_EQ, false, {{10, 10}}},
        {REL_LT, false, {{5, 7}}},
        {REL_GT, false, {{15, 1}, {M, 2}}},
    };
    for (const Case& c : cases) {
        // A new store for each case, because the extraction overwrites unit 1 and the record
        // count.
        Store s;
        s.load({"X", "Y"}, rows);
        SUBSETROWS(*s.t, c.op, c.constant, !c.constant, 10.0f, 1, 2);
        EXPECT_EQ(s.table(), c.kept) << "relation " << c.op << (c.constant ? " constant" : " Y");
    }
}

TEST(Sort, KnownKeysAscendThenMissingKeysInInputOrder) {
    // The second value is the record's place in the input, which shows what moved: in the middle
    // case the missing keys 1 and 3 stay in that order behind the known ones. With no known key at
    // all the table is unchanged.
    const struct {
        Table in, out;
    } cases[] = {
        {{{3, 1}, {M, 2}, {2, 3}, {1, 4}}, {{1, 4}, {2, 3}, {3, 1}, {M, 2}}},
        {{{M, 1}, {2, 2}, {M, 3}, {1, 4}}, {{1, 4}, {2, 2}, {M, 1}, {M, 3}}},
        {{{M, 1}, {M, 2}, {M, 3}}, {{M, 1}, {M, 2}, {M, 3}}},
    };
    for (const auto& c : cases) {
        Store s;
        s.load({"K", "V"}, c.in);
        sort_records(*s.t, 1);
        EXPECT_EQ(s.table(), c.out);
    }
    Store s; // by the second variable
    s.load({"A", "B"}, {{1, 9}, {2, 8}, {3, 7}});
    sort_records(*s.t, 2);
    EXPECT_EQ(s.table(), (Table{{3, 7}, {2, 8}, {1, 9}}));
}

TEST(Compress, RepeatedRecordsGoAndTheFirstStays) {
    Store s;
    // Repeats need not be neighbours: the fourth record goes although a different one stands
    // before it. All variables count, so 3 5 stays beside 3 4.
    s.load({"A", "B"}, {{1, 2}, {1, 2}, {3, 4}, {1, 2}, {3, 5}, {3, 4}});
    compress_records(*s.t);
    EXPECT_EQ(s.table(), (Table{{1, 2}, {3, 4}, {3, 5}}));
}

TEST(IdVariable, AddsTheRecordNumbersUnlessFullOrThere) {
    Store s;
    // The records are put separately at width 3, leaving the third column free for the new
    // variable. At width 2 the first value of record 2 would lie at position 3, just where record
    // 1's number has to go. The empty load set nrec to 0, so it is set by hand.
    s.load({"X", "Y"}, {}, 3);
    s.put({{5, 6}, {7, 8}, {9, 1}}, 3, 1);
    s.t->nrec = 3;
    ASSERT_EQ(add_id_variable(*s.t, ID_NAME, VarName(), ID_FORMAT), IdResult::ok);
    EXPECT_EQ(s.names(), "X Y Sequence # ");
    EXPECT_EQ(s.t->hdr.formats[2].str(), "F7.0 ");
    EXPECT_EQ(s.table(), (Table{{5, 6, 1}, {7, 8, 2}, {9, 1, 3}}));
    EXPECT_EQ(add_id_variable(*s.t, ID_NAME, VarName(), ID_FORMAT), IdResult::already_there);

    // The limit is tested on the header alone: variable 48 is still accepted, and the next one is
    // refused.
    Tablix t;
    t.hdr.nvar = 47;
    for (int32_t k = 0; k < 47; ++k)
        t.hdr.names[std::size_t(k)] = "V" + std::to_string(k);
    EXPECT_EQ(add_id_variable(t, ID_NAME, VarName(), ID_FORMAT), IdResult::ok);
    EXPECT_EQ(t.hdr.nvar, 48);
    EXPECT_EQ(add_id_variable(t, "Other", VarName(), ID_FORMAT), IdResult::too_many_variables);
}

// File 1 (X, Y, A) in unit 1 with the combined width; file 2 (X, Y, B) in unit 2.
SecondFile second(Store& s, std::initializer_list<const char*> names, const Table& rows) {
    SecondFile f2;
    for (const char* n : names)
        f2.hdr.names[std::size_t(f2.hdr.nvar++)] = n;
    // The unit goes on the last variable, the one file 1 lacks, so a test can see that units
    // travel with their names.
    f2.hdr.units[std::size_t(f2.hdr.nvar - 1)] = "pct";
    f2.nrec = int32_t(rows.size());
    // File 2 keeps its own width in unit 2; the combined width applies to unit 1.
    s.put(rows, f2.hdr.nvar, 2);
    return f2;
}

TEST(AppendMerge, VariablesOfBothFilesWithMissingValuesWhereOneLacksThem) {
    const Table one{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, two{{10, 20, 30}, {40, 50, 60}};
    {
        Store s;
        // Four is the width after combining: X and Y are shared, A and B stand alone. File 1 must
        // already lie in unit 1 at that width before combine_files runs.
        s.load({"X", "Y", "A"}, one, 4);
        const SecondFile f2 = second(s, {"X", "Y", "B"}, two);
        EXPECT_EQ(combined_width(s.t->hdr, f2.hdr), 4);
        // False appends the records of file 2 below those of file 1. Its 10 20 30 becomes 10 20 M
        // 30, since A is not in that file.
        combine_files(*s.t, f2, false);
        EXPECT_EQ(s.names(), "X Y A B ");
        EXPECT_EQ(s.t->hdr.units[3].str(), "pct       ");
        EXPECT_EQ(
            s.table(),
            (Table{{1, 2, 3, M}, {4, 5, 6, M}, {7, 8, 9, M}, {10, 20, M, 30}, {40, 50, M, 60}}));
    }
    {
        Store s;
        s.load({"X", "Y", "A"}, one, 4);
        // True merges record by record: where both files have X and Y, file 1's values win, so
        // record 1 keeps 1 2 and gains 30. Record 3 has no partner and gets a missing B.
        combine_files(*s.t, second(s, {"X", "Y", "B"}, two), true);
        EXPECT_EQ(s.table(), (Table{{1, 2, 3, 30}, {4, 5, 6, 60}, {7, 8, 9, M}}));
    }
    { // a longer file 2 supplies the shared variable beyond file 1's records
        Store s;
        s.load({"X", "A"}, {{1, 2}, {3, 4}}, 3);
        // The shared variable is found by name, as X is second in file 2. Records 3 and 4 take X
        // from there, 10 and 12, and their A is missing.
        combine_files(*s.t, second(s, {"B", "X"}, {{5, 6}, {7, 8}, {9, 10}, {11, 12}}), true);
        EXPECT_EQ(s.names(), "X A B ");
        EXPECT_EQ(s.table(), (Table{{1, 2, 5}, {3, 4, 7}, {10, M, 9}, {12, M, 11}}));
    }
}

TEST(AppendMerge, AppendStopsAtTheRecordLimitAndWidthsCountSharedNames) {
    Store s;
    // Together 12000 records, more than MAXREC. The different values tell the files apart: record
    // 6001 must be the first of file 2.
    Table a(6000, std::vector<float>{1}), b(6000, std::vector<float>{2});
    s.load({"X"}, a);
    combine_files(*s.t, second(s, {"X"}, b), false);
    EXPECT_EQ(s.t->nrec, MAXREC);
    EXPECT_EQ(SCRGET(s.t->scratch, 1, 6001, 1, 1), 2.0f);

    DataHeader h1, h2;
    h1.nvar = 30;
    h2.nvar = 25;
    for (int32_t k = 0; k < 30; ++k)
        h1.names[std::size_t(k)] = "A" + std::to_string(k);
    for (int32_t k = 0; k < 25; ++k)
        h2.names[std::size_t(k)] = (k < 5 ? "A" : "B") + std::to_string(k);
    // Five names are shared, so the width is 30 + 25 - 5 = 50. A width above 48 is returned as it
    // is, and comparing it with the limit is left to the caller. Two more shared names bring it to
    // 48.
    EXPECT_EQ(combined_width(h1, h2), 50);
    for (int32_t k = 5; k < 7; ++k)
        h2.names[std::size_t(k)] = "A" + std::to_string(k);
    EXPECT_EQ(combined_width(h1, h2), 48);
}

TEST(ColumnExtract, PicksInOrderWithTheirOwnHeaders) {
    Store s;
    // Loaded into unit 2, because the extraction reads from there and writes its result to unit 1.
    s.load({"X", "Y", "Z"}, {{1, 2, 3}, {4, 5, 6}}, 3, 2);
    s.t->hdr.units[2] = "ppm";
    s.t->hdr.formats[0] = "F8.2";
    // A copy, since extract_columns rewrites the header in the state while it still needs the old
    // names, units and formats.
    const DataHeader input = s.t->hdr;
    Picks p;
    p.count = 3;
    // Picks count from 1, and a variable may be picked twice; each copy brings its own name, unit
    // and format.
    p.var = {3, 1, 3};
    extract_columns(*s.t, input, p);
    EXPECT_EQ(s.names(), "Z X Z ");
    EXPECT_EQ(s.t->hdr.units[2].str(), "ppm       ");
    EXPECT_EQ(s.t->hdr.formats[1].str(), "F8.2 ");
    EXPECT_EQ(s.table(), (Table{{3, 1, 3}, {6, 4, 6}}));
}

// Splits at line ends; the report puts its form feed on a line of its own, so it shows up as one
// entry.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> v;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        v.push_back(l);
    return v;
}

TEST(Report, GroupsOfFourInPagesOfFiftyRecords) {
    Store s;
    Table rows;
    // Six variables make a group of four and one of two, and 120 records make three pages for each
    // group.
    for (int r = 1; r <= 120; ++r)
        rows.push_back({float(r), 2, 3, 4, 5, float(-r)});
    s.load({"A", "B", "C", "D", "E", "F"}, rows);
    s.t->hdr.title = "Report title";
    s.t->hdr.units[0] = "m";
    Picks p;
    p.count = 6;
    p.var = {1, 2, 3, 4, 5, 6};
    std::ostringstream out;
    ASSERT_TRUE(write_report(out, *s.t, p, false));
    const auto l = lines(out.str());
    // Six pages of 4 blank lines, page, title, names, units, records and the form feed.
    ASSERT_EQ(l.size(), std::size_t(6 * 9 + 2 * 120));
    EXPECT_EQ(l[0], " ");
    EXPECT_EQ(l[4], std::string(66, ' ') + "Page      1");
    EXPECT_EQ(l[5], "   Report title" + std::string(54, ' '));
    EXPECT_EQ(l[6], std::string(11, ' ') + "         A      " + "         B      " +
                        "         C      " + "         D");
    EXPECT_EQ(l[7].substr(0, 21), std::string(20, ' ') + "m");
    const std::string gap(8, ' ');
    // The 8 blanks between numbers are the 4 that G15.7 leaves after a number without an exponent,
    // 1 separator and 3 in front of the next number.
    EXPECT_EQ(l[8], std::string(14, ' ') + "1.000000" + gap + "2.000000" + gap + "3.000000" + gap +
                        "4.000000    ");
    // A full page has 8 heading lines, 50 records and the form feed, 59 in all, so its last line
    // is index 58.
    EXPECT_EQ(l[58], "\f");
    EXPECT_EQ(l[59 + 4], std::string(66, ' ') + "Page      2");
    // Group 1's pages hold 50, 50 and 20 records; group 2 starts again at page 1.
    EXPECT_EQ(l[59 + 59 + 29 - 1], "\f");
    EXPECT_EQ(l[59 + 59 + 29 + 4], std::string(66, ' ') + "Page      1");
    EXPECT_EQ(l[59 + 59 + 29 + 6], std::string(11, ' ') + "         E      " + "         F");
    EXPECT_EQ(l.back(), "\f");
}

TEST(Report, SequenceNumbersBeforeTheValues) {
    Store s;
    s.load({"A", "B"}, {{1, 2}});
    Picks p;
    p.count = 2;
    p.var = {1, 2};
    // The number part takes 7 + 2 + 2 = 11 characters, as wide as the 11X used without numbers, so
    // the values stand in the same columns either way.
    EXPECT_EQ(ROWFORMAT(*s.t, p, 1, 2, true), "(I7,'. ',2X,G15.7,1X,G15.7)");
    s.t->hdr.formats[0] = "F8.2";
    // A narrower format is filled up to the 15 characters of a column: after F8.2 come 7 blanks
    // and the 1 separator, hence 8X.
    EXPECT_EQ(ROWFORMAT(*s.t, p, 1, 2, false), "(11X,F8.2,8X,G15.7)");
    std::ostringstream out;
    write_report(out, *s.t, p, true);
    const auto l = lines(out.str());
    EXPECT_EQ(l[7].substr(0, 11), "    Obs.   ");
    EXPECT_EQ(l[8], "      1.       1.00           2.000000    ");
}

} // namespace
} // namespace sorvan::tablix
