// A fresh headless machine and working directory per test, the metacode file's words read back,
// and the items they decode into.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/pc.h"
#include "plotlib/package.h"

namespace sorvan::plotlib::testing {

struct Fatal {}; // thrown by the fatal end in tests

class PlotTest : public ::testing::Test {
  protected:
    void SetUp() override { start(""); }
    void start(const std::string& script, const char* video = "ega") {
        session_.reset();
        dir_ = std::filesystem::temp_directory_path() /
               ("sorvan-plotlib-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        if (old_cwd_.empty()) old_cwd_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
        ::setenv("SORVAN_VIDEO", video, 1);
        session_.emplace(platform::HeadlessOptions{script, dir_.string()});
        p.fatal_end = [] { throw Fatal{}; };
    }
    void TearDown() override {
        CLOSEMETA(p);
        session_.reset();
        std::filesystem::current_path(old_cwd_);
        std::filesystem::remove_all(dir_);
    }

    std::filesystem::path dir() const { return dir_; }
    std::string meta() const { return (dir_ / "Metacode.met").string(); }

    // All 16-bit words of the metacode file, record after record.
    std::vector<uint16_t> words() {
        CLOSEMETA(p);
        std::ifstream in(meta(), std::ios::binary);
        const std::string b{std::istreambuf_iterator<char>(in), {}};
        std::vector<uint16_t> w;
        for (std::size_t i = 0; i + 1 < b.size(); i += 2)
            w.push_back(uint16_t(uint8_t(b[i]) | (uint8_t(b[i + 1]) << 8)));
        return w;
    }

    // Text row of the screen, as its 80 characters.
    static std::string row(int r) {
        std::string s;
        for (int c = 0; c < 80; ++c)
            s += char(platform::peek(0xB800, uint16_t((r * 80 + c) * 2)));
        return s;
    }
    static bool screen_has(const std::string& text) {
        for (int r = 0; r < 25; ++r)
            if (row(r).find(text) != std::string::npos) return true;
        return false;
    }

    PlotPackage p;

  private:
    std::filesystem::path dir_, old_cwd_;
    std::optional<platform::Session> session_;
};

// One decoded item: a vector (absolute position after it) or an instruction with its operands.
struct Item {
    enum Kind { vector, instruction } kind;
    bool is_short = false;
    int32_t x = 0, y = 0, pen = 0;
    int opcode = 0, count = 0; // count: the instruction's operand bytes
    std::vector<uint16_t> operands;
};

// Decodes words 3..720 of every record as one stream, skipping filler where an item begins.
inline std::vector<Item> decode(const std::vector<uint16_t>& w) {
    std::vector<uint16_t> stream;
    for (std::size_t r = 0; r + kRecordWords <= w.size(); r += kRecordWords)
        stream.insert(stream.end(), w.begin() + long(r) + 2, w.begin() + long(r) + kRecordWords);
    std::vector<Item> items;
    int32_t x = 0, y = 0;
    for (std::size_t i = 0; i < stream.size();) {
        const uint16_t v = stream[i++];
        if (v == kFiller) continue;
        Item it{};
        if ((v >> 14) <= 1) {
            x = v;
            y = stream[i] & 0x7FFF;
            it = {Item::vector, false, x, y, stream[i] >> 15, 0, 0, {}};
            ++i;
        } else if ((v >> 14) == 2) {
            x += ((v >> 8) & 0x3F) - 32;
            y += (v & 0x3F) - 32;
            it = {Item::vector, true, x, y, (v >> 7) & 1, 0, 0, {}};
        } else {
            it.kind = Item::instruction;
            it.opcode = (v >> 8) & 0x3F;
            const int n = v & 0xFF;
            it.count = n;
            for (int k = 0; k < (n + 1) / 2; ++k)
                it.operands.push_back(stream[i++]);
        }
        items.push_back(it);
    }
    return items;
}

// The characters of a text instruction.
inline std::string text_of(const Item& it) {
    std::string s;
    for (const uint16_t w : it.operands) {
        s += char(w >> 8);
        s += char(w & 0xFF);
    }
    return s.substr(0, std::size_t(it.count));
}

} // namespace sorvan::plotlib::testing
