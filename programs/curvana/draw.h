// Drawing the graph into the metacode file: the points inside the window, AUTOGRAPH set up from
// the plot-command table, the curves with their styles, the regression line and the legend.
#pragma once

#include "state.h"

namespace sorvan::curvana {

// Writes the metacode file named by `PREFIX` and the metacode name, then shows it.
void CURVANAEXEC(Curvana& c);
// The points of every curve inside the graph window.
void CURVANALOAD(Curvana& c);
void CURVANAAGS(Curvana& c);
void CURVESTYLE(Curvana& c);
// The graph into the open metacode file, ending the frame.
void CURVANADRAW(Curvana& c);
// The least-squares line of the n points and its correlation coefficient.
void REGRLINE(Curvana& c, const float* x, const float* y, int32_t n);
// Draws the part of the segment inside the window, if any.
void CLIPLINE(plotlib::PlotPackage& p, float x1, float y1, float x2, float y2, float xlo, float xhi,
              float ylo, float yhi);
// One edge of the parametric clip; false rejects the segment.
bool CLIPEDGE(float p, float q, float& t0, float& t1);
void LEGBOTTOM(Curvana& c);
void LEGRIGHT(Curvana& c);

// curvana's screen set-up for the metacode display: the plot spans the whole screen width.
void MCSETUPC(plotlib::MetacodeDisplay& d, bool& failed, int32_t type);

} // namespace sorvan::curvana
