// curvana: X-Y graphs of up to six variables of a data file, written as metacode and shown.
#include "platform/pc.h"
#include "program.h"
#include "screens.h"

#include <memory>

int main(int argc, char** argv) {
    sorvan::platform::Session session(argc, argv);
    auto c = std::make_unique<sorvan::curvana::Curvana>();
    c->form = sorvan::curvana::curvana_form();
    sorvan::curvana::CURVANAMAIN(*c);
    return 0;
}
