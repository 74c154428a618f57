// unisum: univariate statistics of a data file's variables.
#include "platform/pc.h"
#include "program.h"
#include "screens.h"

#include <memory>

int main(int argc, char** argv) {
    sorvan::platform::Session session(argc, argv);
    auto u = std::make_unique<sorvan::unisum::Unisum>();
    u->form = sorvan::unisum::unisum_form();
    sorvan::unisum::UNIMAIN(*u);
    return 0;
}
