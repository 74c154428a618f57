// Adapter probe through the 6845 ports, the Hercules status port and the EGA information call.
#include "video.h"

#include "platform/pc.h"

namespace sorvan::graphics {
namespace pc = sorvan::platform;

namespace {

// Display code by EGA switch setting div 2.
constexpr std::array<uint8_t, 6> kEgaSwitchDisplay = {kDisplayCgaColour, kDisplayEgaColour,
                                                      kDisplayMono,      kDisplayCgaColour,
                                                      kDisplayEgaColour, kDisplayMono};

struct Probe {
    ProbeResult result;
    bool ega_test = true, cga_test = true, mono_test = true;

    // Two slots are enough: when VIDEGA stores a pair it also turns off one of the other two
    // tests, so at most two pairs ever arrive.
    void VIDSTORE(VideoPair pair) {
        if (result.first.adapter == kAdapterNone)
            result.first = pair;
        else
            result.second = pair;
    }
    void VIDEGA();
    void VIDCGA();
    void VIDMONO();
    void VIDORDER();
};

// A 6845 answers when its cursor-address register keeps what was written into it.
bool VIDCRTC(uint16_t index_port) {
    // The selected register stays selected for the reads and writes that follow at the next port.
    pc::outp(index_port, 0x0F);
    const uint8_t kept = pc::inp(index_port + 1);
    pc::outp(index_port + 1, 0x66);
    const uint8_t back = pc::inp(index_port + 1);
    // The old cursor byte goes back whether or not the test succeeded.
    pc::outp(index_port + 1, kept);
    return back == 0x66;
}

void Probe::VIDEGA() {
    pc::Regs r;
    r.set_ah(0x12);
    r.set_bl(0x10);
    pc::int10(r);
    // The call hands back its answer in BL; a BIOS without this function leaves the 0x10 in place,
    // which means no EGA.
    if (r.bl() == 0x10) return;
    // A setting of 9 gives index 4, an EGA colour display; settings of 12 and up fall outside the
    // table and count as no display.
    const unsigned index = r.cl() / 2u;
    const uint8_t display =
        index < kEgaSwitchDisplay.size() ? kEgaSwitchDisplay[index] : uint8_t(kDisplayNone);
    VIDSTORE({kAdapterEga, display});
    // An EGA answers at the ports of the display type it drives, so testing those again would
    // report the same card twice.
    if (display == kDisplayMono)
        mono_test = false;
    else
        cga_test = false;
}

void Probe::VIDCGA() {
    if (VIDCRTC(0x3D4)) VIDSTORE({kAdapterCga, kDisplayCgaColour});
}

// A Hercules card toggles the vertical retrace bit of its status port; an MDA never does.
void Probe::VIDMONO() {
    if (!VIDCRTC(0x3B4)) return;
    const uint8_t start = pc::inp(0x3BA) & 0x80;
    bool toggled = false;
    // Polls up to 32768 times and stops at the first change; the limit ends the wait on a card
    // whose bit never moves.
    for (int i = 0; i < 0x8000 && !toggled; ++i)
        toggled = (pc::inp(0x3BA) & 0x80) != start;
    if (!toggled) {
        VIDSTORE({kAdapterMda, kDisplayMono});
        return;
    }
    // Only reached by a toggling card. Any value other than 0x00 and 0x10 is taken as InColor, the
    // one kind here stored with a colour display.
    switch (pc::inp(0x3BA) & 0x70) {
    case 0x00:
        VIDSTORE({kAdapterHgc, kDisplayMono});
        break;
    case 0x10:
        VIDSTORE({kAdapterHgcPlus, kDisplayMono});
        break;
    default:
        VIDSTORE({kAdapterInColor, kDisplayEgaColour});
        break;
    }
}

// The subsystem that shows the current mode goes first.
void Probe::VIDORDER() {
    const uint8_t a1 = result.first.adapter, a2 = result.second.adapter;
    if (a2 == kAdapterNone) return;
    if (a1 == kAdapterMcga || a1 == kAdapterVga || a2 == kAdapterMcga || a2 == kAdapterVga) return;
    pc::Regs r;
    r.set_ah(0x0F);
    pc::int10(r);
    // True for modes 7 and 15. With a colour EGA stored first and an MDA second, mode 7 makes the
    // two sides differ and the MDA moves to the front.
    const bool mono_mode = (r.al() & 7) == 7;
    const bool first_is_mono = result.first.display == kDisplayMono;
    if (mono_mode != first_is_mono) std::swap(result.first, result.second);
}

// An MDA falls under kClassNone like an absent card, since it has no class of its own here.
int32_t classify(uint8_t adapter) {
    switch (adapter) {
    case kAdapterHgc:
    case kAdapterHgcPlus:
    case kAdapterInColor:
        return kClassHercules;
    case kAdapterCga:
        return kClassCga;
    case kAdapterEga:
        return kClassEga;
    default:
        return kClassNone;
    }
}

} // namespace

ProbeResult VIDPROBE() {
    Probe p;
    // The EGA test has to run first, because it clears the flags the next two lines read; ordering
    // needs both slots settled and so comes last.
    if (p.ega_test) p.VIDEGA();
    if (p.cga_test) p.VIDCGA();
    if (p.mono_test) p.VIDMONO();
    p.VIDORDER();
    return p.result;
}

void GADAPTER(int32_t& adapter_class, int32_t& ega_flag, int32_t& video_mode, int32_t& at_flag,
              int32_t& second_class) {
    const ProbeResult probe = VIDPROBE();
    adapter_class = classify(probe.first.adapter);
    ega_flag = 0;
    second_class = kClassNoSecond;
    if (adapter_class == kClassEga && probe.first.display == kDisplayCgaColour) ega_flag = 2;
    // kClassNoSecond means no second card was found, while kClassNone means there is one without a
    // plotting class.
    if (probe.second.adapter != kAdapterNone) second_class = classify(probe.second.adapter);
    // The BIOS data area keeps the current video mode at this address.
    video_mode = pc::peek(0x0040, 0x0049);
    // The model byte near the top of the ROM; 0xFC marks an AT.
    at_flag = pc::peek(0xF000, 0xFFFE) == 0xFC ? 1 : 0;
}

void GRDEVSETUP(GraphicsDevice& dev) {
    int32_t adapter_class = kClassNone, ega_flag = 0, video_mode = 0, at_flag = 0, second = 0;
    dev.graphics = true;
    GADAPTER(adapter_class, ega_flag, video_mode, at_flag, second);
    // Holds the mode found at the time of the call, so run this setup before any graphics mode is
    // entered.
    dev.saved_mode = video_mode;
    dev.plot_colours = {1, 1, 1, 1, 1};
    switch (adapter_class) {
    case kClassCga:
        dev.adapter_class = kClassCga;
        dev.device_code = 3;
        dev.max_x = 639;
        dev.max_y = 199;
        break;
    case kClassEga:
        dev.adapter_class = kClassEga;
        dev.device_code = 24;
        dev.max_x = 639;
        dev.max_y = 349;
        dev.plot_colours = {7, 4, 14, 9, 2};
        // A monochrome monitor on the EGA has no 16-colour graphics mode.
        if (dev.saved_mode == 7) {
            dev.graphics = false;
            dev.adapter_class = kClassNone;
        }
        break;
    case kClassHercules:
        dev.adapter_class = kClassHercules;
        dev.device_code = 31;
        dev.max_x = 719;
        dev.max_y = 347;
        break;
    // Without a plotting adapter the size is a square 200 by 200 with aspect 1, and device_code is
    // left as it was.
    default:
        dev.adapter_class = kClassNone;
        dev.max_x = 200;
        dev.max_y = 200;
        dev.graphics = false;
        dev.aspect = 1.0f;
        return;
    }
    // Ratio of the largest coordinates, not of the pixel counts: 639 / 349 is about 1.83 for the
    // EGA.
    dev.aspect = float(dev.max_x) / float(dev.max_y);
}

} // namespace sorvan::graphics
