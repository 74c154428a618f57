// The Hercules page layout against the picture decoded from it.
#include "platform/hercules.h"

#include <gtest/gtest.h>

#include <vector>

namespace sorvan::platform {
namespace {

int lit(const RgbImage& img) {
    int n = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            n += img.at(x, y)[0] != 0;
    return n;
}

// The offset is 0x2000 * (y % 4) + 90 * (y / 4) + x / 8. For (8, 4) that is 0 + 90 + 1 = 91; for
// (719, 347) the bank is 3, the line in it 86 and the byte 89.
TEST(Hercules, PixelAddressesInterleaveFourBanks) {
    EXPECT_EQ(hercules_offset(0, 0), 0u);
    EXPECT_EQ(hercules_offset(0, 1), 0x2000u);
    EXPECT_EQ(hercules_offset(0, 3), 0x6000u);
    EXPECT_EQ(hercules_offset(8, 4), 91u);
    EXPECT_EQ(hercules_offset(719, 347), 0x6000u + 86 * 90 + 89);
}

TEST(Hercules, DecodedPageShowsTheBitsWhereTheyWereSet) {
    std::vector<uint8_t> page(kHerculesPageSize, 0);
    const std::pair<int, int> dots[] = {{0, 0}, {719, 347}, {7, 1}, {8, 2}, {360, 173}, {1, 346}};
    // The leftmost dot of a byte is bit 7: x = 719 has remainder 7 and gives mask 0x01.
    for (auto [x, y] : dots)
        page[hercules_offset(x, y)] |= uint8_t(0x80 >> (x % 8));
    const RgbImage img = decode_hercules_page(page.data());
    ASSERT_EQ(img.width, 720);
    ASSERT_EQ(img.height, 348);
    for (auto [x, y] : dots)
        EXPECT_EQ(img.at(x, y)[1], 0xFF) << x << "," << y;
    // The count catches dots lit anywhere else, which the look-ups above would miss.
    EXPECT_EQ(lit(img), int(std::size(dots)));
}

TEST(Hercules, EachBankHoldsEveryFourthScanLine) {
    for (int bank = 0; bank < 4; ++bank) {
        std::vector<uint8_t> page(kHerculesPageSize, 0);
        // A bank holds 348 / 4 = 87 lines of 90 bytes, 7830 of its 8192 bytes; the rest stays 0.
        std::fill_n(page.begin() + bank * 0x2000, 87 * 90, 0xFF);
        const RgbImage img = decode_hercules_page(page.data());
        EXPECT_EQ(lit(img), 87 * 720);
        for (int y = 0; y < 348; ++y)
            EXPECT_EQ(img.at(100, y)[0] != 0, y % 4 == bank) << y;
    }
}

TEST(Hercules, StatusSyncBitChangesOnlyOnAHerculesCard) {
    auto changes = [](bool toggles, uint8_t id) {
        HerculesCard card;
        const uint8_t first = card.read_status(id, toggles);
        EXPECT_EQ(first & 0x70, id);
        // The probe in graphics_probe_test.cpp gives up after the same 0x8000 reads, so the bit
        // has to change within them.
        for (int i = 0; i < 0x8000; ++i)
            if ((card.read_status(id, toggles) ^ first) & 0x80) return true;
        return false;
    };
    EXPECT_TRUE(changes(true, 0x00));
    EXPECT_TRUE(changes(true, 0x50));
    EXPECT_FALSE(changes(false, 0x00));
}

} // namespace
} // namespace sorvan::platform
