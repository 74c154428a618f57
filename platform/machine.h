// The machine the BIOS services act on: real-mode memory, ports, key queue and the presenter.
#pragma once

#include "adapter_profile.h"
#include "framebuffer.h"
#include "keys.h"
#include "presenter.h"
#include "printer.h"

#include <array>
#include <cstdint>
#include <deque>
#include <memory>

namespace sorvan::platform {

// Physical addresses of the places the services and presenters share.
namespace bda {
constexpr uint32_t equipment = 0x410;      // word: equipment list
constexpr uint32_t shift_flags = 0x417;    // keyboard flag byte
constexpr uint32_t video_mode = 0x449;     // current video mode
constexpr uint32_t columns = 0x44A;        // word: text columns
constexpr uint32_t page_size = 0x44C;      // word: bytes per video page
constexpr uint32_t page_start = 0x44E;     // word: offset of the active page
constexpr uint32_t cursor_pos = 0x450;     // 8 pages of (column, row)
constexpr uint32_t cursor_shape = 0x460;   // word: end line, start line
constexpr uint32_t active_page = 0x462;    // active display page
constexpr uint32_t crtc_base = 0x463;      // word: 3D4h colour, 3B4h mono
constexpr uint32_t tick_count = 0x46C;     // dword: ticks since midnight
constexpr uint32_t rows_minus_one = 0x484; // text rows - 1
} // namespace bda

constexpr uint32_t colour_text_base = 0xB8000;
constexpr uint32_t mono_text_base = 0xB0000;
constexpr int text_rows = 25;
constexpr int text_cols = 80;
constexpr int video_pages = 8;

// One text cell as it is stored in video memory.
struct Cell {
    uint8_t ch = ' ';
    uint8_t attr = 0x07;
    bool operator==(const Cell&) const = default;
};
using TextScreen = std::array<Cell, text_rows * text_cols>;

// Channel 2 of the interval timer and the speaker gate (ports 42h, 43h, 61h).
struct Speaker {
    uint16_t divisor = 0;
    bool high_next = false; // 42h takes the low byte first, then the high byte
    uint8_t port61 = 0;
    bool on() const { return (port61 & 3) == 3; }
};

struct Machine {
    Machine();
    ~Machine();
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    std::array<uint8_t, 1 << 20> mem{};
    std::deque<KeyPair> keys;       // typed and not yet read
    uint8_t held_for_next_poll = 0; // shift bits a stand-in key holds down for one shift poll
    Speaker speaker;
    const AdapterProfile& adapter; // SORVAN_VIDEO: what the display adapter answers
    VideoPorts video;              // its 6845 controllers and Hercules ports
    Framebuffer framebuffer;       // the dots of the BIOS graphics modes
    Printer printer;               // printer 0
    std::unique_ptr<Presenter> presenter;

    uint64_t video_changes = 0; // counts changes of video memory and of the Hercules mode

    uint8_t read(uint32_t phys);
    void write(uint32_t phys, uint8_t value);
    // Memory without side effects (no tick update, no redraw notice).
    uint8_t& raw(uint32_t phys) { return mem[phys & 0xFFFFF]; }
    uint16_t raw16(uint32_t phys) { return uint16_t(raw(phys) | raw(phys + 1) << 8); }
    void set_raw16(uint32_t phys, uint16_t v) {
        raw(phys) = v & 0xFF;
        raw(phys + 1) = v >> 8;
    }
    uint32_t raw32(uint32_t phys) { return raw16(phys) | uint32_t(raw16(phys + 2)) << 16; }
    void set_raw32(uint32_t phys, uint32_t v) {
        set_raw16(phys, v & 0xFFFF);
        set_raw16(phys + 2, v >> 16);
    }

    uint8_t mode() { return raw(bda::video_mode); }
    // Text modes; the graphics modes draw into the framebuffer, other modes only set the byte.
    static bool is_text_mode(uint8_t mode) { return mode == 2 || mode == 3 || mode == 7; }
    uint32_t text_base() { return mode() == 7 ? mono_text_base : colour_text_base; }
    // The cells of the active page as the user sees them.
    TextScreen visible_text();
    // Cursor of the active page; row >= 25 or column >= 80 means hidden.
    int cursor_row() { return raw(bda::cursor_pos + 2 * raw(bda::active_page) + 1); }
    int cursor_col() { return raw(bda::cursor_pos + 2 * raw(bda::active_page)); }

    // The BIOS data area and ROM of a freshly started PC, in mode 7 on a monochrome display and
    // mode 3 otherwise.
    void power_on();
    // Reads the BIOS tick count, letting the presenter bring it up to date first.
    uint32_t ticks();
    // Video memory or the adapter's mode changed: counted, and the presenter told.
    void video_changed();

  private:
    void notify_screen(uint32_t phys);
};

// The process-wide machine (the PC's hardware). Without a Session it is a silent headless
// machine whose script is empty.
Machine& machine();
// Installs a fresh machine with the given presenter (Session does this).
Machine& install_machine(std::unique_ptr<Presenter> presenter);
// Puts the terminal back and drops the current machine; the next machine() makes a fresh one.
void remove_machine();
bool has_machine();

inline uint32_t phys_addr(uint16_t seg, uint16_t off) {
    return (uint32_t(seg) << 4) + off;
}

} // namespace sorvan::platform
