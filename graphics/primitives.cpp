// Device primitives: BIOS write-dot lines and glyphs, Hercules page lines, glyphs and registers.
#include "primitives.h"

#include <array>
#include <cstdlib>

#include "platform/pc.h"

namespace sorvan::graphics {
namespace pc = sorvan::platform;

namespace {

constexpr std::array<uint8_t, 15> kHercTextRegs = {0x61, 0x50, 0x52, 0x0F, 0x19, 0x06, 0x19, 0x19,
                                                   0x02, 0x0D, 0x0B, 0x0C, 0x00, 0x00, 0x00};
constexpr std::array<uint8_t, 15> kHercGraphicsRegs = {
    0x35, 0x2D, 0x2E, 0x07, 0x5B, 0x02, 0x57, 0x57, 0x02, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00};

constexpr uint16_t kFontSegment = 0xF000, kFontOffset = 0xFA6E;

// The active display page and the size of the current BIOS graphics mode (0 x 0 in text modes).
struct BiosScreen {
    // Read afresh for each line or glyph, so a mode change between calls is picked up. A mode not
    // listed leaves the size at 0 x 0, and dot then drops everything.
    uint8_t page = 0;
    int width = 0, height = 0;

    BiosScreen() {
        pc::Regs r;
        r.set_ah(0x0F);
        pc::int10(r);
        page = r.bh();
        switch (r.al()) {
        case 4:
        case 5:
        case 9:
        case 13:
            width = 320, height = 200;
            break;
        case 6:
        case 10:
        case 14:
            width = 640, height = 200;
            break;
        case 8:
            width = 160, height = 200;
            break;
        case 15:
        case 16:
            width = 640, height = 350;
            break;
        default:
            break;
        }
    }

    void dot(int x, int y, int colour) const {
        // Tested before the casts, since a column of -1 would turn into 65535.
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        pc::Regs r;
        r.set_ah(0x0C);
        r.set_al(uint8_t(colour));
        r.set_bh(page);
        r.cx = uint16_t(x);
        r.dx = uint16_t(y);
        pc::int10(r);
    }
};

// Entry i goes to register i: the first port selects the register, the second takes its value, so
// the two writes must stay paired and in this order.
void write_regs(const std::array<uint8_t, 15>& regs) {
    for (unsigned i = 0; i < regs.size(); ++i) {
        pc::outp(0x3B4, uint8_t(i));
        pc::outp(0x3B5, regs[i]);
    }
}

} // namespace

// Eight bytes per code, so code 65 starts 520 bytes into the font. The code is not checked here;
// both glyph routines reject anything outside 0..127 first.
void rom_glyph(int code, uint8_t glyph[8]) {
    for (int i = 0; i < 8; ++i)
        glyph[i] = pc::peek(kFontSegment, uint16_t(kFontOffset + code * 8 + i));
}

// Integer error stepping along the longer axis. For (0,0)-(4,2) the error starts at 0 and the dots
// are (0,0), (1,1), (2,1), (3,2), (4,2). Equal ends give one dot.
void BIOSLINE(int x1, int row1, int x2, int row2, int colour) {
    const BiosScreen screen;
    const int dx = std::abs(x2 - x1), dy = std::abs(row2 - row1);
    const int sx = x2 - x1 >= 0 ? 1 : -1, sy = row2 - row1 >= 0 ? 1 : -1;
    const bool x_major = dx >= dy;
    const int dmaj = x_major ? dx : dy, dmin = x_major ? dy : dx;
    int error = 2 * dmin - dmaj;
    int x = x1, y = row1;
    for (int i = 0; i <= dmaj; ++i) {
        screen.dot(x, y, colour);
        if (error < 0) {
            (x_major ? x : y) += x_major ? sx : sy;
            error += 2 * dmin;
        } else {
            x += sx;
            y += sy;
            error += 2 * dmin - 2 * dmaj;
        }
    }
}

// Adds each axis length to its own sum and steps that axis when the sum passes n. For (0,0)-(4,2)
// the dots are (0,0), (1,0), (2,1), (3,1), (4,2), so ties fall differently than in BIOSLINE.
void HERCLINE(int x1, int row1, int x2, int row2, int page) {
    const int dx = x2 - x1, dy = row2 - row1;
    const int adx = std::abs(dx), ady = std::abs(dy);
    const int n = std::max(adx, ady);
    int x = x1, y = row1, xsum = 0, ysum = 0;
    HERCDOT(page, x, y);
    // The first round only fills the sums and moves nothing, hence n + 1 rounds for n steps; the
    // moved flag keeps the start from being drawn twice.
    for (int i = 0; i <= n; ++i) {
        bool moved = false;
        xsum += adx;
        ysum += ady;
        if (xsum > n) {
            xsum -= n;
            x += dx > 0 ? 1 : -1;
            moved = true;
        }
        if (ysum > n) {
            ysum -= n;
            y += dy > 0 ? 1 : -1;
            moved = true;
        }
        if (moved) HERCDOT(page, x, y);
    }
}

void BIOSCHAR(int code, int row, int column, int colour, int direction) {
    if (code < 0 || code >= 128 || direction < 0 || direction > 3) return;
    const BiosScreen screen;
    uint8_t glyph[8];
    rom_glyph(code, glyph);
    // Directions 2 and 3 are 0 and 1 turned by half a turn: both the byte order and the bit order
    // reverse. All four fill the same box, rows row - 7 to row and columns column to column + 7.
    const bool reversed = direction == 2 || direction == 3;
    for (int k = 0; k < 8; ++k) {
        const uint8_t byte = glyph[reversed ? 7 - k : k];
        for (int b = 0; b < 8; ++b) {
            // Directions 0 and 1 take the bits from bit 7 down, 2 and 3 from bit 0 up.
            const bool set = (direction == 0 || direction == 1) ? (byte & (0x80 >> b)) != 0
                                                                : (byte & (1 << b)) != 0;
            const int c = set ? colour : 0;
            if (direction == 0 || direction == 2)
                screen.dot(column + b, row - 7 + k, c); // byte k fills a row from the top down
            else
                screen.dot(column + k, row - b, c); // byte k fills a column from the row upward
        }
    }
}

void HERCCHAR(int code, int row, int column, int direction, int page) {
    if (code < 0 || code >= 128) return;
    uint8_t glyph[8];
    rom_glyph(code, glyph);
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j) {
            // Clear bits are skipped, so what lies under the glyph shows through. Bit 7 of byte 0,
            // the glyph's top left pixel, lands in the top left, bottom left, bottom right and top
            // right corner of the box for directions 0 to 3.
            if ((glyph[i] & (1 << j)) == 0) continue;
            switch (direction) {
            case 0:
                HERCDOT(page, column + 7 - j, row + i);
                break;
            case 1:
                HERCDOT(page, column + i, row + j);
                break;
            case 2:
                HERCDOT(page, column + j, row + 7 - i);
                break;
            case 3:
                HERCDOT(page, column + 7 - i, row + 7 - j);
                break;
            default:
                break;
            }
        }
}

void HERCDOT(int page, int x, int y) {
    // Must come before the offset is worked out, which holds only for coordinates on the screen.
    if (x < 0 || y < 0 || x >= kHercWidth || y >= kHercHeight) return;
    const uint16_t seg = herc_segment(page), off = herc_offset(x, y);
    // The byte is read first and the bit ORed in, so its other seven pixels survive. Pixel (10, 5)
    // is byte 0x2000 + 90 + 1 with mask 0x20.
    pc::poke(seg, off, uint8_t(pc::peek(seg, off) | herc_mask(x)));
}

void HERCFILL(int page, uint8_t byte) {
    const uint16_t seg = herc_segment(page);
    // Stops after 0x7FFE, beyond the last pixel's byte at 0x7E95, so the whole image is filled.
    for (uint16_t off = 0; off < 0x7FFF; ++off)
        pc::poke(seg, off, byte);
}

void HERCREGTXT() {
    write_regs(kHercTextRegs);
}
void HERCREGGFX() {
    write_regs(kHercGraphicsRegs);
}

void HERCGFXON() {
    // The page is cleared before the switch, so old text memory does not appear as dots.
    HERCFILL(0, 0);
    HERCREGGFX();
    pc::outp(0x3B8, 0x0A);
}

void HERCTXTON() {
    HERCREGTXT();
    pc::outp(0x3B8, 0x08);
    // Here the fill comes after the switch, unlike in HERCGFXON.
    HERCFILL(0, 0);
}

void HERCCELL(int page, uint8_t character, int column, int row) {
    // A row is 80 cells of two bytes: column 3 of row 2 is at 160 + 4 = 164. Only the character
    // byte is written, and the cell is not checked against the screen.
    pc::poke(herc_segment(page), uint16_t((row - 1) * 160 + (column - 1) * 2), character);
}

} // namespace sorvan::graphics
