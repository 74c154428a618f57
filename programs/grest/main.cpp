// grest: kriging onto a regular grid.
#include "platform/pc.h"
#include "programs/grest/program.h"
#include "programs/grest/screens.h"

#include <memory>

// Starts the platform session first, then creates the program state, gives it its form and runs
// the menus.
int main(int argc, char** argv) {
    sorvan::platform::Session session(argc, argv);
    auto g = std::make_unique<sorvan::grest::Grest>();
    g->form = sorvan::grest::grest_form();
    sorvan::grest::GRESTMAIN(*g);
    return 0;
}
