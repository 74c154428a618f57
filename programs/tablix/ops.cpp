// Processing of the file operations on the scratch value store.
#include "programs/tablix/ops.h"

#include "engine/frame.h"
#include "fortio/format.h"
#include "numutil/numutil.h"

#include <cmath>
#include <string>
#include <vector>

namespace sorvan::tablix {
namespace {

// Changes whole tables held in the scratch store and prints reports from them. Unit 1 holds the
// table being worked on, and unit 2 a sort copy, the second file or the input of a column extract.
// Values are reached by record, variable and table width, so a table must be read with the width
// it was written with. The operations keep t.nrec and t.hdr in step with the stored values, and
// write_report relies on both.
bool relates(int32_t op, float a, float b) {
    switch (op) {
    case REL_LT:
        return a < b;
    case REL_LE:
        return a <= b;
    case REL_GT:
        return a > b;
    case REL_GE:
        return a >= b;
    case REL_EQ:
        return a == b;
    case REL_NE:
        return a != b;
    default:
        return false;
    }
}

// The key test of Sort: within 1.0E-4 of the missing value code.
bool missing_key(float v) {
    // The negated test also takes a NaN as missing, since a comparison with NaN is false.
    return !(std::fabs(double(v) - double(MISSING)) > 1.0e-4);
}

// Record `from` of a table becomes record `to` of another (or the same) one.
void copy_record(Tablix& t, int32_t from_unit, int32_t from, int32_t from_width, int32_t to_unit,
                 int32_t to, int32_t to_width, int32_t nvar) {
    for (int32_t j = 1; j <= nvar; ++j)
        SCRPUT(t.scratch, to_unit, to, j, to_width,
               SCRGET(t.scratch, from_unit, from, j, from_width));
}

} // namespace

// Packs kept records towards the front. The count never passes q when records are visited in
// rising order, so no unread record is overwritten: keeping 2 and 4 of four copies 2 to 1, then 4
// to 2.
void MOVEREC(Tablix& t, int32_t& count, int32_t q) {
    ++count;
    if (count != q) copy_record(t, 1, q, t.hdr.nvar, 1, count, t.hdr.nvar, t.hdr.nvar);
}

void SUBSETROWS(Tablix& t, int32_t op, bool constant_flag, bool variable_flag, float constant,
                int32_t operand1, int32_t operand2) {
    const int32_t w = t.hdr.nvar;
    int32_t count = 0;
    for (int32_t q = 1; q <= t.nrec; ++q) {
        const float a = SCRGET(t.scratch, 1, q, operand1, w);
        float b = constant;
        // The constant wins when both flags are set, and is also used when neither is.
        if (!constant_flag && variable_flag) b = SCRGET(t.scratch, 1, q, operand2, w);
        if (relates(op, a, b)) MOVEREC(t, count, q);
    }
    t.nrec = count;
}

// Sorts by tags through a full copy in unit 2, because unit 1 is overwritten while the records are
// still needed. Records with a missing key go last, in their old order: if record 2 of three has
// one, records 1 and 3 fill places 1 and 2 in tag order and record 2 follows.
void sort_records(Tablix& t, int32_t k) {
    const int32_t n = t.nrec, w = t.hdr.nvar;
    for (int32_t r = 1; r <= n; ++r)
        copy_record(t, 1, r, w, 2, r, w, w);
    std::vector<float> key(static_cast<std::size_t>(n));
    std::vector<int16_t> tag(static_cast<std::size_t>(n));
    for (int32_t r = 1; r <= n; ++r) {
        key[std::size_t(r - 1)] = SCRGET(t.scratch, 1, r, k, w);
        // Tags are 16 bits wide, so the record count must not exceed 32767.
        tag[std::size_t(r - 1)] = int16_t(r);
    }
    numutil::SORTTAG(key.data(), tag.data(), n);
    int32_t count = 0;
    for (int32_t r = 1; r <= n; ++r) {
        const int32_t from = tag[std::size_t(r - 1)];
        if (!missing_key(SCRGET(t.scratch, 2, from, k, w)))
            copy_record(t, 2, from, w, 1, ++count, w, w);
    }
    // Stops early once all n places are filled.
    for (int32_t from = 1; from <= n && count < n; ++from)
        if (missing_key(SCRGET(t.scratch, 2, from, k, w)))
            copy_record(t, 2, from, w, 1, ++count, w, w);
}

// Keeps the first of each set of records equal in all variables and moves the later ones up over
// the repeats. The order of the kept records does not change.
void compress_records(Tablix& t) {
    const int32_t w = t.hdr.nvar;
    int32_t n = t.nrec;
    for (int32_t i = 1; i <= n; ++i) {
        int32_t m = i + 1;
        while (m <= n) {
            bool same = true;
            for (int32_t j = 1; j <= w && same; ++j)
                same = SCRGET(t.scratch, 1, m, j, w) == SCRGET(t.scratch, 1, i, j, w);
            if (!same) {
                ++m;
                continue;
            }
            for (int32_t q = m; q <= n - 1; ++q)
                copy_record(t, 1, q + 1, w, 1, q, w, w);
            // m stays put, because the next record has just moved into its place. With A, A, A, B,
            // two removals at m = 2 leave A, B.
            --n;
        }
    }
    t.nrec = n;
}

// Both refusals come before any change, so the table and header stay intact on failure. Existing
// values are not moved, so the records must already be laid out in unit 1 for a width of nvar + 1.
IdResult add_id_variable(Tablix& t, const VarName& name, const VarName& unit,
                         const VarFormat& format) {
    DataHeader& h = t.hdr;
    if (h.nvar > MAXVAR - 1) return IdResult::too_many_variables;
    for (int32_t i = 0; i < h.nvar; ++i)
        if (h.names[std::size_t(i)] == name) return IdResult::already_there;
    const std::size_t c = std::size_t(h.nvar);
    h.names[c] = name;
    h.units[c] = unit;
    h.formats[c] = format;
    for (int32_t r = 1; r <= t.nrec; ++r)
        SCRPUT(t.scratch, 1, r, h.nvar + 1, h.nvar + 1, float(r));
    // Raised last, since the loop above counts the new column as h.nvar + 1.
    ++h.nvar;
    return IdResult::ok;
}

// Counts a name found in both files once: 5 and 4 variables with 2 in common give 7. Names must be
// unique within each file, which DUPNAMES checks, or the shared count comes out too high.
int32_t combined_width(const DataHeader& h1, const DataHeader& h2) {
    int32_t shared = 0;
    for (int32_t i = 0; i < h1.nvar; ++i)
        for (int32_t m = 0; m < h2.nvar; ++m)
            if (h1.names[std::size_t(i)] == h2.names[std::size_t(m)]) ++shared;
    return h1.nvar + h2.nvar - shared;
}

// Adds file 2 from unit 2 to file 1 in unit 1, below it for an append or beside it for a merge.
// File 1's own values are not rewritten, so they must already stand at the combined width. In a
// merge they also win over file 2's values for a shared variable.
void combine_files(Tablix& t, const SecondFile& f2, bool merge) {
    DataHeader& h = t.hdr;
    const int32_t nvar1 = h.nvar, nrec1 = t.nrec, nvar2 = f2.hdr.nvar, nrec2 = f2.nrec;
    const int32_t w = combined_width(h, f2.hdr);
    // An append takes only as many records as fit under MAXREC; the rest of file 2 is left out.
    const int32_t napp = std::min(nrec2, MAXREC - nrec1);
    const int32_t n = merge ? std::max(nrec1, nrec2) : nrec1 + napp;
    std::array<bool, MAXVAR> placed{};

    auto file2 = [&](int32_t q, int32_t m) { return SCRGET(t.scratch, 2, q, m, nvar2); };
    auto put = [&](int32_t r, int32_t c, float v) { SCRPUT(t.scratch, 1, r, c, w, v); };

    for (int32_t i = 1; i <= nvar1; ++i) {
        int32_t m = 0;
        for (int32_t k = 1; k <= nvar2 && m == 0; ++k)
            if (f2.hdr.names[std::size_t(k - 1)] == h.names[std::size_t(i - 1)]) m = k;
        if (m > 0) placed[std::size_t(m - 1)] = true;
        // Fills file 1's columns beyond its last record. Appending 2 records to 3 gives output
        // records 4 and 5 from file 2's records 1 and 2; a variable file 2 lacks gets the missing
        // code.
        for (int32_t r = nrec1 + 1; r <= n; ++r) {
            const int32_t q = merge ? r : r - nrec1; // file 2's record for output record r
            put(r, i, m > 0 && q <= nrec2 ? file2(q, m) : MISSING);
        }
    }
    int32_t c = nvar1;
    for (int32_t m = 1; m <= nvar2; ++m) {
        if (placed[std::size_t(m - 1)]) continue;
        ++c;
        h.names[std::size_t(c - 1)] = f2.hdr.names[std::size_t(m - 1)];
        h.units[std::size_t(c - 1)] = f2.hdr.units[std::size_t(m - 1)];
        h.formats[std::size_t(c - 1)] = f2.hdr.formats[std::size_t(m - 1)];
        for (int32_t r = 1; r <= n; ++r) {
            const int32_t q = merge ? r : r - nrec1;
            // In an append q is zero or less for file 1's records, so a variable found only in
            // file 2 is missing there. In a merge q can run past the end of a shorter file 2.
            put(r, c, q >= 1 && q <= nrec2 ? file2(q, m) : MISSING);
        }
    }
    h.nvar = w;
    t.nrec = n;
}

// The input header must be a separate copy, as t.hdr is overwritten in pick order. With picks 3
// and 1, slot 0 is replaced before the old variable 1 is read for slot 1.
void extract_columns(Tablix& t, const DataHeader& input, const Picks& picks) {
    for (int32_t k = 1; k <= picks.count; ++k) {
        const int32_t p = picks.var[std::size_t(k - 1)];
        for (int32_t r = 1; r <= t.nrec; ++r)
            SCRPUT(t.scratch, 1, r, k, picks.count, SCRGET(t.scratch, 2, r, p, input.nvar));
    }
    for (int32_t k = 0; k < picks.count; ++k) {
        const std::size_t p = std::size_t(picks.var[std::size_t(k)] - 1);
        t.hdr.names[std::size_t(k)] = input.names[p];
        t.hdr.units[std::size_t(k)] = input.units[p];
        t.hdr.formats[std::size_t(k)] = input.formats[p];
    }
    t.hdr.nvar = picks.count;
}

std::string ROWFORMAT(const Tablix& t, const Picks& picks, int32_t first, int32_t last,
                      bool sequence) {
    // I7 writes what 3X,I4 writes and leaves room for record 10,000.
    std::string f = sequence ? "(I7,'. ',2X," : "(11X,";
    for (int32_t k = first; k <= last; ++k) {
        const VarFormat& v = t.hdr.formats[std::size_t(picks.var[std::size_t(k - 1)] - 1)];
        f += std::string(v.trimmed());
        if (k < last) {
            const std::string_view s = v.trimmed();
            // The width lies between the format letter and the point: F10.3 gives 10, so 6X
            // follows and the next value starts 16 columns on, in line with the headings. Widths
            // must stay below 16.
            const int w = std::stoi(std::string(s.substr(1, s.find('.') - 1)));
            f += "," + std::to_string(16 - w) + "X,";
        }
    }
    return f + ")";
}

namespace {

// Names (or units) of picks first..last, each right-justified in 10 characters.
std::vector<fortio::Item> GROUPNAMES(const Tablix& t, const Picks& picks, int32_t first,
                                     int32_t last, bool names) {
    std::vector<fortio::Item> out;
    for (int32_t k = first; k <= last; ++k) {
        const std::size_t p = std::size_t(picks.var[std::size_t(k - 1)] - 1);
        std::string s = (names ? t.hdr.names[p] : t.hdr.units[p]).str();
        engine::RIGHTJUST(s, 10);
        out.emplace_back(s);
    }
    return out;
}

std::string group_format(int32_t n, bool units_with_sequence) {
    // Both openings put the first name at the same column: 4 + 4 + 3 characters equal the 11 of
    // the plain form, as do the 7 + 2 + 2 before a numbered row.
    std::string f = units_with_sequence ? "(4X,'Obs.',3X,A10" : "(11X,A10";
    for (int32_t k = 1; k < n; ++k)
        f += ",6X,A10";
    return f + ")";
}

// Prints all records for one group of columns, 50 to a page, with r running on across pages: 120
// records give pages of 50, 50 and 20. Page numbers start at 1 again for each group.
bool PRINTGROUP(std::ostream& out, Tablix& t, const Picks& picks, int32_t first, int32_t last,
                bool sequence) {
    int32_t page = 1, r = 1;
    const int32_t n = last - first + 1;
    const std::string rows = ROWFORMAT(t, picks, first, last, sequence);
    for (;;) {
        for (int k = 0; k < 4; ++k)
            out << " \n";
        out << fortio::write("(66X,'Page',I7)", {page}) << '\n';
        out << fortio::write("(3X,A66)", {t.hdr.title.str()}) << '\n';
        out << fortio::write(group_format(n, false), GROUPNAMES(t, picks, first, last, true))
            << '\n';
        out << fortio::write(group_format(n, sequence), GROUPNAMES(t, picks, first, last, false))
            << '\n';
        for (int32_t line = 1; line <= 50 && r <= t.nrec; ++line, ++r) {
            std::vector<fortio::Item> items;
            if (sequence) items.emplace_back(r);
            for (int32_t k = first; k <= last; ++k)
                items.emplace_back(
                    SCRGET(t.scratch, 1, r, picks.var[std::size_t(k - 1)], t.hdr.nvar));
            out << fortio::write(rows, items) << '\n';
        }
        out << "\f\n";
        // Tested after the page is written, so an empty table still gets one page of headings, and
        // 100 records end after two pages without a blank third.
        if (r > t.nrec) return bool(out);
        ++page;
    }
}

} // namespace

// Splits the picks into groups of four: 10 picks print as 1 to 4, 5 to 8 and 9 to 10. The group
// results can be ignored because a failed stream stays failed until cleared, and the last line
// reports it.
bool write_report(std::ostream& out, Tablix& t, const Picks& picks, bool sequence) {
    const int32_t full = picks.count / 4, rest = picks.count % 4;
    for (int32_t g = 1; g <= full; ++g)
        PRINTGROUP(out, t, picks, 4 * g - 3, 4 * g, sequence);
    if (rest > 0) PRINTGROUP(out, t, picks, 4 * full + 1, picks.count, sequence);
    return bool(out);
}

} // namespace sorvan::tablix
