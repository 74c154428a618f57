// curvana's build of the metacode display: the graph is stretched over the whole screen width.
#include "draw.h"

#include "engine/frame.h"
#include "engine/textscreen.h"
#include "fortio/fixed_text.h"
#include "graphics/kernel.h"
#include "platform/pc.h"

#include <algorithm>
#include <string>

namespace sorvan::curvana {
namespace {

using namespace plotlib;

constexpr int32_t FONT_CHANNEL = 10;

void fail_message(std::string_view text) {
    engine::BUZZ();
    engine::SHOWMSG(20, 2, text);
}

} // namespace

void MCSETUPC(MetacodeDisplay& d, bool& failed, int32_t type) {
    MCSETUP(d, failed, type);
    if (failed) return;
    const int32_t width = type == kShowHercules ? 719 : 639;
    const int32_t height = type == kShowHercules ? 347 : type == kShowCga ? 199 : 349;
    d.ratio = float(width) / float(height);
    graphics::GVIEWPORT(d.g, 0, width, 0, height);
    graphics::GWINDOW(d.g, 0.0f, 32767.0f, 0.0f, 32767.0f);
    d.lower_size = 128.0f / d.ratio;
    HFWIDTH(d.font, d.ratio);
}

void MCSHOWC(MetacodeDisplay& d, std::string_view name, bool& failed, int32_t type) {
    failed = true;
    if (type == kShowNone) return;
    HFCLOSE(d.font);
    if (!font_file()) {
        fail_message("ERROR - HERSHY.BAR (required file) not found ...");
        return;
    }
    HFOPEN(d.font, FONT_CHANNEL);
    const std::string wanted(fortio::trim(name.substr(0, std::min<std::size_t>(name.size(), 65))));
    const auto path = platform::find_file(wanted);
    if (!path) {
        fail_message((fortio::pad(name, 65) + " Not found ...").substr(0, 79));
        return;
    }
    d.file.close();
    d.file.clear();
    d.file.open(*path, std::ios::binary);
    if (!d.file.is_open()) {
        fail_message("ERROR - could not OPEN metacode file ... (press any key)");
        HFCLOSE(d.font);
        return;
    }
    d.ended = false;
    d.x = d.y = 0;
    d.point_mode = false;
    d.marker = 0;
    d.centring = 0;
    d.dash = 0;
    d.record_read = false;
    d.index = 0;
    failed = false;

    bool setup_failed = false;
    MCSETUPC(d, setup_failed, type);
    if (setup_failed) {
        fail_message("ERROR - Graphics hardware could not be initialized ...");
        return;
    }
    while (!d.ended) {
        const uint16_t w = MCWORD(d);
        if (d.ended || w == kFiller) continue;
        switch (MCBITS(w, 14, 2)) {
        case 0:
        case 1:
            MCLONG(d, w);
            break;
        case 2:
            MCSHORT(d, w);
            break;
        default:
            MCINSTR(d, w);
        }
    }
    d.file.close();
    HFCLOSE(d.font);
}

} // namespace sorvan::curvana
