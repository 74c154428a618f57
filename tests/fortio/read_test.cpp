// Free-format records: separators, records over several lines, the end of the data and bad values.
#include "fortio/read.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

using namespace sorvan::fortio;

TEST(FreeFormat, RecordsSpanLinesAndTheRestOfTheLastLineIsSkipped) {
    // The first record takes three values from line one, passes the empty line, takes 4, then 5.
    // The rest of that line, "99 junk", is dropped unread, so it can't cause a bad value.
    std::istringstream in("1.5, 2\t-3e2\r\n\n  4,\n5 99 junk\r\n6 7 8 9 10\n");
    std::vector<float> v(5);
    ASSERT_EQ(read_free(in, std::span(v)), FreeStatus::ok);
    EXPECT_EQ(v, (std::vector<float>{1.5f, 2.0f, -300.0f, 4.0f, 5.0f}));
    ASSERT_EQ(read_free(in, std::span(v)), FreeStatus::ok); // starts on the next line
    EXPECT_EQ(v, (std::vector<float>{6, 7, 8, 9, 10}));
    EXPECT_EQ(read_free(in, std::span(v)), FreeStatus::end_of_file);
}

TEST(FreeFormat, EndInsideARecordIsNotTheEndOfTheData) {
    std::istringstream in("1 2\n3");
    std::vector<float> v(3, -1.0f);
    ASSERT_EQ(read_free(in, std::span(v).first(2)), FreeStatus::ok);
    // The 3 is stored before the data runs out, so a short record leaves its target partly
    // overwritten.
    EXPECT_EQ(read_free(in, std::span(v)), FreeStatus::short_record);
    EXPECT_EQ(v[0], 3.0f);
    EXPECT_EQ(v[1], 2.0f); // not reached: unchanged
}

TEST(FreeFormat, TextThatIsNotANumberFailsAndSkipsItsLine) {
    std::istringstream in("1 MIN 3\n4 5\n");
    std::vector<float> v(2, -1.0f);
    EXPECT_EQ(read_free(in, std::span(v)), FreeStatus::bad_value);
    EXPECT_EQ(v, (std::vector<float>{1.0f, -1.0f}));
    // The 3 after MIN went with the failed line, so this record starts at 4.
    EXPECT_EQ(read_free(in, std::span(v)), FreeStatus::ok);
    EXPECT_EQ(v, (std::vector<float>{4.0f, 5.0f}));
}

TEST(FreeFormat, Integers) {
    // An integer may not have a decimal point, and 2147483648 is one more than int32_t holds. Both
    // failures leave n at 3.
    std::istringstream in("  3,  extra\n5.\n2147483648\n");
    int32_t n = -1;
    EXPECT_EQ(read_free(in, std::span(&n, 1)), FreeStatus::ok);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(read_free(in, std::span(&n, 1)), FreeStatus::bad_value);
    EXPECT_EQ(read_free(in, std::span(&n, 1)), FreeStatus::bad_value);
    EXPECT_EQ(n, 3);
}

TEST(FieldRead, RangeEdgesOfTheRealType) {
    float x = 0;
    // The largest float is about 3.40282347e38 and the rounding limit about 3.402823568e38, which
    // lies between this text and the refused one below.
    EXPECT_TRUE(read_real("3.40282356e38", x)); // rounds to the largest float
    EXPECT_EQ(x, 3.4028234664e38f);
    EXPECT_FALSE(read_real("3.40282357e38", x)); // beyond half a step above it
    EXPECT_TRUE(read_real("-1.0e-45", x));       // the smallest subnormal
    EXPECT_EQ(x, -1.40129846e-45f);
    EXPECT_FALSE(read_real("1e400", x));
    // Too small a number is no failure: it becomes zero, while too large a number is refused.
    EXPECT_TRUE(read_real("1e-400", x));
    EXPECT_EQ(x, 0.0f);
    // The digits decide before the exponent does: zero stays zero at an exponent that makes 1.0
    // fail.
    EXPECT_TRUE(read_real("0.0e99999999", x));
    EXPECT_EQ(x, 0.0f);
    EXPECT_FALSE(read_real("1.0e99999999", x));
}
