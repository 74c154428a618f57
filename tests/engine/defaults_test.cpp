// The defaults file "SORVAN.DEF": round trip, missing and short files, long lines, line ends.
#include "engine/declare.h"
#include "engine/defaults.h"
#include "engine/values.h"
#include "support.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace sorvan::engine::test {
namespace {

// Runs READDEF and WRITEDEF against a real file in a temporary directory that the fixture makes
// current. A test writes raw bytes, reads them into a Defaults, then compares the struct, the
// form's one field and the bytes written back. The field is preset to "initial", which tells a
// field that READDEF filled from one it left alone.
class DefaultsFile : public ::testing::Test {
  protected:
    // The old directory is captured in the initialiser list, before the body changes it; the other
    // members are constructed before the change too.
    DefaultsFile() : old(std::filesystem::current_path()) {
        std::filesystem::current_path(dir.path);
        FormBuilder b;
        b.screen().text("FILEPREFIX", 50, 4, 14, {0, 2}, {0, 0, 0, 0, 0});
        form = b.build();
        PUTTEXT(form, "FILEPREFIX", "initial");
    }
    // The body runs before the members are destroyed, so the process has left the directory by the
    // time dir goes.
    ~DefaultsFile() override { std::filesystem::current_path(old); }

    // Binary mode keeps "\r\n" and "\n" as given, and the temporary stream closes at the end of
    // the statement, so a following READDEF sees the whole content.
    void write(const std::string& content) {
        std::ofstream("SORVAN.DEF", std::ios::binary) << content;
    }
    std::string read() {
        std::ifstream in("SORVAN.DEF", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::string prefix_field() {
        std::string t;
        GETTEXT(form, "FILEPREFIX", t);
        return t;
    }

    TempDir dir;
    std::filesystem::path old;
    Machine machine;
    FormStorage form;
};

TEST_F(DefaultsFile, RoundTrip) {
    write("data/\nSAMPLE.DAT\nINTRO=OFF\n");
    Defaults d;
    READDEF(form, d);
    EXPECT_EQ(d.prefix, "data/");
    EXPECT_EQ(d.datafile, "SAMPLE.DAT");
    EXPECT_FALSE(d.intro);
    EXPECT_EQ(prefix_field(), fortio::pad("data/", 50));
    WRITEDEF(d);
    // The two names come back padded to 50 and 14 characters, so the file differs from the one
    // read, yet a second read must give equal values.
    EXPECT_EQ(read(),
              fortio::pad("data/", 50) + "\n" + fortio::pad("SAMPLE.DAT", 14) + "\nINTRO=OFF\n");
    Defaults again;
    READDEF(form, again);
    EXPECT_EQ(again.prefix, d.prefix);
    EXPECT_EQ(again.datafile, d.datafile);
    EXPECT_FALSE(again.intro);
}

TEST_F(DefaultsFile, IntroSwitch) {
    // The two characters after the sixth decide: "XXXXXXON" switches the intro on, while mixed
    // case as in "INTRO=On" does not.
    const struct {
        const char* line;
        bool intro;
    } cases[] = {{"INTRO=ON", true},   {"intro=on", true}, {"INTRO=On", false},
                 {"INTRO=OFF", false}, {"", false},        {"XXXXXXON", true}};
    for (const auto& c : cases) {
        write(std::string("p\r\nd\r\n") + c.line + "\r\n"); // CRLF line ends read the same
        Defaults d;
        READDEF(form, d);
        EXPECT_EQ(d.intro, c.intro) << c.line;
        EXPECT_EQ(d.prefix, "p");
    }
}

TEST_F(DefaultsFile, MissingFileShowsTheIntroAndIsWrittenWhole) {
    Defaults d;
    READDEF(form, d);
    EXPECT_TRUE(d.intro);
    EXPECT_TRUE(d.prefix.blank());
    EXPECT_EQ(prefix_field(), fortio::pad("initial", 50));
    WRITEDEF(d);
    EXPECT_EQ(read(), std::string(50, ' ') + "\n" + std::string(14, ' ') + "\nINTRO=ON\n");
}

TEST_F(DefaultsFile, ShortFileKeepsWhatWasRead) {
    write("data/\nSAMPLE.DAT\n");
    Defaults d;
    READDEF(form, d);
    EXPECT_EQ(d.prefix, "data/");
    EXPECT_EQ(d.datafile, "SAMPLE.DAT");
    EXPECT_TRUE(d.intro);
    // The prefix reached d, but the form field is not filled when the third line is missing.
    EXPECT_EQ(prefix_field(), fortio::pad("initial", 50)); // not set
    write("");
    Defaults empty;
    READDEF(form, empty);
    EXPECT_TRUE(empty.intro);
}

TEST_F(DefaultsFile, LongLinesAreCut) {
    // Longer than the 50 characters of the prefix; the excess must not spill into the data file's
    // name.
    const std::string sixty = "0123456789012345678901234567890123456789012345678901234567890";
    write(sixty + "\nA_VERY_LONG_FILE_NAME.DAT\nINTRO=ON  and more\n");
    Defaults d;
    READDEF(form, d);
    EXPECT_EQ(d.prefix.str(), sixty.substr(0, 50));
    EXPECT_EQ(d.datafile.str(), "A_VERY_LONG_FI");
    EXPECT_TRUE(d.intro);
    WRITEDEF(d);
    EXPECT_EQ(read(), sixty.substr(0, 50) + "\nA_VERY_LONG_FI\nINTRO=ON\n");
}

TEST_F(DefaultsFile, FoundWhateverTheCaseOfItsName) {
    std::ofstream("sorvan.def") << "lower/\nX.DAT\nINTRO=OFF\n";
    Defaults d;
    READDEF(form, d);
    EXPECT_EQ(d.prefix, "lower/");
    WRITEDEF(d);
    // The file was read under its lower-case name; after writing, the upper-case name must exist.
    EXPECT_TRUE(std::filesystem::exists(dir.path + "/SORVAN.DEF"));
}

} // namespace
} // namespace sorvan::engine::test
