// graphics_demo: the demo plot screen as a program (P prints, Q leaves).
#include "demo_plot.h"
#include "platform/pc.h"

int main(int argc, char** argv) {
    sorvan::platform::Session session(argc, argv);
    sorvan::graphics::demo::Demo demo;
    return sorvan::graphics::demo::run_demo(demo);
}
