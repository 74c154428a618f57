// Helpers of the engine tests: a fresh headless machine fed by a key script, and the text screen,
// cursor and speaker read back through the machine's memory and ports, temporary folders and dumps.
#pragma once

#include "engine/textscreen.h"
#include "platform/pc.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace sorvan::engine::test {

inline uint16_t video_segment() {
    return platform::peek(0x40, 0x49) == 7 ? 0xB000 : 0xB800;
}

inline std::string screen_row(int row, int from = 0, int count = 80) {
    std::string s;
    for (int c = from; c < from + count; ++c)
        s += char(platform::peek(video_segment(), uint16_t((row * 80 + c) * 2)));
    return s;
}

inline uint8_t screen_char(int row, int col) {
    return platform::peek(video_segment(), uint16_t((row * 80 + col) * 2));
}

inline uint8_t screen_attr(int row, int col) {
    return platform::peek(video_segment(), uint16_t((row * 80 + col) * 2 + 1));
}

// Cursor of page 0 as the BIOS keeps it.
inline int cursor_row() {
    return platform::peek(0x40, 0x51);
}
inline int cursor_col() {
    return platform::peek(0x40, 0x50);
}

// The speaker's last divisor tells whether the error sound played since forget_buzz().
inline void forget_buzz() {
    SPEAKER(1);
    SPEAKER(0);
}
inline bool buzzed() {
    return platform::inp(0x42) == (1193180 / 20 & 0xFF);
}

// A fresh machine whose keyboard types the script.
struct Machine {
    explicit Machine(const std::string& script = "", const std::string& dump_dir = "")
        : session(platform::HeadlessOptions{script, dump_dir}) {
        CLEARSCRN();
        forget_buzz();
    }
    platform::Session session;
};

// A fresh directory for screen dumps and files, removed afterwards.
struct TempDir {
    TempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "engine-XXXXXX").string();
        path = mkdtemp(tmpl.data());
    }
    ~TempDir() { std::filesystem::remove_all(path); }
    std::string path;
};

// The screen as a {dump NAME} token wrote it: 25 lines of 80 characters in UTF-8 and 25 lines
// of hex attributes.
struct Dump {
    Dump(const std::string& dir, const std::string& name) {
        std::ifstream t(dir + "/" + name + ".txt"), a(dir + "/" + name + ".attr");
        for (std::string line; std::getline(t, line);) {
            std::vector<std::string> cells; // one UTF-8 character each
            for (char c : line)
                if ((c & 0xC0) != 0x80 || cells.empty())
                    cells.emplace_back(1, c);
                else
                    cells.back() += c;
            text.push_back(cells);
        }
        for (std::string line; std::getline(a, line);)
            attrs.push_back(line);
    }
    std::string row(int r, int from, int count) const {
        std::string s;
        for (int c = from; c < from + count; ++c)
            s += text.at(r).at(c);
        return s;
    }
    int attr(int r, int c) const { return std::stoi(attrs.at(r).substr(2 * c, 2), nullptr, 16); }
    std::vector<std::vector<std::string>> text;
    std::vector<std::string> attrs;
};

} // namespace sorvan::engine::test
