// Terminal presenter: the machine's text screen drawn with ncurses, keys read from the terminal.
#pragma once

#include "../machine.h"
#include "../presenter.h"
#include "terminal_picture.h"

#include <chrono>
#include <string>

namespace sorvan::platform {

// How one cell attribute looks on a terminal. Colours are PC colour numbers (0 black, 1 blue,
// 2 green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 light grey; +8 bright).
struct CellStyle {
    int fg = 7, bg = 0;
    bool bold = false, blink = false, underline = false, reverse = false, invisible = false;
    bool operator==(const CellStyle&) const = default;
};
// Colour terminals show the colours of the attribute; the monochrome mode 7 (and terminals
// without colours) show underline for foreground 1, reverse for 70h and nothing for 00h.
CellStyle cell_style(uint8_t attr, bool monochrome);

class TerminalPresenter : public Presenter {
  public:
    TerminalPresenter();
    ~TerminalPresenter() override;

    void wait_key(Machine& m) override;
    void poll_input(Machine& m) override;
    void screen_changed(Machine& m) override;
    void tone_started(Machine& m) override;
    uint32_t read_ticks(Machine& m) override;
    DosTime time_of_day(Machine& m) override;
    void suspend() override;
    void resume(Machine& m) override;
    void restore() override;
    bool interactive() const override { return true; }

  private:
    using Clock = std::chrono::steady_clock;
    // Brings the terminal up to date; a waiting program gets its graphics screen at once.
    void flush(Machine& m, bool waiting = false);
    void draw_picture(Machine& m, bool waiting);
    void leave_picture();
    void draw_cell(int index, Cell cell, bool monochrome);
    short colour_pair(int fg, int bg);
    bool fits() const;
    void handle_resize();
    // Reads what the terminal has sent, waiting up to timeout_ms (-1: until something comes).
    void read_input(int timeout_ms);
    void decode_pending(Machine& m);

    TextScreen shown_{};
    bool shown_valid_ = false;
    bool dirty_ = true;
    bool active_ = false;
    std::string pending_; // input bytes not yet decoded
    Clock::time_point last_input_{}, last_flush_{}, start_{};
    double seconds_at_start_ = 0; // local time of day when the session began
    uint32_t last_ticks_ = 0;
    short pairs_[16][8] = {};
    PictureStyle picture_style_;
    bool picture_shown_ = false; // the terminal shows a graphics screen
    uint64_t picture_drawn_ = 0; // the picture generation shown
    Clock::time_point last_picture_{};
    short next_pair_ = 1;
};

} // namespace sorvan::platform
