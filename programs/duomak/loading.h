// Loading a Sorvan data file: the header with the variable lists, then the X and Y coordinates
// with the default limits and the status panel.
#pragma once

#include "programs/duomak/state.h"
#include "programs/duomak/ui.h"
#include "programs/tablix/datafile.h"

#include <fstream>
#include <string>

namespace sorvan::duomak {

// Reads the header: NVAR (3 to 48), names and units; fills both variable lists.
void DUOMAKHDR(DuomakState& st, Ui& ui, bool& error);

// Reads the X and Y columns of at most MAXSAMP records and derives the limits and the window.
void DUOMAKXY(DuomakState& st, Ui& ui, bool& error);

// Opens the data file named by the state's prefix and data file name (a name differing only in
// case will do) and reads its header; the stream is left at the first record.
bool open_past_header(const DuomakState& st, std::ifstream& in, tablix::DataHeader& header);

} // namespace sorvan::duomak
