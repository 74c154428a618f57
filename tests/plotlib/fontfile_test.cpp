// The stroke-font file as the build makes it: its record layout, and the glyphs that the plot
// programs' texts rely on.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "plotlib/strokefont.h"

namespace sorvan::plotlib::testing {

namespace {

class FontFile {
  public:
    explicit FontFile(const std::string& path)
        : bytes_{std::istreambuf_iterator<char>(std::ifstream(path, std::ios::binary).rdbuf()),
                 {}} {}

    std::size_t records() const { return bytes_.size() / kFontRecord; }
    std::size_t size() const { return bytes_.size(); }
    int byte(int record, int i) const { // signed, i from 0
        return int8_t(bytes_[std::size_t(record - 1) * kFontRecord + std::size_t(i)]);
    }
    int word(int record, int i) const { // 16-bit little-endian, i from 0
        const std::size_t at = std::size_t(record - 1) * kFontRecord + 2 * std::size_t(i);
        return int16_t(uint8_t(bytes_[at]) | (uint8_t(bytes_[at + 1]) << 8));
    }
    int glyph_record(int font, char c) const {
        const int table = word(font / 40 + 2, font % 40);
        const int i = glyph_index(uint8_t(c)) - 1;
        return word(table + i / 40, i % 40);
    }
    // The pen strokes of a glyph, each a run of points.
    std::vector<std::vector<std::pair<int, int>>> strokes(int font, char c) const {
        int record = glyph_record(font, c);
        const int count = word(record, 1);
        std::vector<std::vector<std::pair<int, int>>> s(1);
        for (int i = 0, at = 4; i < count; ++i, at += 2) {
            if (at == kFontRecord) {
                ++record;
                at = 0;
            }
            const int x = byte(record, at), y = byte(record, at + 1);
            if (x == kPenUp && y == 0)
                s.emplace_back();
            else
                s.back().emplace_back(x, y);
        }
        return s;
    }

  private:
    std::string bytes_;
};

// A chevron opening to the right: three points, the middle one leftmost.
bool less_than_sign(const std::vector<std::pair<int, int>>& s) {
    return s.size() == 3 && s[0].first == s[2].first && s[1].first < s[0].first &&
           s[0].second < s[1].second && s[1].second < s[2].second;
}

} // namespace

TEST(FontFile, RecordsAndTablesFollowTheLayout) {
    const FontFile f(SORVAN_FONT_FILE);
    ASSERT_GT(f.records(), 71u);
    EXPECT_EQ(f.size() % kFontRecord, 0u);
    EXPECT_EQ(f.word(1, 0), int(f.records()));
    for (int font = 0; font <= 33; ++font)
        for (const char c : std::string_view(" !0Az")) {
            const int r = f.glyph_record(font, c);
            EXPECT_GE(r, kFirstGlyphRecord) << font << c;
            EXPECT_LE(r, f.word(1, 0)) << font << c;
        }
}

TEST(FontFile, FontTenHoldsTheLegendsRelationSigns) {
    const FontFile f(SORVAN_FONT_FILE);
    // "#010O": less than.
    const auto lt = f.strokes(10, 'O');
    ASSERT_EQ(lt.size(), 1u);
    EXPECT_TRUE(less_than_sign(lt[0]));
    // "#010Q": less than or equal, the chevron over bars along the baseline.
    const auto le = f.strokes(10, 'Q');
    ASSERT_GE(le.size(), 2u);
    EXPECT_TRUE(less_than_sign(le[0]));
    for (std::size_t i = 1; i < le.size(); ++i) {
        ASSERT_EQ(le[i].size(), 2u);
        EXPECT_EQ(le[i][0].second, le[i][1].second); // level
        EXPECT_GT(le[i][0].second, le[0][2].second); // below the chevron
    }
    // The letters stay letters in the other faces.
    EXPECT_NE(f.glyph_record(10, 'O'), f.glyph_record(2, 'O'));
    EXPECT_FALSE(f.strokes(2, 'O').size() == 1 && less_than_sign(f.strokes(2, 'O')[0]));
}

TEST(FontFile, FontSixDrawsTheScaleNotesExponentArrow) {
    const FontFile f(SORVAN_FONT_FILE);
    // "10#006D%": a head pointing up over a shaft down to the baseline (glyph y grows downward).
    const auto up = f.strokes(6, 'D');
    ASSERT_EQ(up.size(), 3u);
    for (std::size_t i = 0; i < 2; ++i) { // the head's two strokes
        ASSERT_EQ(up[i].size(), 3u);
        const auto [l, m, r] = std::tuple{up[i][0], up[i][1], up[i][2]};
        EXPECT_TRUE(l.first < m.first && m.first < r.first);
        EXPECT_TRUE(m.second < l.second && m.second < r.second);
    }
    ASSERT_EQ(up[2].size(), 2u);
    EXPECT_EQ(up[2][0].first, up[2][1].first);
    EXPECT_LE(up[2][0].second, up[1][1].second);
    EXPECT_EQ(up[2][1].second, font_group(6).baseline);
}

} // namespace sorvan::plotlib::testing
