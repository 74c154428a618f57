// markmap: post plots of the samples of a data file, written as metacode and shown.
#include "platform/pc.h"
#include "program.h"
#include "screens.h"

#include <memory>

int main(int argc, char** argv) {
    sorvan::platform::Session session(argc, argv);
    auto m = std::make_unique<sorvan::markmap::Markmap>();
    m->form = sorvan::markmap::markmap_form();
    sorvan::markmap::MARKMAIN(*m);
    return 0;
}
