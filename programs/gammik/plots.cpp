// gammik's graphics screens: not drawn yet; every plot answers with the error sound.
#include "plots.h"

#include "engine/textscreen.h"

namespace sorvan::gammik {

void GAMTITLES(Gammik&) {}
void GAMPLOT(Gammik&, int32_t) {
    engine::BUZZ();
}
void LAGBOXES(Gammik&) {
    engine::BUZZ();
}
void HSCATPLOT(Gammik&, int32_t) {
    engine::BUZZ();
}
void LAGHISTO(Gammik&, int32_t) {
    engine::BUZZ();
}
void SAMPLEMAP(Gammik&) {
    engine::BUZZ();
}

} // namespace sorvan::gammik
