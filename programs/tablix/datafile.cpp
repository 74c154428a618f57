// Reading and writing Sorvan data files.
#include "programs/tablix/datafile.h"

#include "fortio/format.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace sorvan::tablix {
namespace {

// Turns data files into headers and records and back into text. CHECKFMT brings each format read
// into one canonical spelling, and format_value repeats the check on its own copy, so width_digits
// can parse without testing. Reading has a fixed order: read_header leaves the stream at the first
// record, and read_records continues on that stream. Writing goes the same way, write_header first
// and then write_record for each record. Nothing is kept between calls except in the stream and in
// the objects the caller passes.
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

bool get_line(std::istream& in, std::string& line) {
    if (!std::getline(in, line)) return false;
    // Files with CR LF line ends then read the same as those with plain LF.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

// w and d of a canonical format.
void width_digits(const VarFormat& f, int& w, int& d) {
    const std::string_view s = f.trimmed();
    const std::size_t dot = s.find('.');
    // For "F10.3" the dot is at index 3, so w comes from the two characters after the letter and d
    // is the single digit after the dot.
    w = std::stoi(std::string(s.substr(1, dot - 1)));
    d = s[dot + 1] - '0';
}

// The exponent form for a value its column cannot hold.
std::string exponent_form(float v, int w) {
    // signbit also catches negative zero, whose minus takes a column too.
    const int sign = std::signbit(v) ? 1 : 0;
    // The 6 covers "0." and a four-character exponent. For 1.0E31 in F8.2 fill is 8 - 6 = 2; one
    // digit already reads back, so max(1, 2) digits are written in width 8. In a narrow column
    // fill can go negative, and the digits needed then decide.
    const int fill = std::min(7, w - 6 - sign); // digits that fill the column, as many as G15.7
    for (int digits = 1;; ++digits) {
        const int width = sign + 6 + digits;
        const std::string s = fortio::put_e(v, width, digits);
        float back = 0;
        // Bits are compared, so the text must give back exactly the same float. Nine significant
        // digits identify any finite float, and stopping there also ends the loop for values that
        // never compare equal.
        if (digits >= 9 || (fortio::read_real(s, back) &&
                            std::bit_cast<uint32_t>(back) == std::bit_cast<uint32_t>(v))) {
            const int n = std::max(digits, fill);
            return fortio::put_e(v, std::max(w, sign + 6 + n), n);
        }
    }
}

} // namespace

void CANONFMT(int w, int d, VarFormat& format) {
    // The letter is taken before format is overwritten. Anything but F or f yields G.
    const char letter = format[0] == 'f' || format[0] == 'F' ? 'F' : 'G';
    format = VarFormat(std::string(1, letter) + std::to_string(w) + "." + std::to_string(d));
}

void CHECKFMT(VarFormat& format) {
    const char c = format[0];
    const bool f = c == 'F' || c == 'f';
    const bool g = c == 'G' || c == 'g';
    // Text that does not parse leaves -1 in both, which fails the range test below and leads to
    // the default.
    int w = -1, d = -1;
    if (format[2] == '.') {
        if (is_digit(format[1]) && is_digit(format[3])) {
            w = format[1] - '0';
            d = format[3] - '0';
        }
    } else if (format[3] == '.') {
        if (is_digit(format[1]) && is_digit(format[2]) && is_digit(format[4])) {
            w = (format[1] - '0') * 10 + (format[2] - '0');
            d = format[4] - '0';
        }
    }
    // The last condition ties the two numbers together: F8.7 passes with 8 >= 8, while G6.7 fails
    // with 6 < 8.
    const bool ok = (f || g) && w >= (f ? 2 : 6) && w <= 15 && d >= 0 && d <= 7 && w >= d + 1;
    if (ok)
        CANONFMT(w, d, format);
    else
        format = VarFormat(DEFAULT_FORMAT);
}

bool read_header(std::istream& in, DataHeader& header) {
    std::string line;
    if (!get_line(in, line)) return false;
    header.title = fortio::FixedText<66>(line.substr(0, 80)); // of the 80 read, 66 are kept
    int32_t nvar = 0;
    if (fortio::read_free(in, std::span(&nvar, 1)) != fortio::FreeStatus::ok) return false;
    header.nvar = nvar; // also when refused, so that a caller can say what was wrong with it
    if (nvar < 1 || nvar > MAXVAR) return false;
    for (int32_t k = 0; k < nvar; ++k) {
        if (!get_line(in, line)) return false;
        // Padding keeps substr from throwing on a short line, and a missing format arrives blank,
        // which CHECKFMT turns into the default.
        line.resize(std::max<std::size_t>(line.size(), 25), ' ');
        header.names[k] = VarName(std::string_view(line).substr(0, 10));
        header.units[k] = VarName(std::string_view(line).substr(10, 10));
        header.formats[k] = VarFormat(std::string_view(line).substr(20, 5));
        CHECKFMT(header.formats[k]);
    }
    header.names[nvar] = VarName();
    header.units[nvar] = VarName();
    return true;
}

RecordsRead read_records(std::istream& in, int32_t nvar, int32_t max_records,
                         const std::function<bool(std::span<const float>)>& store) {
    RecordsRead r;
    if (nvar < 1) return r;
    std::vector<float> rec(static_cast<std::size_t>(nvar));
    for (;;) {
        const fortio::FreeStatus st = fortio::read_free(in, std::span(rec));
        // End of file is tested before the limit, so a file with exactly max_records records ends
        // with ok; too_many needs one more.
        if (st == fortio::FreeStatus::end_of_file) return r;
        if (r.nrec >= max_records) { // a further record exists, even a damaged one
            r.status = RecordsStatus::too_many;
            return r;
        }
        if (st == fortio::FreeStatus::bad_value) {
            r.status = RecordsStatus::bad_value;
            return r;
        }
        if (st == fortio::FreeStatus::short_record) {
            r.status = RecordsStatus::short_record;
            return r;
        }
        if (!store(rec)) return r;
        ++r.nrec;
    }
}

RecordsRead read_records(std::istream& in, int32_t nvar, int32_t max_records,
                         std::vector<float>& values) {
    values.clear();
    return read_records(in, nvar, max_records, [&](std::span<const float> rec) {
        values.insert(values.end(), rec.begin(), rec.end());
        return true;
    });
}

std::string format_value(float v, const VarFormat& format) {
    VarFormat f = format;
    CHECKFMT(f);
    int w = 0, d = 0;
    width_digits(f, w, d);
    const std::string s = f[0] == 'F' ? fortio::put_f(v, w, d) : fortio::put_g(v, w, d);
    // Asterisks are the Fortran sign for a value that does not fit its width.
    if (s.find('*') == std::string::npos) return s;
    return exponent_form(v, w);
}

std::string format_record(const DataHeader& header, std::span<const float> values) {
    std::string line;
    // The shorter of nvar and the value list sets the length of the line.
    for (int32_t k = 0; k < header.nvar && std::size_t(k) < values.size(); ++k) {
        if (k > 0) line += ' ';
        line += format_value(values[std::size_t(k)], header.formats[std::size_t(k)]);
    }
    return line;
}

bool write_header(std::ostream& out, const DataHeader& header) {
    out << header.title.view() << '\n' << fortio::put_int(header.nvar, 5) << '\n';
    for (int32_t k = 0; k < header.nvar; ++k)
        out << header.names[std::size_t(k)].view() << header.units[std::size_t(k)].view()
            << header.formats[std::size_t(k)].view() << '\n';
    return bool(out);
}

bool write_record(std::ostream& out, const DataHeader& header, std::span<const float> values) {
    out << format_record(header, values) << '\n';
    return bool(out);
}

} // namespace sorvan::tablix
