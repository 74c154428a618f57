// A tiny program on the text machine for end-to-end tests: draws, echoes keys, starts itself as
// a child ("textdemo child") that goes on with the same keys, and shows the shift byte.
#include "platform/pc.h"

#include <cstdio>
#include <string>

using namespace sorvan::platform;

namespace {

void set_mode(uint8_t mode) {
    Regs r;
    r.ax = mode;
    int10(r);
}

void set_cursor(int row, int col) {
    Regs r;
    r.ax = 0x0200;
    r.dx = uint16_t(row << 8 | col);
    int10(r);
}

// Straight into video memory, as the form engine writes its screens.
void poke_text(int row, int col, const std::string& s, uint8_t attr) {
    for (size_t i = 0; i < s.size(); ++i) {
        auto off = uint16_t((row * 80 + col + i) * 2);
        poke(0xB800, off, uint8_t(s[i]));
        poke(0xB800, uint16_t(off + 1), attr);
    }
}

// Through the BIOS, one character at a time, as typed characters are echoed.
void bios_text(int row, int col, const std::string& s, uint8_t attr) {
    for (size_t i = 0; i < s.size(); ++i) {
        set_cursor(row, int(col + i));
        Regs r;
        r.ax = uint16_t(0x0900 | uint8_t(s[i]));
        r.bx = attr;
        r.cx = 1;
        int10(r);
    }
}

Regs key() {
    Regs r;
    r.ax = 0x0000;
    int16(r);
    return r;
}

std::string hex2(unsigned v) {
    char b[4];
    std::snprintf(b, sizeof b, "%02X", v & 0xFF);
    return b;
}

int child() {
    set_mode(3);
    poke_text(0, 0, "Child here", 0x0F);
    std::string typed;
    for (;;) {
        Regs k = key();
        if (k.al() == 13) return 7;
        typed += char(k.al());
        bios_text(1, 0, "Child typed: " + typed, 0x07);
    }
}

int parent() {
    set_mode(3);
    poke_text(0, 0, "\xC9" + std::string(20, '\xCD') + "\xBB", 0x07);
    poke_text(1, 0, "\xBA", 0x07);
    poke_text(1, 1, "     Text demo      ", 0x1F);
    poke_text(1, 21, "\xBA", 0x07);
    poke_text(2, 0, "\xC8" + std::string(20, '\xCD') + "\xBC", 0x07);
    set_cursor(10, 0);
    console_write("console record one");
    console_write("console record two");
    std::string typed;
    for (;;) {
        set_cursor(6, int(7 + typed.size()));
        Regs k = key();
        bios_text(5, 0, "Last key: " + hex2(k.ah()) + "/" + hex2(k.al()), 0x07);
        if (k.al() >= 0x20 && k.al() < 0x7F) typed += char(k.al());
        bios_text(6, 0, "Typed: " + typed, 0x07);
        switch (k.al()) {
        case 'q':
            set_mode(3);
            return 0;
        case 'c': {
            int status = run_program("TEXTDEMO", {"child"});
            bios_text(7, 0, "Child status: " + std::to_string(status), 0x70);
            break;
        }
        case 's': {
            Regs r;
            r.ax = 0x0200;
            int16(r);
            bios_text(8, 0, "Shift: " + hex2(r.al()), 0x07);
            break;
        }
        default:
            break;
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    Session session(argc, argv);
    if (argc > 1 && std::string(argv[1]) == "child") return child();
    return parent();
}
