// Reading the data file (its header, the coordinates, the values of the kriged variables) and
// the kriging list on the Variables and Models screen.
#pragma once

#include "state.h"

#include <cstdint>
#include <string>

namespace sorvan::grest {

// The trimmed prefix followed by the name; exists tells whether that file is there.
std::string full_path(const Grest& g, const FileName& name, bool* exists = nullptr);
// Whether the named file is there (a blank name names no file, only the prefix's folder).
bool present(const Grest& g, const FileName& name, std::string* full = nullptr);
// The kriging list's current entry (the first while the list is empty).
Entry& current_entry(Grest& g);

// The header: variable count, names, units and formats, and the variable lists. failed when the
// file cannot be read or its variable count is refused (N, NVAR and NE are then 0).
void GRESTHDR(Grest& g, const std::string& path, bool& failed);

// The samples' coordinates (records with both coordinates present), the Y-sorted copy and the
// extents; the default grid and search when none is defined yet.
void GRESTCOORD(Grest& g, bool& failed);

// The values of every kriging-list entry's variable, for the same samples; needs two samples.
void GRESTVALS(Grest& g, bool& failed);

// The kriging list on the Variables and Models screen.
void KLFIELDS(Grest& g);                 // the current entry in the model fields
void KLTABLE(Grest& g);                  // the list rows with the current entry marked
void KLSELECT(Grest& g, int32_t& entry); // lets the user pick an entry
void KLDELETE(Grest& g, int32_t entry);  // deletes it after confirmation
void VMCLEAR(Grest& g, int32_t s);       // clears structure s of the current entry

} // namespace sorvan::grest
