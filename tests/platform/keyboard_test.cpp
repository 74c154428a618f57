// Keyboard service over a headless key script: key pairs, key-ready poll, shift byte, dumps.
#include "test_support.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace sorvan::platform::test {
namespace {

TEST(Keyboard, WaitReturnsScanAndCharacter) {
    Session s(HeadlessOptions{R"("q" {Enter} {Up} {F1} {ShiftTab} {Alt+X} {Ctrl+C} "\"")", ""});
    const uint16_t expected[] = {0x1071, 0x1C0D, 0x4800, 0x3B00, 0x0F00, 0x2D00, 0x2E03, 0x2822};
    for (uint16_t ax : expected)
        EXPECT_EQ(call16(0x00).ax, ax);
}

TEST(Keyboard, KeyReadyPollLeavesTheKeyAndReportsNoneAsZero) {
    Session s(HeadlessOptions{R"("a")", ""});
    EXPECT_EQ(call16(0x01).ax, 0x1E61);
    EXPECT_EQ(call16(0x01).ax, 0x1E61);
    EXPECT_EQ(call16(0x00).ax, 0x1E61);
    EXPECT_EQ(call16(0x01).ax, 0); // script used up: a poll does not end the program
}

TEST(Keyboard, ShiftByteComesFromTheScriptAndFromMemory) {
    Session s(HeadlessOptions{R"({shift 03} "x" {shift 40} "y")", ""});
    EXPECT_EQ(call16(0x02).al(), 0x03);
    EXPECT_EQ(call16(0x02).al(), 0x03); // polls see it until changed and consume no key
    EXPECT_EQ(call16(0x00).ax, 0x2D78);
    EXPECT_EQ(call16(0x02).al(), 0x40);
    poke(0x40, 0x17, 0); // clearing the locks as the kriging programs do
    EXPECT_EQ(call16(0x02).al(), 0);
    EXPECT_EQ(call16(0x00).ax, 0x1579);
}

TEST(Keyboard, HeldStandInCountsForOnePollOnly) {
    Session s(HeadlessOptions{});
    poke(0x40, 0x17, 0x20);
    machine().held_for_next_poll = 0x03;
    EXPECT_EQ(call16(0x02).al(), 0x23);
    EXPECT_EQ(call16(0x02).al(), 0x20);
}

TEST(Keyboard, ExhaustedScriptEndsWithStatus3) {
    EXPECT_EXIT(
        {
            Session s(HeadlessOptions{R"("a")", ""});
            call16(0x00);
            call16(0x00);
        },
        ::testing::ExitedWithCode(3), "key script exhausted");
}

TEST(Keyboard, ScriptErrorEndsTheProgram) {
    EXPECT_EXIT(
        {
            Session s(HeadlessOptions{"{Bogus}", ""});
            call16(0x00);
        },
        ::testing::ExitedWithCode(2), "unknown key \\{Bogus\\}");
}

using Dump = TempDir;

TEST_F(Dump, ShowsTheScreenAtTheNextKeyRequest) {
    {
        Session s(HeadlessOptions{R"("a" {dump first} "b")", dir.string()});
        EXPECT_EQ(call16(0x00).al(), 'a');
        poke_text(0, 0, "\xC9\xCD Box", 0x70);
        poke_text(24, 79, "\xE6", 0x8F);
        EXPECT_FALSE(std::filesystem::exists(dir / "first.txt")); // not yet asked for a key
        call16(0x00);
    }
    std::string txt = read_file(dir / "first.txt");
    std::string attr = read_file(dir / "first.attr");
    std::istringstream lines(txt);
    std::string line, first, last;
    int count = 0;
    while (std::getline(lines, line)) {
        if (count == 0) first = line;
        last = line;
        ++count;
    }
    EXPECT_EQ(count, 25);
    EXPECT_EQ(first, "\u2554\u2550 Box" + std::string(74, ' '));
    EXPECT_EQ(last, std::string(79, ' ') + "\u00B5");
    EXPECT_EQ(attr.size(), 25u * 161u);
    EXPECT_EQ(attr.substr(0, 14), "70707070707007");
    EXPECT_EQ(attr.substr(24 * 161 + 156, 5), "078F\n");
}

} // namespace
} // namespace sorvan::platform::test
