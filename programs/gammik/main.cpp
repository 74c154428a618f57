// gammik: variograms from a pair comparison file.
#include "platform/pc.h"
#include "program.h"
#include "screens.h"

#include <memory>

int main(int argc, char** argv) {
    sorvan::platform::Session session(argc, argv);
    auto g = std::make_unique<sorvan::gammik::Gammik>();
    g->form = sorvan::gammik::gammik_form();
    sorvan::gammik::GAMMIKMAIN(*g);
    return 0;
}
