// NCAR Graphics drawing through the plot package: an AUTOGRAPH background and a dashed curve
// land in the metacode file, and the library's errors end through the package's fatal end.
#include "support.h"

#include <algorithm>

#include "plotlib/ncar.h"

namespace sorvan::plotlib::testing {

namespace {

std::vector<std::string> texts(const std::vector<Item>& items) {
    std::vector<std::string> t;
    for (const Item& it : items)
        if (it.kind == Item::instruction && it.opcode == 33) t.push_back(text_of(it));
    return t;
}

bool has(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

} // namespace

using Ncar = PlotTest;

TEST_F(Ncar, AutographBackgroundAndDashedCurveGoIntoMetacode) {
    attach_ncar(p);
    ASSERT_TRUE(OPENMETA(p, meta()));
    const float x[5] = {1, 2, 3, 4, 5}, y[5] = {2, 4, 3, 8, 6};
    const int32_t one = 1, zero = 0, five = 5;
    ncar::AGSETC("LABEL/NAME.", "B");
    ncar::AGSETI("LINE/NUMBER.", -100);
    ncar::AGSETC("LINE/TEXT.", "DISTANCE$");
    agstup_(x, &one, &zero, &five, &one, y, &one, &zero, &five, &one);
    agback_();
    ncar::DASHDC("$$$$$$''''Q''''", 10, 12);
    curved_(x, y, &five);
    ENDFRAME(p);
    const auto items = decode(words());
    const auto t = texts(items);
    for (const char* label : {"1.0", "3.0", "5.0", "2.0", "8.0", "DISTANCE", "Q"})
        EXPECT_TRUE(has(t, label)) << label;
    int vectors = 0;
    for (const Item& it : items)
        if (it.kind == Item::vector) {
            ++vectors;
            EXPECT_GE(it.x, 0);
            EXPECT_LE(it.x, 32767);
        }
    EXPECT_GT(vectors, 50);
    // The graph's lower left corner, AUTOGRAPH's grid from 0.15 to 0.95 of the frame.
    int32_t cx, cy;
    USERTOMETA(p, 1.0f, 2.0f, cx, cy);
    EXPECT_NEAR(cx, int32_t(0.15f * 32767), 40);
    EXPECT_NEAR(cy, int32_t(0.15f * 32767), 40);
    ASSERT_GE(items.size(), 2u);
    EXPECT_EQ(items[items.size() - 2].opcode, 34); // end of frame, then the extent
    EXPECT_EQ(items.back().opcode, 39);
}

TEST_F(Ncar, SmoothingParametersAreReachable) {
    EXPECT_FLOAT_EQ(intpr_.tensn, 2.5f);
    EXPECT_FLOAT_EQ(intpr_.fpart, 1.0f);
    EXPECT_EQ(smflag_.ioffs, 0);
    int32_t i = 9;
    EXPECT_EQ(i1mach_(&i), 2147483647);
}

TEST(NcarDeath, LibraryErrorsEndThroughTheFatalEnd) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            PlotPackage p;
            attach_ncar(p);
            int32_t bad = 17;
            i1mach_(&bad);
        },
        ::testing::ExitedWithCode(1), "");
    EXPECT_EXIT(
        {
            PlotPackage p;
            attach_ncar(p);
            ncar::AGSETI("NO SUCH PARAMETER.", 1);
        },
        ::testing::ExitedWithCode(1), "");
}

} // namespace sorvan::plotlib::testing
