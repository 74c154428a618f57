// The data reader: the header into the variable lists, values with the log option and weights,
// the record limit and the error boxes.
#include "harness.h"
#include "programs/unisum/reader.h"

#include "engine/values.h"

#include <cmath>

namespace sorvan::unisum {
namespace {

using testing::data_file;
using testing::Program;
using testing::screen_text;

std::string shown(Program& p, const char* field) {
    // GETITEM also returns the item's number through k, which the tests do not need. They compare
    // the text without its trailing blanks.
    int32_t k = 0;
    std::string text;
    engine::GETITEM(p.u->form, field, k, text);
    return std::string(fortio::trim(text));
}

// The weight list holds the variables plus a last item None, so wvar = nvar + 1 stands for no
// weight. With 3 variables it has 4 items and wvar is 4. In these cases the variable list shows
// its last entry.
TEST(Unihdr, ListsTheVariablesWithNoneForTheWeight) {
    struct Case {
        int nvar;
        const char* shown;
    };
    for (const Case c : {Case{3, "C"}, Case{2, "B"}, Case{1, "A"}}) {
        Program p;
        std::vector<std::pair<std::string, std::string>> vars;
        for (int k = 0; k < c.nvar; ++k)
            vars.emplace_back(std::string(1, char('A' + k)), "m");
        p.folder.write("T.DAT", data_file(vars, {"1 2 3", "4 5 6"}));
        p.u->defs.datafile = "T.DAT";
        // The screen has to be up first, because the variable count is read back from it below.
        engine::SHOWSCREEN(p.u->form, MAIN_SCREEN);
        // The flag starts with the opposite of the expected result, so the check proves that
        // UNIHDR sets it.
        bool error = true;
        UNIHDR(*p.u, error);
        ASSERT_FALSE(error);
        EXPECT_EQ(p.u->hdr.nvar, c.nvar);
        EXPECT_EQ(shown(p, "VARIABLE"), c.shown);
        EXPECT_EQ(shown(p, "WVARIABLE"), "None");
        EXPECT_EQ(p.u->wvar, c.nvar + 1);
        EXPECT_EQ(p.u->form.field(engine::FINDFIELD(p.u->form, "WVARIABLE")).items, c.nvar + 1);
        EXPECT_EQ(screen_text(6, 57, 5), "    " + std::to_string(c.nvar));
    }
}

TEST(Unihdr, RefusesBadHeaders) {
    struct Case {
        const char* text;
        const char* message; // shown before the box, or nothing
    };
    const Case cases[] = {
        {"title\n    0\n", "Too few variables in file  (press any key)"},
        {"title\n   49\n", "Too many variables in file  (press any key)"},
        {"title\n    3\nA\nB\n", nullptr}, // the file ends in the names
        {"title\n  x\n", nullptr},
    };
    for (const Case& c : cases) {
        // A bad variable count shows a message that waits for a key before the error box does the
        // same, so those cases need two dumps and two keys. The others go straight to the box.
        Program p(std::string(c.message ? "{dump first} \"x\" " : "") + "{dump box} \"x\"");
        p.folder.write("BAD.DAT", c.text);
        p.u->defs.datafile = "BAD.DAT";
        bool error = false;
        UNIHDR(*p.u, error);
        EXPECT_TRUE(error) << c.text;
        // A refused header leaves no variables behind, even where the count line itself was
        // readable, as in the file with 3 announced and two names.
        EXPECT_EQ(p.u->hdr.nvar, 0);
        // Reads row r, counted from 0, of a saved screen. If the dump was not written the line
        // stays empty and the search for the text fails.
        const auto row = [&](const char* dump, int r) {
            std::ifstream in(p.folder.path + "/" + dump + ".txt");
            std::string line;
            for (int i = 0; i <= r; ++i)
                std::getline(in, line);
            return line;
        };
        if (c.message) {
            EXPECT_NE(row("first", 20).find(c.message), std::string::npos);
        }
        EXPECT_NE(row("box", 11).find("     ERROR reading data file ... "), std::string::npos);
        EXPECT_NE(row("box", 13).find("to read the header information in"), std::string::npos);
        EXPECT_NE(row("box", 20).find(" Press any key to exit "), std::string::npos);
    }
}

TEST(Univals, LogOptionDropsValuesAtOrBelowZero) {
    Program p;
    p.folder.write("L.DAT",
                   data_file({{"X", ""}, {"Z", "ppm"}}, {"1 0", "2 -1", "3 10", "4 1e31", "5 1"}));
    p.u->defs.datafile = "L.DAT";
    engine::SHOWSCREEN(p.u->form, MAIN_SCREEN);
    // UNIHDR is not called here, so the test supplies the variable count that UNIVALS needs.
    p.u->hdr.nvar = 2;
    p.u->var = 2;
    p.u->logopt = true;
    bool error = true;
    UNIVALS(*p.u, error);
    ASSERT_FALSE(error);
    const SampleStore& s = p.u->s;
    // All five records stay in the store. 0 and -1 have no logarithm and count as missing along
    // with 1e31, which gives 3 missing, 2 of them also counted in nle0.
    EXPECT_EQ(s.n, 5);
    EXPECT_EQ(s.nmiss, 3);
    EXPECT_EQ(s.nle0, 2);
    // The limits come from the usable values: ln 1 = 0 and ln 10 = 2.303.
    EXPECT_FLOAT_EQ(p.u->st.lower, 0.0f);
    EXPECT_NEAR(p.u->st.upper, std::log(10.0f), 1e-6f);
    // The values are sorted, and recno keeps the link to the file: the smallest, ln 1, came from
    // record 5, the next from record 3.
    EXPECT_FLOAT_EQ(s.values[0], 0.0f); // ln 1, record 5
    EXPECT_EQ(s.recno[0], 5);
    EXPECT_NEAR(s.values[1], 2.302585f, 1e-5f);
    EXPECT_EQ(s.recno[1], 3);
    EXPECT_EQ(screen_text(8, 57, 5), "    3");
    EXPECT_EQ(screen_text(8, 64, 10), "(2 Obs<=0)");
    EXPECT_EQ(screen_text(18, 19, 13), "        2.303");
    // A variable read next without such values takes the note away.
    p.u->var = 1;
    p.u->logopt = false;
    UNIVALS(*p.u, error);
    ASSERT_FALSE(error);
    EXPECT_EQ(p.u->s.nle0, 0);
    // The range checked is wider than the ten characters of the earlier note, so a leftover part
    // of it would be found.
    EXPECT_EQ(screen_text(8, 64, 14), std::string(14, ' '));
}

// The values are already ascending, so the weights keep the order of the records.
TEST(Univals, WeightsAndMissingWeights) {
    Program p;
    p.folder.write("W.DAT", data_file({{"V", ""}, {"W", ""}}, {"1 2", "2 1e31", "3 0.5"}));
    p.u->defs.datafile = "W.DAT";
    p.u->hdr.nvar = 2;
    p.u->var = 1;
    p.u->wvar = 2;
    p.u->weighted = true;
    bool error = true;
    UNIVALS(*p.u, error);
    ASSERT_FALSE(error);
    EXPECT_FLOAT_EQ(p.u->s.weights[0], 2.0f);
    // A missing weight becomes 1 and its record stays.
    EXPECT_FLOAT_EQ(p.u->s.weights[1], 1.0f);
    EXPECT_FLOAT_EQ(p.u->s.weights[2], 0.5f);
}

// Exactly MAXREC records load without a message, hence the empty key script. One more brings a
// warning that waits for a key, but it is not an error: the first MAXREC records are kept.
TEST(Univals, RecordLimit) {
    for (const int n : {MAXREC, MAXREC + 1}) {
        Program p(n > MAXREC ? "{dump warning} \"x\"" : "");
        std::vector<std::string> records;
        for (int k = 1; k <= n; ++k)
            records.push_back(std::to_string(k));
        p.folder.write("MANY.DAT", data_file({{"V", ""}}, records));
        p.u->defs.datafile = "MANY.DAT";
        p.u->hdr.nvar = 1;
        bool error = true;
        UNIVALS(*p.u, error);
        ASSERT_FALSE(error);
        EXPECT_EQ(p.u->s.n, MAXREC);
        // Record k holds the value k, so this maximum shows that the last record was the one left
        // out.
        EXPECT_FLOAT_EQ(p.u->st.upper, float(MAXREC));
        if (n > MAXREC) {
            std::ifstream in(p.folder.path + "/warning.txt");
            // The whole dump is read at once, since the row of the warning does not matter here.
            std::string all((std::istreambuf_iterator<char>(in)), {});
            EXPECT_NE(all.find(" WARNING - TOO MANY DATA"), std::string::npos);
            EXPECT_NE(all.find("Press any key to continue "), std::string::npos);
        }
    }
}

TEST(Univals, BadRecordsAndTooFewRecords) {
    struct Case {
        std::vector<std::string> records;
        const char* number; // the record number in the box
        // The number shown is the records read so far plus the variable count plus 1. A variable
        // the file does not have fails before any record is read: 0 + 2 + 1 = 3.
        int32_t var = 1;
    };
    const Case cases[] = {
        {{"1 2", "3 x", "5 6"}, "    4"}, // N + NVAR + 1 = 1 + 2 + 1
        {{"1 2", "3"}, "    4"},          // the file ends inside record 2
        {{"1 2"}, "    4"},               // one record
        {{"1 2", "3 4"}, "    3", 3},     // a variable the file does not have
    };
    for (const Case& c : cases) {
        Program p("{dump box} \"x\"");
        p.folder.write("B.DAT", data_file({{"A", ""}, {"B", ""}}, c.records));
        p.u->defs.datafile = "B.DAT";
        p.u->hdr.nvar = 2;
        p.u->var = c.var;
        bool error = false;
        UNIVALS(*p.u, error);
        EXPECT_TRUE(error);
        // A failed read empties the store even if earlier records were good, and also clears the
        // variable count, so the header has to be read again before the next attempt.
        EXPECT_EQ(p.u->s.n, 0);
        EXPECT_EQ(p.u->hdr.nvar, 0);
        std::ifstream in(p.folder.path + "/box.txt");
        std::string line;
        // The box names the record in row 13, counted from 0.
        for (int r = 0; r <= 13; ++r)
            std::getline(in, line);
        EXPECT_NE(line.find(std::string("record # ") + c.number + "   in the data file"),
                  std::string::npos)
            << line;
    }
}

} // namespace
} // namespace sorvan::unisum
