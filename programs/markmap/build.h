// The post plot: screen settings taken, samples selected and classed, value labels, AUTOGRAPH set
// up, and the plot with its legend written into the open metacode file.
#pragma once

#include "state.h"

namespace sorvan::markmap {

void MARKSETUP(Markmap& m);  // the screen fields into the post plot settings and the table
void MARKSELECT(Markmap& m); // quartile classes (once per data set) and the samples in the window
void MARKLABELS(Markmap& m); // the posted values as text, scaled and with the decimals chosen
void MARKAGSET(Markmap& m);  // AUTOGRAPH's parameters
void MARKDRAW(Markmap& m);   // background, frame, samples and legend; ends the frame
void MARKLEGEND(Markmap& m); // the strip under the graph: scale note and class rows

} // namespace sorvan::markmap
