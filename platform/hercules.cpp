// The Hercules graphics card's status port and page decoding.
#include "hercules.h"

namespace sorvan::platform {

namespace {
// A frame's worth of status reads: long enough to look like a display, far below the
// 8000h reads an identification routine waits for a change of the sync bit.
constexpr unsigned kReadsPerFrame = 256;
} // namespace

uint8_t HerculesCard::read_status(uint8_t id_bits, bool sync_toggles) {
    const unsigned n = reads_++;
    uint8_t status = uint8_t(id_bits & 0x70) | uint8_t(n & 1);
    if (sync_toggles && n % kReadsPerFrame >= kReadsPerFrame / 8) status |= 0x80;
    return status;
}

RgbImage decode_hercules_page(const uint8_t* page) {
    RgbImage image(kHerculesWidth, kHerculesHeight);
    for (int y = 0; y < kHerculesHeight; ++y)
        for (int x = 0; x < kHerculesWidth; ++x)
            if (page[hercules_offset(x, y)] & (0x80 >> (x % 8))) {
                uint8_t* p = image.at(x, y);
                p[0] = p[1] = p[2] = 0xFF;
            }
    return image;
}

} // namespace sorvan::platform
