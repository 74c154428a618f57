// The estimation core: the anisotropic variogram model, the point-kriging system of one target,
// its solution with the estimate and kriging standard deviation, and the linear solver.
#pragma once

#include "engine/textscreen.h"
#include "state.h"

#include <cstdint>

namespace sorvan::holdout {

// Before a run: the total sill, after multiplying each Linear structure whose minor range is
// below the search major radius so that its sill reaches beyond the search.
void PREPMODEL(Model& m, float rmajor);

// The model value for the offset (dx, dy).
float GAMMAXY(const Model& m, float dx, float dy);

// Builds the system for the target (x0, y0) from the neighbours list(1..count) (sample numbers):
// kept(1..nkept) the neighbours whose value is present, dups the pairs of them at one place.
void KSYSTEM(System& s, const Model& m, const Data& d, float x0, float y0, const int32_t* list,
             int32_t count, int32_t* kept, int32_t& nkept, int32_t& dups);

// Solves the system and sets s.zstar and s.ksd; failed when the solver failed. Its messages go
// to the bottom row through the cursor.
void KESTIMATE(System& s, const Model& m, const Data& d, const int32_t* kept, int32_t nkept,
               bool& failed, engine::TextCursor& cursor);

// LU decomposition without row exchanges and substitution; on success b(1..neq) holds x.
void LUSOLVE(System& s, int32_t neq, bool& failed);

} // namespace sorvan::holdout
