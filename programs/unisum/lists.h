// The text displays of the results: the statistics, the ranked list and the histogram classes.
#pragma once

#include "state.h"

#include <cstdint>

namespace sorvan::unisum {

void STATHEADER(Unisum& u);
void STATVALUES(Unisum& u);
// The ranked list of the retained values on the examine screen, paged by the user's keys.
void PCTLIST(Unisum& u);
// Sorted values first..last on the list rows from the top, and value k on a screen row.
void PCTPAGE(Unisum& u, int32_t first, int32_t last);
void PCTROW(Unisum& u, int32_t k, int32_t row);
// The histogram classes on the histogram results screen, paged like the ranked list.
void HISTLIST(Unisum& u);
// Classes first..last on the list rows from the top, and class k on a screen row.
void HISTPAGE(Unisum& u, int32_t first, int32_t last);
void HISTROW(Unisum& u, int32_t k, int32_t row);

} // namespace sorvan::unisum
