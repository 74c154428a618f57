// A headless machine fed by a key script, isolyn's state with its screens, a temporary folder
// for fixtures and a reader of the text screen.
#pragma once

#include "engine/textscreen.h"
#include "platform/pc.h"
#include "programs/isolyn/screens.h"
#include "programs/isolyn/state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace sorvan::isolyn::testing {

// n characters of row `row` from column `column`.
inline std::string screen_text(int row, int column, int n) {
    std::string s;
    for (int k = 0; k < n; ++k)
        s += char(platform::peek(0xB800, uint16_t(row * 160 + (column + k) * 2)));
    return s;
}

struct Folder {
    static inline int made = 0;
    std::string path = ::testing::TempDir() + "isolyn-test-" + std::to_string(getpid()) + "-" +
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
};

// Row `row` of the text dump NAME.txt written by {dump NAME}.
inline std::string dump_row(const Folder& f, const std::string& name, int row) {
    std::istringstream in(f.read(name + ".txt"));
    std::string line;
    for (int k = 0; k <= row && std::getline(in, line); ++k) {
    }
    return line;
}

struct Program {
    Folder folder;
    platform::Session session;
    std::unique_ptr<Isolyn> s = std::make_unique<Isolyn>();
    explicit Program(const std::string& keys = "")
        : session(platform::HeadlessOptions{keys, folder.path}) {
        s->form = isolyn_form();
        s->defs.prefix = folder.path + "/";
        engine::CLEARSCRN();
    }
};

// A data file of X, Y and V with the given records ("x y v" each).
inline std::string grid_file(const std::vector<std::string>& records, int nvar = 3) {
    static const char* names[] = {"X         EAST      ", "Y         NORTH     ",
                                  "V         PPM       ", "SD        PPM       "};
    std::string t = "test grid\n" + std::to_string(nvar) + "\n";
    for (int k = 0; k < nvar; ++k)
        t += std::string(names[k % 4]) + "\n";
    for (const std::string& r : records)
        t += r + "\n";
    return t;
}

} // namespace sorvan::isolyn::testing
