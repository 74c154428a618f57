// Helpers shared by the platform tests: a fresh machine and short ways to call the BIOS.
#pragma once

#include "platform/machine.h"
#include "platform/pc.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace sorvan::platform::test {

inline Regs call10(uint16_t ax, uint16_t bx = 0, uint16_t cx = 0, uint16_t dx = 0) {
    Regs r;
    r.ax = ax;
    r.bx = bx;
    r.cx = cx;
    r.dx = dx;
    int10(r);
    return r;
}

inline Regs call16(uint8_t ah) {
    Regs r;
    r.set_ah(ah);
    int16(r);
    return r;
}

// The characters of a row of the visible page (code page 437 bytes).
inline std::string row_text(int row, int from = 0, int count = text_cols) {
    TextScreen cells = machine().visible_text();
    std::string s;
    for (int c = from; c < from + count; ++c)
        s += char(cells[row * text_cols + c].ch);
    return s;
}

inline uint8_t attr_at(int row, int col) {
    return machine().visible_text()[row * text_cols + col].attr;
}

// Writes text straight into colour video memory from a cell on, one attribute for all.
inline void poke_text(int row, int col, const std::string& s, uint8_t attr = 0x07) {
    for (size_t i = 0; i < s.size(); ++i) {
        uint16_t off = uint16_t((row * text_cols + col + i) * 2);
        poke(0xB800, off, uint8_t(s[i]));
        poke(0xB800, uint16_t(off + 1), attr);
    }
}

// A folder of the test's own, removed afterwards.
class TempDir : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string tmpl = (std::filesystem::temp_directory_path() / "sorvan-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

inline std::string read_file(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace sorvan::platform::test
