// Fixed-length blank-padded texts, as the suite keeps names, units, titles and file names.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace sorvan::fortio {

// The text without its trailing blanks.
inline std::string_view trim(std::string_view s) {
    std::size_t n = s.size();
    while (n > 0 && s[n - 1] == ' ')
        --n;
    return s.substr(0, n);
}

// The text cut or blank-padded to exactly n characters.
inline std::string pad(std::string_view s, std::size_t n) {
    std::string r(s.substr(0, std::min(n, s.size())));
    r.resize(n, ' ');
    return r;
}

// N characters, always blank-padded; assignment cuts or pads as a Fortran CHARACTER*N does.
template <std::size_t N> class FixedText {
  public:
    static constexpr std::size_t width = N;

    FixedText() { chars_.fill(' '); }
    FixedText(std::string_view s) { assign(s); }
    FixedText(const char* s) { assign(s); }
    FixedText(const std::string& s) { assign(s); }
    template <std::size_t M> explicit FixedText(const FixedText<M>& o) { assign(o.view()); }

    void assign(std::string_view s) {
        chars_.fill(' ');
        std::copy_n(s.begin(), std::min(N, s.size()), chars_.begin());
    }

    std::string_view view() const { return {chars_.data(), N}; } // all N characters
    std::string str() const { return std::string(view()); }
    std::string_view trimmed() const { return trim(view()); }
    std::size_t trimmed_length() const { return trimmed().size(); }
    bool blank() const { return trimmed_length() == 0; }

    char& operator[](std::size_t i) { return chars_[i]; } // 0-based
    char operator[](std::size_t i) const { return chars_[i]; }

    // Comparison over the full width: a shorter text compares as if blank-padded.
    bool operator==(const FixedText& o) const { return chars_ == o.chars_; }
    bool operator==(std::string_view s) const { return s.size() <= N && trimmed() == trim(s); }
    bool operator==(const char* s) const { return *this == std::string_view(s); }
    bool operator==(const std::string& s) const { return *this == std::string_view(s); }

  private:
    std::array<char, N> chars_;
};

} // namespace sorvan::fortio
