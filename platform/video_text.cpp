// BIOS video service (int 10h) in the text modes, and the console writer on top of its teletype.
#include "machine.h"
#include "video_graphics.h"

#include <algorithm>

namespace sorvan::platform {

namespace {

uint32_t cursor_addr(uint8_t page) {
    return bda::cursor_pos + 2 * uint32_t(page);
}

void set_cursor(Machine& m, uint8_t page, int row, int col) {
    m.raw(cursor_addr(page)) = uint8_t(col);
    m.raw(cursor_addr(page) + 1) = uint8_t(row);
    if (page == m.raw(bda::active_page) && m.presenter) m.presenter->screen_changed(m);
}

// Address of a cell of a page, or 0 when the mode has no such page.
uint32_t cell_addr(Machine& m, uint8_t page, int row, int col) {
    if (page >= video_pages || (m.mode() == 7 && page != 0)) return 0;
    return m.text_base() + page * uint32_t(m.raw16(bda::page_size)) +
           2 * uint32_t(row * text_cols + col);
}

uint32_t active_cell(Machine& m, int row, int col) {
    return cell_addr(m, m.raw(bda::active_page), row, col);
}

void put_cell(Machine& m, uint32_t addr, uint8_t ch, uint8_t attr) {
    m.write(addr, ch);
    m.write(addr + 1, attr);
}

// 00h: AL = mode (bit 7 keeps video memory). Text modes clear to blanks of attribute 07h,
// graphics modes their framebuffer.
void set_mode(Machine& m, Regs& r) {
    uint8_t mode = r.al() & 0x7F;
    bool keep = r.al() & 0x80;
    m.raw(bda::video_mode) = mode;
    enter_video_mode(m, mode);
    if (!Machine::is_text_mode(mode)) return;
    m.set_raw16(bda::columns, text_cols);
    m.set_raw16(bda::page_size, 0x1000);
    m.set_raw16(bda::page_start, 0);
    m.raw(bda::active_page) = 0;
    m.set_raw16(bda::crtc_base, mode == 7 ? 0x3B4 : 0x3D4);
    m.raw(bda::rows_minus_one) = text_rows - 1;
    for (uint8_t page = 0; page < video_pages; ++page)
        set_cursor(m, page, 0, 0);
    if (keep) return;
    uint32_t bytes = mode == 7 ? 0x1000 : 0x8000;
    for (uint32_t a = m.text_base(); a < m.text_base() + bytes; a += 2)
        put_cell(m, a, ' ', 0x07);
}

// 02h: BH page, DH row, DL column; a row beyond the screen hides the cursor.
void set_cursor_service(Machine& m, Regs& r) {
    if (r.bh() < video_pages) set_cursor(m, r.bh(), r.dh(), r.dl());
}

// 03h: BH page -> DH row, DL column, CX cursor shape.
void read_cursor(Machine& m, Regs& r) {
    uint8_t page = r.bh() < video_pages ? r.bh() : 0;
    r.set_dl(m.raw(cursor_addr(page)));
    r.set_dh(m.raw(cursor_addr(page) + 1));
    r.cx = m.raw16(bda::cursor_shape);
}

// 06h (up) / 07h (down): AL lines (0 or at least the height blanks the window), BH attribute of
// the new lines, CH/CL top left, DH/DL bottom right; on the active page.
void scroll(Machine& m, Regs& r, bool up) {
    int top = r.ch(), left = r.cl();
    int bottom = std::min<int>(r.dh(), text_rows - 1), right = std::min<int>(r.dl(), text_cols - 1);
    if (top > bottom || left > right) return;
    int height = bottom - top + 1;
    int lines = r.al() == 0 || r.al() >= height ? height : r.al();
    for (int i = 0; i < height; ++i) {
        int row = up ? top + i : bottom - i;
        int from = up ? row + lines : row - lines;
        bool blank = up ? from > bottom : from < top;
        for (int col = left; col <= right; ++col) {
            uint32_t dst = active_cell(m, row, col);
            if (blank) {
                put_cell(m, dst, ' ', r.bh());
            } else {
                uint32_t src = active_cell(m, from, col);
                put_cell(m, dst, m.raw(src), m.raw(src + 1));
            }
        }
    }
}

// 09h: AL character, BL attribute, BH page, CX count, written from the cursor onward without
// moving it; what would run past the end of the screen is dropped.
void write_char_attr(Machine& m, Regs& r) {
    uint8_t page = r.bh();
    if (page >= video_pages) return;
    int pos = m.raw(cursor_addr(page) + 1) * text_cols + m.raw(cursor_addr(page));
    for (int i = 0; i < r.cx && pos + i < text_rows * text_cols; ++i) {
        uint32_t a = cell_addr(m, page, 0, pos + i);
        if (a) put_cell(m, a, r.al(), r.bl());
    }
}

void scroll_page_up(Machine& m, uint8_t attr) {
    Regs s;
    s.ax = 0x0601;
    s.set_bh(attr);
    s.dx = (text_rows - 1) << 8 | (text_cols - 1);
    scroll(m, s, true);
}

// 0Eh: AL character onto page BH at its cursor; CR, LF, BS and BEL act, other codes are written
// keeping the cell's attribute; the cursor wraps at the end of a row and the page scrolls up at
// the bottom.
void teletype(Machine& m, Regs& r) {
    if (r.al() == 7) {
        if (m.presenter) m.presenter->tone_started(m);
        return;
    }
    uint8_t page = r.bh() < video_pages ? r.bh() : 0;
    const int row = std::min<int>(m.raw(cursor_addr(page) + 1), text_rows - 1);
    const int col = std::min<int>(m.raw(cursor_addr(page)), text_cols - 1);
    const TeletypeMove mv = teletype_move(row, col, r.al(), text_rows, text_cols);
    if (uint32_t a = mv.write ? cell_addr(m, page, row, col) : 0) m.write(a, r.al());
    if (mv.scroll) {
        uint32_t a = cell_addr(m, page, mv.row, mv.col);
        scroll_page_up(m, a ? m.raw(a + 1) : 0x07);
    }
    set_cursor(m, page, mv.row, mv.col);
}

// 0Fh: AL mode, AH columns, BH active page.
void get_mode(Machine& m, Regs& r) {
    r.set_al(m.mode());
    r.set_ah(uint8_t(m.raw16(bda::columns)));
    r.set_bh(m.raw(bda::active_page));
}

} // namespace

void int10(Regs& r) {
    Machine& m = machine();
    switch (r.ah()) {
    case 0x00:
        set_mode(m, r);
        break;
    case 0x02:
        set_cursor_service(m, r);
        break;
    case 0x03:
        read_cursor(m, r);
        break;
    case 0x06:
        if (!graphics_scroll(m, r, true)) scroll(m, r, true);
        break;
    case 0x07:
        if (!graphics_scroll(m, r, false)) scroll(m, r, false);
        break;
    case 0x09:
        if (!graphics_write_chars(m, r)) write_char_attr(m, r);
        break;
    case 0x0C:
        graphics_write_dot(m, r);
        break;
    case 0x0D:
        graphics_read_dot(m, r);
        break;
    case 0x0E:
        if (!graphics_teletype(m, r)) teletype(m, r);
        break;
    case 0x0F:
        get_mode(m, r);
        break;
    case 0x12:
        video_subsystem(m, r);
        break;
    default:
        break;
    }
}

void console_write(const std::string& text) {
    Regs r;
    auto put = [&r](uint8_t c) {
        r.ax = 0x0E00 | c;
        r.bx = 0;
        int10(r);
    };
    for (char c : text) {
        if (c == '\n') {
            put('\r');
            put('\n');
        } else if (c == '\t') {
            // Tab stops every 8 columns, as the DOS console has them.
            r.ax = 0x0300;
            r.bx = 0;
            int10(r);
            int spaces = 8 - r.dl() % 8;
            for (int i = 0; i < spaces; ++i)
                put(' ');
        } else {
            put(uint8_t(c));
        }
    }
    put('\r');
    put('\n');
}

} // namespace sorvan::platform
