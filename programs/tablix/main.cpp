// tablix: the data preparation program of the suite.
#include "platform/pc.h"
#include "programs/tablix/program.h"

#include <memory>

int main(int argc, char** argv) {
    sorvan::platform::Session session(argc, argv);
    auto t = std::make_unique<sorvan::tablix::Tablix>();
    sorvan::tablix::TABLIXMAIN(*t);
    return 0;
}
