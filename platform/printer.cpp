// Printer 0 as a file that grows by every byte printed.
#include "printer.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace sorvan::platform {

Printer::~Printer() {
    if (fd_ >= 0) ::close(fd_);
}

std::string Printer::path_from_environment() {
    const char* env = std::getenv("SORVAN_PRINTER");
    return env && *env ? env : "sorvan.prn";
}

// The result is decided afresh on each call: after a failed open fd_ stays negative, so the next
// call tries again, and an earlier write error does not stick.
uint8_t Printer::print(std::string_view bytes) {
    if (fd_ < 0) fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    failed_ = fd_ < 0;
    while (!failed_ && !bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            failed_ = true;
            break;
        }
        // A write may take only part of the bytes; the rest goes out in the next round.
        bytes.remove_prefix(size_t(n));
    }
    return status();
}

} // namespace sorvan::platform
