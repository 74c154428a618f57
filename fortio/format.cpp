// Formatted writing: the format text is parsed into a tree of descriptors, then run over the list.
#include "fortio/format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace sorvan::fortio {
namespace {

// Writes a list of values as text under a Fortran-style format. Parser turns the format into
// nested nodes; Run then walks them, takes one item for each data descriptor and appends its
// edited form to the output. When the nodes end with items left, Run starts a new line and goes
// back to the last top-level group. A format that does not parse gives no output, while an
// unsuitable item stops the run and keeps what was written. The put functions reach the same
// editing for a single value without a format.
enum class Op { I, F, E, G, A, X, slash, literal, group };

struct Node {
    Op op = Op::group;
    int repeat = 1;
    int w = -1; // -1: not given
    int d = -1;
    std::string text;
    std::vector<Node> group;
};

bool is_data(Op op) {
    return op == Op::I || op == Op::F || op == Op::E || op == Op::G || op == Op::A;
}

// Groups are searched to any depth, so (2(3X,(I4))) counts as having data.
bool has_data(const std::vector<Node>& nodes) {
    return std::any_of(nodes.begin(), nodes.end(), [](const Node& n) {
        return is_data(n.op) || (n.op == Op::group && has_data(n.group));
    });
}

// Blanks outside literals mean nothing in a format, as in Fortran.
class Parser {
  public:
    explicit Parser(std::string_view s) : s_(s) {}

    // Accepts one parenthesised list with nothing but blanks around it. On false, top may hold the
    // nodes read up to the error.
    bool parse(std::vector<Node>& top) {
        skip_blanks();
        if (!eat('(')) return false;
        if (!list(top, 0)) return false;
        skip_blanks();
        return pos_ == s_.size();
    }

  private:
    // Keeps number() far from integer overflow, since it stops at the first digit that passes the
    // limit, and bounds repeats, widths and decimals.
    static constexpr int max_number = 9999;
    // Bounds the recursion of list(), and with it the later walk over the nodes.
    static constexpr int max_depth = 32;

    void skip_blanks() {
        while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t'))
            ++pos_;
    }
    bool eat(char c) {
        if (pos_ < s_.size() && s_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    // A decimal number, -1 when there is none, -2 when it is too large.
    int number() {
        skip_blanks();
        // Starting at -1 lets a written 0 be told from a missing number; the callers treat the two
        // differently.
        int v = -1;
        while (pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9') {
            v = (v < 0 ? 0 : v) * 10 + (s_[pos_++] - '0');
            if (v > max_number) return -2;
        }
        return v;
    }
    bool literal(std::string& out) {
        // Entered on the opening quote, which also decides the closing one; the other kind of
        // quote is plain text. A doubled quote stands for one, so 'it''s' gives it's.
        const char q = s_[pos_++];
        for (;;) {
            if (pos_ >= s_.size()) return false;
            const char c = s_[pos_++];
            if (c != q) {
                out += c;
            } else if (pos_ < s_.size() && s_[pos_] == q) {
                out += q;
                ++pos_;
            } else {
                return true;
            }
        }
    }

    // Items up to and including the closing parenthesis; commas between them are optional.
    bool list(std::vector<Node>& out, int depth) {
        if (depth > max_depth) return false;
        for (;;) {
            skip_blanks();
            if (pos_ >= s_.size()) return false;
            if (eat(')')) return true;
            // A comma is simply passed over, wherever it stands between items and however often.
            if (eat(',')) continue;
            Node n;
            const int r = number();
            // A repeat of 0 and one above the limit are both refused; -1 means that none was
            // written and becomes 1 below.
            if (r == 0 || r == -2) return false;
            skip_blanks();
            if (pos_ >= s_.size()) return false;
            const char c = char(std::toupper(static_cast<unsigned char>(s_[pos_])));
            if (c == '(') {
                ++pos_;
                if (!list(n.group, depth + 1)) return false;
            } else if (c == '/') {
                ++pos_;
                n.op = Op::slash;
            } else if (c == 'X') {
                ++pos_;
                n.op = Op::X;
                n.w = r < 0 ? 1 : r; // the count of nX is its width, not a repeat
                // Leaving here keeps repeat at 1. Setting it below as well would make 5X write 25
                // blanks.
                out.push_back(std::move(n));
                continue;
            } else if (c == '\'' || c == '"') {
                if (r > 0) return false;
                n.op = Op::literal;
                if (!literal(n.text)) return false;
            } else if (c == 'I' || c == 'F' || c == 'E' || c == 'G' || c == 'A') {
                ++pos_;
                n.op = c == 'I'   ? Op::I
                       : c == 'F' ? Op::F
                       : c == 'E' ? Op::E
                       : c == 'G' ? Op::G
                                  : Op::A;
                n.w = number();
                skip_blanks();
                if (eat('.')) {
                    n.d = number();
                    if (n.d < 0) return false;
                }
                if (n.w == -2 || n.w == 0 || (n.w < 0 && n.op != Op::A && n.op != Op::G))
                    return false;
                if ((n.op == Op::F || n.op == Op::E) && n.d < 0) return false;
                if ((n.op == Op::I || n.op == Op::A) && n.d >= 0) return false;
            } else {
                return false;
            }
            n.repeat = r < 0 ? 1 : r;
            out.push_back(std::move(n));
        }
    }

    std::string_view s_;
    std::size_t pos_ = 0;
};

std::string stars(int w) {
    return std::string(std::size_t(std::max(w, 0)), '*');
}

// Right-justifies, and fills the field with asterisks rather than cut a number: "123" gives "
// 123" in width 5 and "**" in width 2.
std::string right(const std::string& s, int w) {
    if (w < 1) return {};
    if (int(s.size()) > w) return stars(w);
    return std::string(std::size_t(w) - s.size(), ' ') + s;
}

std::string nonfinite(double v, int w) {
    // The long word is used only where it fits, with one place more for the minus. NaN carries no
    // sign.
    const char* s = std::isnan(v) ? "NaN"
                    : v > 0       ? (w >= 8 ? "Infinity" : "Inf")
                                  : (w >= 9 ? "-Infinity" : "-Inf");
    return right(s, w);
}

// |v| with d decimals, correctly rounded from the exact binary value (ties to even).
std::string fixed(double a, int d) {
    // The largest double has 309 digits before the point, so the buffer holds any value with its
    // point and d decimals.
    std::string buf(std::size_t(330 + d), '\0');
    auto r = std::to_chars(buf.data(), buf.data() + buf.size(), a, std::chars_format::fixed, d);
    buf.resize(std::size_t(r.ptr - buf.data()));
    return buf;
}

// |v| rounded to d significant digits as 0.digits x 10**e.
void fraction(double a, int d, std::string& digits, int& e) {
    // Zero is handled apart because the general path would give it exponent 1 instead of 0.
    if (a == 0.0) {
        digits.assign(std::size_t(d), '0');
        e = 0;
        return;
    }
    std::string buf(std::size_t(d + 32), '\0');
    auto r =
        std::to_chars(buf.data(), buf.data() + buf.size(), a, std::chars_format::scientific, d - 1);
    std::string_view s(buf.data(), std::size_t(r.ptr - buf.data()));
    const std::size_t ep = s.find('e');
    digits.clear();
    for (char c : s.substr(0, ep))
        if (c != '.') digits += c;
    // Scientific form has one digit before the point and this form has none, hence the 1 added:
    // 12345.678 with d = 3 prints as 1.23e+04 and becomes digits 123 with exponent 5.
    e = std::atoi(std::string(s.substr(ep + 1)).c_str()) + 1;
}

std::string edit_f(double v, int w, int d) {
    if (w < 1) return {};
    if (d < 0) return stars(w);
    if (!std::isfinite(v)) return nonfinite(v, w);
    // The sign bit is tested, not v < 0, so negative zero keeps its minus, as does a small
    // negative value that rounds to zero.
    const std::string sign = std::signbit(v) ? "-" : "";
    std::string s = fixed(std::fabs(v), d);
    // The point is written even without decimals: 3 in F4.0 is "  3.".
    if (d == 0) s += '.';
    std::string t = sign + s;
    // 0.5 in F3.2 becomes ".50" instead of asterisks. With d = 0 the zero must stay, or only the
    // point would be left.
    if (int(t.size()) > w && d > 0 && s[0] == '0')
        t = sign + s.substr(1); // the leading zero is optional, the digits after the point are not
    return right(t, w);
}

std::string edit_e(double v, int w, int d) {
    if (w < 1) return {};
    if (d < 1) return stars(w);
    if (!std::isfinite(v)) return nonfinite(v, w);
    std::string digits;
    int e = 0;
    fraction(std::fabs(v), d, digits, e);
    const int ae = std::abs(e);
    if (ae > 999) return stars(w);
    // Either way the exponent takes four places: 1.5E5 with d = 3 gives 0.150E+06, and 1.5E100
    // gives 0.150+101.
    std::string ex = ae > 99 ? "" : "E"; // three-digit exponents drop the letter
    ex += e < 0 ? '-' : '+';
    ex += (ae > 99 ? std::to_string(ae) : std::string(ae < 10 ? "0" : "") + std::to_string(ae));
    const std::string sign = std::signbit(v) ? "-" : "";
    std::string t = sign + "0." + digits + ex;
    // The leading zero is given up only when the field is one place too narrow for it; if that is
    // not enough, right() answers asterisks.
    if (int(t.size()) > w) t = sign + "." + digits + ex;
    return right(t, w);
}

template <typename T> T power10(int n) {
    T r = 1;
    for (int i = 0; i < std::abs(n); ++i)
        r *= 10;
    // Negative powers are one division by the positive power, all in T, so the rounding of the
    // bounds in edit_g depends on this way of computing them.
    return n >= 0 ? r : T(1) / r;
}

// Gw.d: the F form with d - s decimals (and four blanks) when 10**(s-1) <= |v| < 10**s for some
// s in 0..d after rounding to d digits, the E form otherwise. The bounds 10**s * (1 - 0.5/10**d)
// are computed in the value's own precision, as gfortran does: a REAL*4 just below a decade that
// rounds onto the bound counts as reaching it (9.999999 in G15.7 is "10.00000").
template <typename T> std::string edit_g(T v, int w, int d) {
    if (w < 1) return {};
    if (d < 1) return stars(w);
    if (!std::isfinite(v)) return nonfinite(v, w);
    const T m = std::fabs(v);
    // volatile makes each step be stored in T's own precision, so wider registers cannot tip a
    // comparison near a bound.
    const volatile T exp_d = power10<T>(d);
    const volatile T r_sc = T(1) - T(0.5) / exp_d;
    const volatile T lowest = T(0.1 * double(r_sc));
    const volatile T gap = exp_d - m;
    // Values below the lowest bound or within 0.5 of 10**d take the E form: with d = 5, that is
    // from 99999.5 upwards. Zero is let through to the F form.
    if (m > 0 && (m < lowest || T(0.5) >= gap)) return edit_e(v, w, d);
    // The first exponent whose bound lies above |v|, by the same bisection gfortran uses, so that
    // ties between the bounds are settled alike.
    int low = 0, high = d + 1, lbound = 0, ubound = d + 1, mid = 0;
    // Between passes, the bound at lbound lies below m and the one at ubound above it, until the
    // two are neighbours. For 123.4 with d = 5, mid goes 3 (99.9995, below), 5 (9999.95, above), 4
    // (999.995, above) and stays 4.
    while (low <= high) {
        mid = (low + high) / 2;
        const volatile T bound = power10<T>(mid - 1) * r_sc;
        if (m < bound) {
            ubound = mid;
            if (ubound == lbound + 1) break;
            high = mid - 1;
        } else if (m > bound) {
            lbound = mid;
            if (ubound == lbound + 1) {
                // mid has to end on the first exponent whose bound is above m, so when the search
                // stops from below it moves up one.
                ++mid;
                break;
            }
            low = mid + 1;
        } else {
            ++mid;
            break;
        }
    }
    // 123.4 with d = 5 ended at mid 4, which leaves 5 + 1 - 4 = 2 decimals and, in G11.5, gives "
    // 123.40    ". Zero has no decade and takes d - 1.
    const int decimals = m == 0 ? d - 1 : d + 1 - mid;
    if (w - 4 < 1) return stars(w);
    const std::string f = edit_f(v, w - 4, decimals);
    // edit_f fills only w - 4 places with asterisks, so an overflow is widened here to the whole
    // field.
    if (f.find('*') != std::string::npos) return stars(w);
    return f + "    ";
}

std::string edit_a(std::string_view text, int w) {
    // A negative width means none was given and the text goes out at its own length. Otherwise a
    // short text is right-justified and a long one keeps its left part: "AB" is "   AB" in A5 and
    // "A" in A1.
    if (w < 0) return std::string(text);
    if (std::size_t(w) >= text.size())
        return std::string(std::size_t(w) - text.size(), ' ') + std::string(text);
    return std::string(text.substr(0, std::size_t(w)));
}

// stop means that the items ran out at a data descriptor, which is a normal end; fail means that
// status_ holds an error. Both leave every level of nesting at once.
enum class Flow { go_on, stop, fail };

class Run {
  public:
    Run(std::string& out, const std::vector<Item>& items) : out_(out), items_(items) {}

    Status all(const std::vector<Node>& top) {
        std::size_t revert = 0; // the last top-level group, or the whole format
        for (std::size_t i = 0; i < top.size(); ++i)
            if (top[i].op == Op::group) revert = i;
        Flow f = nodes(top, 0);
        // (A,(I3)) with "N", 1, 2, 3 writes "N  1" on the first pass, then starts at the group
        // again and writes "  2" and "  3" on lines of their own.
        while (f == Flow::go_on && next_ < items_.size()) {
            // A format without data descriptors could never use up the items that are left.
            if (!has_data(top)) return Status::bad_format;
            new_record();
            f = nodes(top, revert);
        }
        return status_;
    }

  private:
    void put(const std::string& s) {
        // Blanks from X wait in skip_ until text follows, so (I2,3X,I2) with a single item writes
        // no trailing blanks.
        out_.append(skip_, ' ');
        skip_ = 0;
        out_ += s;
    }
    void new_record() {
        out_ += '\n';
        skip_ = 0; // positioning blanks at the end of a record are not written
    }

    // Only the top level starts anywhere but 0, when the format is taken up again at its last
    // group.
    Flow nodes(const std::vector<Node>& list, std::size_t from) {
        for (std::size_t i = from; i < list.size(); ++i) {
            const Node& n = list[i];
            for (int r = 0; r < n.repeat; ++r) {
                Flow f = one(n);
                if (f != Flow::go_on) return f;
            }
        }
        return Flow::go_on;
    }

    Flow fail(Status s) {
        status_ = s;
        return Flow::fail;
    }

    Flow one(const Node& n) {
        switch (n.op) {
        case Op::group:
            return nodes(n.group, 0);
        case Op::X:
            skip_ += std::size_t(n.w);
            return Flow::go_on;
        case Op::slash:
            new_record();
            return Flow::go_on;
        case Op::literal:
            put(n.text);
            return Flow::go_on;
        default:
            break;
        }
        // The run ends only at a descriptor that needs an item, so literals before it still
        // appear: ('A=',I3,' B=',I3) with the single item 5 writes "A=  5 B=".
        if (next_ >= items_.size()) return Flow::stop;
        const Item& it = items_[next_++];
        const bool real = it.kind() == Item::Kind::real || it.kind() == Item::Kind::real64;
        switch (n.op) {
        case Op::I:
            if (it.kind() != Item::Kind::integer) return fail(Status::wrong_item);
            put(put_int(it.integer(), n.w));
            break;
        case Op::F:
        case Op::E:
            if (!real) return fail(Status::wrong_item);
            if (n.op == Op::E && n.d < 1) return fail(Status::bad_format);
            put(n.op == Op::F ? edit_f(it.real(), n.w, n.d) : edit_e(it.real(), n.w, n.d));
            break;
        case Op::G:
            if (it.kind() == Item::Kind::integer) {
                // The parser accepts G without a width because texts can do without one; a number
                // cannot, so it is refused here, once the item's kind is known.
                if (n.w < 0) return fail(Status::bad_format);
                put(put_int(it.integer(), n.w));
            } else if (it.kind() == Item::Kind::text) {
                put(edit_a(it.text(), n.w));
            } else {
                if (n.w < 0 || n.d < 1) return fail(Status::bad_format);
                // A single-precision item goes back to float so that edit_g computes its bounds in
                // that precision; as a double, a value near a decade could get the other form.
                put(it.kind() == Item::Kind::real ? edit_g(float(it.real()), n.w, n.d)
                                                  : edit_g(it.real(), n.w, n.d));
            }
            break;
        default: // A
            if (it.kind() != Item::Kind::text) return fail(Status::wrong_item);
            put(edit_a(it.text(), n.w));
            break;
        }
        return Flow::go_on;
    }

    std::string& out_;
    const std::vector<Item>& items_;
    // Counts the items used. It keeps its value when the format is run through again, so each pass
    // goes on where the last one stopped.
    std::size_t next_ = 0;
    std::size_t skip_ = 0;
    Status status_ = Status::ok;
};

} // namespace

Status write(std::string& out, std::string_view format, const std::vector<Item>& items) {
    // The old content goes even when the format then fails to parse, so the caller finds an empty
    // text.
    out.clear();
    std::vector<Node> top;
    if (!Parser(format).parse(top)) return Status::bad_format;
    return Run(out, items).all(top);
}

std::string write(std::string_view format, const std::vector<Item>& items) {
    std::string out;
    // The status is dropped: a format that does not parse gives an empty text, and a run that
    // fails gives the text up to that point.
    write(out, format, items);
    return out;
}

std::string put_int(int32_t v, int w) {
    return right(std::to_string(int64_t(v)), w);
}
std::string put_f(float v, int w, int d) {
    // Widening to double is exact, so the decimals are those of the stored float: 0.1 with width
    // 12 and 9 decimals is " 0.100000001".
    return edit_f(v, w, d);
}
std::string put_e(float v, int w, int d) {
    return edit_e(v, w, d);
}
std::string put_g(float v, int w, int d) {
    // v stays a float here, which selects the single-precision bounds.
    return edit_g(v, w, d);
}
std::string put_a(std::string_view text, int w) {
    // Widths below 1 are caught first, since edit_a would take a negative one as "not given" and
    // return the whole text.
    return w < 1 ? std::string() : edit_a(text, w);
}

} // namespace sorvan::fortio
