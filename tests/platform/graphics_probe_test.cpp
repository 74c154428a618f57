// Adapter identification as the programs do it, against each SORVAN_VIDEO profile's answers.
#include "platform/adapter_profile.h"
#include "platform/fonts/glyphs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

namespace sorvan::platform {
namespace {

// What the identification routine can reach on the machine.
struct Hardware {
    std::function<void(Regs&)> int10;
    std::function<uint8_t(uint16_t)> inp;
    std::function<void(uint16_t, uint8_t)> outp;
    uint8_t mode_byte;  // 0040:0049h
    uint8_t model_byte; // F000:FFFEh
};

struct Pair {
    uint8_t adapter = 0, display = 0;
    bool operator==(const Pair&) const = default;
};

// The identification algorithm, kept here only to check that the machine answers it rightly.
class Probe {
  public:
    explicit Probe(Hardware& hw) : hw_(hw) {}

    void run() {
        slot_[0] = slot_[1] = Pair{};
        ega_on_ = cga_on_ = mono_on_ = true;
        if (ega_on_) ega();
        if (cga_on_) cga();
        if (mono_on_) mono();
        order();
    }

    // The adapter class of the first adapter; none found leaves the caller's value.
    int classify(int caller_class) {
        run();
        return classify_code(slot_[0].adapter, caller_class);
    }

    Pair slot(int i) const { return slot_[i]; }

  private:
    static int classify_code(uint8_t code, int unchanged) {
        if (code >= 0x80 && code <= 0x82) return 1;
        if (code == 0) return unchanged;
        if (code == 2 || code == 3) return code;
        return 0;
    }
    void store(Pair p) { slot_[slot_[0].adapter == 0 ? 0 : 1] = p; }
    bool crtc(uint16_t index_port) {
        hw_.outp(index_port, 0x0F);
        const uint8_t kept = hw_.inp(index_port + 1);
        hw_.outp(index_port + 1, 0x66);
        for (volatile int i = 0; i < 256;)
            i = i + 1;
        const uint8_t back = hw_.inp(index_port + 1);
        hw_.outp(index_port + 1, kept);
        return back == 0x66;
    }
    void ega() {
        Regs r;
        r.ax = 0x1200;
        r.bx = 0x0010;
        hw_.int10(r);
        if (r.bl() == 0x10) return;
        static constexpr uint8_t kSwitchDisplay[6] = {2, 3, 1, 2, 3, 1};
        const uint8_t display = kSwitchDisplay[(r.cl() / 2) % 6];
        store({3, display});
        if (display == 1)
            mono_on_ = false;
        else
            cga_on_ = false;
    }
    void cga() {
        if (crtc(0x3D4)) store({2, 2});
    }
    void mono() {
        if (!crtc(0x3B4)) return;
        const uint8_t first = hw_.inp(0x3BA) & 0x80;
        bool changed = false;
        for (int i = 0; i < 0x8000 && !changed; ++i)
            changed = (hw_.inp(0x3BA) & 0x80) != first;
        if (!changed) {
            store({1, 1});
            return;
        }
        const uint8_t id = hw_.inp(0x3BA) & 0x70;
        store(id == 0x00 ? Pair{0x80, 1} : id == 0x10 ? Pair{0x81, 1} : Pair{0x82, 3});
    }
    void order() {
        if (slot_[1].adapter == 0) return;
        for (const Pair& p : slot_)
            if (p.adapter == 4 || p.adapter == 5) return;
        Regs r;
        r.ax = 0x0F00;
        hw_.int10(r);
        const bool mono_mode = (r.al() & 7) == 7;
        if ((slot_[0].display == 1) != mono_mode) std::swap(slot_[0], slot_[1]);
    }

    Hardware& hw_;
    Pair slot_[2];
    bool ega_on_ = true, cga_on_ = true, mono_on_ = true;
};

struct Expected {
    const char* profile;
    Pair first;
    int adapter_class; // -1: the caller's value stays
    bool graphics;     // a graphics screen can be shown (an EGA started in mode 7 cannot)
    bool at;
};

void PrintTo(const Expected& e, std::ostream* os) {
    *os << e.profile;
}

class ProbeByProfile : public ::testing::TestWithParam<Expected> {};

TEST_P(ProbeByProfile, ClassifiesAsTheProgramsExpect) {
    const Expected& e = GetParam();
    const AdapterProfile* profile = find_adapter_profile(e.profile);
    ASSERT_NE(profile, nullptr);
    VideoPorts ports(*profile);
    Hardware hw{[&](Regs& r) {
                    if (r.ah() == 0x12 && r.bl() == 0x10) ega_information(*profile, r);
                    if (r.ah() == 0x0F) r.set_al(profile->start_mode);
                },
                [&](uint16_t port) { return ports.in(port); },
                [&](uint16_t port, uint8_t v) { ports.out(port, v); }, profile->start_mode,
                profile->model_byte};
    Probe probe(hw);
    const int cls = probe.classify(-1);
    EXPECT_EQ(probe.slot(0), e.first);
    EXPECT_EQ(probe.slot(1), Pair{}) << "a single adapter is reported";
    EXPECT_EQ(cls, e.adapter_class);
    const bool graphics = (cls == 1 || cls == 2 || cls == 3) && !(cls == 3 && hw.mode_byte == 7);
    EXPECT_EQ(graphics, e.graphics);
    EXPECT_EQ(hw.model_byte == 0xFC, e.at);
}

INSTANTIATE_TEST_SUITE_P(Profiles, ProbeByProfile,
                         ::testing::Values(Expected{"ega", {3, 3}, 3, true, true},
                                           Expected{"cga", {2, 2}, 2, true, false},
                                           Expected{"hercules", {0x80, 1}, 1, true, false},
                                           Expected{"hercules-plus", {0x81, 1}, 1, true, false},
                                           Expected{"incolor", {0x82, 3}, 1, true, true},
                                           Expected{"mda", {1, 1}, 0, false, false},
                                           Expected{"ega-mono", {3, 1}, 3, false, true},
                                           Expected{"none", {0, 0}, -1, false, true}),
                         [](const auto& info) {
                             std::string n = info.param.profile;
                             for (char& c : n)
                                 if (c == '-') c = '_';
                             return n;
                         });

TEST(AdapterProfile, EnvironmentChoosesTheProfile) {
    unsetenv("SORVAN_VIDEO");
    EXPECT_EQ(adapter_profile_from_environment().name, "ega");
    setenv("SORVAN_VIDEO", "hercules-plus", 1);
    EXPECT_EQ(adapter_profile_from_environment().name, "hercules-plus");
    setenv("SORVAN_VIDEO", "vga", 1);
    EXPECT_EQ(adapter_profile_from_environment().name, "ega") << "unknown names fall back";
    unsetenv("SORVAN_VIDEO");
}

TEST(AdapterProfile, RomHoldsTheFontAndTheModelByte) {
    std::vector<uint8_t> memory(1 << 20, 0);
    install_bios_rom(memory.data(), *find_adapter_profile("cga"));
    EXPECT_EQ(memory[0xFFFFE], 0xFE);
    EXPECT_EQ(std::memcmp(&memory[0xFFA6E + 'A' * 8], fonts::kGlyphs8x8['A'], 8), 0);
    EXPECT_EQ(memory[0xFFA6E + 128 * 8], 0) << "the ROM font ends after code 127";
}

TEST(AdapterProfile, EgaInformationLeavesRegistersAloneWithoutAnEga) {
    Regs r;
    r.ax = 0x1200;
    r.bx = 0x0010;
    r.cx = 0x1234;
    ega_information(*find_adapter_profile("cga"), r);
    EXPECT_EQ(r.bx, 0x0010);
    EXPECT_EQ(r.cx, 0x1234);
    ega_information(*find_adapter_profile("ega"), r);
    EXPECT_EQ(r.bh(), 0); // colour display
    EXPECT_NE(r.bl(), 0x10);
}

TEST(VideoPorts, HerculesModeControlAndStatus) {
    VideoPorts herc(*find_adapter_profile("hercules"));
    herc.out(0x3B8, 0x0A);
    EXPECT_TRUE(herc.hercules_graphics());
    EXPECT_EQ(herc.hercules().shown_page(), 0);
    herc.out(0x3B8, 0x8A);
    EXPECT_EQ(herc.hercules().shown_page(), 1);
    herc.out(0x3B8, 0x08);
    EXPECT_FALSE(herc.hercules_graphics());

    VideoPorts mda(*find_adapter_profile("mda"));
    mda.out(0x3B8, 0x0A);
    EXPECT_FALSE(mda.hercules_graphics()) << "a monochrome adapter has no graphics";
    VideoPorts ega(*find_adapter_profile("ega"));
    EXPECT_EQ(ega.in(0x3BA), 0xFF) << "no card at the monochrome ports";
}

TEST(VideoPorts, ControllerRegistersKeepTheirValues) {
    VideoPorts ports(*find_adapter_profile("cga"));
    ports.out(0x3D4, 0x0E);
    ports.out(0x3D5, 0x12);
    ports.out(0x3D4, 0x0F);
    ports.out(0x3D5, 0x34);
    ports.out(0x3D4, 0x0E);
    EXPECT_EQ(ports.in(0x3D5), 0x12);
    ports.out(0x3D4, 0x0F);
    EXPECT_EQ(ports.in(0x3D5), 0x34);
    ports.out(0x3B4, 0x0F);
    ports.out(0x3B5, 0x66);
    EXPECT_EQ(ports.in(0x3B5), 0xFF);
}

} // namespace
} // namespace sorvan::platform
