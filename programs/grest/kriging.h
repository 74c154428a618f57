// The estimation core of grest: the anisotropic model of a kriging-list entry, the points that
// stand for a block, the point-to-block and block-to-block covariances, the kriging system of one
// node, its solution and the linear solver.
#pragma once

#include "state.h"

#include <cstdint>

namespace sorvan::grest {

// Entry k's model value for the offset (dx, dy).
float GAMMAXY(const Grest& g, float dx, float dy, int32_t k);

// The block's points: one at the node under point kriging, else the centres of n x n sub-cells.
void BLOCKDISC(Grest& g);
// Before a run: every entry's total sill (stretching Linear structures that end inside the
// search) and its block covariance.
void BLKBLKCOV(Grest& g);
// The 25th, 50th and 75th percentile positions of values(1..count) of one entry's column.
void MAPCLASS(const Grest& g, int32_t column, int32_t count, float& q1, float& q2, float& q3);

// The average covariance of a sample at offset (dx, dy) from the node with the node's block.
void PTBLKCOV(const Grest& g, float dx, float dy, int32_t k, float& c);

// Builds entry k's system for the node (x0, y0) from list(1..count): kept(1..nkept) the
// neighbours that are usable and have a value of entry k's variable.
void KSYSTEM(Grest& g, float x0, float y0, const int32_t* list, int32_t count, int32_t* kept,
             int32_t& nkept, int32_t k);

// Solves the system; failed when the solver failed (estimate and deviation then missing). A
// negative variance leaves the estimate with a missing deviation.
void KESTIMATE(Grest& g, const int32_t* kept, int32_t nkept, float& estimate, float& ksd, int32_t k,
               bool& failed);

// LU decomposition without row exchanges and substitution; on success b(1..neq) holds x.
void LUSOLVE(System& s, int32_t neq, bool& failed);

} // namespace sorvan::grest
