// Reading numbers from fields and in free format, refusing every text that is not a number.
#include "fortio/read.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace sorvan::fortio {
namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// A field with its blanks removed: Fortran ignores them inside a numeric field.
std::string squeeze(std::string_view field) {
    std::string s;
    for (char c : field)
        if (!is_blank(c)) s += c;
    return s;
}

bool parse_int(std::string_view s, int32_t& out) {
    std::size_t i = 0;
    bool neg = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
    if (i == s.size()) return false;
    int64_t v = 0;
    for (; i < s.size(); ++i) {
        if (!is_digit(s[i])) return false;
        v = v * 10 + (s[i] - '0');
        if (v > int64_t(1) << 31) return false;
    }
    v = neg ? -v : v;
    if (v > std::numeric_limits<int32_t>::max()) return false;
    out = int32_t(v);
    return true;
}

// Digits with an optional point, then an optional exponent: a letter E or D with an optional sign,
// or a bare sign ("1.5+3"). The mantissa must hold a digit, the exponent too when it is there.
bool parse_real(std::string_view s, float& out) {
    const std::size_t n = s.size();
    std::size_t i = 0;
    bool neg = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
    std::string m;
    int digits = 0;
    int magnitude = 0; // decimal position of the first significant digit, for overflow checks
    bool seen_point = false, seen_nonzero = false;
    for (; i < n; ++i) {
        const char c = s[i];
        if (is_digit(c)) {
            ++digits;
            if (c != '0') seen_nonzero = true;
            if (!seen_point && seen_nonzero)
                ++magnitude;
            else if (seen_point && !seen_nonzero)
                --magnitude;
        } else if (c == '.' && !seen_point) {
            seen_point = true;
        } else {
            break;
        }
        m += c;
    }
    if (digits == 0) return false;
    long exp = 0;
    if (i < n) {
        const char c = s[i];
        const bool letter = c == 'E' || c == 'e' || c == 'D' || c == 'd';
        if (!letter && c != '+' && c != '-') return false;
        if (letter) ++i;
        bool eneg = false;
        if (i < n && (s[i] == '+' || s[i] == '-')) eneg = s[i++] == '-';
        int edigits = 0;
        for (; i < n && is_digit(s[i]); ++i, ++edigits)
            if (exp < 100000) exp = exp * 10 + (s[i] - '0');
        if (edigits == 0 || i != n) return false;
        exp = eneg ? -exp : exp;
    }
    if (!seen_nonzero) {
        out = neg ? -0.0f : 0.0f;
        return true;
    }
    const std::string t = (m[0] == '.' ? "0" : "") + m + "e" + std::to_string(exp);
    const char* b = t.data();
    const char* e = b + t.size();
    float f = 0;
    auto r = std::from_chars(b, e, f);
    if (r.ec == std::errc::result_out_of_range) {
        // The float range was left: rounding may still land on the largest float or on a
        // subnormal; beyond the double range the side follows from the decimal magnitude.
        double dv = 0;
        if (std::from_chars(b, e, dv).ec == std::errc())
            f = float(dv);
        else
            f = magnitude + exp > 0 ? std::numeric_limits<float>::infinity() : 0.0f;
    } else if (r.ec != std::errc() || r.ptr != e) {
        return false;
    }
    if (std::isinf(f)) return false;
    out = neg ? -f : f;
    return true;
}

bool is_separator(char c) {
    return c == ' ' || c == ',' || c == '\t' || c == '\r';
}

template <typename T, typename Parse>
FreeStatus free_record(std::istream& in, std::span<T> values, Parse parse) {
    std::size_t got = 0;
    std::string line;
    while (got < values.size()) {
        if (!std::getline(in, line))
            return got == 0 ? FreeStatus::end_of_file : FreeStatus::short_record;
        std::size_t i = 0;
        while (got < values.size()) {
            while (i < line.size() && is_separator(line[i]))
                ++i;
            if (i >= line.size()) break;
            std::size_t j = i;
            while (j < line.size() && !is_separator(line[j]))
                ++j;
            if (!parse(std::string_view(line).substr(i, j - i), values[got]))
                return FreeStatus::bad_value;
            ++got;
            i = j;
        }
    }
    return FreeStatus::ok;
}

} // namespace

bool read_int(std::string_view field, int32_t& out) {
    const std::string s = squeeze(field);
    if (s.empty()) {
        out = 0;
        return true;
    }
    return parse_int(s, out);
}

bool read_real(std::string_view field, float& out) {
    const std::string s = squeeze(field);
    if (s.empty()) {
        out = 0.0f;
        return true;
    }
    return parse_real(s, out);
}

FreeStatus read_free(std::istream& in, std::span<float> values) {
    return free_record(in, values, parse_real);
}

FreeStatus read_free(std::istream& in, std::span<int32_t> values) {
    return free_record(in, values, parse_int);
}

} // namespace sorvan::fortio
