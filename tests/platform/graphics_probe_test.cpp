// Adapter identification as the programs do it, on a machine of each SORVAN_VIDEO profile.
#include "platform/adapter_profile.h"
#include "platform/pc.h"

#include <gtest/gtest.h>

namespace sorvan::platform {
namespace {

// An adapter code with its display code. Adapter 0 marks an empty slot, and store and order rely
// on that.
struct Pair {
    uint8_t adapter = 0, display = 0;
    bool operator==(const Pair&) const = default;
};

// The identification algorithm, kept here only to check that the machine answers it rightly.
class Probe {
  public:
    void run() {
        // The slots and both flags are reset, so a Probe can run more than once.
        slot_[0] = slot_[1] = Pair{};
        cga_on_ = mono_on_ = true;
        // The EGA is asked first because finding one turns off the probe for the ports it answers
        // itself; without that it could be stored a second time as a CGA or monochrome card.
        ega();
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
        // The three Hercules codes share class 1, codes 2 and 3 are their own class, and any other
        // code, such as 1 for a plain monochrome card, gives 0.
        if (code >= 0x80 && code <= 0x82) return 1;
        if (code == 0) return unchanged;
        if (code == 2 || code == 3) return code;
        return 0;
    }
    // Fills slot 0 first and then slot 1. Two slots are enough: an EGA switches off one of the
    // other two probes, so a run stores at most two pairs.
    void store(Pair p) { slot_[slot_[0].adapter == 0 ? 0 : 1] = p; }
    bool crtc(uint16_t index_port) {
        // A controller is present if register 0Fh gives back what was written. An absent one reads
        // as 0xFF, which is not 0x66.
        outp(index_port, 0x0F);
        const uint8_t kept = inp(index_port + 1);
        outp(index_port + 1, 0x66);
        // The counter is volatile so that the compiler keeps this delay loop.
        for (volatile int i = 0; i < 256;)
            i = i + 1;
        const uint8_t back = inp(index_port + 1);
        // The register gets its old value back before the result is returned, so probing leaves
        // the controller as it was.
        outp(index_port + 1, kept);
        return back == 0x66;
    }
    void ega() {
        Regs r;
        r.ax = 0x1200;
        r.bx = 0x0010;
        int10(r);
        // BL goes in as 10h, and a BIOS without this function leaves it alone, so an unchanged
        // value means no EGA.
        if (r.bl() == 0x10) return;
        static constexpr uint8_t kSwitchDisplay[6] = {2, 3, 1, 2, 3, 1};
        // CL holds the switch setting. Halving it and taking the remainder by 6 keeps the index
        // inside the table: CL = 9 gives 4, which is display 3.
        const uint8_t display = kSwitchDisplay[(r.cl() / 2) % 6];
        store({3, display});
        // With a monochrome display the EGA sits at the monochrome ports, which leaves the colour
        // ports to a possible CGA; with the other displays it is the reverse.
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
        const uint8_t first = inp(0x3BA) & 0x80;
        bool changed = false;
        // Bit 7 of the status port changes on a Hercules card and stays put on a plain monochrome
        // one. The loop stops at the first change.
        for (int i = 0; i < 0x8000 && !changed; ++i)
            changed = (inp(0x3BA) & 0x80) != first;
        if (!changed) {
            store({1, 1});
            return;
        }
        // Bits 4 to 6 identify the kind of Hercules card; an id other than 0x00 or 0x10 is taken
        // as code 0x82.
        const uint8_t id = inp(0x3BA) & 0x70;
        store(id == 0x00 ? Pair{0x80, 1} : id == 0x10 ? Pair{0x81, 1} : Pair{0x82, 3});
    }
    void order() {
        if (slot_[1].adapter == 0) return;
        for (const Pair& p : slot_)
            if (p.adapter == 4 || p.adapter == 5) return;
        Regs r;
        r.ax = 0x0F00;
        int10(r);
        // The low three bits are all set in modes 7 and 15, the two monochrome ones.
        const bool mono_mode = (r.al() & 7) == 7;
        // The adapter whose display fits the current mode goes first, so the pairs are swapped
        // when slot 0 disagrees with it.
        if ((slot_[0].display == 1) != mono_mode) std::swap(slot_[0], slot_[1]);
    }

    Pair slot_[2];
    bool cga_on_ = true, mono_on_ = true;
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
    setenv("SORVAN_VIDEO", e.profile, 1);
    Session session(HeadlessOptions{});
    // The variable is needed while the session is constructed and is removed at once, so a failed
    // check cannot leave it set.
    unsetenv("SORVAN_VIDEO");
    Probe probe;
    // -1 is not a class that classify_code makes up itself, so getting it back shows that the
    // caller's value was kept.
    const int cls = probe.classify(-1);
    EXPECT_EQ(probe.slot(0), e.first);
    EXPECT_EQ(probe.slot(1), Pair{}) << "a single adapter is reported";
    EXPECT_EQ(cls, e.adapter_class);
    const uint8_t start_mode = peek(0x40, 0x49);
    // Classes 1 to 3 can show graphics, except an EGA that started in mode 7: ega-mono has class 3
    // but yields false.
    const bool graphics = (cls == 1 || cls == 2 || cls == 3) && !(cls == 3 && start_mode == 7);
    EXPECT_EQ(graphics, e.graphics);
    EXPECT_EQ(peek(0xF000, 0xFFFE) == 0xFC, e.at);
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
                             // GoogleTest does not accept a hyphen in a test name, so
                             // hercules-plus becomes hercules_plus.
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

TEST(AdapterProfile, EgaInformationLeavesRegistersAloneWithoutAnEga) {
    Regs r;
    r.ax = 0x1200;
    r.bx = 0x0010;
    r.cx = 0x1234;
    ega_information(*find_adapter_profile("cga"), r);
    EXPECT_EQ(r.bx, 0x0010);
    EXPECT_EQ(r.cx, 0x1234);
    // The registers still hold the request, as the checks above have shown, so they serve for the
    // second call as well.
    ega_information(*find_adapter_profile("ega"), r);
    EXPECT_EQ(r.bh(), 0); // colour display
    // A BL other than 10h is what Probe::ega takes as the sign of an EGA.
    EXPECT_NE(r.bl(), 0x10);
}

TEST(VideoPorts, HerculesModeControlAndStatus) {
    VideoPorts herc(*find_adapter_profile("hercules"));
    herc.out(0x3B8, 0x0A);
    EXPECT_TRUE(herc.hercules_graphics());
    EXPECT_EQ(herc.hercules().shown_page(), 0);
    herc.out(0x3B8, 0x8A);
    EXPECT_EQ(herc.hercules().shown_page(), 1);
    // Bit 3 alone leaves the video on but clears the graphics bit, so the card is back in text.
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
    // Going back to 0Eh after 0Fh was written shows that the index port only selects a register
    // and that the two values are stored apart.
    ports.out(0x3D4, 0x0E);
    EXPECT_EQ(ports.in(0x3D5), 0x12);
    ports.out(0x3D4, 0x0F);
    EXPECT_EQ(ports.in(0x3D5), 0x34);
    // A CGA has no controller at the monochrome ports, so the write is lost and the read gives
    // 0xFF.
    ports.out(0x3B4, 0x0F);
    ports.out(0x3B5, 0x66);
    EXPECT_EQ(ports.in(0x3B5), 0xFF);
}

} // namespace
} // namespace sorvan::platform
