// The PC the programs run on: BIOS services, memory, ports, clock, DOS-like files and processes.
//
// Programs call these exactly where their routines call the BIOS, read video memory or the BIOS
// data area, or talk to a port. Everything here writes into one in-memory machine; a presenter
// (terminal or headless) shows that machine and feeds it keys.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sorvan::platform {

// CPU registers as the BIOS services see them.
struct Regs {
    uint16_t ax = 0, bx = 0, cx = 0, dx = 0;

    uint8_t ah() const { return ax >> 8; }
    uint8_t al() const { return ax & 0xFF; }
    uint8_t bh() const { return bx >> 8; }
    uint8_t bl() const { return bx & 0xFF; }
    uint8_t ch() const { return cx >> 8; }
    uint8_t cl() const { return cx & 0xFF; }
    uint8_t dh() const { return dx >> 8; }
    uint8_t dl() const { return dx & 0xFF; }
    void set_ah(uint8_t v) { ax = uint16_t((ax & 0x00FF) | (v << 8)); }
    void set_al(uint8_t v) { ax = uint16_t((ax & 0xFF00) | v); }
    void set_bh(uint8_t v) { bx = uint16_t((bx & 0x00FF) | (v << 8)); }
    void set_bl(uint8_t v) { bx = uint16_t((bx & 0xFF00) | v); }
    void set_ch(uint8_t v) { cx = uint16_t((cx & 0x00FF) | (v << 8)); }
    void set_cl(uint8_t v) { cx = uint16_t((cx & 0xFF00) | v); }
    void set_dh(uint8_t v) { dx = uint16_t((dx & 0x00FF) | (v << 8)); }
    void set_dl(uint8_t v) { dx = uint16_t((dx & 0xFF00) | v); }
};

// BIOS services.
void int10(Regs& r); // video: 00h set mode, 02h cursor, 06h/07h scroll, 09h char+attr, 0Ch/0Dh dots,
                     // 0Eh teletype, 0Fh get mode, 12h BL=10h EGA information
void int16(Regs& r); // keyboard: 00h wait for key (AH scan, AL char), 01h key ready, 02h shift byte
                     // 01h: AX = the next key, left queued, or AX = 0 when none is ready.
                     // 02h: AL = the byte at 0040:0017; never consumes a key.
void int17(Regs& r); // printer 0: 00h print AL, 01h init, 02h status; AH returns the status

// Real-mode memory: segment:offset addresses of a 1 MiB space. Text video memory (B800h, B000h
// in mode 7), Hercules pages (B000h, B800h), the BIOS data area (0040h), the ROM (F000h).
uint8_t peek(uint16_t seg, uint16_t off);
void poke(uint16_t seg, uint16_t off, uint8_t value);
uint16_t peekw(uint16_t seg, uint16_t off);
void pokew(uint16_t seg, uint16_t off, uint16_t value);

// I/O ports: 6845 CRT controllers (3B4h/3B5h, 3D4h/3D5h), Hercules (3B8h, 3BAh), speaker (42h,
// 43h, 61h).
uint8_t inp(uint16_t port);
void outp(uint16_t port, uint8_t value);

// DOS services the programs use.
struct DosTime {
    int hour, minute, second, hundredths;
};
DosTime dos_time();

// Console records (the programs' list-directed WRITE to the screen) through the teletype writer.
// One call is one record: the text, then a new line; a '\n' inside starts a further record and a
// tab moves to the next multiple of 8 columns.
void console_write(const std::string& text);

// Files: the name as given; when it is not there, a case-insensitive match in the same directory.
std::optional<std::string> find_file(const std::string& name);
bool file_exists(const std::string& name);

// Processes. run_program looks the lower-cased name up in the running program's own directory,
// then along PATH (never the current directory), starts it with argv only and waits; a failure to
// start gives a nonzero status. run_shell runs $SHELL (or /bin/sh) interactively. Both hand the
// terminal to the child and take it back afterwards.
int run_program(const std::string& name, const std::vector<std::string>& args = {});
int run_shell();

// One per program run: picks the presenter (terminal or headless), owns the machine, and puts the
// terminal back on destruction, exit or a fatal signal.
struct HeadlessOptions {
    std::string script;   // key script text, as a program would read it from stdin
    std::string dump_dir; // where {dump NAME} writes; empty: $SORVAN_DUMP_DIR or "."
};
class Session {
  public:
    Session(int argc, char** argv);
    explicit Session(const HeadlessOptions& options); // tests: a fresh machine fed by a script
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
};

} // namespace sorvan::platform
