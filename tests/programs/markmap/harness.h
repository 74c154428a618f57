// A headless machine fed by a key script, markmap's state with its screens and NCAR attached,
// fixture files in a folder of their own, the screen's text, and the metacode file decoded.
#pragma once

#include "engine/textscreen.h"
#include "engine/values.h"
#include "platform/pc.h"
#include "plotlib/ncar.h"
#include "programs/markmap/screens.h"
#include "programs/markmap/state.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

extern "C" {
void aggetf_(const char* name, float* value, std::size_t name_len);
}

namespace sorvan::markmap::testing {

inline float autograph(const std::string& name) {
    float v = 0.0f;
    aggetf_(name.data(), &v, name.size());
    return v;
}

// n characters of the text screen from row, column.
inline std::string screen_text(int row, int column, int n) {
    std::string s;
    for (int k = 0; k < n; ++k)
        s += char(platform::peek(0xB800, uint16_t(row * 160 + (column + k) * 2)));
    return s;
}

struct Folder {
    static inline int made = 0;
    std::string path = ::testing::TempDir() + "markmap-test-" + std::to_string(getpid()) + "-" +
                       std::to_string(++made);
    Folder() { std::filesystem::create_directories(path); }
    ~Folder() { std::filesystem::remove_all(path); }
    void write(const std::string& name, const std::string& text) const {
        std::ofstream(path + "/" + name, std::ios::binary) << text;
    }
};

struct Program {
    Folder folder;
    platform::Session session;
    std::unique_ptr<Markmap> m = std::make_unique<Markmap>();
    explicit Program(const std::string& keys = "")
        : session(platform::HeadlessOptions{keys, folder.path}) {
        m->form = markmap_form();
        m->defs.prefix = folder.path + "/";
        plotlib::attach_ncar(m->pkg);
        engine::CLEARSCRN();
    }
    std::string path(const std::string& name) const { return folder.path + "/" + name; }
};

// A data file: title, variables (name, unit) and records as written.
inline std::string data_file(const std::vector<std::pair<std::string, std::string>>& vars,
                             const std::vector<std::string>& records) {
    std::string s = "markmap test data\n" + std::to_string(vars.size()) + "\n";
    for (const auto& [name, unit] : vars) {
        std::string line = name;
        line.resize(10, ' ');
        s += line + unit + "\n";
    }
    for (const std::string& r : records)
        s += r + "\n";
    return s;
}

// What a metacode file draws: vectors (pen, end point) and texts (anchor, colour, characters).
struct Drawn {
    std::vector<uint16_t> words;
    struct Vector {
        int32_t x, y, pen;
    };
    struct Text {
        int32_t x, y;
        std::string colour, chars;
    };
    std::vector<Vector> vectors;
    std::vector<Text> texts;
    std::vector<int> opcodes; // instructions in order
};

inline Drawn read_metacode(const std::string& file) {
    Drawn d;
    std::ifstream in(file, std::ios::binary);
    const std::string b{std::istreambuf_iterator<char>(in), {}};
    for (std::size_t i = 0; i + 1 < b.size(); i += 2)
        d.words.push_back(uint16_t(uint8_t(b[i]) | (uint8_t(b[i + 1]) << 8)));
    std::vector<uint16_t> stream;
    for (std::size_t r = 0; r + 720 <= d.words.size(); r += 720)
        stream.insert(stream.end(), d.words.begin() + long(r) + 2, d.words.begin() + long(r) + 720);
    int32_t x = 0, y = 0;
    std::string colour;
    for (std::size_t i = 0; i < stream.size();) {
        const uint16_t v = stream[i++];
        if (v == 0xA020) continue;
        if ((v >> 14) <= 1) {
            x = v;
            y = stream[i] & 0x7FFF;
            d.vectors.push_back({x, y, stream[i++] >> 15});
        } else if ((v >> 14) == 2) {
            x += ((v >> 8) & 0x3F) - 32;
            y += (v & 0x3F) - 32;
            d.vectors.push_back({x, y, (v >> 7) & 1});
        } else {
            const int op = (v >> 8) & 0x3F, n = v & 0xFF;
            d.opcodes.push_back(op);
            std::vector<uint16_t> operands(stream.begin() + long(i),
                                           stream.begin() + long(i + std::size_t(n + 1) / 2));
            i += std::size_t(n + 1) / 2;
            if (op == 33) {
                std::string s;
                for (const uint16_t w : operands)
                    s += {char(w >> 8), char(w & 0xFF)};
                d.texts.push_back({x, y, colour, s.substr(0, std::size_t(n))});
            } else if (op == 35 && (operands[0] >> 8) == 9) {
                colour = {char(operands[0] & 0xFF), char(operands[1] >> 8),
                          char(operands[1] & 0xFF)};
            }
        }
    }
    return d;
}

} // namespace sorvan::markmap::testing
