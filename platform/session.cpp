// Session: picks the presenter for a program run and puts the terminal back at the end.
#include "machine.h"
#include "presenters/headless.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace sorvan::platform {

namespace {

std::unique_ptr<Presenter> choose_presenter() {
    return std::make_unique<HeadlessPresenter>(0, default_dump_dir());
}

} // namespace

void end_program(int status, const char* message) {
    if (Presenter* p = machine().presenter.get()) p->restore();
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
    machine().presenter->restore();
    remove_machine();
}

} // namespace sorvan::platform
