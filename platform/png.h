// RGB pictures of the screen and their PNG files (screen dumps of graphics modes).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sorvan::platform {

// Rows top to bottom, three bytes (red, green, blue) per pixel.
struct RgbImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;

    RgbImage() = default;
    RgbImage(int w, int h) : width(w), height(h), rgb(size_t(w) * size_t(h) * 3, 0) {}
    uint8_t* at(int x, int y) { return &rgb[(size_t(y) * size_t(width) + size_t(x)) * 3]; }
    const uint8_t* at(int x, int y) const {
        return &rgb[(size_t(y) * size_t(width) + size_t(x)) * 3];
    }
    bool operator==(const RgbImage&) const = default;
};

// Writes the image as an 8-bit RGB PNG; false when the file cannot be written.
bool write_png(const std::string& path, const RgbImage& image);

// Reads a PNG as RGB; nothing when it is missing or not a PNG.
std::optional<RgbImage> read_png(const std::string& path);

} // namespace sorvan::platform
