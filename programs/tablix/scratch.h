// The scratch value store: two direct-access files of 4-byte records holding the values of the
// tables an operation works on, so that 10,000 records of 48 variables need not be in memory.
#pragma once

#include <cstdint>
#include <string>

namespace sorvan::tablix {

inline constexpr const char* SCRATCH1 = "ZZSCTCH1.FIL";
inline constexpr const char* SCRATCH2 = "ZZSCTCH2.FIL";

// One file of fixed 4-byte records, each one little-endian 32-bit real; record n (1-based) is at
// byte 4(n - 1).
class ScratchUnit {
  public:
    ScratchUnit() = default;
    ~ScratchUnit() { close_delete(); }
    ScratchUnit(const ScratchUnit&) = delete;
    ScratchUnit& operator=(const ScratchUnit&) = delete;

    // Opens the file, creating it when missing; false when it cannot be opened.
    bool open(const std::string& path);
    // Closes the file and deletes it; nothing happens when it is not open.
    void close_delete();
    bool is_open() const { return fd_ >= 0; }

    // A record never written, or any record of a unit that is not open, reads as 0.0. A failed
    // write or read is remembered: an operation that used the unit must not trust its table.
    float get(int64_t record);
    void put(int64_t record, float value);
    bool failed() const { return failed_; }

  private:
    int fd_ = -1;
    std::string path_;
    bool failed_ = false;
};

struct ScratchStore {
    ScratchUnit unit[2]; // units 1 and 2

    ScratchUnit& operator[](int32_t u) { return unit[u == 2 ? 1 : 0]; }
    bool failed() const { return unit[0].failed() || unit[1].failed(); }
};

// Value j of record r (both 1-based) of a table of width w: record (r - 1) w + j of the unit.
float SCRGET(ScratchStore& store, int32_t unit, int32_t r, int32_t j, int32_t w);
void SCRPUT(ScratchStore& store, int32_t unit, int32_t r, int32_t j, int32_t w, float value);

} // namespace sorvan::tablix
