// Terminal presenter: the one module that talks to the terminal (ncurses, termios, signals).
#include "terminal.h"

#include "../clock.h"
#include "../cp437.h"
#include "../video_graphics.h"
#include "keydecode.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <csignal>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

// Must stand before the curses header, which declares cchar_t, setcchar and mvadd_wch only with
// wide characters enabled.
#define NCURSES_WIDECHAR 1
#include <ncursesw/curses.h>

namespace sorvan::platform {

namespace {

// Counted from the last byte received: after this long, an Esc with nothing usable behind it is
// taken as the Esc key.
constexpr auto esc_timeout = std::chrono::milliseconds(60);
constexpr auto redraw_interval = std::chrono::milliseconds(30);
// A program polling the keyboard between drawing steps sees its picture this often.
constexpr auto picture_interval = std::chrono::milliseconds(150);
// Kitty keeps images until told otherwise.
constexpr char kitty_delete_images[] = "\x1b_Ga=d\x1b\\";

// What a signal handler needs to put the terminal back without calling into ncurses.
struct TerminalRescue {
    termios saved{};
    char sequence[256] = {}; // leave the alternate screen, cursor visible, attributes off
    size_t length = 0;
    volatile sig_atomic_t active = 0;  // the program owns the terminal
    volatile sig_atomic_t resized = 0; // SIGWINCH arrived
};
// Global because a signal handler gets no pointer to the presenter.
TerminalRescue rescue;

// Runs inside signal handlers, so it keeps to write and tcsetattr, which are allowed there.
// Clearing active first makes a second call do nothing.
void rescue_terminal() {
    if (!rescue.active) return;
    rescue.active = 0;
    if (rescue.length) (void)!write(STDOUT_FILENO, rescue.sequence, rescue.length);
    tcsetattr(STDIN_FILENO, TCSADRAIN, &rescue.saved);
}

void on_fatal_signal(int sig) {
    rescue_terminal();
    // Restoring the default action and raising the signal again lets the process still die of it,
    // so the parent sees the true cause.
    signal(sig, SIG_DFL);
    raise(sig);
}

void on_resize(int) {
    // Only a flag is set, since curses must not be called from a handler; flush and wait_key do
    // the work later.
    rescue.resized = 1;
}

// Repeats after short writes and interruptions, which SIGWINCH can cause; on any other error the
// rest of the output is dropped.
void write_all(const std::string& out) {
    size_t done = 0;
    while (done < out.size()) {
        ssize_t n = write(STDOUT_FILENO, out.data() + done, out.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += size_t(n);
    }
}

void add_sequence(const char* capname) {
    char* s = tigetstr(const_cast<char*>(capname));
    // tigetstr gives null for a capability the terminal lacks and -1 for a name that is no string
    // capability.
    if (!s || s == reinterpret_cast<char*>(-1)) return;
    size_t n = std::strlen(s);
    // A sequence that does not fit is left out whole, because half an escape sequence would show
    // up as text.
    if (rescue.length + n >= sizeof rescue.sequence) return;
    std::memcpy(rescue.sequence + rescue.length, s, n);
    rescue.length += n;
}

void install_handlers() {
    struct sigaction sa = {};
    sa.sa_handler = on_fatal_signal;
    sigemptyset(&sa.sa_mask);
    for (int sig : {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGABRT})
        sigaction(sig, &sa, nullptr);
    sa.sa_handler = on_resize; // no SA_RESTART: a waiting poll() wakes up to redraw
    sigaction(SIGWINCH, &sa, nullptr);
}

// PC colour numbers to curses colour numbers (the PC puts blue at 1, curses red).
constexpr short curses_colour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

double local_seconds_since_midnight() {
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    tm local;
    localtime_r(&now.tv_sec, &local);
    // 12:30:15 and a half gives 43200 + 1800 + 15.5 = 45015.5.
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + now.tv_nsec / 1e9;
}

} // namespace

// In colour, 0x9E means blinking, foreground 14 on background 1. In monochrome the colour bits
// only select invisible (0x00), reverse (0x70) or underline (low bits 1); other values, such as
// 0x07, are plain.
CellStyle cell_style(uint8_t attr, bool monochrome) {
    CellStyle s;
    s.blink = attr & 0x80;
    if (!monochrome) {
        s.fg = attr & 0x0F;
        s.bg = attr >> 4 & 0x07;
        return s;
    }
    s.bold = attr & 0x08;
    // The mask drops the blink and bright bits, so 0x08 is as invisible as 0x00.
    switch (attr & 0x77) {
    case 0x00:
        s.invisible = true;
        break;
    case 0x70:
        s.reverse = true;
        break;
    default:
        s.underline = (attr & 0x07) == 0x01;
        break;
    }
    return s;
}

TerminalPresenter::TerminalPresenter() : picture_style_(picture_style_from_environment()) {
    std::setlocale(LC_CTYPE, ""); // wide characters for the code page 437 glyphs
    // Has to come before initscr changes the terminal modes, or the rescue would restore the wrong
    // ones.
    tcgetattr(STDIN_FILENO, &rescue.saved);
    install_handlers(); // before initscr, so that ncurses keeps ours
    initscr();
    cbreak();
    noecho();
    nonl();
    keypad(stdscr, FALSE); // keys are decoded here, from the raw bytes
    intrflush(stdscr, FALSE);
    if (has_colors()) start_color();
    // The capabilities can be looked up only after initscr has loaded the terminal description.
    // They are sent in this order: attributes off, cursor on, alternate screen left.
    rescue.length = 0;
    add_sequence("sgr0");
    add_sequence("cnorm");
    add_sequence("rmcup");
    // Set last, once the saved modes and the sequence are complete; a signal before this point
    // leaves the terminal untouched.
    rescue.active = 1;
    active_ = true;
    start_ = Clock::now();
    seconds_at_start_ = local_seconds_since_midnight();
}

TerminalPresenter::~TerminalPresenter() {
    restore();
}

void TerminalPresenter::restore() {
    if (!active_) return;
    // The picture is unknown to curses, so endwin alone would not remove a kitty image.
    if (picture_shown_) leave_picture();
    active_ = false;
    rescue.active = 0;
    endwin();
}

// Unlike restore, this leaves active_ set so that resume can take the terminal back. With
// rescue.active at 0, flush draws nothing and a fatal signal does not touch the terminal while the
// child has it.
void TerminalPresenter::suspend() {
    if (!active_) return;
    if (picture_shown_) leave_picture();
    rescue.active = 0;
    endwin();
}

void TerminalPresenter::resume(Machine& m) {
    if (!active_) return;
    rescue.active = 1;
    reset_prog_mode();
    handle_resize(); // the child may have left the window another size
    // The child may have written anywhere, so curses must repaint the whole screen instead of
    // trusting its own record.
    clearok(curscr, TRUE);
    shown_valid_ = false;
    dirty_ = true;
    flush(m);
}

bool TerminalPresenter::fits() const {
    return LINES >= text_rows && COLS >= text_cols;
}

void TerminalPresenter::handle_resize() {
    // Cleared before the size is read, so a resize arriving meanwhile sets it again and is not
    // lost.
    rescue.resized = 0;
    winsize ws;
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0)
        resizeterm(ws.ws_row, ws.ws_col);
    erase();
    shown_valid_ = false;
    // Makes draw_picture clear the screen and draw at the new size even if the picture itself is
    // unchanged.
    picture_shown_ = false;
    dirty_ = true;
}

// Pairs are made on first use and remembered in pairs_, where 0 means not made yet. On 16 colours,
// PC colour 12 becomes red (1) + 8 = 9; on fewer it shares the pair of colour 4 and draw_cell adds
// bold. When the pairs run out, the default pair is used.
short TerminalPresenter::colour_pair(int fg, int bg) {
    if (!has_colors()) return 0;
    bool sixteen = COLORS >= 16;
    int fg_index = sixteen ? fg : fg & 7;
    short& p = pairs_[fg_index][bg];
    if (p == 0 && !(fg_index == 7 && bg == 0)) { // pair 0 is light grey on black already
        if (next_pair_ >= COLOR_PAIRS) return 0;
        short f = short(curses_colour[fg & 7] + (sixteen && fg > 7 ? 8 : 0));
        init_pair(next_pair_, f, curses_colour[bg]);
        p = next_pair_++;
    }
    return p;
}

void TerminalPresenter::draw_cell(int index, Cell cell, bool monochrome) {
    // A terminal without colours shows colour attributes by the monochrome rules.
    CellStyle s = cell_style(cell.attr, monochrome || !has_colors());
    attr_t a = A_NORMAL;
    if (s.bold || (!monochrome && s.fg > 7 && COLORS < 16)) a |= A_BOLD;
    if (s.blink) a |= A_BLINK;
    if (s.underline) a |= A_UNDERLINE;
    if (s.reverse) a |= A_REVERSE;
    short pair = monochrome ? 0 : colour_pair(s.fg, s.bg);
    wchar_t text[2] = {wchar_t(s.invisible ? U' ' : cp437_to_unicode(cell.ch)), 0};
    cchar_t cc;
    setcchar(&cc, text, a, pair, nullptr);
    // With 80 columns, index 85 is row 1, column 5.
    mvadd_wch(index / text_cols, index % text_cols, &cc);
}

// The order matters: a pending resize first, since it decides whether the screen fits, then
// graphics, then text. Graphics return before the dirty_ test because draw_picture has its own
// check for changes.
void TerminalPresenter::flush(Machine& m, bool waiting) {
    if (!active_ || !rescue.active) return;
    if (rescue.resized) handle_resize();
    last_flush_ = Clock::now();
    if (fits() && graphics_visible(m)) return draw_picture(m, waiting);
    if (picture_shown_) leave_picture();
    if (!dirty_) return;
    dirty_ = false;
    // The notice leaves shown_ out of date, but a larger window comes through handle_resize, which
    // makes all cells be drawn again.
    if (!fits()) {
        erase();
        mvaddstr(0, 0, "Sorvan needs a terminal of at least 80 x 25 characters;");
        mvprintw(1, 0, "this one has %d x %d. Please make it larger.", COLS, LINES);
        curs_set(0);
        refresh();
        return;
    }
    bool mono = m.mode() == 7;
    TextScreen cells = m.visible_text();
    for (int i = 0; i < text_rows * text_cols; ++i) {
        // Only cells that differ from the last drawn screen are handed to curses.
        if (shown_valid_ && cells[i] == shown_[i]) continue;
        draw_cell(i, cells[i], mono);
    }
    shown_ = cells;
    shown_valid_ = true;
    int row = m.cursor_row(), col = m.cursor_col();
    // A cursor placed outside the text grid is shown as no cursor.
    if (row < text_rows && col < text_cols) {
        move(row, col);
        curs_set(1);
    } else {
        curs_set(0);
    }
    refresh();
}

// The picture goes out past curses, which is told afterwards that the screen must be redrawn.
void TerminalPresenter::draw_picture(Machine& m, bool waiting) {
    const uint64_t generation = picture_generation(m);
    if (picture_shown_ && generation == picture_drawn_) return;
    const auto now = Clock::now();
    // Skipped without recording the generation, so the change is still pending: one made 50 ms
    // after the last picture goes out at a later flush, or at once when the program waits for a
    // key.
    if (picture_shown_ && !waiting && now - last_picture_ < picture_interval) return;
    if (!picture_shown_) { // the text screen, or the picture at its old size, goes first
        erase();
        curs_set(0);
        refresh();
    }
    TerminalArea area{COLS, LINES};
    winsize ws;
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0) {
        // Pixels per character cell: 1280 pixels over 160 columns give 8. A terminal that reports
        // no pixel size gives 0.
        area.cell_width = ws.ws_xpixel / ws.ws_col;
        area.cell_height = ws.ws_ypixel / ws.ws_row;
    }
    std::string out = picture_style_ == PictureStyle::kitty ? kitty_delete_images : "";
    write_all(out + render_picture(visible_picture(m), picture_style_, area));
    picture_shown_ = true;
    picture_drawn_ = generation;
    last_picture_ = now;
    dirty_ = false;
}

// Only prepares the return to text: the next refresh repaints everything, and shown_valid_ makes
// flush draw each cell anew.
void TerminalPresenter::leave_picture() {
    if (picture_style_ == PictureStyle::kitty) write_all(kitty_delete_images);
    picture_shown_ = false;
    clearok(curscr, TRUE);
    erase();
    shown_valid_ = false;
    dirty_ = true;
}

void TerminalPresenter::screen_changed(Machine& m) {
    // Stays set when the redraw is put off, so the change appears at a later flush, at the latest
    // when a key is awaited or polled.
    dirty_ = true;
    // A graphics screen is drawn when the program waits for or polls a key.
    if (!graphics_visible(m) && Clock::now() - last_flush_ >= redraw_interval) flush(m);
}

void TerminalPresenter::tone_started(Machine&) {
    if (rescue.active) beep();
}

// A timeout of -1 waits without limit and 0 only looks. A signal such as a resize ends the wait
// early with nothing read, so callers must check again.
void TerminalPresenter::read_input(int timeout_ms) {
    pollfd p{STDIN_FILENO, POLLIN, 0};
    int n = poll(&p, 1, timeout_ms);
    if (n <= 0 || !(p.revents & (POLLIN | POLLHUP | POLLERR))) return;
    char buf[256];
    ssize_t got = read(STDIN_FILENO, buf, sizeof buf);
    if (got > 0) {
        pending_.append(buf, size_t(got));
        last_input_ = Clock::now();
    } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
        end_program(1, "the terminal has gone away");
    }
}

// Consumes keys until the bytes run out or may be the start of a longer sequence. An Esc alone
// stays pending; if "[A" follows in time the three bytes become the up key, otherwise the Esc is
// delivered once the timeout has passed.
void TerminalPresenter::decode_pending(Machine& m) {
    while (!pending_.empty()) {
        bool complete = Clock::now() - last_input_ >= esc_timeout;
        Decoded d = decode_key(pending_, complete);
        if (d.consumed == 0) return;
        pending_.erase(0, d.consumed);
        uint8_t& flags = m.raw(bda::shift_flags);
        switch (d.event.kind) {
        case KeyEvent::key:
            if (fits())
                m.keys.push_back(d.event.pair); // typed blind on a too small screen: dropped
            break;
        case KeyEvent::both_shifts:
            // These bits are kept apart from the shift byte, while the lock keys below toggle it
            // directly and stay so until pressed again.
            m.held_for_next_poll |= shiftbit::left_shift | shiftbit::right_shift;
            break;
        case KeyEvent::ctrl_alt:
            m.held_for_next_poll |= shiftbit::ctrl | shiftbit::alt;
            break;
        case KeyEvent::caps_lock:
            flags ^= shiftbit::caps_lock;
            break;
        case KeyEvent::num_lock:
            flags ^= shiftbit::num_lock;
            break;
        case KeyEvent::scroll_lock:
            flags ^= shiftbit::scroll_lock;
            break;
        case KeyEvent::ignored:
            break;
        }
    }
}

void TerminalPresenter::wait_key(Machine& m) {
    flush(m, true);
    while (m.keys.empty()) {
        // Decoding comes before reading because an earlier poll may have left bytes pending.
        decode_pending(m);
        if (!m.keys.empty()) break;
        int timeout = -1;
        if (!pending_.empty()) { // an Esc that may begin a sequence: wait out the timeout
            auto left = esc_timeout - (Clock::now() - last_input_);
            // With 20 ms gone, 40 remain. Rounding up avoids waking just too early, and the
            // minimum of 1 keeps a negative rest from making poll wait forever.
            timeout =
                int(std::max<long>(1, std::chrono::ceil<std::chrono::milliseconds>(left).count()));
        }
        read_input(timeout);
        if (rescue.resized) {
            handle_resize();
            flush(m, true);
        }
    }
}

// Draws first, so a program that only polls still gets its screen shown; an unfinished Esc is left
// for the next call.
void TerminalPresenter::poll_input(Machine& m) {
    flush(m);
    read_input(0);
    decode_pending(m);
}

uint32_t TerminalPresenter::read_ticks(Machine& m) {
    // Lets a text change held back by screen_changed appear while the program only watches the
    // clock.
    if (dirty_ && !graphics_visible(m) && Clock::now() - last_flush_ >= redraw_interval) flush(m);
    double elapsed = std::chrono::duration<double>(Clock::now() - start_).count();
    // Time runs on from the start and wraps at midnight: started at 86390 s, 15 s later it is 5 s.
    uint32_t t = ticks_since_midnight(std::fmod(seconds_at_start_ + elapsed, 86400.0));
    // A loop waiting for the next tick need not spin at full speed.
    if (t == last_ticks_) usleep(1000);
    last_ticks_ = t;
    return t;
}

DosTime TerminalPresenter::time_of_day(Machine&) {
    // Asks the wall clock anew, whereas read_ticks adds elapsed time to the time at the start.
    return time_from_ticks(ticks_since_midnight(local_seconds_since_midnight()));
}

} // namespace sorvan::platform
