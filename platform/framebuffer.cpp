// Indexed framebuffers of the BIOS graphics modes.
#include "framebuffer.h"

#include "fonts/glyphs.h"

#include <algorithm>

namespace sorvan::platform {

namespace {

// Keeps one colour index per pixel for the current BIOS graphics mode and turns the indices into
// RGB only when a picture is asked for. set_mode picks a row of this table, and its size, colour
// mask and cell height then drive clipping and addressing in the drawing calls. Until a mode is
// set, drawing does nothing and reads give 0. Characters and scrolling work on the same dots
// through cells 8 pixels wide. Drawing that passes its checks raises generation_ even if the dots
// end up the same.
constexpr GraphicsMode kModes[] = {
    {4, 320, 200, 3, 8},   {5, 320, 200, 3, 8},    {6, 640, 200, 1, 8},   {8, 160, 200, 15, 8},
    {9, 320, 200, 15, 8},  {10, 640, 200, 3, 8},   {13, 320, 200, 15, 8}, {14, 640, 200, 15, 8},
    {15, 640, 350, 1, 14}, {16, 640, 350, 15, 14},
};

// Which of the 16 colours each index shows: the 4-colour modes start in the bright cyan,
// magenta (mode 5: red) and white palette, the 2-colour modes are black and white.
int shown_colour(uint8_t mode, uint8_t index) {
    static constexpr int four[4] = {0, 11, 13, 15}, five[4] = {0, 11, 12, 15};
    switch (mode) {
    case 4:
    case 10:
        return four[index & 3];
    case 5:
        return five[index & 3];
    case 6:
    case 15:
        return index ? 15 : 0;
    default:
        return index & 15;
    }
}

} // namespace

const uint8_t kPcColours[16][3] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
};

const GraphicsMode* graphics_mode(uint8_t mode) {
    for (const GraphicsMode& m : kModes)
        if (m.mode == mode) return &m;
    return nullptr;
}

bool Framebuffer::set_mode(uint8_t mode) {
    const GraphicsMode* m = graphics_mode(mode);
    if (!m) return false;
    mode_ = m;
    // Setting the current mode again also clears the screen, because assign rewrites all dots.
    dots_.assign(size_t(m->width) * size_t(m->height), 0);
    ++generation_;
    return true;
}

void Framebuffer::write_dot(int x, int y, uint8_t colour) {
    if (!mode_ || x < 0 || y < 0 || x >= mode_->width || y >= mode_->height) return;
    uint8_t& dot = dots_[size_t(y) * size_t(mode_->width) + size_t(x)];
    // max_colour is at most 15, so the mask also strips the XOR flag in bit 7. In mode 4, colour
    // 83h over a dot of 1 gives c = 3 and 1 ^ 3 = 2; writing it again brings back 1.
    const uint8_t c = colour & mode_->max_colour;
    dot = (colour & 0x80) ? uint8_t(dot ^ c) : c;
    ++generation_;
}

uint8_t Framebuffer::read_dot(int x, int y) const {
    if (!mode_ || x < 0 || y < 0 || x >= mode_->width || y >= mode_->height) return 0;
    return dots_[size_t(y) * size_t(mode_->width) + size_t(x)];
}

void Framebuffer::write_char(int row, int column, uint8_t code, uint8_t attribute) {
    // A cell that passes this check has all its dots inside dots_, so the loops below need no test
    // per pixel.
    if (!mode_ || row < 0 || column < 0 || row >= mode_->rows() || column >= mode_->columns())
        return;
    const uint8_t* glyph =
        mode_->cell_height == 14 ? fonts::kGlyphs8x14[code] : fonts::kGlyphs8x8[code];
    const bool xor_mode = attribute & 0x80;
    const uint8_t colour = attribute & mode_->max_colour;
    for (int i = 0; i < mode_->cell_height; ++i)
        for (int j = 0; j < 8; ++j) {
            const bool on = glyph[i] & (0x80 >> j);
            uint8_t& dot = dots_[size_t(row * mode_->cell_height + i) * size_t(mode_->width) +
                                 size_t(column * 8 + j)];
            if (xor_mode) {
                // Clear glyph bits leave the dot alone, so writing the same character twice
                // restores the cell.
                if (on) dot ^= colour;
            } else {
                dot = on ? colour : 0;
            }
        }
    ++generation_;
}

void Framebuffer::scroll(bool up, int lines, int top, int left, int bottom, int right,
                         uint8_t fill) {
    if (!mode_) return;
    top = std::max(top, 0);
    left = std::max(left, 0);
    bottom = std::min(bottom, mode_->rows() - 1);
    right = std::min(right, mode_->columns() - 1);
    if (top > bottom || left > right) return;
    const int height = bottom - top + 1;
    // The count is compared with the height left after clipping; a negative count clears the
    // window too.
    if (lines <= 0 || lines > height) lines = height;
    const int ch = mode_->cell_height, w = mode_->width;
    const uint8_t colour = fill & mode_->max_colour;
    // Finds the first dot of pixel line i of a cell row at the window's left edge. In mode 4 with
    // left = 5, cell row 2 and i = 3 give (2 * 8 + 3) * 320 + 40 = 6120.
    auto pixel_row = [&](int cell_row, int i) {
        return dots_.begin() + (cell_row * ch + i) * w + left * 8;
    };
    const int span = (right - left + 1) * 8;
    // Starting at the edge the text moves towards means a row is copied before it is overwritten.
    // Scrolling rows 0 to 4 up by 1 copies 1 to 0, then 2 to 1, and so on, and fills row 4 last.
    for (int k = 0; k < height; ++k) {
        // Up: rows take the row `lines` below them, the last ones are filled; down mirrors it.
        const int dest = up ? top + k : bottom - k;
        const int src = up ? dest + lines : dest - lines;
        for (int i = 0; i < ch; ++i) {
            if (k < height - lines)
                std::copy_n(pixel_row(src, i), span, pixel_row(dest, i));
            else
                std::fill_n(pixel_row(dest, i), span, colour);
        }
    }
    ++generation_;
}

RgbImage Framebuffer::picture() const {
    if (!mode_) return {};
    RgbImage image(mode_->width, mode_->height);
    for (int y = 0; y < mode_->height; ++y)
        for (int x = 0; x < mode_->width; ++x) {
            // The stored index is not yet a PC colour: index 1 in mode 4 becomes colour 11 here.
            const uint8_t* c = kPcColours[shown_colour(mode_->mode, read_dot(x, y))];
            std::copy_n(c, 3, image.at(x, y));
        }
    return image;
}

} // namespace sorvan::platform
