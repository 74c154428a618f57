// The Sorvan data file: header model, format checking, reading the header and records, writing.
//
// Layout: line 1 the title (66 characters), line 2 NVAR in columns 1-5, then one line per variable
// (name columns 1-10, unit 11-20, output format 21-25), then one line per record holding the NVAR
// values, each in its variable's format, separated by one blank. Readers take NVAR and the
// records in free format, so a record may span lines.
#pragma once

#include "fortio/fixed_text.h"
#include "fortio/read.h"

#include <array>
#include <cstdint>
#include <functional>
#include <istream>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sorvan::tablix {

constexpr int32_t MAXVAR = 48;
constexpr int32_t MAXREC = 10000; // records tablix loads from one file
constexpr float MISSING = 1.0e31f;
constexpr std::string_view DEFAULT_FORMAT = "G15.7";

using VarName = fortio::FixedText<10>;
using VarFormat = fortio::FixedText<5>;

// Title, variables and their formats. Entry NVAR (0-based) stays blank: callers use it as the
// "no variable" entry of their variable lists.
struct DataHeader {
    fortio::FixedText<66> title;
    int32_t nvar = 0;
    std::array<VarName, MAXVAR + 1> names;
    std::array<VarName, MAXVAR + 1> units;
    std::array<VarFormat, MAXVAR + 1> formats;

    DataHeader() { formats.fill(VarFormat(DEFAULT_FORMAT)); }
};

// Writes the canonical form of a format with width w and d digits: the letter of `format` in upper
// case, w without leading zero, '.', d, blank-padded to 5 characters.
void CANONFMT(int w, int d, VarFormat& format);

// Checks a format and canonicalises it in place; an unusable one becomes "G15.7" silently.
// F needs 2 <= w <= 15, G 6 <= w <= 15; both 0 <= d <= 7 and w >= d + 1.
void CHECKFMT(VarFormat& format);

// Reads title, NVAR (1..MAXVAR) and the variable lines, passing each format through CHECKFMT, and
// leaves the stream at the first record. False on a read failure, an early end of the file or an
// NVAR out of range; the header then holds what was read before the failure, an NVAR out of range
// included.
bool read_header(std::istream& in, DataHeader& header);

enum class RecordsStatus {
    ok,           // every record up to the end of the file
    too_many,     // max_records were read and a further record exists
    bad_value,    // record nrec + 1 holds text that is not a number
    short_record, // the file ends inside record nrec + 1: a damaged file, not the end of the data
};

struct RecordsRead {
    RecordsStatus status = RecordsStatus::ok;
    int32_t nrec = 0; // complete records stored
};

// Reads records of nvar values each, in free format, until the end of the file or max_records.
// `values` receives them record after record (nrec x nvar values).
RecordsRead read_records(std::istream& in, int32_t nvar, int32_t max_records,
                         std::vector<float>& values);
// The same, handing each record to `store` as it is read; reading stops (status ok, the record
// not counted) when store answers false.
RecordsRead read_records(std::istream& in, int32_t nvar, int32_t max_records,
                         const std::function<bool(std::span<const float>)>& store);

// One value in its variable's format. A value that fits is written exactly as the format says;
// one that does not fit (1.0E31 in an F8.2 column, say) is written in an exponent form with as
// many digits as the width leaves and at least as many as it takes to read back the same value,
// wider than the column if need be: a data file never holds asterisks.
std::string format_value(float v, const VarFormat& format);

// The record line: the first nvar values, each in its format, separated by one blank.
std::string format_record(const DataHeader& header, std::span<const float> values);

// Header lines and record lines, each ended by a line feed; false when the stream fails.
bool write_header(std::ostream& out, const DataHeader& header);
bool write_record(std::ostream& out, const DataHeader& header, std::span<const float> values);

} // namespace sorvan::tablix
