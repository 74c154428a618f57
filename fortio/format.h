// Formatted writing with edit descriptors given as text at run time, as the suite's screens and
// files use.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sorvan::fortio {

// One item of an output list: a 32-bit integer, a 32-bit real, a 64-bit real or a text.
// Reals are written from their exact binary value, so a float gives what a REAL*4 gives.
class Item {
  public:
    enum class Kind { integer, real, real64, text };

    Item(int32_t v) : kind_(Kind::integer), i_(v) {}
    Item(float v) : kind_(Kind::real), d_(v) {}
    Item(double v) : kind_(Kind::real64), d_(v) {}
    Item(std::string_view v) : kind_(Kind::text), s_(v) {}
    Item(const std::string& v) : kind_(Kind::text), s_(v) {}
    Item(const char* v) : kind_(Kind::text), s_(v) {}

    Kind kind() const { return kind_; }
    int32_t integer() const { return i_; }
    double real() const { return d_; } // exact for both real kinds
    const std::string& text() const { return s_; }

  private:
    Kind kind_;
    int32_t i_ = 0;
    double d_ = 0.0;
    std::string s_;
};

enum class Status {
    ok,
    bad_format, // the format text itself is wrong (unknown descriptor, missing width, ...)
    wrong_item, // an item does not suit its descriptor (a text for I, an integer for F, ...)
};

// Writes the items with the format, e.g. "(2(F10.3,1X),G16.7,1X,A)". Records are separated by
// '\n' with no newline after the last. Output stops at the first data descriptor the list does not
// supply; a list longer than the format starts a new record and reuses the format from its last
// top-level group, as Fortran does. A value that does not fit its field is w asterisks.
// On a failure `out` holds what was written before it.
Status write(std::string& out, std::string_view format, const std::vector<Item>& items);

// The same, answering the text; a failure gives what was written before it.
std::string write(std::string_view format, const std::vector<Item>& items);

// Single descriptors. A width or digit count the descriptor cannot have gives w asterisks
// (or an empty text for w < 1).
std::string put_int(int32_t v, int w);           // Iw
std::string put_f(float v, int w, int d);        // Fw.d
std::string put_e(float v, int w, int d);        // Ew.d
std::string put_g(float v, int w, int d);        // Gw.d
std::string put_a(std::string_view text, int w); // Aw: the first w characters, or right-aligned

} // namespace sorvan::fortio
