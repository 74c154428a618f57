// The grid file's header, record formats and records.
#include "programs/grest/gridfile.h"

#include "fortio/format.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace sorvan::grest {
namespace {

// Writes the grid file as text: a header that names each variable with its format, then one record
// per node. write_grid_header fills the GridFormats that write_grid_record reads, so it has to run
// first and with the same kriging list. Each record starts from those formats, swaps in the wide
// one where a value needs it, and lets FMTBUILD join the slots into one format.
const Slot WIDE = "G14.7"; // holds any real, the missing value code included

// Tries the format on the value itself: a Fortran field that is too narrow comes out as asterisks
// alone, as 123456 does in F6.2. A format that cannot be written counts as not fitting.
bool fits(const Slot& slot, float v) {
    std::string text;
    if (fortio::write(text, "(" + std::string(slot.trimmed()) + ")", {v}) != fortio::Status::ok)
        return false;
    return text.find_first_not_of('*') != std::string::npos;
}

const VarName& name_of(const Data& d, int32_t column) {
    // The blank name is static because the function returns a reference, which must outlive the
    // call.
    static const VarName none;
    return column >= 1 && column <= MAXVARS ? d.names[std::size_t(column - 1)] : none;
}

const VarName& unit_of(const Data& d, int32_t column) {
    static const VarName none;
    return column >= 1 && column <= MAXVARS ? d.units[std::size_t(column - 1)] : none;
}

Slot format_of(const Data& d, int32_t column) {
    return widen_format(column >= 1 && column <= MAXVARS ? d.formats[std::size_t(column - 1)]
                                                         : VarName());
}

} // namespace

void FMTBUILD(int32_t n, const Slot* slots, std::string& format) {
    format = "(";
    if (n < 1) {
        format += ")";
        return;
    }
    const auto slot = [&](int32_t i) { return std::string(slots[i - 1].trimmed()); };
    // Slot i is compared with the one before it, and last is the end of the finished run. Four
    // equal F9.2 slots give a run of three and the closing slot: ( 3(F9.2,1X),F9.2).
    int32_t i = 2, run = 1, last = 0;
    std::string count;
    while (i <= n) {
        if (slots[i - 1] == slots[i - 2]) {
            ++run;
            count = fortio::put_int(run, 2);
            ++i;
            if (i < n) continue;
            if (i > n) --run; // the last slot is always written alone
            last = i - 1;
        } else {
            last = i - 1;
        }
        if (run != 1) format += count + "(";
        format += slot(last);
        format += run != 1 ? ",1X)," : ",1X,";
        // Slot last + 1 opens the next run, so the next comparison is made at the slot after it.
        i = last + 2;
        run = 1;
    }
    format += slot(n) + ")";
}

Slot widen_format(const VarName& format) {
    std::string t(format.trimmed());
    t.erase(0, t.find_first_not_of(' '));
    const std::size_t p = t.find_first_of("0123456789");
    if (t.empty() || p == std::string::npos) return Slot("E14.7");
    std::size_t e = p;
    while (e < t.size() && std::isdigit(static_cast<unsigned char>(t[e])))
        ++e;
    // The limit of three digits keeps the number well within what stoi can convert.
    if (e - p > 3) return Slot("E14.7");
    const std::string wider =
        t.substr(0, p) + std::to_string(std::stoi(t.substr(p, e - p)) + 1) + t.substr(e);
    // A trial write of 1.0 shows whether the widened text is a usable format before it enters the
    // header.
    std::string probe;
    if (wider.size() > Slot::width ||
        fortio::write(probe, "(" + wider + ")", {1.0f}) != fortio::Status::ok)
        return Slot("E14.7");
    return Slot(wider);
}

bool write_grid_header(const Grest& g, std::ostream& out, GridFormats& f) {
    const Data& d = g.data;
    const int32_t ne = std::clamp(g.list.ne, 0, MAXENTRY);
    // Two coordinates plus an estimate and a deviation for each entry: three entries give 8
    // variables.
    f.nvar = 2 * ne + 2;
    out << "Kriging estimates produced from data file " << g.defs.datafile.view() << '\n';
    out << fortio::put_int(f.nvar, 3) << '\n';
    f.slots[0] = format_of(d, g.grid.xcol);
    f.slots[1] = format_of(d, g.grid.ycol);
    out << name_of(d, g.grid.xcol).view() << unit_of(d, g.grid.xcol).view() << f.slots[0].view()
        << '\n';
    out << name_of(d, g.grid.ycol).view() << unit_of(d, g.grid.ycol).view() << f.slots[1].view()
        << '\n';
    for (int32_t k = 1; k <= ne; ++k) {
        const int32_t column = g.list.e[std::size_t(k - 1)].column;
        const Slot slot = format_of(d, column);
        // Counting from 0, entry 1 uses slots 2 and 3, entry 2 slots 4 and 5, behind the two
        // coordinates.
        f.slots[std::size_t(2 * k)] = f.slots[std::size_t(2 * k + 1)] = slot;
        const std::string name(name_of(d, column).view());
        // The name is cut to 9 characters here and to 7 below, so that with its prefix it takes
        // ten.
        out << VarName("*" + name.substr(0, 9)).view() << unit_of(d, column).view() << slot.view()
            << '\n';
        out << VarName("KSD" + name.substr(0, 7)).view() << VarName().view() << slot.view() << '\n';
    }
    return bool(out);
}

bool write_grid_record(const Grest& g, std::ostream& out, const GridFormats& f, float x, float y) {
    std::vector<float> values{x, y};
    bool missing = x >= MISSING || y >= MISSING;
    for (int32_t k = 0; 2 * k + 2 < f.nvar; ++k) {
        values.push_back(g.run.est[std::size_t(k)]);
        values.push_back(g.run.ksd[std::size_t(k)]);
    }
    for (float v : values)
        missing = missing || v >= MISSING;
    // A copy, so that a wide format chosen for one record does not carry over to the next.
    std::array<Slot, MAXSLOT> slots = f.slots;
    for (int32_t s = 0; s < f.nvar; ++s) {
        if ((missing && s >= 2) || !fits(slots[std::size_t(s)], values[std::size_t(s)]))
            slots[std::size_t(s)] = WIDE;
    }
    std::string format, line;
    FMTBUILD(f.nvar, slots.data(), format);
    if (fortio::write(line, format, std::vector<fortio::Item>(values.begin(), values.end())) !=
        fortio::Status::ok)
        return false;
    out << line << '\n';
    return bool(out);
}

} // namespace sorvan::grest
