// PNG files of RGB pictures through libpng's simplified interface.
#include "png.h"

#include <libpng16/png.h>

#include <cstring>

namespace sorvan::platform {

bool write_png(const std::string& path, const RgbImage& image) {
    // Refused before the casts below, where a width of -1 would turn into 4294967295.
    if (image.width <= 0 || image.height <= 0) return false;
    png_image info;
    // libpng expects a zeroed struct with the version set before its first call.
    std::memset(&info, 0, sizeof info);
    info.version = PNG_IMAGE_VERSION;
    info.width = png_uint_32(image.width);
    info.height = png_uint_32(image.height);
    info.format = PNG_FORMAT_RGB;
    // Row stride 0 means rows packed without padding, width * 3 bytes each, as RgbImage holds
    // them.
    const bool ok = png_image_write_to_file(&info, path.c_str(), 0, image.rgb.data(), 0, nullptr);
    png_image_free(&info);
    return ok;
}

std::optional<RgbImage> read_png(const std::string& path) {
    png_image info;
    std::memset(&info, 0, sizeof info);
    info.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&info, path.c_str())) return std::nullopt;
    info.format = PNG_FORMAT_RGB; // libpng converts grey, palette and alpha files
    RgbImage image(int(info.width), int(info.height));
    // With no background colour given, libpng blends see-through pixels onto what the buffer
    // already holds; RgbImage zero-fills it, so they fall on black.
    if (!png_image_finish_read(&info, nullptr, image.rgb.data(), 0, nullptr)) {
        png_image_free(&info);
        return std::nullopt;
    }
    return image;
}

} // namespace sorvan::platform
