// Fixed-length texts: padding, cutting, trimming and comparison over the full width.
#include "fortio/fixed_text.h"

#include <gtest/gtest.h>

using namespace sorvan::fortio;

// A shorter text counts as equal once blanks fill it to the width, while leading blanks still
// matter.
TEST(FixedText, PadsCutsAndComparesOverTheFullWidth) {
    FixedText<10> name("ZINC");
    EXPECT_EQ(name.view(), "ZINC      ");
    EXPECT_EQ(name.trimmed(), "ZINC");
    EXPECT_EQ(name.trimmed_length(), 4u);
    EXPECT_TRUE(name == "ZINC");
    EXPECT_TRUE(name == "ZINC      ");
    // The literal has 12 characters. Cut to 10 it would equal the name, so the comparison has to
    // notice what lies beyond the width.
    EXPECT_FALSE(name == "ZINC       X"); // longer than the width
    EXPECT_FALSE(name == "ZIN");
    EXPECT_FALSE(name == " ZINC");

    FixedText<14> file("A-VERY-LONG-FILE-NAME.DAT");
    EXPECT_EQ(file.view(), "A-VERY-LONG-FI");
    FixedText<5> cut(file);
    EXPECT_EQ(cut.view(), "A-VER");
    FixedText<20> wide(name);
    EXPECT_EQ(wide.view(), "ZINC                ");

    FixedText<10> blank;
    EXPECT_TRUE(blank.blank());
    EXPECT_EQ(blank.view(), std::string(10, ' '));
    // Only trailing blanks are trimmed, so one letter in the last place makes the nine blanks
    // before it count.
    blank[9] = 'X';
    EXPECT_EQ(blank.trimmed_length(), 10u);
}

TEST(FixedText, FreeHelpers) {
    EXPECT_EQ(trim("ab  "), "ab");
    EXPECT_EQ(trim("   "), "");
    EXPECT_EQ(pad("ab", 4), "ab  ");
    EXPECT_EQ(pad("abcdef", 4), "abcd");
}
