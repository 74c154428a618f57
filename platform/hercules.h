// The Hercules graphics card: mode control, status port and its interleaved graphics pages.
#pragma once

#include "png.h"

#include <cstddef>
#include <cstdint>

namespace sorvan::platform {

// Its 64 KiB of memory sit at B000:0000; page 1 starts at B800:0000 = B000:8000.
constexpr uint32_t kHerculesMemory = 0xB0000;
constexpr uint32_t kHerculesPageSize = 0x8000;
constexpr int kHerculesWidth = 720, kHerculesHeight = 348;
constexpr int kHerculesBytesPerLine = kHerculesWidth / 8;

// Byte of pixel (x, y) within a page: four banks of every fourth scan line, 2000h apart;
// the pixel is bit 7 - x mod 8 of that byte.
constexpr size_t hercules_offset(int x, int y) {
    return size_t(y % 4) * 0x2000 + size_t(y / 4) * kHerculesBytesPerLine + size_t(x / 8);
}

class HerculesCard {
  public:
    // Mode control port 3B8h: bit 1 graphics, bit 3 video on, bit 7 shows page 1.
    void write_mode_control(uint8_t value) { mode_control_ = value; }
    bool graphics() const { return mode_control_ & 0x02; }
    bool video_on() const { return mode_control_ & 0x08; }
    int shown_page() const { return mode_control_ >> 7; }

    // Status port 3BAh: bits 6..4 identify the card, bit 7 (vertical sync) changes every so many
    // reads on a Hercules card and never on a plain monochrome adapter, bit 0 (horizontal
    // retrace) changes on every read.
    uint8_t read_status(uint8_t id_bits, bool sync_toggles);

  private:
    uint8_t mode_control_ = 0;
    unsigned reads_ = 0;
};

// A graphics page as a picture: set bits white, clear bits black. page points at its 32 KiB.
RgbImage decode_hercules_page(const uint8_t* page);

} // namespace sorvan::platform
