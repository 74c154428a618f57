// The plot package: SET's mapping and rejections, text placement, options, conditions, label
// settings and the support routines.
#include "support.h"

#include <cmath>
#include <limits>

namespace sorvan::plotlib::testing {

using Package = PlotTest;

// Expected positions are truncated, not rounded: 0.1 of 32767 is 3276.7 and gives 3276, 0.9 of it
// is 29490.3 and gives 29490. A SET call replaces the mapping for the USERTOMETA calls after it,
// so the blocks must stay in order.
TEST_F(Package, SetMapsFractionsIntegersAndLogAxes) {
    int32_t x, y;
    SET(p, 0.1f, 0.9f, 0.1f, 0.9f, 0.0f, 100.0f, 0.0f, 100.0f, 1);
    USERTOMETA(p, 0.0f, 0.0f, x, y);
    EXPECT_EQ(x, 3276);
    EXPECT_EQ(y, 3276);
    USERTOMETA(p, 100.0f, 100.0f, x, y);
    EXPECT_EQ(x, 29490);
    EXPECT_EQ(y, 29490);
    EXPECT_EQ(p.cur_x, 0);               // USERTOMETA leaves the current point
    USERTOMETA(p, 200.0f, -50.0f, x, y); // clamped, not clipped
    EXPECT_EQ(x, 32767);
    EXPECT_EQ(y, 0);
    // An integer n lands at (n - 1) * 32, so 5 gives 128 and 7 gives 192; the 0 to 100 window of
    // SET plays no part.
    USERTOMETA(p, 5, 7, x, y); // integers in resolution units under the automatic condition
    EXPECT_EQ(x, 128);
    EXPECT_EQ(y, 192);

    // Integer viewport edges follow the same rule: 1024 becomes 1023 * 32 = 32736, a little short
    // of 32767.
    SET(p, 1, 1024, 1, 1024, 0.0f, 1.0f, 0.0f, 1.0f, 1);
    USERTOMETA(p, 0.0f, 1.0f, x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 32736);
    int32_t vl, vr, vb, vt, type;
    float ul, ur, ub, ut;
    SETQUERY(p, vl, vr, vb, vt, ul, ur, ub, ut, type);
    EXPECT_EQ(vl, 1);
    EXPECT_EQ(vr, 1024);
    EXPECT_EQ(ut, 1.0f);

    // Both axes are logarithmic and y runs backwards, from 10 down to 0.1. In x, 10 is one decade
    // out of three, 32767 / 3 = 10922; in y, 1 is one decade out of two, 16383.
    SET(p, 0.0f, 1.0f, 0.0f, 1.0f, 1.0f, 1000.0f, 10.0f, 0.1f, 4);
    USERTOMETA(p, 10.0f, 1.0f, x, y);
    EXPECT_EQ(x, 10922);
    EXPECT_EQ(y, 16383);
    USERTOMETA(p, -5.0f, 10.0f, x, y); // reported, drawn at the smallest REAL
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_TRUE(screen_has("NEGATIVE ARGUMENT WITH LOG SCALING"));
    int32_t bx, by;
    GETRES(p, bx, by);
    EXPECT_EQ(bx, 10);
    EXPECT_EQ(by, 10);
}

TEST_F(Package, SetRejectionsAreFatal) {
    struct Case {
        Word32 vl;
        float ul;
        int32_t type;
        const char* message;
    };
    // The third row leaves no range because the left and right user limits are both 1; the last
    // starts its axes at 0, which has no logarithm.
    const Case cases[] = {
        {-0.5f, 0.0f, 1, "NEGATIVE VALUES NOT ALLOWED IN FIRST 4 SET ARGUMENTS"},
        {1.5f, 0.0f, 1, " FIRST 4 SET ARGUMENTS MUST BE REAL BETWEEN 0 AND 1"},
        {0.0f, 1.0f, 1, "NO RANGE IN X OR Y IN SET CALL"},
        {0.0f, 0.0f, 3, "NON-POSITIVE ARGUMENT TO SET WITH LOG SCALIN G"},
    };
    for (const Case& c : cases) {
        // A fresh screen for each case, or "NCAR aborted." left by the case before would satisfy
        // screen_has.
        start("");
        EXPECT_THROW(SET(p, c.vl, 1.0f, 0.0f, 1.0f, c.ul, 1.0f, 0.0f, 1.0f, c.type), Fatal)
            << c.message;
        EXPECT_TRUE(screen_has(c.message)) << c.message;
        EXPECT_TRUE(screen_has("NCAR aborted.")) << c.message;
    }
}

TEST_F(Package, TextSizeOrientationAndAnchor) {
    ASSERT_TRUE(OPENMETA(p, meta()));
    SET(p, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 1);
    // The angle is stored as 0 to 359, so -90 reads back as 270, and the centring as one more than
    // the argument, so -1 reads back as 0.
    PLOTTEXT(p, 0.5f, 0.5f, "AB", 2, 1, -90, -1);
    EXPECT_EQ(GETOPT(p, "CSIZ"), 384);
    EXPECT_EQ(GETOPT(p, "OREN"), 270);
    EXPECT_EQ(GETOPT(p, "CENT"), 0);
    // A size of 16 is taken in resolution units, 16 * 32 = 512, while size 1 above picked a
    // ready-made size of 384.
    PLOTTEXT(p, 0.5f, 0.5f, "AB", 2, 16, 0, 1);
    EXPECT_EQ(GETOPT(p, "CSIZ"), 512);
    EXPECT_EQ(GETOPT(p, "CENT"), 2);
    // The x beyond the frame is clamped to 32767, which is also the right edge expected in the
    // extent below.
    PLOTPEN(p, 40000, 16383, 1);
    EXPECT_EQ(p.cur_x, 32767);
    ENDFRAME(p);
    const auto items = decode(words());
    int anchors = 0;
    for (std::size_t i = 0; i + 1 < items.size(); ++i)
        if (items[i + 1].kind == Item::instruction && items[i + 1].opcode == 33) {
            ++anchors;
            EXPECT_FALSE(items[i].is_short); // a long pen-up before each text
            EXPECT_EQ(items[i].pen, 0);
            EXPECT_EQ(items[i].x, 16383);
        }
    EXPECT_EQ(anchors, 2);
    // The frame extent holds the rotated boxes: the first text runs down from the anchor.
    const Item& extent = items.back();
    ASSERT_EQ(extent.opcode, 39);
    // The lowest y is 16383 - 640 - 192 = 15551: two characters of 384 less 128, then half a
    // character more.
    EXPECT_NEAR(extent.operands[1], 16383 - (2 * 384 - 128) - 192, 1);
    EXPECT_EQ(extent.operands[2], 32767);
}

TEST_F(Package, OptionConditionAndLabelSettings) {
    OPTN(p, "INTN", std::string_view("LOW"));
    EXPECT_EQ(GETOPT(p, "INTN"), 127);
    OPTN(p, "INTN", std::string_view("HIGH"));
    // Two letters are enough to find a name, which is also why COLOR and COLR below reach the same
    // option.
    EXPECT_EQ(GETOPT(p, "IN"), 204);
    OPTN(p, "COLOR", std::string_view("RED"));
    // A colour name is packed with its first letter in the lowest byte.
    EXPECT_EQ(GETOPT(p, "COLR"), 'R' | ('E' << 8) | ('D' << 16));
    SETCND(p, "XTYPE", 3);
    EXPECT_EQ(GETCND(p, "XT"), 3);
    EXPECT_EQ(GETCND(p, "MUNIT"), 8);

    LABMOD(p, "(F5.1)", "(I4)", 5, 4, 2, 3, 0, 1, 1);
    EXPECT_EQ(p.xformat, "(F5.1)");
    // A label distance of 0 selects the default, 0.02 * 32767 = 655, and 1 selects no distance at
    // all; other values count resolution units, so 20 below gives 20 * 32 = 640 and keeps its
    // sign.
    EXPECT_EQ(p.hdist, 655);
    EXPECT_EQ(p.vdist, 0);
    LABMOD(p, "(F5.1)", "(I4)", 5, 4, 2, 3, 20, -20, 1);
    EXPECT_EQ(p.hdist, 640);
    EXPECT_EQ(p.vdist, -640);

    EXPECT_THROW(OPTN(p, "ZZZZ", 1), Fatal);
    EXPECT_TRUE(screen_has("UNKNOWN NAME IN OPTN OR GETOPT CALL"));
    EXPECT_THROW(SETCND(p, "QQ", 1), Fatal);
    EXPECT_TRUE(screen_has("UNKNOWN PARAMETER IN SETCND CALL"));
    EXPECT_THROW(GETCND(p, "QQ"), Fatal);
    EXPECT_TRUE(screen_has("UNKNOWN NAME IN GETCND CALL"));
    EXPECT_THROW(LABMOD(p, "(I4)", "(I4)", 21, 4, 0, 0, 0, 0, 0), Fatal);
    EXPECT_TRUE(screen_has("NUMX OR NUMY .GT. 20 IN LABMOD CALL"));
}

TEST(Support, BitShiftIsIntArgAndCharacters) {
    struct Shift {
        int32_t value, count, result;
    };
    // Left shifts are circular and take the count modulo 32, so 40 acts as 8 and 32 changes
    // nothing. Right shifts (negative counts) fill with zeros and do not wrap, so 1 by -40 is 0.
    for (const Shift& s : {Shift{1, 40, 256},
                           {int32_t(0x80000000), 1, 1},
                           {-1, -1, 2147483647},
                           {1, -40, 0},
                           {5, 0, 5},
                           {0x12345678, 32, 0x12345678}})
        EXPECT_EQ(BITSHIFT(s.value, s.count), s.result) << s.value << " by " << s.count;

    for (const int32_t v : {0, -101, 4097})
        EXPECT_FALSE(ISINTARG(v)) << v;
    for (const int32_t v : {1, -100, 4096})
        EXPECT_TRUE(ISINTARG(v)) << v;
    // Seen as 32-bit integers these lie far outside -100 to 4096; 1.0f, for one, is 1065353216.
    for (const float v : {1.0f, 0.5f, -3.0f, 1.0e-30f, 32767.0f})
        EXPECT_FALSE(ISINTARG(v)) << v;

    EXPECT_EQ(CHARGET("AB", 2, 2), 'B');
    // Positions count from 1; reading outside the length gives a blank (32), and writing there, as
    // at 3 below, changes nothing.
    EXPECT_EQ(CHARGET("AB", 2, 3), 32);
    EXPECT_EQ(CHARGET("AB", 2, 0), 32);
    std::string s = "AB";
    CHARPUT(s, 2, 1, 'Z');
    CHARPUT(s, 2, 3, 'Q');
    EXPECT_EQ(s, "ZB");
    EXPECT_EQ(NAMEKEY("C"), 'C' * 256 + ' ');

    std::string t = "  12.5";
    int32_t kept;
    // The text moves left by the two blanks but the tail is not cleared, so the old ".5" remains
    // behind the 4 characters kept.
    STRIPLEAD(t, 6, kept);
    EXPECT_EQ(kept, 4);
    EXPECT_EQ(t, "12.5.5");
}

// Integer formats truncate toward zero, text after the closing parenthesis is ignored, and a value
// that cannot be written fills the requested length with stars.
TEST(Support, EncodeValue) {
    EXPECT_EQ(ENCODEVAL(5, "(I5)", 12.7f), "   12");
    EXPECT_EQ(ENCODEVAL(6, "(F6.2)", 12.7f), " 12.70");
    EXPECT_EQ(ENCODEVAL(10, "(E10.3)", 1500.0f), " 0.150E+04");
    EXPECT_EQ(ENCODEVAL(4, "(I4)trailing", -3.9f), "  -3");
    EXPECT_EQ(ENCODEVAL(3, "(I5)", std::numeric_limits<float>::infinity()), "***");
}

} // namespace sorvan::plotlib::testing
