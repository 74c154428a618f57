// The stroke-font renderer over the kernel's GMOVE and GDRAW.
#include "strokefont.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <unistd.h>
#include <vector>

#include "platform/pc.h"

namespace sorvan::plotlib {

namespace {

// Draws and measures text with stroke glyphs read from the font file HERSHY.BAR. HFOPEN locates
// the file and reads its highest record number, and the setters keep size, angle and font in the
// StrokeFont. HFDRAW and HFLENGTH both run a Writer from the current graphics position: a
// character becomes an index, the font's table turns that into a record number, and the points are
// scaled and rotated into GMOVE and GDRAW calls. Measuring takes the same path with f.measure set,
// so nothing is drawn. Without a font file no glyph is found.
constexpr std::string_view kGlyphChars =
    " !$&'()*+,-./0123456789:;=?@ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr float kDegree = 0.0174533f;

using Record = std::array<uint8_t, kFontRecord>;

int16_t word_at(const Record& r, int i) { // i-th 16-bit word, 0-based
    // The low byte comes first, and the cast makes the word signed.
    return int16_t(r[2 * i] | (r[2 * i + 1] << 8));
}

bool read_record(StrokeFont& f, int32_t number, Record& r) {
    if (!f.file.is_open() || number < 1) return false;
    // An earlier failed read leaves the stream in a failed state, in which the seek and read below
    // would fail too.
    f.file.clear();
    f.file.seekg(std::streamoff(number - 1) * kFontRecord);
    f.file.read(reinterpret_cast<char*>(r.data()), kFontRecord);
    return bool(f.file);
}

// The glyph record numbers of a font's 80 glyphs; zeros when the file cannot tell.
std::array<int32_t, kFontGlyphs> load_table(StrokeFont& f, int font) {
    std::array<int32_t, kFontGlyphs> table{};
    Record r;
    // The directory starts in record 2 with 40 fonts to a record, so font 32 is word 32 of record
    // 2. Its entry names the first of two consecutive records with 40 glyph numbers each. If the
    // second cannot be read, the first half is still returned.
    if (!read_record(f, font / 40 + 2, r)) return table;
    const int32_t first = word_at(r, font % 40);
    for (int half = 0; half < 2; ++half) {
        if (!read_record(f, first + half, r)) return table;
        for (int i = 0; i < 40; ++i)
            table[half * 40 + i] = word_at(r, i);
    }
    return table;
}

struct Glyph {
    int left = 0, right = 0;
    std::vector<std::pair<int, int>> points;
};

std::optional<Glyph> load_glyph(StrokeFont& f, int32_t number) {
    // Zero entries from a table that could not be loaded must not be taken for glyphs, nor may a
    // number point past the end of the file.
    if (number < kFirstGlyphRecord || number > f.highest) return std::nullopt;
    Record r;
    if (!read_record(f, number, r)) return std::nullopt;
    Glyph g;
    g.left = int8_t(r[0]);
    g.right = int8_t(r[1]);
    // Bytes 0 and 1 are the side bounds and bytes 2 and 3 the point count; a negative count is
    // taken as no points.
    const int count = std::max<int>(word_at(r, 1), 0);
    int at = 4; // byte of the next point in r
    for (int i = 0; i < count; ++i) {
        // Long glyphs run on into the next record, which has no header, so its points start at
        // byte 0. If that record cannot be read, the points so far are kept.
        if (at == kFontRecord) {
            if (!read_record(f, ++number, r)) break;
            at = 0;
        }
        g.points.emplace_back(int8_t(r[at]), int8_t(r[at + 1]));
        at += 2;
    }
    return g;
}

// One run of HFDRAW or HFLENGTH over the string.
class Writer {
  public:
    Writer(StrokeFont& f, graphics::GraphicsState& g) : f_(f), g_(g) {
        sn_ = std::sin(f.angle);
        cs_ = std::cos(f.angle);
        const auto& w = g.window;
        const auto& v = g.viewport;
        // Corrects widths for unequal x and y scales so that letters keep their proportions. A 10
        // by 10 window on a viewport 2 wide and 1 high gives (10/2) / (10/1) = 0.5, times the
        // width factor.
        k_ = (w.xrange / v.xrange) / (w.yrange / v.yrange) * f.width;
        graphics::GWHERE(g, x0_, y0_);
    }

    void run(std::string_view s, int32_t n) {
        const float sx = x0_, sy = y0_;
        // Measuring must leave the backspace history as it was, so it is saved here and put back
        // at the end.
        const auto hist_x = f_.hist_x, hist_y = f_.hist_y;
        f_.hist_x.fill(x0_);
        f_.hist_y.fill(y0_);
        select(f_.default_font);
        if (n == 0) n = 1;
        if (n < 0)
            centred_marker(s, n);
        else
            characters(s, n);
        // This is the straight distance between the start and end positions, not a sum of
        // advances, so backspaces shorten it.
        f_.last_width = std::hypot(x0_ - sx, y0_ - sy);
        if (f_.measure) {
            f_.hist_x = hist_x;
            f_.hist_y = hist_y;
        }
    }

  private:
    // Resetting s_ as well means that a font change cancels a script size already in effect, while
    // the offset o_ stays.
    void select(int font) {
        font_ = font;
        table_ = load_table(f_, font);
        base_s_ = f_.height / float(font_group(font).height);
        s_ = base_s_;
    }

    // The world point at (u across, v along) from the pen start.
    std::pair<float, float> world(float u, float v) const {
        // v runs along the text and u at right angles to it: at angle 0 they add to x and y, at 90
        // degrees v adds to y and u subtracts from x.
        return {x0_ + cs_ * v - sn_ * u, y0_ + sn_ * v + cs_ * u};
    }

    void strokes(const Glyph& gl) {
        if (f_.measure) return;
        const int baseline = font_group(font_).baseline;
        bool up = true;
        for (const auto& [x, y] : gl.points) {
            // This pair is a marker, not a point: the next real point is reached by a move. The
            // first point of a glyph is a move as well.
            if (x == kPenUp && y == 0) {
                up = true;
                continue;
            }
            // Font y grows downwards, so it is subtracted from the baseline; o_ adds the raise or
            // drop of a script character.
            const float u = float(baseline - y) * s_ + o_;
            const float v = float(x - gl.left) * s_ * k_;
            const auto [wx, wy] = world(u, v);
            if (up)
                graphics::GMOVE(g_, wx, wy);
            else
                graphics::GDRAW(g_, wx, wy);
            up = false;
        }
    }

    void centred_marker(std::string_view s, int32_t n) {
        if (n < -1 && !f_.measure) graphics::GDRAW(g_, x0_, y0_);
        if (s.empty()) return;
        select(32);
        const int index = glyph_index(uint8_t(s[0]));
        const auto gl = index ? load_glyph(f_, table_[index - 1]) : std::nullopt;
        if (!gl) return;
        const float w = float(gl->right - gl->left) * s_ * k_;
        // Stepping back half the width along the text direction centres the marker on the starting
        // position.
        x0_ -= cs_ * w / 2.0f;
        y0_ -= sn_ * w / 2.0f;
        strokes(*gl);
    }

    void characters(std::string_view s, int32_t n) {
        bool underline = false;
        float ux = 0.0f, uy = 0.0f;
        float h = f_.height;
        const int32_t end = std::min<int32_t>(n, int32_t(s.size()));
        for (int32_t i = 0; i < end; ++i) {
            const uint8_t c = uint8_t(s[i]);
            switch (c) {
            case '"':
                // hist_x[0] is the position after the last character, so dropping it returns to
                // where that character began: after "AB" the next glyph is drawn over B. The
                // oldest entry stays in place, so further backspaces stop there.
                for (int j = 0; j < 5; ++j) {
                    f_.hist_x[j] = f_.hist_x[j + 1];
                    f_.hist_y[j] = f_.hist_y[j + 1];
                }
                x0_ = f_.hist_x[0];
                y0_ = f_.hist_y[0];
                continue;
            case '#': {
                int value = 0;
                bool digits = true;
                // Three digits are expected: "#008" selects font 8. A malformed or too large
                // number changes no font, but its three places are skipped all the same.
                for (int j = 1; j <= 3; ++j) {
                    if (i + j >= end || s[i + j] < '0' || s[i + j] > '9')
                        digits = false;
                    else
                        value = value * 10 + (s[i + j] - '0');
                }
                i += 3;
                if (digits && value <= 32) select(value);
                continue;
            }
            case '%':
                select(f_.default_font);
                continue;
            case '>':
                // With height 1 and script 0.5, '>' gives an offset of 1 - 0.25 = 0.75 and '<'
                // gives -0.25, both at height 0.5. Repeated marks build on the reduced height, so
                // they nest.
                o_ += h;
                [[fallthrough]];
            case '<':
                h *= f_.script;
                s_ *= f_.script;
                o_ -= f_.script * h;
                continue;
            case '_': {
                // The first mark only remembers a point 0.3 of the height below the text; the
                // second draws the line back to it, so an unpaired mark draws nothing. The text
                // position is kept in x0_ and y0_ and is not disturbed by the line.
                const auto [wx, wy] = world(o_ - 0.3f * h, 0.0f);
                if (!underline) {
                    ux = wx;
                    uy = wy;
                } else if (!f_.measure) {
                    graphics::GMOVE(g_, wx, wy);
                    graphics::GDRAW(g_, ux, uy);
                }
                underline = !underline;
                continue;
            }
            default:
                break;
            }
            const int index = glyph_index(c);
            const auto gl = load_glyph(f_, table_[std::max(index, 1) - 1]);
            if (!gl) continue;
            strokes(*gl);
            const float advance = float(gl->right - gl->left) * s_ * k_;
            x0_ += cs_ * advance;
            y0_ += sn_ * advance;
            // Moves from the oldest slot down so that no entry is overwritten before it is copied.
            for (int j = 5; j > 0; --j) {
                f_.hist_x[j] = f_.hist_x[j - 1];
                f_.hist_y[j] = f_.hist_y[j - 1];
            }
            f_.hist_x[0] = x0_;
            f_.hist_y[0] = y0_;
            // Script size and offset last for one drawn glyph; a character whose glyph cannot be
            // loaded leaves them for the next.
            h = f_.height;
            s_ = base_s_;
            o_ = 0.0f;
        }
    }

    StrokeFont& f_;
    graphics::GraphicsState& g_;
    float sn_, cs_, k_;
    float x0_ = 0.0f, y0_ = 0.0f;
    int font_ = 0;
    std::array<int32_t, kFontGlyphs> table_{};
    float base_s_ = 1.0f, s_ = 1.0f, o_ = 0.0f;
};

} // namespace

// Returns 0 for the six control characters and otherwise a 1-based place in kGlyphChars: 'A' gives
// 29. Characters not in the list, and codes of 128 and above, become 1, the blank.
int glyph_index(uint8_t code) {
    switch (code) {
    case '"':
    case '#':
    case '%':
    case '<':
    case '>':
    case '_':
        return 0;
    default:
        break;
    }
    const auto at = kGlyphChars.find(char(code));
    return code < 128 && at != std::string_view::npos ? int(at) + 1 : 1;
}

// Fonts outside the special cases below share the first group. The metrics set the scale in select
// and the zero line in strokes, so they must suit the font's glyph data.
FontGroup font_group(int font) {
    static constexpr FontGroup kGroups[5] = {{21, 9}, {13, 6}, {9, 4}, {20, 9}, {42, 18}};
    int group = 1;
    if (font <= 1)
        group = 3;
    else if (font >= 7 && font <= 11)
        group = 2;
    else if (font == 32)
        group = 4;
    else if (font == 33)
        group = 5;
    return kGroups[group - 1];
}

std::optional<std::string> font_file() {
    if (auto here = platform::find_file("HERSHY.BAR")) return here;
    char buf[4096];
    // readlink does not end the text with a null, so the path is built from the returned length.
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return std::nullopt;
    const auto beside =
        std::filesystem::path(std::string(buf, std::size_t(n))).parent_path() / "HERSHY.BAR";
    if (std::filesystem::exists(beside)) return beside.string();
    return std::nullopt;
}

void HFOPEN(StrokeFont& f, int32_t channel) {
    HFCLOSE(f);
    f.channel = channel;
    // Zero stays in force if the file is missing or its first record cannot be read, and
    // load_glyph then rejects all glyph numbers in range.
    f.highest = 0;
    const auto path = font_file();
    if (!path) return;
    f.file.open(*path, std::ios::binary);
    Record r;
    if (read_record(f, 1, r)) f.highest = word_at(r, 0);
}

void HFCLOSE(StrokeFont& f) {
    if (f.file.is_open()) f.file.close();
    f.file.clear();
}

void HFFONT(StrokeFont& f, int32_t font) {
    // An out-of-range font is ignored and the previous one stays; the height, width and script
    // setters treat values that are not positive the same way.
    if (font >= 0 && font <= 32) f.default_font = font;
}

void HFHEIGHT(StrokeFont& f, float height) {
    if (height > 0.0f) f.height = height;
}

void HFWIDTH(StrokeFont& f, float factor) {
    if (factor > 0.0f) f.width = factor;
}

void HFSCRIPT(StrokeFont& f, float factor) {
    if (factor > 0.0f) f.script = factor;
}

void HFANGLE(StrokeFont& f, float degrees) {
    f.angle = degrees * kDegree;
}

void HFPIXELS(StrokeFont& f, const graphics::GraphicsState& g, int32_t pixels) {
    if (pixels <= 0) return;
    // Turns pixels into world units: 20 pixels with a window 100 high on a viewport 400 high give
    // 5. The result is fixed at this moment and does not follow later window changes.
    f.height = float(pixels) * g.window.yrange / g.viewport.yrange;
}

void HFDRAW(StrokeFont& f, graphics::GraphicsState& g, std::string_view s, int32_t n) {
    Writer(f, g).run(s, n);
}

void HFLENGTH(StrokeFont& f, graphics::GraphicsState& g, std::string_view s, int32_t n,
              float& width) {
    width = 0.0f;
    // A count of zero or less has no width here, although HFDRAW takes 0 as one character and
    // negative counts as markers.
    if (n <= 0) return;
    f.measure = true;
    Writer(f, g).run(s, n);
    // The flag must be cleared again, or later HFDRAW calls would draw nothing.
    f.measure = false;
    width = f.last_width;
}

void HFTEXT(StrokeFont& f, graphics::GraphicsState& g, std::string_view s, int32_t n,
            int32_t alignment) {
    float x, y;
    graphics::GWHERE(g, x, y);
    // 1 centres the text on the current position and 2 ends it there; other values start it there.
    // The shift follows the text angle, and HFDRAW picks up the moved position as its start.
    if (alignment == 1 || alignment == 2) {
        float w;
        HFLENGTH(f, g, s, n, w);
        if (alignment == 1) w /= 2.0f;
        graphics::GMOVE(g, x - std::cos(f.angle) * w, y - std::sin(f.angle) * w);
    }
    HFDRAW(f, g, s, n);
}

} // namespace sorvan::plotlib
