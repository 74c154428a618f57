// The scratch value store on POSIX files: positioned reads and writes of single 4-byte records.
#include "programs/tablix/scratch.h"

#include "fortio/binary.h"

#include <fcntl.h>
#include <unistd.h>

namespace sorvan::tablix {

bool ScratchUnit::open(const std::string& path) {
    // Opening a unit that is already open first drops its earlier file, so a unit holds one
    // descriptor at most.
    close_delete();
    failed_ = false;
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) return false;
    path_ = path;
    return true;
}

void ScratchUnit::close_delete() {
    if (fd_ < 0) return;
    ::close(fd_);
    ::unlink(path_.c_str());
    // Marks the unit closed, so a second call, or the destructor after a call, returns at once.
    fd_ = -1;
    path_.clear();
}

float ScratchUnit::get(int64_t record) {
    uint8_t b[4] = {0, 0, 0, 0};
    if (fd_ < 0 || record < 1) {
        failed_ = true;
        return 0.0f;
    }
    const ssize_t n = ::pread(fd_, b, 4, off_t((record - 1) * 4));
    // Only a system error counts as a failure; a read past the end returns fewer than 4 bytes and
    // yields 0.0.
    if (n < 0) failed_ = true;
    return n == 4 ? fortio::load_f32(b) : 0.0f;
}

void ScratchUnit::put(int64_t record, float value) {
    uint8_t b[4];
    fortio::store_f32(b, value);
    if (fd_ < 0 || record < 1 || ::pwrite(fd_, b, 4, off_t((record - 1) * 4)) != 4) failed_ = true;
}

// The row is widened before multiplying, so the product is formed in 64 bits. With width 5, value
// 2 of record 3 is 2 * 5 + 2 = record 12 of the unit, at byte 44.
float SCRGET(ScratchStore& store, int32_t unit, int32_t r, int32_t j, int32_t w) {
    return store[unit].get(int64_t(r - 1) * w + j);
}

void SCRPUT(ScratchStore& store, int32_t unit, int32_t r, int32_t j, int32_t w, float value) {
    store[unit].put(int64_t(r - 1) * w + j, value);
}

} // namespace sorvan::tablix
