// Form storage tables, the layout of declared screens, and the setters programs may use.
#include "engine/form_access.h"

#include <algorithm>

namespace sorvan::engine {

// Each table gets one entry more than its capacity, so that indexes from 1 up to the capacity
// itself are valid. The zeros in entry 0 of the screens let fields_in_use() answer 0 while no
// screen is installed. The pool needs no spare character, because position p is kept at index p -
// 1.
FormStorage::FormStorage(const Capacities& capacities)
    : caps_(capacities), names_(std::size_t(capacities.fields) + 1),
      fields_(std::size_t(capacities.fields) + 1), labels_(std::size_t(capacities.labels) + 1),
      frames_(std::size_t(capacities.frames) + 1), screens_(std::size_t(capacities.screens) + 1),
      pool_(std::size_t(capacities.pool), ' ') {}

std::string FormStorage::text(int32_t pos, int32_t length) const {
    // Starts out all blank, so positions skipped below stay blanks; a negative length gives an
    // empty text.
    std::string out(std::size_t(std::max(length, 0)), ' ');
    for (int32_t k = 0; k < length; ++k) {
        // The sum is taken in 64 bits so that a position near the int32_t limit cannot overflow.
        // With a pool of 15012, position 15011 and length 4 give two pool characters and two
        // blanks.
        const int64_t p = int64_t(pos) + k;
        if (p >= 1 && p <= int64_t(pool_.size())) out[std::size_t(k)] = pool_[std::size_t(p - 1)];
    }
    return out;
}

void put_pool(FormStorage& form, int32_t pos, std::string_view text) {
    std::string& pool = FormAccess::pool(form);
    for (std::size_t k = 0; k < text.size(); ++k) {
        const int64_t p = int64_t(pos) + int64_t(k);
        if (p >= 1 && p <= int64_t(pool.size())) pool[std::size_t(p - 1)] = text[k];
    }
}

// Works in two passes: the first only adds up what the screens need, the second fills the tables.
// Every refusal comes before the form is touched, so a failed call leaves the old contents in
// place.
std::string install_screens(FormStorage& form, const std::vector<ScreenLayout>& screens) {
    const Capacities& caps = form.capacities();
    if (int32_t(screens.size()) > caps.screens)
        return "more than " + std::to_string(caps.screens) + " screens";
    int64_t nfields = 0, nlabels = 0, nframes = 0, pool = 0;
    for (const ScreenLayout& s : screens) {
        nfields += int64_t(s.fields.size());
        nlabels += int64_t(s.labels.size());
        nframes += int64_t(s.frames.size());
        // Help is counted as records times helplength, not by the size of each string, because the
        // second pass moves on by helplength per record. Both passes must count alike, or the
        // check against the pool means nothing.
        for (const FieldLayout& f : s.fields)
            pool += int64_t(f.text.size()) + int64_t(f.help.size()) * f.field.helplength;
        for (const LabelLayout& l : s.labels)
            pool += int64_t(l.text.size());
    }
    if (nfields > caps.fields) return "more than " + std::to_string(caps.fields) + " fields";
    if (nlabels > caps.labels) return "more than " + std::to_string(caps.labels) + " labels";
    if (nframes > caps.frames) return "more than " + std::to_string(caps.frames) + " frames";
    if (pool > caps.pool)
        return "texts need " + std::to_string(pool) + " characters, the pool has " +
               std::to_string(caps.pool);

    // The assignment below resets the whole storage, including current screen, next field and
    // cursor; only debug is carried over. caps refers into the form itself, and the new storage
    // copies it before the old one is replaced.
    const bool debug = form.debug;
    form = FormStorage(caps);
    form.debug = debug;
    // p is the next free pool position; k, j, i and s are the last field, label, frame and screen
    // filled. None restarts with a new screen, so indexes run on through the whole form.
    int32_t p = 1, k = 0, j = 0, i = 0, s = 0;
    for (const ScreenLayout& layout : screens) {
        Screen& scr = FormAccess::screen(form, ++s);
        // First is set before the fields are counted and last after them, so a screen without
        // fields has first = last + 1 and a loop over the range does nothing.
        scr.first_field = k + 1;
        for (const FieldLayout& f : layout.fields) {
            ++k;
            FormAccess::name(form, k) = f.name;
            Field& fld = FormAccess::field(form, k);
            // Copies the whole entry first; the pool position and help values set afterwards would
            // otherwise be overwritten by the layout's.
            fld = f.field;
            fld.pool = p;
            put_pool(form, p, f.text);
            // For a first field of 10 characters with two help records of 30, the text is at 1,
            // the help at 11 and 41, and the next text at 71.
            p += int32_t(f.text.size());
            fld.helpcount = int32_t(f.help.size());
            fld.helppool = f.help.empty() ? 0 : p;
            for (const std::string& h : f.help) {
                put_pool(form, p, h);
                p += f.field.helplength;
            }
        }
        scr.last_field = k;
        scr.first_label = j + 1;
        for (const LabelLayout& l : layout.labels) {
            Label& lab = FormAccess::label(form, ++j);
            lab = l.label;
            lab.pool = p;
            lab.length = int32_t(l.text.size());
            put_pool(form, p, l.text);
            p += lab.length;
        }
        scr.last_label = j;
        scr.first_frame = i + 1;
        for (const Frame& fr : layout.frames)
            FormAccess::frame(form, ++i) = fr;
        scr.last_frame = i;
        // Taken over as it is: an index into the whole field table, not a count from the screen's
        // first field.
        scr.start_field = layout.start_field;
    }
    // Set last; fields_in_use() looks up the last field through this number, so until now
    // in_table() answers false for every index.
    form.screens_in_use = s;
    return {};
}

FieldName FIELDNAME(const FormStorage& form, int32_t n) {
    return form.in_table(n) ? form.name(n) : FieldName();
}

int32_t FINDFIELD(const FormStorage& form, const FieldName& name) {
    // Scans upward, so the first of several fields with the same name is the one found.
    for (int32_t n = 1; n <= form.fields_in_use(); ++n)
        if (form.name(n) == name) return n;
    return 0;
}

void SETLINK(FormStorage& form, const FieldName& name, LinkKey key, int32_t offset) {
    const int32_t n = FINDFIELD(form, name);
    // The key check keeps the index within the five links. The offset itself is not checked
    // against the table.
    if (n != 0 && key >= ENTER_LINK && key <= RIGHT_LINK)
        FormAccess::field(form, n).links[std::size_t(key)] = offset;
}

void SETCOUNT(FormStorage& form, const FieldName& name, int32_t count) {
    const int32_t n = FINDFIELD(form, name);
    if (n == 0) return;
    Field& f = FormAccess::field(form, n);
    // The limit is reserved, not the present items, so a list of 4 values cut to 2 can later be
    // raised to 4 again.
    if (f.type == TOGGLE_LIST && count >= 0 && count <= f.reserved) f.items = count;
}

} // namespace sorvan::engine
