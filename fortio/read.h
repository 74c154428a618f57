// Reading numbers from text as the suite's fields and data files do: single fields and free format.
#pragma once

#include <cstdint>
#include <istream>
#include <span>
#include <string_view>

namespace sorvan::fortio {

// A field read as (Iw) with w its length. Blanks are ignored and an all-blank field reads 0.
// Anything that is not an optionally signed run of digits within the 32-bit range fails.
// A failed read answers false and leaves `out` unchanged.
bool read_int(std::string_view field, int32_t& out);

// A field read as (Gw.0) with w its length: an optional sign, digits with an optional point, an
// optional exponent (E or D, or a bare sign before the exponent digits). Blanks are ignored and an
// all-blank field reads 0. Text that is not a number ("MIN", "*****", "-", ".", "e5") and values
// beyond the 32-bit real range fail; a failed read answers false and leaves `out` unchanged.
bool read_real(std::string_view field, float& out);

enum class FreeStatus {
    ok,
    end_of_file,  // no number before the end of the input: the data have ended
    short_record, // the input ended inside the record
    bad_value,    // a token does not read as a number of the wanted kind
};

// Free-format reading of one record: values.size() numbers separated by blanks, commas, tabs or
// line ends, starting at the current line; a record may continue over several lines; the rest of
// the line holding the last number is skipped. Lines may end in LF or CRLF. On failure the
// values not yet read are unchanged; on bad_value the rest of the offending line is skipped.
FreeStatus read_free(std::istream& in, std::span<float> values);
FreeStatus read_free(std::istream& in, std::span<int32_t> values);

} // namespace sorvan::fortio
