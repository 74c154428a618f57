// Compares writing and reading with the committed table of what gfortran does for the same cases.
#include "fortio/format.h"
#include "fortio/read.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace sorvan::fortio;

namespace {

// Answers the rows whose first character is kind, each as exactly four columns: kind, format,
// input, expected result. Without SORVAN_SOURCE_DIR the path is relative to the working directory.
// A file that can't be opened records a failure and gives no rows, so the callers' loops then run
// zero times.
std::vector<std::vector<std::string>> table(char kind) {
    const char* root = std::getenv("SORVAN_SOURCE_DIR");
    std::ifstream in(std::string(root ? root : "../..") + "/tests/fortio/gfortran_cases.txt");
    EXPECT_TRUE(in) << "gfortran_cases.txt not found";
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] != kind) continue;
        std::vector<std::string> cols;
        std::stringstream ss(line);
        std::string col;
        while (std::getline(ss, col, '\t'))
            cols.push_back(col);
        // getline yields nothing after a trailing tab, so a row whose last column is empty arrives
        // with three columns. An empty column in the middle does come through.
        if (cols.size() == 3) cols.push_back(""); // an empty item list
        EXPECT_EQ(cols.size(), 4u) << line;
        if (cols.size() == 4) rows.push_back(cols);
    }
    return rows;
}

// Each token is a type letter, one separator and the value. Tokens are split at white space, so a
// text item can't contain blanks, and a token of one character would make substr throw.
std::vector<Item> items(const std::string& text) {
    std::vector<Item> out;
    std::stringstream ss(text);
    std::string tok;
    while (ss >> tok) {
        const std::string v = tok.substr(2);
        // Without a '=' find gives npos, and npos + 1 wraps to 0, so the whole value is taken as
        // the bits.
        const std::string bits = v.substr(v.find('=') + 1);
        switch (tok[0]) {
        case 'i':
            out.emplace_back(int32_t(std::stol(v)));
            break;
        case 'r':
            // The bits are a signed decimal number, which keeps the value exact: 1065353216 is
            // 1.0f and -1082130432 is -1.0f.
            out.emplace_back(std::bit_cast<float>(int32_t(std::stol(bits))));
            break;
        case 'd':
            out.emplace_back(std::bit_cast<double>(int64_t(std::stoll(bits))));
            break;
        default:
            out.emplace_back(v);
        }
    }
    return out;
}

// "[a][b]" -> "a\nb"
std::string records(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '[') continue;
        if (text[i] == ']')
            out += i + 1 < text.size() ? "\n" : "";
        else
            out += text[i];
    }
    return out;
}

// Needs both brackets: "[]" gives an empty field, but an empty string would make substr throw.
std::string field(const std::string& bracketed) {
    return bracketed.substr(1, bracketed.size() - 2);
}

// The fields are internal records of the format's width: shorter ones are padded with blanks.
std::string padded(const std::string& format, const std::string& f) {
    // stoi stops at the first character that is not a digit, so "(F8.3)" gives 8. This holds only
    // for one descriptor letter without a repeat count.
    const int w = std::stoi(format.substr(2));
    std::string s = f.substr(0, std::size_t(w));
    s.resize(std::size_t(w), ' ');
    return s;
}

// Texts gfortran reads without complaint that we refuse: no digits, or beyond the REAL*4 range.
const std::set<std::string> mended = {"-", "+", ".", "e5", "-e5", "1e39", "-1e39", "Inf", "NaN"};

} // namespace

TEST(GfortranTable, WritesAsGfortran) {
    const auto rows = table('W');
    // Keeps the test from passing on a table that is nearly empty.
    EXPECT_GT(rows.size(), 100u);
    for (const auto& r : rows) {
        std::string out;
        const Status st = write(out, r[1], items(r[2]));
        if (r[3] == "error") {
            EXPECT_NE(st, Status::ok) << r[1] << " " << r[2];
            continue;
        }
        EXPECT_TRUE(st == Status::ok && out == records(r[3]))
            << r[1] << " " << r[2] << "\n got [" << out << "]\nwant [" << records(r[3]) << "]";
    }
}

TEST(GfortranTable, ReadsFieldsAsGfortranExceptTheMendedTexts) {
    for (const auto& r : table('R')) {
        const std::string f = field(r[2]);
        const std::string text = padded(r[1], f);
        const bool is_int = r[1][1] == 'I';
        // Both variables start at a marker value, so the check at the end also catches a read that
        // writes to the wrong one or changes it before failing.
        int32_t i = -999;
        float x = -999.0f;
        const bool ok = is_int ? read_int(text, i) : read_real(text, x);
        if (mended.count(f) || r[3] == "error") {
            EXPECT_FALSE(ok) << r[1] << " [" << f << "]";
        } else {
            // The number starts after a prefix of five characters. For reals it is the bit
            // pattern, so the comparison is exact and tells -0.0 from 0.0.
            const long want = std::stol(r[3].substr(5));
            EXPECT_TRUE(ok && (is_int ? i : std::bit_cast<int32_t>(x)) == want)
                << r[1] << " [" << f << "] read " << i << " " << x;
        }
        if (!ok) { // a failed read leaves the value alone
            EXPECT_TRUE(i == -999 && x == -999.0f) << "[" << f << "]";
        }
    }
}

TEST(GfortranTable, ReadsFreeFormatAsGfortranExceptTheMendedTexts) {
    for (const auto& r : table('L')) {
        const std::string f = field(r[2]);
        // The field goes in unpadded, so the stream ends right after the value, without a line
        // end.
        std::istringstream in(f);
        float x = -999.0f;
        const bool ok = read_free(in, std::span(&x, 1)) == FreeStatus::ok;
        if (mended.count(f) || r[3] == "error") {
            EXPECT_FALSE(ok) << "[" << f << "]";
            EXPECT_EQ(x, -999.0f);
        } else {
            EXPECT_TRUE(ok && std::bit_cast<int32_t>(x) == std::stol(r[3].substr(5)))
                << "[" << f << "]";
        }
    }
}
