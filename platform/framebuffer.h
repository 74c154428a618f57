// The BIOS graphics modes as indexed framebuffers: dots, BIOS character output, pictures.
#pragma once

#include "png.h"

#include <cstdint>
#include <vector>

namespace sorvan::platform {

// The 16 colours of the colour adapters, as red, green and blue.
extern const uint8_t kPcColours[16][3];

// A BIOS graphics mode: its size, the largest colour index and the character cell height.
struct GraphicsMode {
    uint8_t mode;
    int width, height;
    uint8_t max_colour; // colours are masked with it (1, 3 or 15)
    int cell_height;    // 8 in 200-line modes, 14 in 350-line modes
    int columns() const { return width / 8; }
    int rows() const { return height / cell_height; }
};

// The mode's description, or nullptr when the BIOS mode is not a graphics mode.
const GraphicsMode* graphics_mode(uint8_t mode);

class Framebuffer {
  public:
    // Enters the graphics mode and clears the screen; false (nothing changes) when the mode is
    // not a graphics mode.
    bool set_mode(uint8_t mode);
    const GraphicsMode& mode() const { return *mode_; }
    bool active() const { return mode_ != nullptr; }
    void deactivate() { mode_ = nullptr; }

    // BIOS write dot: colour masked to the mode's depth; bit 7 XORs it into the dot.
    // Dots outside the screen are ignored and read as 0.
    void write_dot(int x, int y, uint8_t colour);
    uint8_t read_dot(int x, int y) const;

    // BIOS character output into text cell (row, column): glyph dots in the attribute's colour and
    // the rest of the cell in 0, or with bit 7 the glyph XORed onto the cell. Cells outside the
    // screen are ignored.
    void write_char(int row, int column, uint8_t code, uint8_t attribute);

    // BIOS scroll of a window of text cells up or down by lines, new cells in the fill colour;
    // lines 0 or more than the window's height clears the window.
    void scroll(bool up, int lines, int top, int left, int bottom, int right, uint8_t fill);

    // The screen in the mode's palette.
    RgbImage picture() const;

    // Changes whenever a dot may have changed (presenters redraw when it moved on).
    uint64_t generation() const { return generation_; }

  private:
    const GraphicsMode* mode_ = nullptr;
    std::vector<uint8_t> dots_;
    uint64_t generation_ = 0;
};

} // namespace sorvan::platform
