// Graphics key loop and the ESC/P bit-image dump of the screen.
#include "keyloop.h"

#include "engine/textscreen.h"
#include "platform/pc.h"
#include "primitives.h"

namespace sorvan::graphics {
namespace pc = sorvan::platform;

namespace {

constexpr uint8_t ESC = 0x1B;

using Sink = std::function<void(uint8_t)>;

void DUMPSTART(const Sink& send) { // line spacing 24/216 inch
    send(ESC);
    send('3');
    send(24);
}

// Single density up to 638 columns, else double; then n1 + 256 x n2 = width.
void DUMPBAND(const Sink& send, int width) {
    send(ESC);
    send(width < 639 ? 'K' : 'L');
    send(uint8_t(width & 0xFF));
    send(uint8_t(width >> 8));
}

void DUMPCRLF(const Sink& send) {
    send(0x0D);
    send(0x0A);
}

void DUMPEND(const Sink& send) { // line spacing 1/6 inch, and the bell
    send(ESC);
    send('2');
    send(0x07);
}

uint8_t bios_mode(uint8_t& page) {
    pc::Regs r;
    r.set_ah(0x0F);
    pc::int10(r);
    page = r.bh();
    return r.al();
}

// Pixel colour from the dump's source; `page` is the active BIOS display page.
int DUMPDOT(int flag, int column, int row, uint8_t page) {
    if (flag == 1)
        return (pc::peek(herc_segment(0), herc_offset(column, row)) & herc_mask(column)) ? 1 : 0;
    pc::Regs r;
    r.set_ah(0x0D);
    r.set_bh(page);
    r.cx = uint16_t(column);
    r.dx = uint16_t(row);
    pc::int10(r);
    return r.al();
}

// The dump's width and height; 0 x 0 when the current BIOS mode has no image.
void dump_size(int flag, int& width, int& height) {
    width = height = 0;
    if (flag == 1) {
        width = kHercWidth;
        height = kHercHeight;
        return;
    }
    uint8_t page;
    const uint8_t mode = bios_mode(page);
    if (mode == 4 || mode == 5 || mode == 13)
        width = 320, height = 200;
    else if (mode == 6 || mode == 14)
        width = 640, height = 200;
    else if (mode >= 15)
        width = 640, height = 350;
}

} // namespace

void GKEY(uint8_t& ascii, uint8_t& scan) {
    engine::RAWKEY(scan, ascii);
}

void GKEYLOOP(GraphicsState& g) {
    for (;;) {
        uint8_t ascii, scan;
        GKEY(ascii, scan);
        if (ascii == 'P' || ascii == 'p') {
            SCRDUMP(g.device.mode > 30 ? 1 : 0);
        } else if (ascii == 'Q' || ascii == 'q') {
            GLEAVE(g);
            return;
        }
    }
}

void PRNBYTE(uint8_t byte) {
    pc::Regs r;
    r.set_ah(0x00);
    r.set_al(byte);
    r.dx = 0;
    pc::int17(r);
}

void dump_stream(int width, int height, const std::function<int(int, int)>& colour,
                 const Sink& send) {
    if (width > 0) {
        DUMPSTART(send);
        for (int top = 0; top < height; top += 8) {
            DUMPBAND(send, width);
            for (int column = 0; column < width; ++column) {
                uint8_t byte = 0;
                // Rows under the last band's end are not on the screen: they print blank.
                for (int bit = 0; bit < 8 && top + bit < height; ++bit)
                    if (colour(column, top + bit) != 0) byte |= uint8_t(0x80 >> bit);
                send(byte);
            }
            DUMPCRLF(send);
        }
    }
    DUMPEND(send);
}

void SCRDUMP(int flag) {
    int width, height;
    dump_size(flag, width, height);
    uint8_t page;
    bios_mode(page);
    dump_stream(
        width, height, [&](int column, int row) { return DUMPDOT(flag, column, row, page); },
        PRNBYTE);
}

} // namespace sorvan::graphics
