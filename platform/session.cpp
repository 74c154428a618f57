// Session: picks the presenter for a program run and puts the terminal back at the end.
#include "machine.h"
#include "presenters/headless.h"
#include "presenters/terminal.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace sorvan::platform {

namespace {

// SORVAN_DISPLAY=headless or terminal chooses; otherwise a terminal on both stdin and stdout.
std::unique_ptr<Presenter> choose_presenter() {
    const char* display = std::getenv("SORVAN_DISPLAY");
    bool terminal = display && std::strcmp(display, "terminal") == 0;
    bool headless = display && std::strcmp(display, "headless") == 0;
    if (terminal || (!headless && isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)))
        return std::make_unique<TerminalPresenter>();
    return std::make_unique<HeadlessPresenter>(STDIN_FILENO, default_dump_dir());
}

} // namespace

void end_program(int status, const char* message) {
    if (has_machine() && machine().presenter) machine().presenter->restore();
    if (message && *message) std::fprintf(stderr, "%s\n", message);
    std::exit(status);
}

Session::Session(int, char**) {
    install_machine(choose_presenter());
}

Session::Session(const HeadlessOptions& options) {
    install_machine(std::make_unique<HeadlessPresenter>(options));
}

Session::~Session() {
    remove_machine();
}

} // namespace sorvan::platform
