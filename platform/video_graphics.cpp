// BIOS video service in the graphics modes: framebuffers, dots, characters, the EGA call.
#include "video_graphics.h"

#include "machine.h"

#include <algorithm>

namespace sorvan::platform {

namespace {

uint32_t cursor_addr(uint8_t page) {
    // Each page has two bytes, the column first and then the row: page 1 starts 2 bytes after page
    // 0.
    return bda::cursor_pos + 2 * uint32_t(page);
}

// The BIOS mode-7 set-up of a monochrome card: text, video on, blinking.
constexpr uint8_t kMonoTextControl = 0x29;

} // namespace

void enter_video_mode(Machine& m, uint8_t mode) {
    // A refused mode is not an error: it means the mode is not a graphics one, and the text set-up
    // is left to the caller.
    if (!m.framebuffer.set_mode(mode)) {
        m.framebuffer.deactivate();
        if (mode == 7) m.video.out(0x3B8, kMonoTextControl); // a Hercules card leaves graphics
        return;
    }
    const GraphicsMode& g = m.framebuffer.mode();
    m.set_raw16(bda::columns, uint16_t(g.columns()));
    m.set_raw16(bda::page_start, 0);
    m.raw(bda::active_page) = 0;
    m.raw(bda::rows_minus_one) = uint8_t(g.rows() - 1);
    for (uint8_t page = 0; page < video_pages; ++page)
        m.set_raw16(cursor_addr(page), 0);
    // Comes last, when the size, page and cursor data already match the new mode.
    m.video_changed();
}

bool graphics_write_dot(Machine& m, Regs& r) {
    if (!m.framebuffer.active()) return false;
    // The registers are read as signed, so CX = FFFFh means column -1, not 65535.
    m.framebuffer.write_dot(int16_t(r.cx), int16_t(r.dx), r.al());
    return true;
}

bool graphics_read_dot(Machine& m, Regs& r) {
    if (!m.framebuffer.active()) return false;
    r.set_al(m.framebuffer.read_dot(int16_t(r.cx), int16_t(r.dx)));
    return true;
}

// Graphics modes have one page; the cursor of page 0 is where characters go.
bool graphics_write_chars(Machine& m, Regs& r) {
    if (!m.framebuffer.active()) return false;
    const int row = m.raw(cursor_addr(0) + 1), col = m.raw(cursor_addr(0));
    const int columns = m.framebuffer.mode().columns();
    // Characters stop at the end of the row and do not wrap: at column 38 of 40, a count of 5
    // writes two. The cursor stays where it was.
    for (int i = 0; i < r.cx && col + i < columns; ++i)
        m.framebuffer.write_char(row, col + i, r.al(), r.bl());
    return true;
}

bool graphics_teletype(Machine& m, Regs& r) {
    if (!m.framebuffer.active()) return false;
    // BEL is handled first because teletype_move would treat it as a printable character.
    if (r.al() == 7) {
        if (m.presenter) m.presenter->tone_started(m);
        return true;
    }
    const GraphicsMode& g = m.framebuffer.mode();
    // The stored cursor may lie off the screen, since int 10h function 02h stores any row and
    // column; it is pulled back to the nearest cell.
    const int row = std::min<int>(m.raw(cursor_addr(0) + 1), g.rows() - 1);
    const int col = std::min<int>(m.raw(cursor_addr(0)), g.columns() - 1);
    const TeletypeMove mv = teletype_move(row, col, r.al(), g.rows(), g.columns());
    // Writing comes before scrolling, so the character moves up with its row. On 25 rows of 40,
    // one written at row 24, column 39 ends up in row 23 and the cursor goes to row 24, column 0.
    if (mv.write) m.framebuffer.write_char(row, col, r.al(), r.bl());
    if (mv.scroll) m.framebuffer.scroll(true, 1, 0, 0, g.rows() - 1, g.columns() - 1, 0);
    m.raw(cursor_addr(0)) = uint8_t(mv.col);
    m.raw(cursor_addr(0) + 1) = uint8_t(mv.row);
    return true;
}

bool graphics_scroll(Machine& m, Regs& r, bool up) {
    if (!m.framebuffer.active()) return false;
    m.framebuffer.scroll(up, r.al(), r.ch(), r.cl(), r.dh(), r.dl(), r.bh());
    return true;
}

void video_subsystem(Machine& m, Regs& r) {
    // For other values of BL the registers return unchanged.
    if (r.bl() == 0x10) ega_information(m.adapter, r);
}

bool graphics_visible(Machine& m) {
    return m.video.hercules_graphics() || m.framebuffer.active();
}

RgbImage visible_picture(Machine& m) {
    // Hercules graphics take precedence over an active framebuffer. With the card's video off, the
    // picture keeps its full size but no page is decoded into it.
    if (m.video.hercules_graphics()) {
        const HerculesCard& card = m.video.hercules();
        if (!card.video_on()) return RgbImage(kHerculesWidth, kHerculesHeight);
        return decode_hercules_page(
            &m.mem[kHerculesMemory + kHerculesPageSize * card.shown_page()]);
    }
    if (m.framebuffer.active()) return m.framebuffer.picture();
    if (Machine::is_text_mode(m.mode())) return text_picture(m.visible_text(), m.mode() == 7);
    return {};
}

uint64_t picture_generation(Machine& m) {
    // Because neither counter falls, a change in one cannot be cancelled by the other, and the sum
    // differs after any step.
    return m.framebuffer.generation() + m.video_changes; // both only grow
}

} // namespace sorvan::platform
