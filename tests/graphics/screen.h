// A fresh headless machine per test, with the adapter and printer file a test asks for, and
// reads of what ended up on its screen.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <unistd.h>

#include "graphics/primitives.h"
#include "platform/pc.h"

namespace sorvan::graphics::testing {

inline int mode() {
    return platform::peek(0x40, 0x49);
}

// BIOS read dot at a screen column and row from the top.
inline int dot(int x, int row) {
    platform::Regs r;
    r.set_ah(0x0D);
    r.cx = uint16_t(x);
    r.dx = uint16_t(row);
    platform::int10(r);
    return r.al();
}
inline void set_dot(int x, int row, int colour) {
    platform::Regs r;
    r.set_ah(0x0C);
    r.set_al(uint8_t(colour));
    r.cx = uint16_t(x);
    r.dx = uint16_t(row);
    platform::int10(r);
}
inline int herc_dot(int x, int row) {
    return (platform::peek(0xB000, herc_offset(x, row)) & herc_mask(x)) ? 1 : 0;
}
// Bit b (0 = rightmost pixel) of row i of a ROM glyph.
inline bool glyph_bit(int code, int i, int b) {
    return (platform::peek(0xF000, uint16_t(0xFA6E + code * 8 + i)) >> b) & 1;
}

// Glyph bit shown at (bx, by) of the 8x8 box, by counted from the box's top, per direction.
inline bool turned_bit(int code, int direction, int bx, int by) {
    switch (direction) {
    case 0:
        return glyph_bit(code, by, 7 - bx);
    case 1:
        return glyph_bit(code, bx, by);
    case 2:
        return glyph_bit(code, 7 - by, bx);
    default:
        return glyph_bit(code, 7 - bx, 7 - by);
    }
}

class Machine : public ::testing::Test {
  protected:
    void start(const char* video, const std::string& script = "") {
        dir_ = std::filesystem::temp_directory_path() /
               ("sorvan-graphics-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        ::setenv("SORVAN_VIDEO", video, 1);
        ::setenv("SORVAN_PRINTER", printer_path().c_str(), 1);
        session_.emplace(platform::HeadlessOptions{script, dir_.string()});
    }
    void TearDown() override {
        session_.reset();
        std::filesystem::remove_all(dir_);
    }

    std::string printer_path() const { return (dir_ / "printer.prn").string(); }
    std::string printed() const {
        std::ifstream in(printer_path(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::filesystem::path dir() const { return dir_; }

  private:
    std::filesystem::path dir_;
    std::optional<platform::Session> session_;
};

} // namespace sorvan::graphics::testing
