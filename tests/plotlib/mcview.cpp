// Shows a metacode file on the graphics screen: plotlib_view [file]. Without a file it first
// draws a small graph through AUTOGRAPH and the plot package into "Metacode.met".
#include <string>

#include "graphics/video.h"
#include "platform/pc.h"
#include "plotlib/display.h"
#include "plotlib/ncar.h"

namespace {

using namespace sorvan::plotlib;

void draw_demo(PlotPackage& p) {
    // The AUTOGRAPH calls below take no package argument, so p has to be attached before the first
    // of them.
    attach_ncar(p);
    OPENMETA(p, "Metacode.met");
    const float x[6] = {0.5f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f};
    const float y[6] = {1.0f, 2.5f, 4.0f, 3.0f, 7.5f, 6.0f};
    // The routines with a trailing underscore take their arguments by address, Fortran style, so
    // even constants need a variable.
    const int32_t one = 1, zero = 0, n = 6;
    ncar::AGSETC("LABEL/NAME.", "T");
    ncar::AGSETI("LINE/NUMBER.", 100);
    ncar::AGSETC("LINE/TEXT.", "Stroke fonts over AUTOGRAPH$");
    ncar::AGSETC("LABEL/NAME.", "B");
    ncar::AGSETI("LINE/NUMBER.", -100);
    ncar::AGSETC("LINE/TEXT.", "Distance$");
    ncar::AGSETC("LABEL/NAME.", "L");
    ncar::AGSETI("LINE/NUMBER.", 100);
    ncar::AGSETC("LINE/TEXT.", "Value$");
    agstup_(x, &one, &zero, &n, &one, y, &one, &zero, &n, &one);
    // Comes before the first colour option, so the axes and labels keep the default colour.
    agback_();
    OPTN(p, "COLOR", std::string_view("RED"));
    // In the pattern a dollar sign is a solid piece, an apostrophe a gap, and the A is lettered
    // into the curve.
    ncar::DASHDC("$$$$$$$$''''''A''''''", 10, 12);
    curved_(x, y, &n);
    OPTN(p, "COLOR", std::string_view("BLUE"));
    for (int i = 0; i < n; ++i)
        PLOTTEXT(p, x[i], y[i], "#032&", 5, 8, 0, 0);
    OPTN(p, "COLOR", std::string_view("GREEN"));
    PLOTTEXT(p, 3.0f, 1.0f, "x<2> + y>2", 10, 10, 0, 0);
    ENDFRAME(p);
    CLOSEMETA(p);
}

} // namespace

int main(int argc, char** argv) {
    sorvan::platform::Session session(argc, argv);
    // Must match the name draw_demo writes, since without an argument that file is shown.
    std::string name = argc > 1 ? argv[1] : "Metacode.met";
    if (argc <= 1) {
        PlotPackage p;
        draw_demo(p);
    }
    // Only supplies the adapter class; the display draws through its own device.
    sorvan::graphics::GraphicsDevice dev;
    sorvan::graphics::GRDEVSETUP(dev);
    MetacodeDisplay d;
    bool failed;
    MCSHOW(d, name, failed, dev.adapter_class);
    return failed ? 1 : 0;
}
