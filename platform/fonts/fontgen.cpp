// Build-time generator of the 8x8 and 8x14 code page 437 glyph tables from X11 PCF bitmap fonts.
//
// usage: fontgen <8x8.pcf.gz> <8x14.pcf.gz> <copyright file> <out.cpp> <out notice>
//
// The X fonts are ASCII-encoded, so codes 32..126 come from them. The other codes the programs
// write are ours: line and block characters drawn by rule so that they join across cells, and a
// few arrows and symbols drawn by hand; every other code is blank.
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Glyph = std::vector<uint8_t>; // one byte per row, leftmost pixel in bit 7

std::string read_gzip(const std::string& path) {
    gzFile f = gzopen(path.c_str(), "rb");
    if (!f) throw std::runtime_error("cannot open " + path);
    std::string data;
    char buf[65536];
    int n;
    while ((n = gzread(f, buf, sizeof buf)) > 0)
        data.append(buf, size_t(n));
    gzclose(f);
    if (n < 0) throw std::runtime_error("cannot read " + path);
    return data;
}

// A table of a PCF file: its format word says byte and bit order; the word itself is always LSB.
class Reader {
  public:
    Reader(const std::string& d, size_t pos) : d_(d), pos_(pos) { format_ = u32le(); }
    uint32_t format() const { return format_; }
    bool msb_bytes() const { return format_ & 4; }
    uint32_t u32() { return msb_bytes() ? u32be() : u32le(); }
    uint16_t u16() {
        uint16_t a = byte(), b = byte();
        return msb_bytes() ? uint16_t(a << 8 | b) : uint16_t(b << 8 | a);
    }
    uint8_t byte() {
        if (pos_ >= d_.size()) throw std::runtime_error("truncated font file");
        return uint8_t(d_[pos_++]);
    }
    size_t pos() const { return pos_; }

  private:
    uint32_t u32le() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v |= uint32_t(byte()) << (8 * i);
        return v;
    }
    uint32_t u32be() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v = v << 8 | byte();
        return v;
    }
    const std::string& d_;
    size_t pos_;
    uint32_t format_;
};

struct Metrics {
    int left, right, width, ascent, descent;
};

constexpr uint32_t kAccelerators = 2, kMetrics = 4, kBitmaps = 8, kEncodings = 32;

// Loads the font and renders each encoded character into a cell of the font's full height.
std::map<int, Glyph> load_pcf(const std::string& path, int cell_height) {
    const std::string d = read_gzip(path);
    if (d.compare(0, 4, "\1fcp") != 0) throw std::runtime_error(path + ": not a PCF font");
    std::map<uint32_t, size_t> tables;
    {
        size_t p = 4;
        auto le32 = [&](size_t at) {
            uint32_t v = 0;
            for (int i = 0; i < 4; ++i)
                v |= uint32_t(uint8_t(d.at(at + i))) << (8 * i);
            return v;
        };
        uint32_t count = le32(p);
        for (uint32_t i = 0; i < count; ++i)
            tables[le32(p + 4 + 16 * i)] = le32(p + 4 + 16 * i + 12);
    }
    for (uint32_t t : {kAccelerators, kMetrics, kBitmaps, kEncodings})
        if (!tables.count(t)) throw std::runtime_error(path + ": missing PCF table");

    Reader acc(d, tables[kAccelerators]);
    for (int i = 0; i < 8; ++i)
        acc.byte();
    const int font_ascent = int(int32_t(acc.u32()));
    const int font_descent = int(int32_t(acc.u32()));
    if (font_ascent + font_descent != cell_height)
        throw std::runtime_error(path + ": font height does not match the cell");

    std::vector<Metrics> metrics;
    Reader m(d, tables[kMetrics]);
    if (m.format() & 0x100) { // compressed metrics: bytes offset by 0x80
        int n = m.u16();
        for (int i = 0; i < n; ++i) {
            Metrics g;
            g.left = m.byte() - 0x80;
            g.right = m.byte() - 0x80;
            g.width = m.byte() - 0x80;
            g.ascent = m.byte() - 0x80;
            g.descent = m.byte() - 0x80;
            metrics.push_back(g);
        }
    } else {
        uint32_t n = m.u32();
        for (uint32_t i = 0; i < n; ++i) {
            Metrics g;
            g.left = int16_t(m.u16());
            g.right = int16_t(m.u16());
            g.width = int16_t(m.u16());
            g.ascent = int16_t(m.u16());
            g.descent = int16_t(m.u16());
            m.u16();
            metrics.push_back(g);
        }
    }

    Reader b(d, tables[kBitmaps]);
    const uint32_t nglyphs = b.u32();
    if (nglyphs != metrics.size()) throw std::runtime_error(path + ": glyph count mismatch");
    std::vector<uint32_t> offsets(nglyphs);
    for (auto& o : offsets)
        o = b.u32();
    for (int i = 0; i < 4; ++i)
        b.u32();
    const size_t bits = b.pos();
    const int pad = 1 << (b.format() & 3);
    const bool msb_bits = b.format() & 8;
    const int unit = 1 << ((b.format() >> 4) & 3);
    if (unit != 1 && b.msb_bytes() != msb_bits)
        throw std::runtime_error(path + ": unsupported scan unit order");

    auto render = [&](uint32_t index) {
        const Metrics& g = metrics[index];
        const int w = g.right - g.left;
        const int stride = (w + 8 * pad - 1) / (8 * pad) * pad;
        Glyph cell(size_t(cell_height), 0);
        for (int row = 0; row < g.ascent + g.descent; ++row) {
            const int y = font_ascent - g.ascent + row;
            for (int col = 0; col < w; ++col) {
                const int x = g.left + col;
                const uint8_t byte =
                    uint8_t(d.at(bits + offsets[index] + size_t(row * stride + col / 8)));
                const bool on = msb_bits ? (byte >> (7 - col % 8)) & 1 : (byte >> (col % 8)) & 1;
                if (on && x >= 0 && x < 8 && y >= 0 && y < cell_height)
                    cell[size_t(y)] |= uint8_t(0x80 >> x);
            }
        }
        return cell;
    };

    Reader e(d, tables[kEncodings]);
    const int min2 = int16_t(e.u16()), max2 = int16_t(e.u16());
    const int min1 = int16_t(e.u16()), max1 = int16_t(e.u16());
    e.u16(); // default character
    std::map<int, Glyph> glyphs;
    for (int b1 = min1; b1 <= max1; ++b1)
        for (int b2 = min2; b2 <= max2; ++b2) {
            const uint16_t index = e.u16();
            if (index != 0xFFFF && index < nglyphs) glyphs[b1 * 256 + b2] = render(index);
        }
    return glyphs;
}

// Our own glyphs for the arrows and symbols the programs write ('#' set, '.' clear).
struct Drawn {
    int code;
    std::array<const char*, 8> small;
    std::array<const char*, 14> large;
};
const Drawn kDrawn[] = {
    {0x18, // up arrow
     {"...#....", "..###...", ".#####..", "...#....", "...#....", "...#....", "...#....",
      "........"},
     {"........", "........", "...#....", "..###...", ".#####..", "...#....", "...#....",
      "...#....", "...#....", "...#....", "...#....", "........", "........", "........"}},
    {0x19, // down arrow
     {"...#....", "...#....", "...#....", "...#....", ".#####..", "..###...", "...#....",
      "........"},
     {"........", "........", "...#....", "...#....", "...#....", "...#....", "...#....",
      "...#....", ".#####..", "..###...", "...#....", "........", "........", "........"}},
    {0x1A, // right arrow
     {"........", "....#...", "....##..", "#######.", "....##..", "....#...", "........",
      "........"},
     {"........", "........", "........", "........", "....#...", "....##..", "#######.",
      "....##..", "....#...", "........", "........", "........", "........", "........"}},
    {0x1B, // left arrow
     {"........", "..#.....", ".##.....", "#######.", ".##.....", "..#.....", "........",
      "........"},
     {"........", "........", "........", "........", "..#.....", ".##.....", "#######.",
      ".##.....", "..#.....", "........", "........", "........", "........", "........"}},
    {0xE4, // capital sigma
     {"########", ".#.....#", "..#.....", "...#....", "..#.....", ".#.....#", "########",
      "........"},
     {"........", "........", "#######.", "#.....#.", ".#......", "..#.....", "...#....",
      "..#.....", ".#......", "#.....#.", "#######.", "........", "........", "........"}},
    {0xE5, // small sigma
     {"........", "........", "..######", ".#...#..", "#.....#.", ".#...#..", "..###...",
      "........"},
     {"........", "........", "........", "........", "..######", ".#...#..", "#.....#.",
      "#.....#.", "#.....#.", ".#...#..", "..###...", "........", "........", "........"}},
    {0xE6, // micro sign
     {"........", "#....#..", "#....#..", "#....#..", "#...##..", "####.#..", "#.......",
      "#......."},
     {"........", "........", "........", "........", "........", "#....#..", "#....#..",
      "#....#..", "#....#..", "#...##..", "####.#..", "#.......", "#.......", "........"}},
    {0xFD, // superscript two
     {".###....", "#...#...", "...#....", "..#.....", "#####...", "........", "........",
      "........"},
     {"........", ".###....", "#...#...", "....#...", "...#....", "..#.....", ".#......",
      "#####...", "........", "........", "........", "........", "........", "........"}},
};

template <size_t N> Glyph from_art(const std::array<const char*, N>& art) {
    Glyph g(N, 0);
    for (size_t r = 0; r < N; ++r)
        for (int c = 0; c < 8; ++c)
            if (art[r][c] == '#') g[r] |= uint8_t(0x80 >> c);
    return g;
}

// The line characters: weights (0 none, 1 single, 2 double) of their arms left, right, up, down.
struct Box {
    int code;
    const char* arms;
};
const Box kBoxes[] = {
    {0xB3, "0011"}, {0xB4, "1011"}, {0xB5, "2011"}, {0xB6, "1022"}, {0xB7, "1002"}, {0xB8, "2001"},
    {0xB9, "2022"}, {0xBA, "0022"}, {0xBB, "2002"}, {0xBC, "2020"}, {0xBD, "1020"}, {0xBE, "2010"},
    {0xBF, "1001"}, {0xC0, "0110"}, {0xC1, "1110"}, {0xC2, "1101"}, {0xC3, "0111"}, {0xC4, "1100"},
    {0xC5, "1111"}, {0xC6, "0211"}, {0xC7, "0122"}, {0xC8, "0220"}, {0xC9, "0202"}, {0xCA, "2220"},
    {0xCB, "2202"}, {0xCC, "0222"}, {0xCD, "2200"}, {0xCE, "2222"}, {0xCF, "2210"}, {0xD0, "1120"},
    {0xD1, "2201"}, {0xD2, "1102"}, {0xD3, "0120"}, {0xD4, "0210"}, {0xD5, "0201"}, {0xD6, "0102"},
    {0xD7, "1122"}, {0xD8, "2211"}, {0xD9, "1010"}, {0xDA, "0101"},
};

// Single lines run on the cell's centre row and column, double lines one pixel either side, so
// an arm meets the arm of the next cell whatever the height.
constexpr int kLineColumn = 3;
int line_row(int height) {
    return height / 2 - 1;
}

// Draws the arms along one axis. `before` and `after` are the weights of the arms towards the
// start and the end of the axis; the crossing lines sit at `cross` along it with weight
// `cross_weight`, and `cross_before`, `cross_after` say which of their arms exist. Each track
// of an arm runs from the cell's edge to the crossing: to its near line where a crossing arm on
// the track's side is in the way, to its far line where the corner has to close.
template <class Plot>
void draw_axis(int before, int after, int length, int centre, int cross, int cross_weight,
               bool cross_before, bool cross_after, Plot plot) {
    for (int side : {-1, 1}) {
        const int weight = side < 0 ? before : after;
        const bool opposite = (side < 0 ? after : before) > 0;
        for (int d = -1; d <= 1; ++d) {
            if (weight == 0 || (weight == 1) != (d == 0)) continue;
            int stop = cross;
            if (cross_weight == 2) {
                const bool blocked = d < 0   ? cross_before
                                     : d > 0 ? cross_after
                                             : cross_before && cross_after && !opposite;
                stop = cross + (blocked ? side : -side);
            }
            const int from = side < 0 ? 0 : stop, to = side < 0 ? stop : length - 1;
            for (int a = from; a <= to; ++a)
                plot(a, centre + d);
        }
    }
}

Glyph box_glyph(const char* arms, int height) {
    const int left = arms[0] - '0', right = arms[1] - '0', up = arms[2] - '0', down = arms[3] - '0';
    const int row = line_row(height);
    Glyph g(size_t(height), 0);
    draw_axis(left, right, 8, row, kLineColumn, std::max(up, down), up > 0, down > 0,
              [&](int x, int y) { g[size_t(y)] |= uint8_t(0x80 >> x); });
    draw_axis(up, down, height, kLineColumn, row, std::max(left, right), left > 0, right > 0,
              [&](int y, int x) { g[size_t(y)] |= uint8_t(0x80 >> x); });
    return g;
}

// The shades B0h..B2h (a quarter, half and three quarters of the dots, in patterns that tile)
// and the full and half blocks DBh..DFh.
Glyph block_glyph(int code, int height) {
    Glyph g(size_t(height), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool light = x % 4 == (y % 2) * 2;
            const bool on = code == 0xB0   ? light
                            : code == 0xB1 ? (x + y) % 2 == 0
                            : code == 0xB2 ? !light
                            : code == 0xDB ? true
                            : code == 0xDC ? y >= height / 2
                            : code == 0xDD ? x < 4
                            : code == 0xDE ? x >= 4
                                           : y < height / 2;
            if (on) g[size_t(y)] |= uint8_t(0x80 >> x);
        }
    return g;
}

std::vector<Glyph> code_page(const std::map<int, Glyph>& font, int height, bool small) {
    std::vector<Glyph> page(256, Glyph(size_t(height), 0));
    for (int c = 32; c < 127; ++c) {
        auto it = font.find(c);
        if (it == font.end()) throw std::runtime_error("font lacks a printable ASCII character");
        page[size_t(c)] = it->second;
    }
    for (const Drawn& d : kDrawn)
        page[size_t(d.code)] = small ? from_art(d.small) : from_art(d.large);
    for (const Box& b : kBoxes)
        page[size_t(b.code)] = box_glyph(b.arms, height);
    for (int code : {0xB0, 0xB1, 0xB2, 0xDB, 0xDC, 0xDD, 0xDE, 0xDF})
        page[size_t(code)] = block_glyph(code, height);
    return page;
}

// The Schumacher section of the Debian copyright file, which must travel with the glyphs.
std::string schumacher_notice(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot open " + path);
    std::string line, out;
    bool inside = false;
    while (std::getline(in, line)) {
        if (line.rfind("font-schumacher-misc/", 0) == 0) {
            inside = true;
            continue;
        }
        if (inside && !line.empty() && line[0] != ' ') break;
        if (inside) out += (line.rfind("    ", 0) == 0 ? line.substr(4) : line) + "\n";
    }
    while (out.size() > 1 && out.ends_with("\n\n"))
        out.pop_back();
    if (out.find("Schumacher") == std::string::npos)
        throw std::runtime_error(path + ": no Schumacher notice found");
    return out;
}

void emit(std::ostream& o, const char* name, const std::vector<Glyph>& page, int height) {
    o << "const uint8_t " << name << "[256][" << height << "] = {\n";
    for (int c = 0; c < 256; ++c) {
        o << "    {";
        for (int r = 0; r < height; ++r) {
            char b[8];
            std::snprintf(b, sizeof b, "0x%02X", page[size_t(c)][size_t(r)]);
            o << b << (r + 1 < height ? ", " : "");
        }
        o << "},\n";
    }
    o << "};\n";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr,
                     "usage: fontgen 8x8.pcf.gz 8x14.pcf.gz copyright out.cpp out-notice\n");
        return 2;
    }
    try {
        const auto small = code_page(load_pcf(argv[1], 8), 8, true);
        const auto large = code_page(load_pcf(argv[2], 14), 14, false);
        const std::string notice = schumacher_notice(argv[3]);

        std::ostringstream o;
        o << "// Generated by fontgen from the Schumacher Clean 8x8 and 8x14 fonts of "
             "xfonts-base.\n"
          << "// Codes 32..126 are the fonts' glyphs; the notice of their author follows.\n//\n";
        std::istringstream lines(notice);
        for (std::string l; std::getline(lines, l);)
            o << "//" << (l.empty() ? "" : " ") << l << "\n";
        o << "\n#include \"fonts/glyphs.h\"\n\nnamespace sorvan::platform::fonts {\n\n";
        emit(o, "kGlyphs8x8", small, 8);
        o << "\n";
        emit(o, "kGlyphs8x14", large, 14);
        o << "\n} // namespace sorvan::platform::fonts\n";

        std::ofstream(argv[4]) << o.str();
        std::ofstream(argv[5])
            << "The glyph tables in this directory are generated from the Schumacher\n"
            << "Clean fonts of Debian's xfonts-base package, under this notice:\n\n"
            << notice;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fontgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
