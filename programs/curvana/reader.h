// Reading a Sorvan data file for curvana: the header into the variable lists, then the X and Y
// values of up to six curves.
#pragma once

#include "state.h"

namespace sorvan::curvana {

// Mode 1: a data file was just named (the lists get their defaults, the title comes from the
// file); mode 0: the file is read after a graph parameter file, whose choices are kept.
// error := the header could not be read (NVAR is then 0); an open failure only shows its message.
void CURVANAHEAD(Curvana& c, int32_t mode, bool& error);
// The X variable and the Y variable of every chosen row; in mode 1 the graph limits become the
// data's extents.
void CURVANADATA(Curvana& c, int32_t mode);
// Blanks `width` columns from `column` on every row from `first` to row 18.
void CLEARLINES(int32_t first, int32_t column, int32_t width);

} // namespace sorvan::curvana
