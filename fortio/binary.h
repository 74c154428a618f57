// Little-endian binary values and the length-framed sequential records of the suite's binary files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sorvan::fortio {

// Raw little-endian values at a byte position.
void store_i16(uint8_t* p, int16_t v);
void store_i32(uint8_t* p, int32_t v);
void store_f32(uint8_t* p, float v);
int16_t load_i16(const uint8_t* p);
int32_t load_i32(const uint8_t* p);
float load_f32(const uint8_t* p);

// Builds a byte buffer of little-endian values and blank-padded texts.
class ByteWriter {
  public:
    void u8(uint8_t v) { bytes_.push_back(v); }
    void i16(int16_t v);
    void i32(int32_t v);
    void f32(float v);
    void text(std::string_view s, std::size_t width); // cut or blank-padded to width bytes
    void raw(std::span<const uint8_t> b) {
        for (uint8_t c : b) // byte by byte: g++ 12 misreads a range insert into an empty buffer
            bytes_.push_back(c);
    }

    const std::vector<uint8_t>& bytes() const { return bytes_; }
    std::vector<uint8_t>& bytes() { return bytes_; }

  private:
    std::vector<uint8_t> bytes_;
};

// Takes values from a byte buffer in order; every call answers false (and leaves its output
// unchanged) when the buffer holds too few bytes.
class ByteReader {
  public:
    explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
    bool u8(uint8_t& v);
    bool i16(int16_t& v);
    bool i32(int32_t& v);
    bool f32(float& v);
    bool text(std::size_t width, std::string& s);
    std::size_t remaining() const { return bytes_.size() - pos_; }

  private:
    std::span<const uint8_t> bytes_;
    std::size_t pos_ = 0;
};

// Whole values to and from streams; false on a short read or a failed write.
bool write_i16(std::ostream& out, int16_t v);
bool write_i32(std::ostream& out, int32_t v);
bool write_f32(std::ostream& out, float v);
bool read_i16(std::istream& in, int16_t& v);
bool read_i32(std::istream& in, int32_t& v);
bool read_f32(std::istream& in, float& v);
bool write_bytes(std::ostream& out, std::span<const uint8_t> b);
bool read_bytes(std::istream& in, std::span<uint8_t> b); // all of them or false

// Sequential records framed by length bytes: the file opens with 4Bh; a record is a length byte L
// (1..128), L data bytes and L again; a longer record is split into blocks of 128 data bytes framed
// by 81h, its last block framed by its own length; 82h ends the file. An empty record is written as
// one block of length 0.
class FramedWriter {
  public:
    explicit FramedWriter(std::ostream& out); // writes the opening byte
    bool record(std::span<const uint8_t> data);
    bool finish(); // writes the closing byte; once
    bool good() const { return good_; }

  private:
    std::ostream& out_;
    bool good_ = true;
    bool finished_ = false;
};

enum class RecordStatus {
    ok,
    end, // the closing byte was read
    bad, // no opening byte, a block whose closing length differs, or the file ends early
};

class FramedReader {
  public:
    explicit FramedReader(std::istream& in); // checks the opening byte
    RecordStatus next(std::vector<uint8_t>& data);

  private:
    std::istream& in_;
    bool bad_ = false;
    bool ended_ = false;
};

} // namespace sorvan::fortio
