// Little-endian values and length-framed records, byte for byte.
#include "fortio/binary.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace sorvan::fortio;

namespace {
// Checks the binary layer against literal bytes, so that writer and reader can't agree on a shared
// mistake. Plain values are little-endian, in memory or on a stream. Framed files open with 0x4B
// and close with 0x82, and between them each block carries its length before and after the data.
// What the writer produces is then read back, and damaged copies must end in RecordStatus::bad.
std::vector<uint8_t> bytes(const std::string& s) {
    return {s.begin(), s.end()};
}
} // namespace

TEST(Binary, LittleEndianValues) {
    ByteWriter w;
    w.i16(-2);
    w.i32(0x01020304);
    w.f32(1.0f);
    w.text("AB", 3);
    // 1.0f is 0x3F800000, stored low byte first, and "AB" is padded with a blank to the 3
    // characters asked for.
    EXPECT_EQ(w.bytes(),
              (std::vector<uint8_t>{0xFE, 0xFF, 4, 3, 2, 1, 0, 0, 0x80, 0x3F, 'A', 'B', ' '}));

    ByteReader r(w.bytes());
    int16_t a = 0;
    int32_t b = 0;
    float c = 0;
    std::string t;
    ASSERT_TRUE(r.i16(a) && r.i32(b) && r.f32(c) && r.text(3, t));
    EXPECT_EQ(a, -2);
    EXPECT_EQ(b, 0x01020304);
    EXPECT_EQ(c, 1.0f);
    EXPECT_EQ(t, "AB ");
    // A marker: a read that fails must not change its argument.
    b = 7;
    EXPECT_FALSE(r.i32(b)); // nothing left
    EXPECT_EQ(b, 7);

    std::stringstream s;
    ASSERT_TRUE(write_i16(s, 0x1234) && write_f32(s, -2.5f));
    // The explicit length keeps the zero bytes, which would otherwise end the literal.
    EXPECT_EQ(s.str(), std::string("\x34\x12\x00\x00\x20\xC0", 6));
    ASSERT_TRUE(read_i16(s, a) && read_f32(s, c));
    EXPECT_EQ(a, 0x1234);
    EXPECT_EQ(c, -2.5f);
    // Both values have been consumed, so the stream has no bytes left for another.
    EXPECT_FALSE(read_i32(s, b));
}

TEST(Binary, FramedRecordsSplitIntoBlocksOf128) {
    std::stringstream s;
    FramedWriter w(s);
    const std::vector<uint8_t> small = bytes("GREST");
    std::vector<uint8_t> big(300);
    for (std::size_t k = 0; k < big.size(); ++k)
        big[k] = uint8_t(k);
    ASSERT_TRUE(w.record(small) && w.record(big) && w.record(std::vector<uint8_t>(128, 9)) &&
                w.finish());
    const std::string f = s.str();
    // 300 bytes split into 128 + 128 + 44, three blocks with two length bytes each. With the
    // opening and closing bytes that makes 1 + 7 + 306 + 130 + 1 = 445.
    ASSERT_EQ(f.size(), 1 + (5 + 2) + (300 + 6) + (128 + 2) + 1);
    EXPECT_EQ(uint8_t(f[0]), 0x4B);
    EXPECT_EQ(f.substr(1, 7), std::string("\x05GREST\x05"));
    // 0x81 stands on both sides of a full block that the record continues after. The blocks of the
    // big record start at 8, 138 and 268.
    EXPECT_EQ(uint8_t(f[8]), 0x81);
    EXPECT_EQ(uint8_t(f[8 + 129]), 0x81);
    EXPECT_EQ(uint8_t(f[8 + 130]), 0x81);
    EXPECT_EQ(uint8_t(f[8 + 259]), 0x81);
    EXPECT_EQ(uint8_t(f[8 + 260]), 44);
    EXPECT_EQ(uint8_t(f[8 + 305]), 44);
    EXPECT_EQ(uint8_t(f[8 + 306]), 128); // exactly 128 bytes is one block framed by its length
    EXPECT_EQ(uint8_t(f.back()), 0x82);

    FramedReader r(s);
    std::vector<uint8_t> rec;
    ASSERT_EQ(r.next(rec), RecordStatus::ok);
    EXPECT_EQ(rec, small);
    ASSERT_EQ(r.next(rec), RecordStatus::ok);
    EXPECT_EQ(rec, big);
    ASSERT_EQ(r.next(rec), RecordStatus::ok);
    EXPECT_EQ(rec, std::vector<uint8_t>(128, 9));
    EXPECT_EQ(r.next(rec), RecordStatus::end);
    // Asking again after the end still answers end.
    EXPECT_EQ(r.next(rec), RecordStatus::end);
}

TEST(Binary, DamagedFramesAreRefused) {
    const std::string good("\x4B\x02xy\x02\x82", 6);
    // In turn: a wrong first byte, lengths that differ, data cut short, no closing byte, an
    // invalid length byte, a full block without data and an empty stream.
    for (const std::string& f :
         {std::string("\x4C\x02xy\x02\x82", 6), std::string("\x4B\x02xy\x03\x82", 6),
          std::string("\x4B\x02x", 3), std::string("\x4B\x02xy\x02", 5), std::string("\x4B\xF0", 2),
          std::string("\x4B\x81", 2), std::string()}) {
        std::stringstream s(f);
        FramedReader r(s);
        std::vector<uint8_t> rec;
        RecordStatus st = r.next(rec);
        // When only the closing byte is missing, the first record still reads well and the damage
        // shows on the second call.
        if (st == RecordStatus::ok) st = r.next(rec);
        EXPECT_EQ(st, RecordStatus::bad) << f.size();
    }
    // The undamaged bytes pass, so the refusals above come from the single changes.
    std::stringstream s(good);
    FramedReader r(s);
    std::vector<uint8_t> rec;
    EXPECT_EQ(r.next(rec), RecordStatus::ok);
    EXPECT_EQ(r.next(rec), RecordStatus::end);
}
