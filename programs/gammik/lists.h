// The text screens of the results: the class lists, the lag detail, the pair examination, and the
// computing runs that fill them.
#pragma once

#include "state.h"

#include <cstdint>
#include <string>

namespace sorvan::gammik {

// Data statistics, then every class with its line in the results list and the total pair count.
void CALCLAGS(Gammik& g);
// Computes class k and its work lists, with the message row telling so.
void LAGSTATS(Gammik& g, int32_t k);

void VRLINE(int32_t k, int32_t count, float distance, float estimate);
void VRLIST(const Gammik& g);
void VRHEADER(const Gammik& g);
void MOLIST(const Gammik& g);
void LRDETAIL(const Gammik& g, int32_t k);
void EXAMPAIRS(Gammik& g, int32_t k);
void EXAMPAGE(const Gammik& g, int32_t first, int32_t last);
void EXAMROW(const Gammik& g, int32_t i, int32_t row);

// The chosen variable as titles show it: its name, or "LN (name)" under the log option.
std::string variable_title(const PairData& pcf);

} // namespace sorvan::gammik
