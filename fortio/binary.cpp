// Little-endian values and length-framed records, byte by byte so the host's layout never matters.
#include "fortio/binary.h"

#include <algorithm>
#include <bit>

namespace sorvan::fortio {
namespace {

// Converts integers, floats and texts to bytes in little-endian order and back, and frames byte
// records with length marks. The store and load functions do the byte work; ByteWriter and
// ByteReader apply them to a buffer, the stream functions to a small local array. Floats travel as
// the 32-bit integer with the same bits. FramedWriter and FramedReader build on the stream byte
// calls and remember failure, so after one error they refuse further records. A framed file is
// complete only once finish has added the closing mark.
constexpr uint8_t file_open = 0x4B;
constexpr uint8_t full_block = 0x81;
constexpr uint8_t file_end = 0x82;
constexpr std::size_t block_size = 128;

} // namespace

void store_i16(uint8_t* p, int16_t v) {
    // Shifting the unsigned copy keeps the sign out of the byte work: -2 becomes FEh, FFh.
    const auto u = uint16_t(v);
    p[0] = uint8_t(u);
    p[1] = uint8_t(u >> 8);
}

void store_i32(uint8_t* p, int32_t v) {
    const auto u = uint32_t(v);
    for (int k = 0; k < 4; ++k)
        p[k] = uint8_t(u >> (8 * k));
}

void store_f32(uint8_t* p, float v) {
    store_i32(p, std::bit_cast<int32_t>(v));
}

int16_t load_i16(const uint8_t* p) {
    return int16_t(uint16_t(p[0] | (p[1] << 8)));
}

int32_t load_i32(const uint8_t* p) {
    // Each byte is widened to unsigned before its shift, since the top byte moved up by 24 could
    // reach the sign bit of an int.
    uint32_t u = 0;
    for (int k = 0; k < 4; ++k)
        u |= uint32_t(p[k]) << (8 * k);
    return int32_t(u);
}

float load_f32(const uint8_t* p) {
    return std::bit_cast<float>(load_i32(p));
}

void ByteWriter::i16(int16_t v) {
    // The buffer grows first and the pointer is taken afterwards, because growing may move the
    // bytes.
    bytes_.resize(bytes_.size() + 2);
    store_i16(bytes_.data() + bytes_.size() - 2, v);
}

void ByteWriter::i32(int32_t v) {
    bytes_.resize(bytes_.size() + 4);
    store_i32(bytes_.data() + bytes_.size() - 4, v);
}

void ByteWriter::f32(float v) {
    i32(std::bit_cast<int32_t>(v));
}

void ByteWriter::text(std::string_view s, std::size_t width) {
    for (std::size_t k = 0; k < width; ++k)
        bytes_.push_back(k < s.size() ? uint8_t(s[k]) : uint8_t(' '));
}

bool ByteReader::u8(uint8_t& v) {
    if (remaining() < 1) return false;
    v = bytes_[pos_++];
    return true;
}

bool ByteReader::i16(int16_t& v) {
    if (remaining() < 2) return false;
    v = load_i16(bytes_.data() + pos_);
    pos_ += 2;
    return true;
}

bool ByteReader::i32(int32_t& v) {
    // The position moves only on success, so after a failed i32 with 3 bytes left an i16 can still
    // be read.
    if (remaining() < 4) return false;
    v = load_i32(bytes_.data() + pos_);
    pos_ += 4;
    return true;
}

bool ByteReader::f32(float& v) {
    if (remaining() < 4) return false;
    v = load_f32(bytes_.data() + pos_);
    pos_ += 4;
    return true;
}

bool ByteReader::text(std::size_t width, std::string& s) {
    if (remaining() < width) return false;
    s.assign(reinterpret_cast<const char*>(bytes_.data() + pos_), width);
    pos_ += width;
    return true;
}

bool write_bytes(std::ostream& out, std::span<const uint8_t> b) {
    out.write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
    return bool(out);
}

bool read_bytes(std::istream& in, std::span<uint8_t> b) {
    in.read(reinterpret_cast<char*>(b.data()), std::streamsize(b.size()));
    // Counting the bytes lets a read that ends exactly at the end of the file succeed, and an
    // empty span succeeds with 0 bytes, which empty records need.
    return in.gcount() == std::streamsize(b.size());
}

bool write_i16(std::ostream& out, int16_t v) {
    uint8_t b[2];
    store_i16(b, v);
    return write_bytes(out, b);
}

bool write_i32(std::ostream& out, int32_t v) {
    uint8_t b[4];
    store_i32(b, v);
    return write_bytes(out, b);
}

bool write_f32(std::ostream& out, float v) {
    return write_i32(out, std::bit_cast<int32_t>(v));
}

bool read_i16(std::istream& in, int16_t& v) {
    uint8_t b[2];
    if (!read_bytes(in, b)) return false;
    v = load_i16(b);
    return true;
}

bool read_i32(std::istream& in, int32_t& v) {
    uint8_t b[4];
    if (!read_bytes(in, b)) return false;
    v = load_i32(b);
    return true;
}

bool read_f32(std::istream& in, float& v) {
    int32_t i = 0;
    if (!read_i32(in, i)) return false;
    v = std::bit_cast<float>(i);
    return true;
}

FramedWriter::FramedWriter(std::ostream& out) : out_(out) {
    const uint8_t b = file_open;
    good_ = write_bytes(out_, {&b, 1});
}

bool FramedWriter::record(std::span<const uint8_t> data) {
    // A record after finish would lie behind the closing mark, so it is refused and the writer
    // counts as failed from then on.
    if (!good_ || finished_) return good_ = false;
    // Exactly 128 bytes stay out of this loop and form a last block of their own. 300 bytes give
    // two full blocks and a last one of 44, whose ordinary length tells the reader that the record
    // ends.
    while (data.size() > block_size) {
        const uint8_t mark = full_block;
        good_ = good_ && write_bytes(out_, {&mark, 1}) &&
                write_bytes(out_, data.first(block_size)) && write_bytes(out_, {&mark, 1});
        data = data.subspan(block_size);
    }
    const auto len = uint8_t(data.size());
    good_ = good_ && write_bytes(out_, {&len, 1}) && write_bytes(out_, data) &&
            write_bytes(out_, {&len, 1});
    return good_;
}

bool FramedWriter::finish() {
    // A repeated call gives the earlier result and writes no second closing mark.
    if (finished_) return good_;
    finished_ = true;
    const uint8_t b = file_end;
    good_ = good_ && write_bytes(out_, {&b, 1});
    // Flushing before the stream is tested brings out errors that buffered output would still
    // hide.
    out_.flush();
    return good_ = good_ && bool(out_);
}

FramedReader::FramedReader(std::istream& in) : in_(in) {
    uint8_t b = 0;
    bad_ = !read_bytes(in_, {&b, 1}) || b != file_open;
}

RecordStatus FramedReader::next(std::vector<uint8_t>& data) {
    if (bad_) return RecordStatus::bad;
    // Once the closing mark was read, further calls answer end without touching the stream.
    if (ended_) return RecordStatus::end;
    // The caller's buffer is reused, so the previous record is lost. After a bad status it may
    // hold part of a record.
    data.clear();
    for (;;) {
        uint8_t open = 0;
        if (!read_bytes(in_, {&open, 1}) ||
            (open > block_size && open != full_block && open != file_end)) {
            bad_ = true;
            return RecordStatus::bad;
        }
        if (open == file_end) {
            if (!data.empty()) { // a record cut off after its full blocks
                bad_ = true;
                return RecordStatus::bad;
            }
            ended_ = true;
            return RecordStatus::end;
        }
        const std::size_t n = open == full_block ? block_size : open;
        const std::size_t at = data.size();
        data.resize(at + n);
        uint8_t close = 0;
        if (!read_bytes(in_, std::span(data).subspan(at)) || !read_bytes(in_, {&close, 1}) ||
            close != open) {
            bad_ = true;
            return RecordStatus::bad;
        }
        // Only a full block lets the record go on: for 300 bytes data grows to 128, 256 and then
        // 300, where the mark 44 ends it.
        if (open != full_block) return RecordStatus::ok;
    }
}

} // namespace sorvan::fortio
