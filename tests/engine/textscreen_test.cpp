// Text screen, keyboard and speaker routines against the machine.
#include "support.h"

#include <gtest/gtest.h>

namespace sorvan::engine::test {
namespace {

// Checks the screen, keyboard and speaker routines by reading the machine's video memory, BIOS
// data and ports directly, so a routine is not tested by its own counterpart. Text calls take
// flags that add up: 1 is bright, 2 reverse, 4 blinking and 8 underline, and underline replaces
// reverse, so 14 gives 128 + 1 = 129. Some writers leave the cursor alone while others carry it
// along in a TextCursor, and the tests tell the two kinds apart. Each test that touches the
// machine starts its own, with a cleared screen.
TEST(TextScreen, AttributeBytesOfTheFlags) {
    const struct {
        int32_t flags;
        uint8_t attr;
    } cases[] = {{0, 7}, {1, 15}, {2, 112}, {3, 120}, {4, 135}, {8, 1}, {9, 9}, {10, 1}, {14, 129}};
    for (const auto& c : cases)
        EXPECT_EQ(ATTRBYTE(c.flags), c.attr) << "flags " << c.flags;
}

TEST(TextScreen, WriteTextPutsCellsWithoutMovingTheCursor) {
    Machine m;
    TextCursor cur;
    SETCURSOR(cur, 5, 6);
    WRITETEXT("Quit", 22, 2, 10);
    EXPECT_EQ(screen_row(22, 2, 4), "Quit");
    EXPECT_EQ(screen_attr(22, 2), 1); // underline wins over reverse
    EXPECT_EQ(screen_attr(22, 5), 1);
    EXPECT_EQ(cursor_row(), 5);
    EXPECT_EQ(cursor_col(), 6);
}

TEST(TextScreen, DirectWritesStopAtTheLastCell) {
    Machine m;
    // 80 x 25 cells of two bytes fill offsets 0 to 3999, so a marker at 4000 shows a write past
    // the end.
    platform::poke(0xB800, 4000, 0x55); // the byte just past the screen
    // Only columns 77 to 79 are left in the last row, so three of the seven characters fit.
    EXPECT_EQ(VIDEOWRITE("ABCDEFG", 24, 77, 0x1F), 1);
    EXPECT_EQ(screen_row(24, 77, 3), "ABC");
    EXPECT_EQ(platform::peek(0xB800, 4000), 0x55);
    WRITETEXT("wraps", 0, 78, 0); // a row's end runs on into the next row
    EXPECT_EQ(screen_row(0, 78, 2) + screen_row(1, 0, 3), "wraps");
}

TEST(TextScreen, MonochromeModeWritesSegmentB000) {
    Machine m;
    SETVMODE(7);
    WRITETEXT("mono", 1, 0, 0);
    // Row 1 starts at offset 80 x 2 = 160 in both segments.
    EXPECT_EQ(platform::peek(0xB000, 160), 'm');
    EXPECT_EQ(platform::peek(0xB800, 160), ' ');
}

TEST(TextScreen, SetVideoModeAnswersModeAndColumns) {
    Machine m;
    // The column count is in the high byte and the mode in the low byte.
    EXPECT_EQ(SETVMODE(3), 80 * 256 + 3);
    WRITETEXT("gone", 3, 3, 0);
    CLEARSCRN();
    EXPECT_EQ(screen_row(3, 3, 4), "    ");
}

TEST(TextScreen, BiosWriteEchoesFromTheRememberedCursorAndMovesOn) {
    Machine m;
    TextCursor cur;
    SETCURSOR(cur, 4, 10);
    BIOSWRITE(cur, "abc", 2);
    // Carries on where the first call stopped, with its own flags: 10 + 3 + 2 = 15.
    BIOSWRITE(cur, "de", 0);
    EXPECT_EQ(screen_row(4, 10, 6), "abcde ");
    EXPECT_EQ(screen_attr(4, 12), 112);
    EXPECT_EQ(screen_attr(4, 13), 7);
    EXPECT_EQ(cur.column, 15);
    EXPECT_EQ(cursor_col(), 15);
    EXPECT_EQ(cursor_row(), 4);
}

TEST(TextScreen, BiosCellRepeatsWithoutMovingTheCursor) {
    Machine m;
    BIOSCURSOR(0, 2, 3);
    BIOSCELL(0, 0xC4, 7, 5);
    EXPECT_EQ(screen_row(2, 3, 6), "\xC4\xC4\xC4\xC4\xC4 ");
    EXPECT_EQ(cursor_col(), 3);
}

TEST(TextScreen, ScrollWindowUpAndDown) {
    Machine m;
    // Written bright, so that the attribute 7 of the rows blanked by scrolling is told from
    // theirs.
    for (int r = 0; r < 25; ++r)
        WRITETEXT("row" + std::to_string(r), r, 0, 1);
    // A negative count moves the window up: row 6 lands in row 3, and the last three rows, 16 to
    // 18, are blanked.
    SCROLLWIN(-3, 3, 0, 18, 79);
    EXPECT_EQ(screen_row(2, 0, 4), "row2");
    EXPECT_EQ(screen_row(3, 0, 4), "row6");
    EXPECT_EQ(screen_row(15, 0, 5), "row18");
    for (int r = 16; r <= 18; ++r) {
        EXPECT_EQ(screen_row(r), std::string(80, ' '));
        EXPECT_EQ(screen_attr(r, 0), 7);
    }
    EXPECT_EQ(screen_row(19, 0, 5), "row19");
    SCROLLWIN(2, 0, 0, 4, 79);
    EXPECT_EQ(screen_row(0, 0, 4), "    ");
    EXPECT_EQ(screen_row(2, 0, 4), "row0");
    // A count of 0 must change nothing, although the BIOS scroll call takes 0 as a request to
    // blank the window.
    SCROLLWIN(0, 0, 0, 24, 79);
    EXPECT_EQ(screen_row(2, 0, 4), "row0");
}

TEST(TextScreen, KeyCodes) {
    Machine m("{Up}{F1}{Enter}\"a\"{Esc}{Down}{Left}{Right}{F10}{Backspace}");
    // Keys without a character answer 200 plus their scan code: Up has scan code 72 and gives 272.
    const int32_t expected[] = {272, 259, 13, 'a', 27, 280, 275, 277, 268, 8};
    for (int32_t code : expected)
        EXPECT_EQ(GETKEY(), code);
}

TEST(TextScreen, RawKeyGivesScanAndCharacter) {
    Machine m("{Enter}{F1}");
    uint8_t scan = 0, ch = 0;
    RAWKEY(scan, ch);
    EXPECT_EQ(scan, 0x1C);
    EXPECT_EQ(ch, 13);
    RAWKEY(scan, ch);
    EXPECT_EQ(scan, 0x3B);
    EXPECT_EQ(ch, 0);
}

TEST(TextScreen, ShiftStateAndClearLocks) {
    Machine m("{shift 43}");
    // 0x43 is Caps Lock (0x40) with both Shift keys (0x03); clearing the locks zeroes the whole
    // byte.
    EXPECT_EQ(SHIFTSTATE(), 0x43);
    CLEARLOCKS();
    EXPECT_EQ(platform::peek(0x40, 0x17), 0);
    EXPECT_EQ(SHIFTSTATE(), 0);
}

TEST(TextScreen, SpeakerAndTones) {
    Machine m;
    SPEAKER(1000);
    // Bits 0 and 1 of port 0x61 connect the timer to the speaker.
    EXPECT_EQ(platform::inp(0x61) & 3, 3);
    EXPECT_EQ(platform::inp(0x42), 1000 & 0xFF);
    SPEAKER(0);
    EXPECT_EQ(platform::inp(0x61) & 3, 0);

    const uint16_t before = platform::peekw(0x40, 0x6C);
    BUZZ(); // waits ten ticks of virtual time
    EXPECT_TRUE(buzzed());
    // The cast to 16 bits keeps the difference right even if the tick counter wraps in between.
    EXPECT_GE(uint16_t(platform::peekw(0x40, 0x6C) - before), 10);
    EXPECT_EQ(platform::inp(0x61) & 3, 0);

    // 1193180 / 10 = 119318 exceeds 65535, so the divisor is held at 65535, low byte 0xFF; plain
    // truncation would give 0x16.
    PLAYTONE(10, 0); // too low for 16 bits: the lowest tone the timer has
    EXPECT_EQ(platform::inp(0x42), 0xFF);
}

} // namespace
} // namespace sorvan::engine::test
