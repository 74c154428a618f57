// The machine's memory, its power-on state, and the peek/poke services over it.
#include "machine.h"

#include "presenters/headless.h"

namespace sorvan::platform {

namespace {

// Holds the process's single emulated PC and carries memory access to it. peek and poke turn
// segment and offset into a physical address and go through machine(), which installs a headless
// machine if there is none. A write that changes a byte of text memory is counted and reported to
// the presenter, while a read of the tick count's low byte first brings the count up to date. The
// presenter is attached only after construction, so the code here also works without one.
std::unique_ptr<Machine>& current() {
    static std::unique_ptr<Machine> m;
    return m;
}

// Text pages, and the Hercules graphics pages in the same place.
bool in_text_memory(uint32_t phys) {
    // The two areas form one range, B0000h up to but not including C0000h.
    return phys >= mono_text_base && phys < colour_text_base + 0x8000;
}

constexpr uint32_t rom_base = 0xF0000;

} // namespace

Machine::Machine()
    : adapter(adapter_profile_from_environment()), video(adapter),
      printer(Printer::path_from_environment()) {
    power_on();
}
Machine::~Machine() = default;

void Machine::power_on() {
    const bool mono = adapter.start_mode == 7;
    set_raw16(bda::equipment, mono ? 0x0030 : 0x0020); // 80 x 25 monochrome or colour display
    // The mode byte must be set before the loop below, since text_base() reads it to choose the
    // memory to clear.
    raw(bda::video_mode) = adapter.start_mode;
    set_raw16(bda::columns, text_cols);
    set_raw16(bda::page_size, 0x1000);
    set_raw16(bda::page_start, 0);
    set_raw16(bda::cursor_shape, mono ? 0x0B0C : 0x0607);
    raw(bda::active_page) = 0;
    set_raw16(bda::crtc_base, mono ? 0x3B4 : 0x3D4);
    raw(bda::rows_minus_one) = text_rows - 1;
    // Colour memory is cleared for 8 pages of 1000h bytes, monochrome for one.
    for (uint32_t a = text_base(); a < text_base() + (mono ? 0x1000 : 0x8000); a += 2) {
        raw(a) = ' ';
        raw(a + 1) = 0x07;
    }
    install_bios_rom(mem.data(), adapter);
}

uint8_t Machine::read(uint32_t phys) {
    phys &= 0xFFFFF;
    // The low byte is what a waiting loop reads; one update per read of the count.
    if (phys == bda::tick_count) ticks();
    return mem[phys];
}

void Machine::write(uint32_t phys, uint8_t value) {
    phys &= 0xFFFFF;
    // Skipping equal values also spares the presenter a notice when a program rewrites the same
    // text.
    if (phys >= rom_base || mem[phys] == value) return; // the ROM cannot be written
    mem[phys] = value;
    notify_screen(phys);
}

void Machine::notify_screen(uint32_t phys) {
    if (in_text_memory(phys)) video_changed();
}

void Machine::video_changed() {
    ++video_changes;
    if (presenter) presenter->screen_changed(*this);
}

TextScreen Machine::visible_text() {
    TextScreen cells;
    // Mode 7 ignores the page start and shows the cells from B0000h.
    uint32_t base = text_base() + (mode() == 7 ? 0 : raw16(bda::page_start));
    for (int i = 0; i < text_rows * text_cols; ++i)
        cells[i] = Cell{raw(base + 2 * i), raw(base + 2 * i + 1)};
    return cells;
}

uint32_t Machine::ticks() {
    uint32_t t = presenter ? presenter->read_ticks(*this) : raw32(bda::tick_count);
    // Stores through raw memory, so updating the count does not call ticks() again.
    set_raw32(bda::tick_count, t);
    return t;
}

Machine& machine() {
    if (!current()) install_machine(std::make_unique<HeadlessPresenter>(HeadlessOptions{}));
    return *current();
}

Machine& install_machine(std::unique_ptr<Presenter> presenter) {
    current() = std::make_unique<Machine>();
    current()->presenter = std::move(presenter);
    // The constructor ran without a presenter, so the tick count gets its first value from it
    // here.
    current()->ticks();
    return *current();
}

void remove_machine() {
    if (!current()) return;
    // restore() has to run while the machine still owns the presenter; reset() destroys both.
    if (current()->presenter) current()->presenter->restore();
    current().reset();
}

bool has_machine() {
    return current() != nullptr;
}

uint8_t peek(uint16_t seg, uint16_t off) {
    return machine().read(phys_addr(seg, off));
}
void poke(uint16_t seg, uint16_t off, uint8_t value) {
    machine().write(phys_addr(seg, off), value);
}
uint16_t peekw(uint16_t seg, uint16_t off) {
    Machine& m = machine();
    // The low byte is read first so that, at the tick count, the update happens before the high
    // byte is fetched. The offset wraps within the segment: at FFFFh the high byte comes from
    // offset 0.
    uint8_t lo = m.read(phys_addr(seg, off));
    return uint16_t(lo | m.read(phys_addr(seg, uint16_t(off + 1))) << 8);
}
void pokew(uint16_t seg, uint16_t off, uint16_t value) {
    Machine& m = machine();
    m.write(phys_addr(seg, off), value & 0xFF);
    m.write(phys_addr(seg, uint16_t(off + 1)), value >> 8);
}

} // namespace sorvan::platform
