// Builds the stroke-font file HERSHY.BAR from the Hershey fonts in .jhf form.
//
// Usage: mkhershy <directory of .jhf files> <output file>
//
// Layout: 80-byte records from 1; record 1 the highest record; record 2 the directory of fonts
// 0..39 (first table record of each); two table records per font (80 glyph record numbers); then
// the glyphs: left, right, point count and 38 points, continued 40 points to a record. Identical
// glyphs share a record.
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kRecord = 80;
constexpr int kFonts = 34;
constexpr int kPenUp = -64;
constexpr std::string_view kGlyphChars =
    " !$&'()*+,-./0123456789:;=?@ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

struct Glyph {
    int left = 0, right = 0;
    std::vector<std::pair<int, int>> points;
};

using Font = std::vector<Glyph>; // ASCII 32..127

bool read_jhf(const std::string& path, Font& font) {
    std::ifstream in(path);
    if (!in) return false;
    std::string text, line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        text += line;
        text += '\n';
    }
    std::size_t at = 0;
    const auto next = [&]() -> int { // the next character that is not a line end
        while (at < text.size() && text[at] == '\n')
            ++at;
        return at < text.size() ? text[at++] : -1;
    };
    while (true) {
        std::string head;
        for (int i = 0; i < 8; ++i) {
            const int c = next();
            if (c < 0) return font.size() >= 96;
            head += char(c);
        }
        const int pairs = std::stoi(head.substr(5, 3));
        Glyph g;
        for (int i = 0; i < pairs; ++i) {
            const int a = next(), b = next();
            if (a < 0 || b < 0) return false;
            if (i == 0) {
                g.left = a - 'R';
                g.right = b - 'R';
            } else if (a == ' ' && b == 'R') {
                g.points.emplace_back(kPenUp, 0);
            } else {
                g.points.emplace_back(a - 'R', b - 'R');
            }
        }
        font.push_back(std::move(g));
        // The rest of the line, if any, is not part of the glyph.
        while (at < text.size() && text[at] != '\n')
            ++at;
    }
}

int fit(double v) {
    const int i = int(std::lround(v));
    return std::max(-63, std::min(127, i));
}

// The glyph rescaled from the Hershey grid (cap height 21 over baseline 9) to a group's height
// and baseline.
Glyph rescale(const Glyph& g, int height, int baseline) {
    const double k = height / 21.0;
    Glyph r{fit(g.left * k), fit(g.right * k), {}};
    for (const auto& [x, y] : g.points)
        r.points.emplace_back(x == kPenUp && y == 0
                                  ? std::pair{kPenUp, 0}
                                  : std::pair{fit(x * k), fit((y - 9) * k + baseline)});
    return r;
}

// A marker centred on the text's anchor line.
Glyph centred(const Glyph& g) {
    Glyph r{g.left, g.right, {}};
    for (const auto& [x, y] : g.points)
        r.points.emplace_back(x == kPenUp && y == 0 ? std::pair{kPenUp, 0}
                                                    : std::pair{x, fit(y + 9)});
    return r;
}

struct FontPlan {
    const char* file;
    int height, baseline;
};

// Fonts 0..33: two tiny ones, the roman faces, five small ones, twenty more faces, the marker
// font and a large one.
constexpr FontPlan kPlan[kFonts] = {
    {"rowmans", 9, 4},    {"rowmand", 9, 4},    {"rowmans", 21, 9}, {"rowmand", 21, 9},
    {"rowmant", 21, 9},   {"timesi", 21, 9},    {"scripts", 21, 9}, {"rowmans", 13, 6},
    {"rowmand", 13, 6},   {"futuram", 13, 6},   {"timesr", 13, 6},  {"greek", 13, 6},
    {"futural", 21, 9},   {"futuram", 21, 9},   {"timesr", 21, 9},  {"timesrb", 21, 9},
    {"timesib", 21, 9},   {"scriptc", 21, 9},   {"cursive", 21, 9}, {"gothiceng", 21, 9},
    {"gothicger", 21, 9}, {"gothicita", 21, 9}, {"gothgbt", 21, 9}, {"gothgrt", 21, 9},
    {"gothitt", 21, 9},   {"greek", 21, 9},     {"greekc", 21, 9},  {"greeks", 21, 9},
    {"cyrillic", 21, 9},  {"mathlow", 21, 9},   {"mathupp", 21, 9}, {"symbolic", 21, 9},
    {"rowmans", 20, 9},   {"rowmans", 42, 18},
};

// Characters of the marker font (32) and the marker shapes of markers.jhf they draw.
constexpr std::pair<char, char> kMarkers[] = {
    {'&', 'A'}, {'\'', 'B'}, {'B', 'C'}, {'?', 'D'}, {':', 'G'}, {'J', 'H'},
    {'2', 'E'}, {'*', 'I'},  {'+', 'G'}, {'O', 'A'}, {'X', 'H'},
};

// Glyphs that the programs' texts take from other faces: font 10's relation signs (the post plot
// legend's "#010Q" less than or equal, "#010O" less than) and font 6's exponent arrow (its scale
// note "10#006D%").
struct Substitute {
    int font;
    char key;
    const char* file;
    char shape;
};
constexpr Substitute kSubstitutes[] = {
    {10, 'Q', "mathlow", '&'}, {10, 'O', "mathlow", '<'}, {6, 'D', "rowmans", '^'}};

std::vector<uint8_t> glyph_bytes(const Glyph& g) {
    std::vector<uint8_t> b(kRecord, 0);
    b[0] = uint8_t(int8_t(g.left));
    b[1] = uint8_t(int8_t(g.right));
    const int n = int(g.points.size());
    b[2] = uint8_t(n & 0xFF);
    b[3] = uint8_t(n >> 8);
    std::size_t at = 4;
    for (const auto& [x, y] : g.points) {
        if (at == b.size()) b.resize(b.size() + kRecord, 0);
        b[at++] = uint8_t(int8_t(x));
        b[at++] = uint8_t(int8_t(y));
    }
    return b;
}

void put16(std::vector<uint8_t>& file, std::size_t offset, int v) {
    file[offset] = uint8_t(v & 0xFF);
    file[offset + 1] = uint8_t((v >> 8) & 0xFF);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: mkhershy <jhf directory> <output file>\n";
        return 2;
    }
    const std::string dir = argv[1];
    std::map<std::string, Font> sources;
    const auto source = [&](const std::string& name) -> const Font& {
        auto it = sources.find(name);
        if (it == sources.end()) {
            Font f;
            if (!read_jhf(dir + "/" + name + ".jhf", f)) {
                std::cerr << "mkhershy: cannot read " << dir << "/" << name << ".jhf\n";
                std::exit(1);
            }
            it = sources.emplace(name, std::move(f)).first;
        }
        return it->second;
    };

    const int first_glyph = 3 + 2 * kFonts;
    std::vector<uint8_t> file(std::size_t(first_glyph - 1) * kRecord, 0);
    std::map<std::vector<uint8_t>, int> shared;
    int next_record = first_glyph;
    for (int font = 0; font < kFonts; ++font) {
        const int table = 3 + 2 * font;
        put16(file, kRecord + 2 * std::size_t(font), table);
        const FontPlan& plan = kPlan[font];
        const Font& src = source(plan.file);
        for (int i = 0; i < 80; ++i) {
            const char c = kGlyphChars[std::size_t(i)];
            Glyph g = rescale(src[std::size_t(c - 32)], plan.height, plan.baseline);
            if (font == 32)
                for (const auto& [key, shape] : kMarkers)
                    if (key == c) g = centred(source("markers")[std::size_t(shape - 32)]);
            for (const Substitute& sub : kSubstitutes)
                if (sub.font == font && sub.key == c)
                    g = rescale(source(sub.file)[std::size_t(sub.shape - 32)], plan.height,
                                plan.baseline);
            const std::vector<uint8_t> bytes = glyph_bytes(g);
            auto [it, fresh] = shared.emplace(bytes, next_record);
            if (fresh) {
                file.insert(file.end(), bytes.begin(), bytes.end());
                next_record += int(bytes.size()) / kRecord;
            }
            put16(file, std::size_t(table - 1) * kRecord + 2 * std::size_t(i), it->second);
        }
    }
    if (next_record - 1 > 32767) {
        std::cerr << "mkhershy: too many records\n";
        return 1;
    }
    put16(file, 0, next_record - 1);
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
    if (!out) {
        std::cerr << "mkhershy: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
