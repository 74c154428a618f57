// The lag table's arithmetic: generating class limits, sorting them and the limits of one class.
#pragma once

#include "state.h"

#include <array>
#include <cstdint>

namespace sorvan::gammik {

// Sorts a(1..n) ascending in place by diminishing gaps.
void SHELLSORT(float* a, int32_t n);

// Generates the upper limits from the three spacing values by repeated 32-bit addition; answers
// which classes exist. Limits of classes that do not exist keep their old values; the class count
// is 0 when none exists.
std::array<bool, MAXLAGS> lag_generate(LagTable& t);

// Default spacing from the largest pair distance: 0, that distance, that distance / 19.9.
void lag_default_spacing(LagTable& t, float largest);

// Limits of class k (1 .. 24): lower is the smallest distance for class 1, else the previous
// upper limit; the class after the last one ends at the pair file's largest search distance.
float lag_lower(const LagTable& t, int32_t k);
float lag_upper(const LagTable& t, const PairData& pcf, int32_t k);

// The table on the Variogram Options screen: its 24 limit fields, their links and the chooser's.
void LAGDEFAULT(Gammik& g); // default spacing from the pair file just read, then LAGBUILD
void LAGBUILD(Gammik& g);   // limits, class count, limit fields and links; draws nothing
void LAGSHOW(Gammik& g);    // draws the limit fields of the classes, blanks the others
void LAGCLEAR(Gammik& g);   // no class; fields and links as shipped
void LAGRESORT(Gammik& g);  // limits ascending again after an edit

} // namespace sorvan::gammik
