// holdout: cross validation of kriging parameters.
#include "platform/pc.h"
#include "programs/holdout/program.h"
#include "programs/holdout/screens.h"

#include <memory>

// Opens the platform session first, so that it outlives the heap-held state, whose form is set
// before HOLDMAIN runs.
int main(int argc, char** argv) {
    sorvan::platform::Session session(argc, argv);
    auto g = std::make_unique<sorvan::holdout::Holdout>();
    g->form = sorvan::holdout::holdout_form();
    sorvan::holdout::HOLDMAIN(*g);
    return 0;
}
