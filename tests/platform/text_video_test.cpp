// Text screen of the machine: modes, cursors, cell writes, scrolling, teletype and console.
#include "test_support.h"

#include <gtest/gtest.h>

namespace sorvan::platform::test {
namespace {

class TextVideo : public ::testing::Test {
  protected:
    Session session{HeadlessOptions{}};
};

TEST_F(TextVideo, SetModeClearsHomesAndReportsTheMode) {
    poke_text(3, 10, "left over", 0x4F);
    call10(0x0200, 0, 0, 0x0A05); // cursor to row 10, column 5
    call10(0x0003);
    EXPECT_EQ(row_text(3), std::string(80, ' '));
    EXPECT_EQ(attr_at(3, 10), 0x07);
    Regs cur = call10(0x0300);
    EXPECT_EQ(cur.dx, 0);
    Regs mode = call10(0x0F00);
    EXPECT_EQ(mode.al(), 3);
    EXPECT_EQ(mode.ah(), 80);
    EXPECT_EQ(mode.bh(), 0);
    EXPECT_EQ(peek(0x40, 0x49), 3);
}

TEST_F(TextVideo, MonochromeModeShowsSegmentB000) {
    call10(0x0007);
    EXPECT_EQ(call10(0x0F00).al(), 7);
    poke(0xB000, 0, 'M');
    poke(0xB000, 1, 0x01);
    poke(0xB800, 2, 'C'); // the colour memory is not what a mode 7 screen shows
    EXPECT_EQ(row_text(0, 0, 2), "M ");
    EXPECT_EQ(attr_at(0, 0), 0x01);
    call10(0x0003);
    EXPECT_EQ(row_text(0, 0, 1), " ");
}

TEST_F(TextVideo, UnknownModeSetsOnlyTheModeByte) {
    poke_text(0, 0, "kept");
    call10(0x0011); // no mode of this machine
    EXPECT_EQ(peek(0x40, 0x49), 0x11);
    EXPECT_FALSE(machine().framebuffer.active());
    call10(0x0083); // bit 7: mode 3 without clearing
    EXPECT_EQ(peek(0x40, 0x49), 3);
    EXPECT_EQ(row_text(0, 0, 4), "kept");
}

TEST_F(TextVideo, DirectWritesRunOnToTheNextRowAndStopAtTheScreenEnd) {
    poke_text(0, 78, "wrap");
    EXPECT_EQ(row_text(0, 78, 2), "wr");
    EXPECT_EQ(row_text(1, 0, 2), "ap");
    poke_text(24, 78, "tail"); // the last two land past the visible page
    EXPECT_EQ(row_text(24, 78, 2), "ta");
    EXPECT_EQ(peek(0xB800, 4000), 'i');
}

TEST_F(TextVideo, CursorIsPerPageAndHiddenBelowTheScreen) {
    call10(0x0200, 0x0100, 0, 0x0304); // page 1
    call10(0x0200, 0x0000, 0, 0x1900); // page 0, row 25
    EXPECT_EQ(call10(0x0300, 0x0100).dx, 0x0304);
    EXPECT_EQ(call10(0x0300, 0x0000).dh(), 25);
    EXPECT_GE(machine().cursor_row(), text_rows);
}

TEST_F(TextVideo, WriteCharAttrRepeatsWithoutMovingTheCursor) {
    call10(0x0200, 0, 0, 0x024E); // row 2, column 78
    call10(0x0900 | 0xCD, 0x001F, 4);
    EXPECT_EQ(row_text(2, 78, 2), "\xCD\xCD");
    EXPECT_EQ(row_text(3, 0, 3), "\xCD\xCD ");
    EXPECT_EQ(attr_at(3, 1), 0x1F);
    EXPECT_EQ(call10(0x0300).dx, 0x024E);

    call10(0x0200, 0, 0, 0x184F); // last cell: the rest of the count is dropped
    call10(0x0900 | 'z', 0x0070, 10);
    EXPECT_EQ(row_text(24, 79, 1), "z");
    EXPECT_NE(peek(0xB800, 4000), 'z');
}

// Rows 0..24 start with their own letter; the scroll moves or blanks them.
struct ScrollCase {
    const char* what;
    uint16_t ax; // AH 06h/07h, AL lines
    uint8_t attr;
    uint16_t cx, dx;
    const char* first_column; // column 0 of rows 0..24 afterwards
    bool whole_row;           // the window spans all columns
};

void PrintTo(const ScrollCase& c, std::ostream* os) {
    *os << c.what;
}

class Scroll : public TextVideo, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(Scroll, MovesTheWindowAndBlanksWithTheAttribute) {
    const ScrollCase& c = GetParam();
    for (int row = 0; row < 25; ++row)
        poke_text(row, 0, std::string(80, char('A' + row)));
    call10(c.ax, uint16_t(c.attr << 8), c.cx, c.dx);
    std::string got;
    for (int row = 0; row < 25; ++row)
        got += row_text(row, 0, 1);
    EXPECT_EQ(got, c.first_column) << c.what;
    for (int row = 0; row < 25; ++row) {
        if (got[row] != ' ') continue;
        EXPECT_EQ(attr_at(row, 0), c.attr) << c.what << " row " << row;
        if (c.whole_row) {
            EXPECT_EQ(row_text(row), std::string(80, ' ')) << c.what;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, Scroll,
    ::testing::Values(ScrollCase{"up 3 on rows 3..18", 0x0603, 0x07, 0x0300, 0x124F,
                                 "ABCGHIJKLMNOPQRS   TUVWXY", true},
                      ScrollCase{"down 2 on rows 0..4", 0x0702, 0x1E, 0x0000, 0x044F,
                                 "  ABCFGHIJKLMNOPQRSTUVWXY", true},
                      ScrollCase{"0 lines blanks", 0x0600, 0x70, 0x1400, 0x164F,
                                 "ABCDEFGHIJKLMNOPQRST   XY", true},
                      ScrollCase{"more lines than rows blanks", 0x0709, 0x07, 0x0000, 0x014F,
                                 "  CDEFGHIJKLMNOPQRSTUVWXY", true},
                      ScrollCase{"bottom right beyond the screen is clipped", 0x0601, 0x07, 0x1700,
                                 0xFFFF, "ABCDEFGHIJKLMNOPQRSTUVWY ", true},
                      ScrollCase{"only the window's columns move", 0x0601, 0x07, 0x0000, 0x1801,
                                 "BCDEFGHIJKLMNOPQRSTUVWXY ", false}));

TEST_F(TextVideo, ScrollLeavesColumnsOutsideTheWindow) {
    for (int row = 0; row < 3; ++row)
        poke_text(row, 0, std::string(80, char('a' + row)));
    call10(0x0601, 0x0700, 0x0005, 0x0209); // rows 0..2, columns 5..9
    EXPECT_EQ(row_text(0, 3, 9), "aabbbbbaa");
    EXPECT_EQ(row_text(2, 4, 7), "c     c");
}

TEST_F(TextVideo, TeletypeControlsWrapsAndScrolls) {
    auto tty = [](const std::string& s) {
        for (char c : s)
            call10(uint16_t(0x0E00 | uint8_t(c)));
    };
    poke_text(0, 0, "xxxxx", 0x1E);
    tty("ab\bc\rZ");
    EXPECT_EQ(row_text(0, 0, 5), "Zcxxx");
    EXPECT_EQ(attr_at(0, 0), 0x1E); // teletype keeps the cell's attribute
    tty("\a");                      // BEL writes nothing and does not move
    EXPECT_EQ(call10(0x0300).dx, 0x0001);
    tty("\n");
    EXPECT_EQ(call10(0x0300).dx, 0x0101);

    call10(0x0200, 0, 0, 0x184E); // row 24, column 78
    poke_text(0, 0, "top");
    tty("123");
    EXPECT_EQ(row_text(0, 0, 3), "   "); // "top" scrolled away
    EXPECT_EQ(row_text(23, 78, 2), "12");
    EXPECT_EQ(row_text(24, 0, 2), "3 ");
    EXPECT_EQ(call10(0x0300).dx, 0x1801);
}

TEST_F(TextVideo, ConsoleRecordsEndInNewLinesAndExpandTabs) {
    console_write("one");
    console_write("\tx\ny");
    EXPECT_EQ(row_text(0, 0, 4), "one ");
    EXPECT_EQ(row_text(1, 0, 10), "        x ");
    EXPECT_EQ(row_text(2, 0, 2), "y ");
    EXPECT_EQ(call10(0x0300).dx, 0x0300);
    for (int i = 0; i < 30; ++i)
        console_write("line " + std::to_string(i));
    EXPECT_EQ(row_text(23, 0, 7), "line 29");
    EXPECT_EQ(row_text(24), std::string(80, ' '));
}

} // namespace
} // namespace sorvan::platform::test
