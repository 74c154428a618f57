// The structure file loader and the storage report.
#include "engine/declare.h"
#include "engine/structfile.h"
#include "fortio/format.h"
#include "support.h"

#include <gtest/gtest.h>

namespace sorvan::engine::test {
namespace {

// Columns as the loader reads them: field records (1X,A10,I4,1X,2(I3,1X),4(I2,1X),8(I3,1X))
// with a menu item's label from column 70, toggle values from column 12 every width + 2, help
// and label texts up to the last ";", frames (A4,1X,I1,5(1X,I3)).
const char* const kStructure = R"(C  A small structure file: two screens
 NAME
 MAINMENU     0   0   0  2  0  3  0   0   0   0   0   0   2   1   0
 MAIN1        4  22   2  0  2  4  0   2   0   0   1   1   1   0   1  Name
           23, 2,0,Edit the name;
 MAIN2        4  22   8  0  2  4  0 999   0   0  -1  -1   1   0   0  Quit
 NAME         8   4  10  0  2  0  0   1   0   0   0   0   1   0   2
           23, 2,0,Type a name ;
           24, 2,2,second      ;
 MODEL        6   5  10  0  2  5  0  -3  -1   0   0   0   3   0   0
           None    Sphere  Linear

END
   4   2   0 Name:;
   0  30   2  TITLE ;
END
BOX  2   0   0  21  79   0
BOX  1  19   0  19  79   0
ARC  1   1   1   2   2   0
LINE 1   5  39  19  39   2
END
 NOSUCH
 OTHER        3   2   2  0  2  0  1   0   0   0   0   0   1   0   0
END
END
END
ENDFILE
)";

// The same screens declared in code.
FormStorage declared() {
    // Fields are declared in the order of the file, because the comparison goes by field number
    // and links such as 1 or -3 count from the field itself. MAINMENU becomes field 1, its items 2
    // and 3, NAME 4, MODEL 5 and OTHER 6.
    FormBuilder b;
    b.screen("NAME")
        .menu("MAINMENU")
        .item("MAIN1", "Name", 22, 2, {0, 2}, {2, 0, 0, 1, 1}, {{23, 2, 0, "Edit the name"}})
        .item("MAIN2", "Quit", 22, 8, {0, 2}, {999, 0, 0, -1, -1})
        .text("NAME", 8, 4, 10, {0, 2}, {1, 0, 0, 0, 0},
              {12, {{23, 2, 0, "Type a name"}, {24, 2, 2, "second"}}})
        .toggle("MODEL", 6, 5, 10, {0, 2}, {-3, -1, 0, 0, 0}, {"None", "Sphere", "Linear"})
        .label(4, 2, 0, "Name:")
        .label(0, 30, 2, " TITLE ")
        .box(0, 0, 21, 79, DOUBLE)
        .line(19, 0, 19, 79)
        .line(5, 39, 19, 39, SINGLE, 2);
    // No start field is named here, whereas the file names NOSUCH, which the loader can't find.
    b.screen().text("OTHER", 3, 2, 2, {0, 2}, {0, 0, 0, 0, 0}).autoadvance();
    return b.build();
}

// GoogleTest builds a new fixture for each test, so every test begins with an empty directory, a
// cleared screen and one unread space key.
class StructureFile : public ::testing::Test {
  protected:
    // Binary mode keeps the line ends as given, and the temporary stream is closed before the path
    // is returned, so the loader sees the whole content.
    std::string write(const std::string& content, const std::string& name = "screens.str") {
        const std::string path = dir.path + "/" + name;
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    // Searches row by row, so a text that runs over the end of a row isn't found.
    bool screen_shows(const std::string& text) {
        for (int r = 0; r < 25; ++r)
            if (screen_row(r).find(text) != std::string::npos) return true;
        return false;
    }
    TempDir dir;
    // The single space answers the wait in FORMSIZES.
    Machine machine{"\" \""};
};

TEST_F(StructureFile, LoadsWhatTheDeclarationsBuild) {
    FormStorage loaded;
    ASSERT_TRUE(READSTRUCT(loaded, write(kStructure)));
    FormStorage expected = declared();
    // These counts are asserted, not just expected, because the loop below uses the loaded count
    // to index both storages.
    ASSERT_EQ(loaded.screens_in_use, 2);
    ASSERT_EQ(loaded.fields_in_use(), expected.fields_in_use());
    for (int32_t n = 1; n <= loaded.fields_in_use(); ++n) {
        const Field &a = loaded.field(n), &b = expected.field(n);
        EXPECT_EQ(loaded.name(n), expected.name(n));
        // The tuples hold references and compare member by member; the pool positions are
        // included, so both ways of building a form must lay out their texts alike.
        EXPECT_EQ(
            std::tie(a.pool, a.width, a.row, a.column, a.normal, a.current, a.type, a.autoadvance,
                     a.links, a.items, a.item, a.helpcount, a.helppool, a.helplength, a.reserved),
            std::tie(b.pool, b.width, b.row, b.column, b.normal, b.current, b.type, b.autoadvance,
                     b.links, b.items, b.item, b.helpcount, b.helppool, b.helplength, b.reserved))
            << n;
    }
    for (int32_t j = 1; j <= 2; ++j) {
        const Label &a = loaded.label(j), &b = expected.label(j);
        EXPECT_EQ(std::tie(a.pool, a.length, a.row, a.column, a.flags),
                  std::tie(b.pool, b.length, b.row, b.column, b.flags));
    }
    for (int32_t i = 1; i <= 3; ++i) { // the command ARC is skipped
        const Frame &a = loaded.frame(i), &b = expected.frame(i);
        EXPECT_EQ(std::tie(a.kind, a.style, a.row1, a.column1, a.row2, a.column2, a.flags),
                  std::tie(b.kind, b.style, b.row1, b.column1, b.row2, b.column2, b.flags))
            << i;
    }
    // The second screen has no frames of its own, so its last frame stays at the total of 3
    // reached by the first.
    EXPECT_EQ(loaded.screen(2).last_frame, 3);
    // Equal positions don't prove equal texts, so the characters of the pool are compared as well.
    EXPECT_EQ(loaded.text(1, 200), expected.text(1, 200));
    EXPECT_EQ(loaded.screen(1).start_field, 4);
    EXPECT_EQ(loaded.screen(2).start_field, 1); // a start field not found: field 1
    // A successful load also selects the first screen: current and next field are its start field
    // NAME, number 4, and the screen ends with MODEL, number 5.
    EXPECT_EQ(loaded.current_screen, 1);
    EXPECT_EQ(loaded.current_field, 4);
    EXPECT_EQ(loaded.next_field, 4);
    EXPECT_EQ(loaded.screen_last_field, 5);
}

TEST_F(StructureFile, MalformedFilesAreRefusedAndLeaveTheStorage) {
    const std::string good = kStructure;
    // Replaces the first occurrence only and works on a copy, so each case has exactly one defect.
    auto replace = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    // The number beside each content is the field the error message must name, which is the last
    // one reached when loading stopped. A bad label comes after the five fields of the first
    // screen and so reports 5; a missing end comes after all six. With width 70 the values of
    // MODEL would start at columns 12, 84 and 156.
    const struct {
        std::string content;
        int32_t field;
    } cases[] = {
        {replace("Name:;", "Name:"), 5},                    // a label without ";"
        {replace("Edit the name;", "Edit the name"), 2},    // a help line without ";"
        {replace("ENDFILE\n", ""), 6},                      // no end
        {replace("   2   1   0\n", "   x   1   0\n"), 1},   // a number that does not read
        {replace(" MODEL        6", " MODEL       70"), 5}, // toggle values past the line
        {replace("Linear", "Linear" + std::string(150, ' ') + "x"), 5}, // a line too long
    };
    for (const auto& c : cases) {
        FormStorage f = declared();
        // 77 is a marker that loading wouldn't produce: if it survives, the refused file has not
        // touched the storage.
        f.next_field = 77;
        EXPECT_FALSE(READSTRUCT(f, write(c.content)));
        EXPECT_TRUE(
            screen_shows("*** ERROR in SCREEN Definition. Field = " + fortio::put_int(c.field, 12)))
            << c.field;
        EXPECT_EQ(f.next_field, 77);
        EXPECT_EQ(f.fields_in_use(), 6);
        // Clears the message, or the next case with the same field number could pass on the old
        // one.
        CLEARSCRN();
    }
}

TEST_F(StructureFile, TablesOverCapacityAreRefused) {
    // Room for 4 fields only, so reading stops at MODEL, the fifth.
    FormStorage small(Capacities{10, 4, 250, 100, 15012});
    EXPECT_FALSE(READSTRUCT(small, write(kStructure)));
    EXPECT_TRUE(screen_shows("*** ERROR in SCREEN Definition. Field =            5"));
    // Two frames fit but the file has three; the skipped ARC doesn't count.
    FormStorage few_frames(Capacities{10, 150, 250, 2, 15012});
    EXPECT_FALSE(READSTRUCT(few_frames, write(kStructure)));
    // 60 pool characters are fewer than the values, help and label texts need together.
    FormStorage tiny_pool(Capacities{10, 150, 250, 100, 60});
    EXPECT_FALSE(READSTRUCT(tiny_pool, write(kStructure)));
}

TEST_F(StructureFile, MissingFileIsReported) {
    FormStorage f = declared();
    EXPECT_FALSE(READSTRUCT(f, "nothere.str"));
    EXPECT_TRUE(screen_shows(" File nothere.str Not Found."));
    // The form declared before is still complete after the failed load.
    EXPECT_EQ(f.fields_in_use(), 6);
}

TEST_F(StructureFile, SemicolonPositions) {
    // The last semicolon counts, not the first: seven characters stand before it.
    EXPECT_EQ(SEMILEN("abc;def;"), 7);
    // Without a semicolon the answer is 1, not 0.
    EXPECT_EQ(SEMILEN("no semicolon"), 1);
    EXPECT_EQ(SEMILEN(std::string(160, ' ') + ";"), 1); // beyond the 150-character buffer
}

TEST_F(StructureFile, StorageReport) {
    FormStorage f = declared();
    // Without the scripted key this call would have no input to end its wait.
    FORMSIZES(f); // waits for the one key of the script
    EXPECT_TRUE(screen_shows(" Screen Storage Requirements"));
    EXPECT_TRUE(screen_shows(" # Screens  :           2"));
    EXPECT_TRUE(screen_shows(" # Fields   :           6"));
    EXPECT_TRUE(screen_shows(" # Labels   :           2"));
    EXPECT_TRUE(screen_shows(" # Frames   :           3"));
    // Label texts lie at the end of the pool. Positions count from 1, so the last label's start
    // plus its length minus 1 is the number of characters used.
    const Label& last = f.label(2);
    EXPECT_TRUE(screen_shows(" String size:" + fortio::put_int(last.pool + last.length - 1, 12)));
    EXPECT_TRUE(screen_shows(" These values must be smaller that those declared"));
}

} // namespace
} // namespace sorvan::engine::test
