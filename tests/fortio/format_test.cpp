// Formatted writing beyond the gfortran table: failures of the format or the list, and the helpers.
#include "fortio/format.h"

#include <gtest/gtest.h>

using namespace sorvan::fortio;

TEST(Format, BadFormatTextsAreAStatus) {
    for (const char* f :
         {"", "I5", "(I5", "(I5))", "(Q5)", "(F8)", "(E10)", "(I0)", "(I5.2)", "(A5.1)", "(0F5.1)",
          "(2'ab')", "('open)", "(F8.)", "(I99999)", "((I2)"}) {
        std::string out = "junk";
        EXPECT_EQ(write(out, f, {int32_t(1)}), Status::bad_format) << f;
        EXPECT_EQ(out, "") << f;
    }
}

TEST(Format, ItemsThatDoNotSuitTheirDescriptorStopTheWrite) {
    std::string out;
    EXPECT_EQ(write(out, "(I3,F5.1)", {int32_t(1), int32_t(2)}), Status::wrong_item);
    EXPECT_EQ(out, "  1"); // what came before the failure is kept
    EXPECT_EQ(write(out, "(I3)", {1.5f}), Status::wrong_item);
    EXPECT_EQ(write(out, "(A)", {int32_t(1)}), Status::wrong_item);
    EXPECT_EQ(write(out, "(F5.1)", {"x"}), Status::wrong_item);
    // G takes every kind, but a real needs w.d with d > 0
    EXPECT_EQ(write(out, "(G5,G4)", {int32_t(7), "ab"}), Status::ok);
    EXPECT_EQ(out, "    7  ab");
    EXPECT_EQ(write(out, "(G5)", {1.5f}), Status::bad_format);
    // a list the format has no data descriptor for would never end
    EXPECT_EQ(write(out, "('x')", {int32_t(1)}), Status::bad_format);
}

TEST(Format, LowerCaseBlanksAndMissingCommasAreAccepted) {
    EXPECT_EQ(write("( i3 , f6.2 'x' 2x a )", {int32_t(5), 2.5f, "ab"}), "  5  2.50x  ab");
}

TEST(Format, FloatItemsAreWrittenFromTheirOwnValue) {
    // 0.1f is 0.100000001490116...; as a double it would be 0.1000000000000000055...
    EXPECT_EQ(write("(F20.17)", {0.1f}), " 0.10000000149011612");
    EXPECT_EQ(write("(F20.17)", {0.1}), " 0.10000000000000001");
    EXPECT_EQ(write("(E80.70)", {0.1f}).substr(0, 36), "    0.100000001490116119384765625000");
}

TEST(Format, SingleDescriptorHelpers) {
    EXPECT_EQ(put_int(-42, 5), "  -42");
    EXPECT_EQ(put_int(123456, 5), "*****");
    EXPECT_EQ(put_f(2.5f, 13, 3), "        2.500");
    EXPECT_EQ(put_f(1.0e12f, 13, 3), "*************");
    EXPECT_EQ(put_g(1.0e12f, 13, 8), ".10000000E+13");
    EXPECT_EQ(put_e(-1.0f, 11, 4), "-0.1000E+01");
    EXPECT_EQ(put_g(1.0e31f, 15, 7), "  0.1000000E+32");
    EXPECT_EQ(put_a("HELLO", 3), "HEL");
    EXPECT_EQ(put_a("HELLO", 7), "  HELLO");
    // widths and digit counts no descriptor can have
    EXPECT_EQ(put_int(1, 0), "");
    EXPECT_EQ(put_f(1.0f, 3, -1), "***");
    EXPECT_EQ(put_e(1.0f, 8, 0), "********");
    EXPECT_EQ(put_g(1.0f, 8, 0), "********");
    EXPECT_EQ(put_a("x", 0), "");
}
