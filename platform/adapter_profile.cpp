// Display adapter profiles and the answers of their ports and BIOS calls.
#include "adapter_profile.h"

#include "fonts/glyphs.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace sorvan::platform {

namespace {

// Switch settings 9 (colour display) and 0Bh (monochrome display) of an EGA.
// clang-format off
constexpr AdapterProfile kProfiles[] = {
    // name            mono   colour ega    BH CL    herc   id    model start
    {"ega",            false, true,  true,  0, 0x09, false, 0x00, 0xFC, 3},
    {"cga",            false, true,  false, 0, 0x00, false, 0x00, 0xFE, 3},
    {"hercules",       true,  false, false, 0, 0x00, true,  0x00, 0xFE, 7},
    {"hercules-plus",  true,  false, false, 0, 0x00, true,  0x10, 0xFE, 7},
    {"incolor",        true,  false, false, 0, 0x00, true,  0x50, 0xFC, 7},
    {"mda",            true,  false, false, 0, 0x00, false, 0x00, 0xFE, 7},
    {"ega-mono",       true,  false, true,  1, 0x0B, false, 0x00, 0xFC, 7},
    {"none",           false, false, false, 0, 0x00, false, 0x00, 0xFC, 3},
};
// clang-format on

} // namespace

// The match is exact and case-sensitive. The pointer refers to the static table, so it stays valid
// for the whole run.
const AdapterProfile* find_adapter_profile(std::string_view name) {
    for (const AdapterProfile& p : kProfiles)
        if (p.name == name) return &p;
    return nullptr;
}

const AdapterProfile& adapter_profile_from_environment() {
    const char* env = std::getenv("SORVAN_VIDEO");
    // Both fallbacks take entry 0, so the ega row has to stay first in kProfiles.
    if (!env || !*env) return kProfiles[0];
    if (const AdapterProfile* p = find_adapter_profile(env)) return *p;
    std::fprintf(stderr, "SORVAN_VIDEO=%s is not a known adapter; using ega\n", env);
    return kProfiles[0];
}

void install_bios_rom(uint8_t* memory, const AdapterProfile& profile) {
    // 128 glyphs of 8 rows fill 400h bytes, FFA6Eh to FFE6Dh, which ends below the model byte at
    // FFFFEh.
    std::memcpy(memory + kRomFont, fonts::kGlyphs8x8, 128 * 8);
    memory[kModelByte] = profile.model_byte;
}

void ega_information(const AdapterProfile& profile, Regs& r) {
    // Leaving BL at the 10h of the request is how a program learns that no EGA is there; an EGA
    // overwrites it with 3.
    if (!profile.ega) return;
    r.set_bh(profile.ega_mono);
    r.set_bl(3);
    r.set_ch(0);
    r.set_cl(profile.ega_switches);
}

// Holds exactly the ports that in() or out() has a case for, so a port added there belongs here
// too.
bool VideoPorts::is_video_port(uint16_t port) {
    switch (port) {
    case 0x3B4:
    case 0x3B5:
    case 0x3B8:
    case 0x3BA:
    case 0x3D4:
    case 0x3D5:
        return true;
    default:
        return false;
    }
}

uint8_t VideoPorts::in(uint16_t port) {
    switch (port) {
    case 0x3B5:
        return profile_->mono_crtc ? mono_.read() : 0xFF;
    case 0x3D5:
        return profile_->colour_crtc ? colour_.read() : 0xFF;
    case 0x3BA:
        // A plain MDA answers here as well; the hercules flag passed along tells the two kinds of
        // card apart.
        return profile_->mono_crtc
                   ? hercules_.read_status(profile_->hercules_id, profile_->hercules)
                   : 0xFF;
    default:
        return 0xFF; // index and mode control registers are write-only
    }
}

// A data write lands in the register last selected on the same controller, and each controller
// keeps its own index. With the cga profile, 0Eh to 3D4h and then 12h to 3D5h makes 3D5h read back
// 12h, while the same sequence at 3B4h/3B5h reads FFh: that shows a program which card is present.
void VideoPorts::out(uint16_t port, uint8_t value) {
    switch (port) {
    case 0x3B4:
        if (profile_->mono_crtc) mono_.select(value);
        break;
    case 0x3B5:
        if (profile_->mono_crtc) mono_.write(value);
        break;
    case 0x3D4:
        if (profile_->colour_crtc) colour_.select(value);
        break;
    case 0x3D5:
        if (profile_->colour_crtc) colour_.write(value);
        break;
    case 0x3B8:
        // Tests hercules, not mono_crtc, so mda and ega-mono drop this write although their 6845
        // answers.
        if (profile_->hercules) hercules_.write_mode_control(value);
        break;
    default:
        break;
    }
}

} // namespace sorvan::platform
