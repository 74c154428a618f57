// The intro screen routine shared with the plot programs.
#include "programs/tablix/intro.h"

#include "engine/display.h"
#include "engine/frame.h"
#include "engine/textscreen.h"

namespace sorvan::tablix {

void INTROWAIT(engine::FormStorage& form) {
    engine::CLEARSCRN();
    engine::SELSCREEN(form, 1);
    engine::DRAWFRAMES(form);
    engine::DRAWLABELS(form);
    engine::SHOWMSG(20, 2, "Press any key to begin the program ");
}

} // namespace sorvan::tablix
