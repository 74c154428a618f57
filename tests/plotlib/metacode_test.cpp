// The metacode writer: the exact record of a small plot, records filled to the last word, frame
// ends near a record's end, option writing rules and instruction checks.
#include "support.h"

namespace sorvan::plotlib::testing {

using Metacode = PlotTest;

TEST_F(Metacode, SmallPlotRecordWordByWord) {
    ASSERT_TRUE(OPENMETA(p, meta()));
    SET(p, 0.1f, 0.9f, 0.1f, 0.9f, 0.0f, 100.0f, 0.0f, 100.0f, 1);
    PLOTLINE(p, 0.0f, 0.0f, 100.0f, 100.0f);
    PLOTPEN(p, 29500, 29480, 1); // 10, -10 away: short
    PLOTPEN(p, 29531, 29480, 1); // 31 away: short
    PLOTPEN(p, 29563, 29480, 1); // 32 away: long
    PLOTTEXT(p, 50.0f, 50.0f, "ABCDE", 5, 1, 0, 0);
    PLOTPEN(p, 16390, 16390, 1); // near the text's anchor, but long after a text
    OPTN(p, "COLOR", std::string_view("RED"));
    ENDFRAME(p);
    const auto w = words();
    ASSERT_EQ(w.size(), 720u);
    const std::vector<uint16_t> items = {
        3276,   3276,                                  // pen-up long to (0, 0)
        29490,  0x8000 + 29490,                        // pen-down long to (100, 100)
        0xAA96, 0xBFA0,                                // two short draws
        29563,  0x8000 + 29480,                        // long draw
        0xE304, 0x0400,         384,                   // CSIZ 384
        0xE302, 0x0801,                                // CENT 1 (centred)
        16383,  16383,                                 // pen-up to the anchor
        0xE105, 0x4142,         0x4344, 0x4520,        // "ABCDE", a blank in the last low byte
        16390,  0x8000 + 16390,                        // long after the text
        0xE304, 0x0952,         0x4544,                // COLR "RED"
        0xE200,                                        // end of frame
        0xE708, 3276,           3276,   29563,  29490, // frame extent
    };
    EXPECT_EQ(w[0], 2 * (2 + items.size()));
    EXPECT_EQ(w[1], 0x2800);
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(w[2 + i], items[i]) << "word " << 3 + i;
    for (std::size_t i = 2 + items.size(); i < 720; ++i)
        ASSERT_EQ(w[i], 0xA020) << "word " << i + 1;
}

TEST_F(Metacode, RecordFilledToItsLastWordAndItemsRunOn) {
    ASSERT_TRUE(OPENMETA(p, meta()));
    PLOTPEN(p, 100, 100, 0);      // long: words 3, 4
    for (int i = 0; i < 715; ++i) // short vectors: words 5..719
        PLOTPEN(p, 100 + (i % 2), 100, 1);
    PLOTPEN(p, 20000, 300, 1); // long: word 720 and the next record's word 3
    PLOTPEN(p, 20001, 300, 1);
    ENDFRAME(p);
    const auto w = words();
    ASSERT_EQ(w.size(), 1440u);
    EXPECT_EQ(w[0], 1440);
    EXPECT_EQ(w[719], 20000);
    EXPECT_EQ(w[720 + 0], 20);
    EXPECT_EQ(w[720 + 1], 0x2800);
    EXPECT_EQ(w[720 + 2], 0x8000 + 300);
    EXPECT_EQ(w[720 + 3], 0xA1A0); // dx 1, dy 0, pen down
    EXPECT_EQ(w[720 + 4], 0xE200);
    EXPECT_EQ(w[720 + 5], 0xE708);
    const auto items = decode(w);
    ASSERT_GE(items.size(), 3u);
    const Item& split = items[items.size() - 4];
    EXPECT_EQ(split.kind, Item::vector);
    EXPECT_FALSE(split.is_short);
    EXPECT_EQ(split.x, 20000);
    EXPECT_EQ(split.y, 300);
}

TEST_F(Metacode, FrameEndKeepsTheExtentWithItsInstruction) {
    ASSERT_TRUE(OPENMETA(p, meta()));
    PLOTPEN(p, 10, 10, 0);
    for (int i = 0; i < 712; ++i) // words 5..716
        PLOTPEN(p, 10 + (i % 2), 10, 1);
    ENDFRAME(p); // 0xE200 is word 717; the extent would not fit
    const auto w = words();
    ASSERT_EQ(w.size(), 1440u);
    EXPECT_EQ(w[0], 2 * 717);
    EXPECT_EQ(w[716], 0xE200);
    EXPECT_EQ(w[717], 0xA020);
    const std::vector<uint16_t> second = {2 * 7, 0x2800, 0xE708, 10, 10, 11, 10, 0xA020};
    for (std::size_t i = 0; i < second.size(); ++i)
        EXPECT_EQ(w[720 + i], second[i]) << i;
}

TEST_F(Metacode, OptionsWrittenOnlyWhenChangedAndResetAtFrameEnd) {
    ASSERT_TRUE(OPENMETA(p, meta()));
    OPTN(p, "CSIZ", 128);                     // the default: nothing
    OPTN(p, "CSIZ", 200);                     // three words
    OPTN(p, "CSIZ", 200);                     // nothing
    OPTN(p, "INTN", std::string_view("LOW")); // 127
    OPTN(p, "INTN", 50);
    OPTN(p, "COLR", std::string_view("GREEN")); // colours every time
    OPTN(p, "COLR", std::string_view("GREEN"));
    ENDFRAME(p);
    OPTN(p, "CSIZ", 128);  // the new frame starts at the default
    OPTN(p, "ORIENT", 90); // "OR" selects OREN
    FLUSHREC(p);
    const auto w = words();
    const std::vector<uint16_t> first = {0xE304, 0x0400, 200,    0xE302, 0x027F,
                                         0xE302, 0x0232, 0xE304, 0x0947, 0x5245,
                                         0xE304, 0x0947, 0x5245, 0xE200, 0xE708};
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(w[2 + i], first[i]) << i;
    EXPECT_EQ(GETOPT(p, "OREN"), 90);
    const std::vector<uint16_t> second = {10, 0x2800, 0xE304, 0x0300, 90, 0xA020};
    for (std::size_t i = 0; i < second.size(); ++i)
        EXPECT_EQ(w[720 + i], second[i]) << i;
}

TEST_F(Metacode, InstructionChecksAndEmptyFlush) {
    ASSERT_TRUE(OPENMETA(p, meta()));
    PUTINS(p, 63, "", 0); // accepted
    FLUSHREC(p);
    FLUSHREC(p); // a record with nothing but its header
    EXPECT_THROW(PUTINS(p, 64, "", 0), Fatal);
    EXPECT_TRUE(screen_has("IN PUTINS CALL, NOPCD .LT. 0 OR .GE. 63"));
    EXPECT_THROW(PUTINS(p, 33, "x", 255), Fatal);
    EXPECT_TRUE(screen_has("IN PUTINS CALL, NCHAR .LE. 0 OR .GE. 255"));
    EXPECT_TRUE(screen_has("Fatal error in the system plot package."));
    EXPECT_TRUE(screen_has("NCAR aborted."));
    EXPECT_EQ(p.words[2], 0xE1FF); // the instruction word went in before the check
    const auto w = words();
    ASSERT_EQ(w.size(), 1440u);
    EXPECT_EQ(w[0], 6);
    EXPECT_EQ(w[2], 0xFF00);
    EXPECT_EQ(w[720], 4);
    EXPECT_EQ(w[721], 0x2800);
    EXPECT_EQ(w[722], 0xA020);
}

} // namespace sorvan::plotlib::testing
