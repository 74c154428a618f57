// sorvan: the suite's launcher menu.
#include "launcher.h"

#include "platform/pc.h"

#include <cstdio>

int main(int argc, char** argv) {
    using namespace sorvan::launcher;
    Ending ending;
    {
        sorvan::platform::Session session(argc, argv);
        LForm form = SORVANFORM();
        LJunctionMap map;
        ending = SORVANMAIN(form, map);
    }
    // Only now is the user's terminal back, where the message can be read.
    if (ending == Ending::stop) std::puts(STOP_MESSAGE);
    return 0;
}
