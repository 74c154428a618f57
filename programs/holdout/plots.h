// The result graphs of a run: the scatter plot, the error histogram and the statistics panel.
#pragma once

#include "state.h"

#include <cstdint>

namespace sorvan::holdout {

// type 0 observed against estimate, 1 error against estimate; until Q or q.
void SCATPLOT(Holdout& g, int32_t type);
// type 0 the errors z* - z, 1 the standardised errors; until Q or q.
void ERRHISTO(Holdout& g, int32_t type);
// The statistics beside a graph of world extents xmin..xmax by ymin..ymax.
void STATPANEL(Holdout& g, int32_t adapter_class, float xmin, float xmax, float ymin, float ymax,
               int32_t ntotal, int32_t nmissing, int32_t nused, float mean, float sd, float min,
               float q25, float median, float q75, float max);

} // namespace sorvan::holdout
