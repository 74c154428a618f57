// isolyn: contour plots of a grid file into a metacode file, shown on the graphics screen.
#include "platform/pc.h"
#include "program.h"
#include "screens.h"

#include <memory>

int main(int argc, char** argv) {
    sorvan::platform::Session session(argc, argv);
    auto s = std::make_unique<sorvan::isolyn::Isolyn>();
    s->form = sorvan::isolyn::isolyn_form();
    sorvan::isolyn::ISOLYNMAIN(*s);
    return 0;
}
