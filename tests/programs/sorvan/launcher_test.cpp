// The launcher's screens and menu on a headless machine: frames, labels, help lines, cell links.
#include "programs/sorvan/launcher.h"

#include "engine/textscreen.h"
#include "platform/pc.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include <unistd.h>

namespace sorvan::launcher {
namespace {

using platform::HeadlessOptions;
using platform::Session;

// Reads the character byte of a cell in colour text memory. A row is 80 cells of two bytes, 160 in
// all, and both coordinates count from 0, so row 4, column 2 is at offset 644.
uint8_t char_at(int row, int column) {
    return platform::peek(0xB800, row * 160 + column * 2);
}
// The attribute is the byte after the character. In these tests 0x07 is normal text and 0x70
// reverse video.
uint8_t attr_at(int row, int column) {
    return platform::peek(0xB800, row * 160 + column * 2 + 1);
}

// Returns the raw screen codes, one byte per cell, unlike the UTF-8 strings that Dump::text_at
// returns. A run past column 79 goes on into the next row.
std::string text_at(int row, int column, int n) {
    std::string s;
    for (int k = 0; k < n; ++k)
        s += char(char_at(row, column + k));
    return s;
}

// A folder of this process for a test's dumps (ctest runs the cases as parallel processes).
struct DumpDir {
    std::string path = ::testing::TempDir() + "sorvan-launcher-" + std::to_string(getpid());
    // Tests declare the folder before their Session, so it exists while the key script writes
    // dumps and is removed after the session has ended.
    DumpDir() { std::filesystem::create_directories(path); }
    ~DumpDir() { std::filesystem::remove_all(path); }
};

// A screen dump as the user saw it: one UTF-8 character and one attribute (hex pairs) per cell.
struct Dump {
    // Indexed by row, then column. A cell is a string because one screen character can take
    // several UTF-8 bytes, as the frame characters do.
    std::vector<std::vector<std::string>> text;
    std::vector<std::vector<int>> attr;

    std::string text_at(int row, int column, int n) const {
        std::string s;
        for (int k = 0; k < n; ++k)
            s += text[row][column + k];
        return s;
    }
};

Dump read_dump(const DumpDir& dir, const std::string& name) {
    Dump d;
    std::string base = dir.path + "/" + name, line;
    std::ifstream txt(base + ".txt"), attr(base + ".attr");
    while (std::getline(txt, line)) {
        auto& row = d.text.emplace_back();
        // A byte of the form 10xxxxxx continues a UTF-8 character and joins the last cell; other
        // bytes open a new cell. A frame character of three bytes thus stays one column, and the
        // text lines up with the attributes.
        for (unsigned char c : line)
            if ((c & 0xC0) != 0x80)
                row.emplace_back(1, char(c));
            else
                row.back() += char(c);
    }
    // Two hex digits make one cell, so the text 0770 gives 0x07 and 0x70. A single digit left at
    // the end of a line is ignored.
    while (std::getline(attr, line)) {
        auto& row = d.attr.emplace_back();
        for (std::size_t k = 0; k + 1 < line.size(); k += 2)
            row.push_back(std::stoi(line.substr(k, 2), nullptr, 16));
    }
    EXPECT_EQ(d.text.size(), 25u) << name;
    EXPECT_EQ(d.attr.size(), 25u) << name;
    return d;
}

// Draws screen n of a fresh storage the way the launcher does.
void draw(LForm& f, LJunctionMap& map, int16_t n) {
    engine::SETVMODE(3);
    LSELSCREEN(f, n);
    LDRAWFLDS(f);
    LDRAWBOXES(f, map);
    LDRAWLABEL(f);
}

TEST(LauncherStorage, FitsItsTablesWithContiguousScreens) {
    LForm f = SORVANFORM();
    ASSERT_EQ(f.nscreens, 2);
    // The tables are used from index 1, and both screens share one field table: screen 2 starts
    // right after screen 1 and ends at the last place. Adding a field therefore means raising
    // LMAXFIELDS.
    EXPECT_EQ(f.screens[1].firstfield, 1);
    EXPECT_EQ(f.screens[2].firstfield, f.screens[1].lastfield + 1);
    EXPECT_EQ(f.screens[2].lastfield, LMAXFIELDS);
    EXPECT_LE(f.screens[2].lastlabel, LMAXLABELS);
    EXPECT_LE(f.screens[2].lastframe, LMAXFRAMES);
    // The menu's cells follow its own entry directly, so cell k is field h + k. The other tests
    // rely on this, and on LFINDFIELD answering 0 for an unknown name, which is free because
    // fields start at 1.
    int16_t h = LFINDFIELD(f, "MAINMENU");
    EXPECT_EQ(f.fields[h].items, 24);
    EXPECT_EQ(f.fields[h].item, 1);
    EXPECT_EQ(LFINDFIELD(f, "MENU24"), h + 24);
    EXPECT_EQ(LFINDFIELD(f, "INTRO"), 1);
    EXPECT_EQ(LFINDFIELD(f, "MENU25"), 0);
}

TEST(LauncherScreens, IntroFramesJoinAndLabelsSitInPlace) {
    Session s(HeadlessOptions{"", ""});
    LForm f = SORVANFORM();
    LJunctionMap map;
    draw(f, map, 1);
    // Double box corners; single lines on rows 7 and 12 and a double line on row 19 meet the
    // double edges in tees.
    EXPECT_EQ(char_at(0, 0), 0xC9);
    EXPECT_EQ(char_at(0, 79), 0xBB);
    EXPECT_EQ(char_at(21, 0), 0xC8);
    EXPECT_EQ(char_at(21, 79), 0xBC);
    for (int row : {7, 12}) {
        EXPECT_EQ(char_at(row, 0), 0xC7) << row;
        EXPECT_EQ(char_at(row, 40), 0xC4) << row;
        EXPECT_EQ(char_at(row, 79), 0xB6) << row;
    }
    // The tees differ with the line that meets the edge: 0xC7 and 0xB6 have a single arm, 0xCC and
    // 0xB9 a double one.
    EXPECT_EQ(char_at(19, 0), 0xCC);
    EXPECT_EQ(char_at(19, 40), 0xCD);
    EXPECT_EQ(char_at(19, 79), 0xB9);
    EXPECT_EQ(char_at(10, 0), 0xBA);
    // The title lies on the top border, so it has to be drawn after the frame. Its 30 reverse
    // cells are columns 25 to 54, and column 55 is normal border again.
    EXPECT_EQ(text_at(0, 25, 30), " S o r v a n  (Version 1.2.1) ");
    EXPECT_EQ(attr_at(0, 25), 0x70);
    EXPECT_EQ(attr_at(0, 54), 0x70);
    EXPECT_EQ(attr_at(0, 55), 0x07);
    EXPECT_EQ(text_at(2, 18, 21), "Sorvan Analysis Suite");
    EXPECT_EQ(text_at(4, 2, 13), "Interactive s");
    EXPECT_EQ(text_at(5, 2, 19), "environmental data.");
    EXPECT_NE(text_at(13, 2, 76).find("Disclaimer"), std::string::npos);
    EXPECT_NE(text_at(14, 2, 76).find("without warranty"), std::string::npos);
}

TEST(LauncherScreens, MenuCellsSitColumnByColumn) {
    // Down to Alterix, then stop.
    Session s(HeadlessOptions{"{Down}\"q\"", ""});
    LForm f = SORVANFORM();
    LJunctionMap map;
    draw(f, map, 2);
    EXPECT_EQ(text_at(0, 28, 22), " S o r v a n  (1.2.1) ");
    EXPECT_EQ(attr_at(0, 28), 0x70);
    EXPECT_EQ(text_at(2, 14, 21), "Sorvan Analysis Suite");
    EXPECT_EQ(char_at(4, 0), 0xC7);
    EXPECT_EQ(char_at(19, 0), 0xCC);
    // Cells column by column from text columns 6, 26, 46, 66 on rows 7..17.
    EXPECT_EQ(text_at(7, 6, 10), "Tablix    ");
    // Each column holds six cells two rows apart, so cell k is at row 7 + 2 * ((k - 1) % 6) and
    // column 6 + 20 * ((k - 1) / 6). Peeker is cell 17: row 7 + 2 * 4 = 15, column 6 + 20 * 2 =
    // 46.
    EXPECT_EQ(text_at(13, 6, 10), "Unisum    ");
    EXPECT_EQ(text_at(9, 26, 10), "Gammik    ");
    EXPECT_EQ(text_at(15, 46, 10), "Peeker    ");
    EXPECT_EQ(text_at(17, 66, 10), "Quit      ");
    EXPECT_EQ(attr_at(7, 6), 0x07);

    Name name;
    // The q ends the choice with stop, but the field still remembers the cell that was current,
    // and the key itself is kept in lastkey.
    ASSERT_EQ(CHOOSEPROG(f, "MAINMENU", name), Ending::stop);
    EXPECT_EQ(f.fields[LFINDFIELD(f, "MAINMENU")].item, 2);
    EXPECT_EQ(f.lastkey, 'q');
}

TEST(LauncherScreens, HelpLineOfTheCurrentCellReplacesTheLastOne) {
    // Peeker's long help line, a blank cell, then Quit's short line: nothing of the first remains.
    DumpDir dir;
    // From cell 1 two steps right give 13 and four down give 17, Peeker. Right again is 23, a
    // blank cell, and down is 24, Quit.
    Session s(HeadlessOptions{
        "{Right}{Right}{Down}{Down}{Down}{Down}{dump help_peeker}{Right}{dump help_blank}"
        "{Down}{dump help_quit}\"q\"",
        dir.path});
    LForm f = SORVANFORM();
    LJunctionMap map;
    draw(f, map, 2);
    Name name;
    ASSERT_EQ(CHOOSEPROG(f, "MAINMENU", name), Ending::stop);
    EXPECT_EQ(f.fields[LFINDFIELD(f, "MAINMENU")].item, 24);
    const std::string peeker = "Graphics preview utility - view metacode files";
    // The help text has 46 characters, and the other 30 of the 76 must be blanks.
    EXPECT_EQ(read_dump(dir, "help_peeker").text_at(22, 2, 76), peeker + std::string(76 - 46, ' '));
    // The wider range, columns 1 to 78, covers all that lies between the two borders.
    EXPECT_EQ(read_dump(dir, "help_blank").text_at(22, 1, 78), std::string(78, ' '));
    Dump quit = read_dump(dir, "help_quit");
    EXPECT_EQ(quit.text_at(22, 2, 76), "Exit the system" + std::string(61, ' '));
    EXPECT_EQ(quit.attr[22][2], 0x07);
}

// One case of the navigation test: the cell to start from, the keys to press and the cell that
// must then be current, numbered from 1 to 24.
struct Move {
    int16_t from;
    const char* keys;
    int16_t to;
};

// GoogleTest finds this function through the namespace of Move and uses it to name a failing case;
// otherwise it would print the raw bytes of the struct.
void PrintTo(const Move& m, std::ostream* os) {
    *os << "MENU" << m.from << " " << m.keys << " -> MENU" << m.to;
}

class CellLinks : public ::testing::TestWithParam<Move> {};

TEST_P(CellLinks, MoveTheSelection) {
    const Move& m = GetParam();
    DumpDir dir;
    // The dump comes before the q so that it shows the screen while the menu is still waiting,
    // with its highlight in place.
    Session s(HeadlessOptions{std::string(m.keys) + "{dump links}\"q\"", dir.path});
    LForm f = SORVANFORM();
    LJunctionMap map;
    draw(f, map, 2);
    int16_t h = LFINDFIELD(f, "MAINMENU");
    // Set after drawing and before CHOOSEPROG, which starts from the cell stored here.
    f.fields[h].item = m.from;
    Name name;
    ASSERT_EQ(CHOOSEPROG(f, "MAINMENU", name), Ending::stop);
    EXPECT_EQ(f.fields[h].item, m.to);
    // Only the selected cell is in reverse video.
    Dump d = read_dump(dir, "links");
    for (int16_t k = 1; k <= 24; ++k) {
        const LField& c = f.fields[h + k];
        for (int column = c.column; column < c.column + 10; ++column)
            EXPECT_EQ(d.attr[c.row][column], k == m.to ? 0x70 : 0x07) << k;
    }
}

// Up and Down follow the cell numbers, so 6 leads to 7 in the next column and 24 wraps to 1. Right
// adds six and wraps past 24: 19 + 6 = 25 becomes 1, and 24 + 6 = 30 becomes 6. F1, Esc and a
// letter without a meaning leave the cell alone.
INSTANTIATE_TEST_SUITE_P(Menu, CellLinks,
                         ::testing::Values(Move{1, "{Up}", 24}, Move{24, "{Down}", 1},
                                           Move{6, "{Down}", 7}, Move{7, "{Up}", 6},
                                           Move{19, "{Right}", 1}, Move{1, "{Left}", 19},
                                           Move{24, "{Right}", 6}, Move{6, "{Left}", 24},
                                           Move{8, "{Right}", 14}, Move{14, "{Left}", 8},
                                           Move{3, "{F1}{Esc}\"x\"", 3},
                                           Move{1, "{Down}{Down}{Down}{Up}", 3}));

TEST(LauncherMenu, EnterChoosesOnlyNonBlankCells) {
    // Tablix, down to the blank third cell, Enter (kept), up to Alterix, Enter.
    Session s(HeadlessOptions{"{Down}{Down}{Enter}{Up}{Enter}", ""});
    LForm f = SORVANFORM();
    LJunctionMap map;
    draw(f, map, 2);
    Name name;
    // The name comes back padded to ten characters. Had Enter on the blank cell ended the choice,
    // the last two keys would be unread and item would be 3.
    ASSERT_EQ(CHOOSEPROG(f, "MAINMENU", name), Ending::quit);
    EXPECT_EQ(name.view(), "Alterix   ");
    int16_t h = LFINDFIELD(f, "MAINMENU");
    EXPECT_EQ(f.fields[h].item, 2);
    // The chosen cell is drawn back in its normal attribute.
    EXPECT_EQ(attr_at(9, 6), 0x07);
}

TEST(LauncherText, AttributeFromFlags) {
    Session s(HeadlessOptions{"", ""});
    // Reverse and bright only; underline and blink are not the launcher's.
    const std::pair<int16_t, uint8_t> cases[] = {{0, 0x07}, {1, 0x0F}, {2, 0x70},  {3, 0x78},
                                                 {4, 0x07}, {8, 0x07}, {10, 0x70}, {13, 0x0F}};
    int16_t row = 0;
    for (auto [flags, attribute] : cases) {
        LWRITETEXT("ab", 2, row, 0, flags);
        EXPECT_EQ(attr_at(row, 0), attribute) << flags;
        EXPECT_EQ(attr_at(row, 1), attribute) << flags;
        ++row;
    }
}

TEST(LauncherText, PromptShowsReverseTextUntilAKeyThenBlanksIt) {
    DumpDir dir;
    Session s(HeadlessOptions{"{dump prompt}\"x\"", dir.path});
    // LPROMPT returns after a key is read and has by then blanked its text, so the message itself
    // can be seen just in the dump.
    LPROMPT(20, 2, "ERROR loading program ");
    EXPECT_EQ(text_at(20, 2, 22), std::string(22, ' '));
    EXPECT_EQ(attr_at(20, 2), 0x07);

    // While it waited for the key.
    Dump d = read_dump(dir, "prompt");
    EXPECT_EQ(d.text_at(20, 2, 22), "ERROR loading program ");
    for (int column = 2; column < 24; ++column)
        EXPECT_EQ(d.attr[20][column], 0x70) << column;
    // The text fills columns 2 to 23, so column 24 is the first cell that must stay untouched.
    EXPECT_EQ(d.attr[20][24], 0x07);
}

} // namespace
} // namespace sorvan::launcher
