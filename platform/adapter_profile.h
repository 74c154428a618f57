// The display adapter the machine has (SORVAN_VIDEO) and what answers at its video ports.
#pragma once

#include "hercules.h"
#include "pc.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace sorvan::platform {

struct AdapterProfile {
    std::string_view name;
    bool mono_crtc;       // a 6845 answers at 3B4h/3B5h
    bool colour_crtc;     // a 6845 answers at 3D4h/3D5h
    bool ega;             // the EGA information call is answered
    uint8_t ega_mono;     // its BH: 1 with a monochrome display
    uint8_t ega_switches; // its CL: the card's switch setting
    bool hercules;        // Hercules card: graphics through 3B8h, status sync bit changes
    uint8_t hercules_id;  // status bits 6..4
    uint8_t model_byte;   // F000:FFFEh; FCh is an AT
    uint8_t start_mode;   // BIOS video mode at power-on: 7 on a monochrome display
};

// ega (the default: what a VGA answers too), cga, hercules, hercules-plus, incolor, mda,
// ega-mono, none. Unknown names give nullptr.
const AdapterProfile* find_adapter_profile(std::string_view name);

// The profile SORVAN_VIDEO names; unset or empty gives ega, an unknown name ega with a warning.
const AdapterProfile& adapter_profile_from_environment();

// The BIOS ROM the programs read: the 8x8 glyphs of codes 0..127 at F000:FA6Eh and the model
// byte at F000:FFFEh. memory is the 1 MiB real-mode address space.
constexpr uint32_t kRomFont = 0xFFA6E, kModelByte = 0xFFFFE;
void install_bios_rom(uint8_t* memory, const AdapterProfile& profile);

// BIOS video service 12h, BL = 10h: BH display type, BL memory (3: 256 KiB), CH feature bits,
// CL switch setting; without an EGA the registers stay as they are.
void ega_information(const AdapterProfile& profile, Regs& r);

// One 6845 CRT controller: an index register and 18 data registers.
class Crtc6845 {
  public:
    void select(uint8_t index) { index_ = index; }
    uint8_t read() const { return index_ < registers_.size() ? registers_[index_] : 0; }
    void write(uint8_t value) {
        if (index_ < registers_.size()) registers_[index_] = value;
    }

  private:
    uint8_t index_ = 0;
    std::array<uint8_t, 18> registers_{};
};

// The video adapter ports 3B4h/3B5h, 3B8h, 3BAh, 3D4h/3D5h as the profile's cards answer them;
// ports without a card read FFh and ignore writes.
class VideoPorts {
  public:
    explicit VideoPorts(const AdapterProfile& profile) : profile_(&profile) {}
    static bool is_video_port(uint16_t port);
    uint8_t in(uint16_t port);
    void out(uint16_t port, uint8_t value);

    const AdapterProfile& profile() const { return *profile_; }
    const HerculesCard& hercules() const { return hercules_; }
    // True while a Hercules card shows graphics: its memory is then a page of dots.
    bool hercules_graphics() const { return profile_->hercules && hercules_.graphics(); }

  private:
    const AdapterProfile* profile_;
    Crtc6845 mono_, colour_;
    HerculesCard hercules_;
};

} // namespace sorvan::platform
