// What the program tests share on a headless machine: the text screen read back, a folder of the
// test's own for fixtures and dumps, and data files.
#pragma once

#include "platform/pc.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace sorvan::testing {

// n characters of row `row` of the text screen from column `column`.
inline std::string screen_text(int row, int column, int n) {
    std::string s;
    for (int k = 0; k < n; ++k)
        s += char(platform::peek(0xB800, uint16_t(row * 160 + (column + k) * 2)));
    return s;
}

// A fresh folder for each instance, gone with it.
struct Folder {
    static inline int made = 0;
    std::string path = ::testing::TempDir() + "sorvan-test-" + std::to_string(getpid()) + "-" +
                       std::to_string(++made);
    Folder() { std::filesystem::create_directories(path); }
    ~Folder() { std::filesystem::remove_all(path); }
    void write(const std::string& name, const std::string& text) const {
        std::ofstream(path + "/" + name, std::ios::binary) << text;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(path + "/" + name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool has(const std::string& name) const { return std::filesystem::exists(path + "/" + name); }
    // Row `row` of the text dump NAME.txt written by {dump NAME}.
    std::string dump_row(const std::string& name, int row) const {
        std::ifstream in(path + "/" + name + ".txt");
        std::string line;
        for (int r = 0; r <= row && std::getline(in, line); ++r) {
        }
        return line;
    }
};

// A data file titled "test data": the variables (name, unit) and the records as written.
inline std::string data_file(const std::vector<std::pair<std::string, std::string>>& vars,
                             const std::vector<std::string>& records) {
    std::string s = "test data\n" + std::to_string(vars.size()) + "\n";
    for (const auto& [name, unit] : vars) {
        std::string line = name;
        line.resize(10, ' ');
        s += line + unit + "\n";
    }
    for (const std::string& r : records)
        s += r + "\n";
    return s;
}

} // namespace sorvan::testing
