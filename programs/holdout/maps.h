// The error map: the live map of a run on an EGA-class screen and the final map of the errors,
// with their symbols; also the plot helpers the result graphs share.
#pragma once

#include "state.h"

#include <cstdint>
#include <string>

namespace sorvan::holdout {

// mode 0: the live map with samples 1..count shown by the class of their estimate and the others
// by the class of their observed value, left on the screen; mode 1: the final error map with its
// statistics panel, until Q or q.
void ERRORMAP(Holdout& g, int32_t count, int32_t mode);
void MAPLEGEND(Holdout& g, float xr, float ytop, float sx, float sy);
// The class symbol of value; mode 0 in its class colour, mode 1 erased (colour 0).
void CLASSMARK(Holdout& g, float x, float y, float sx, float sy, float value, int32_t mode);
// The symbol of the k-th smallest error.
void ERRSYMBOL(Holdout& g, float x, float y, float w, float h, int32_t k);
// An octagon of circumradius r in colour c; the current colour becomes c2.
void FAILMARK(Holdout& g, float x, float y, float r, int32_t c, int32_t c2);

// The map window for the data extents (the square round them, centred when they are wide).
void MAPWINDOW(Holdout& g);

// Class 1..4 of a value by the class limits (a limit itself belongs to the class above).
int32_t value_class(const Data& d, float v);
// The value variable's name, as "LN (name)" under the log option, in 15 characters.
std::string name_text(const Data& d);
// The screen height over the plot width of a square plot on this adapter class; 0 for none.
float vertical_factor(int32_t adapter_class);

} // namespace sorvan::holdout
