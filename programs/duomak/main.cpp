// duomak: builds the pair comparison file of a Sorvan data file.
#include "platform/pc.h"
#include "programs/duomak/program.h"

int main(int argc, char** argv) {
    sorvan::platform::Session session(argc, argv);
    auto program = std::make_unique<sorvan::duomak::Duomak>();
    sorvan::duomak::DUOMAKMAIN(*program);
    return 0;
}
