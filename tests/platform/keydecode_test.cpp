// Terminal input decoding into key pairs and stand-in keys, and how attributes look.
#include "platform/presenters/keydecode.h"
#include "platform/presenters/terminal.h"

#include <gtest/gtest.h>

namespace sorvan::platform {
namespace {

using K = KeyEvent;

K pair(uint8_t scan, uint8_t ch) {
    return {K::key, {scan, ch}};
}
K stand_in(K::Kind kind) {
    return {kind, {}};
}

TEST(KeyDecode, SequencesToKeys) {
    struct Case {
        const char* bytes;
        bool complete;
        size_t consumed;
        K event;
    } cases[] = {
        {"a", false, 1, pair(0x1E, 'a')},
        {"Q", false, 1, pair(0x10, 'Q')},
        {" ", false, 1, pair(0x39, ' ')},
        {"\r", false, 1, pair(0x1C, 13)},
        {"\n", false, 1, pair(0x1C, 13)},
        {"\t", false, 1, pair(0x0F, 9)},
        {"\x7F", false, 1, pair(0x0E, 8)},
        {"\b", false, 1, pair(0x0E, 8)},
        {"\x01", false, 1, pair(0x1E, 1)}, // Ctrl+A
        {"\x1B", false, 0, {}},            // maybe the start of a sequence
        {"\x1B", true, 1, pair(0x01, 27)}, // Esc alone after the timeout
        {"\x1B\x1B", false, 1, pair(0x01, 27)},
        {"\x1Bx", false, 2, pair(0x2D, 0)}, // Alt+X
        {"\x1BQ", false, 2, pair(0x10, 0)},
        {"\x1B"
         "1",
         false, 2, pair(0x78, 0)},
        {"\x1B[A", false, 3, pair(0x48, 0)},
        {"\x1B[B", false, 3, pair(0x50, 0)},
        {"\x1B[C", false, 3, pair(0x4D, 0)},
        {"\x1B[D", false, 3, pair(0x4B, 0)},
        {"\x1BOA", false, 3, pair(0x48, 0)},
        {"\x1B[1;2A", false, 6, pair(0x48, 0)}, // modifiers do not change the key
        {"\x1B[H", false, 3, pair(0x47, 0)},
        {"\x1B[F", false, 3, pair(0x4F, 0)},
        {"\x1BOH", false, 3, pair(0x47, 0)},
        {"\x1B[1~", false, 4, pair(0x47, 0)},
        {"\x1B[7~", false, 4, pair(0x47, 0)},
        {"\x1B[4~", false, 4, pair(0x4F, 0)},
        {"\x1B[8~", false, 4, pair(0x4F, 0)},
        {"\x1B[2~", false, 4, pair(0x52, 0)},
        {"\x1B[3~", false, 4, pair(0x53, 0)},
        {"\x1B[5~", false, 4, pair(0x49, 0)},
        {"\x1B[6~", false, 4, pair(0x51, 0)},
        {"\x1B[Z", false, 3, pair(0x0F, 0)}, // Shift+Tab
        {"\x1BOP", false, 3, pair(0x3B, 0)}, // xterm F1..F4
        {"\x1BOS", false, 3, pair(0x3E, 0)},
        {"\x1B[11~", false, 5, pair(0x3B, 0)}, // rxvt F1
        {"\x1B[[A", false, 4, pair(0x3B, 0)},  // Linux console F1..F5
        {"\x1B[[E", false, 4, pair(0x3F, 0)},
        {"\x1B[15~", false, 5, pair(0x3F, 0)},
        {"\x1B[17~", false, 5, pair(0x40, 0)},
        {"\x1B[21~", false, 5, pair(0x44, 0)},            // F10
        {"\x1B[23~", false, 5, stand_in(K::ctrl_alt)},    // F11
        {"\x1B[24~", false, 5, stand_in(K::both_shifts)}, // F12
        {"\x1B[24;2~", false, 7, stand_in(K::both_shifts)},
        {"\x15", false, 1, stand_in(K::caps_lock)},   // Ctrl+U
        {"\x0E", false, 1, stand_in(K::num_lock)},    // Ctrl+N
        {"\x12", false, 1, stand_in(K::scroll_lock)}, // Ctrl+R
        {"\x1B[", false, 0, {}},
        {"\x1B[", true, 1, pair(0x01, 27)},
        {"\x1B[1;5", false, 0, {}},
        {"\x1B[99~", false, 5, {}}, // no such key
        {"\x1B[<0;3;4M", false, 9, {}},
        {"\x1B[Aq", false, 3, pair(0x48, 0)},  // one key at a time
        {"\xC3\xA9", false, 2, pair(0, 0x82)}, // é in code page 437
        {"\xC3", false, 0, {}},
        {"\xE2\x82\xAC", false, 3, {}}, // the euro sign has no code
        {"\x1C", false, 1, {}},
    };
    for (const Case& c : cases) {
        Decoded d = decode_key(c.bytes, c.complete);
        EXPECT_EQ(d.consumed, c.consumed) << testing::PrintToString(std::string(c.bytes));
        if (d.consumed) {
            EXPECT_EQ(d.event, c.event) << testing::PrintToString(std::string(c.bytes));
        }
    }
}

TEST(CellStyle, AttributesOnColourAndMonochromeScreens) {
    auto colour = [](int fg, int bg, bool blink) {
        CellStyle s;
        s.fg = fg;
        s.bg = bg;
        s.blink = blink;
        return s;
    };
    auto mono = [](bool bold, bool blink, bool underline, bool reverse, bool invisible) {
        CellStyle s;
        s.bold = bold;
        s.blink = blink;
        s.underline = underline;
        s.reverse = reverse;
        s.invisible = invisible;
        return s;
    };
    struct Case {
        uint8_t attr;
        bool monochrome;
        CellStyle style;
    } cases[] = {
        {0x07, false, colour(7, 0, false)},
        {0x1F, false, colour(15, 1, false)},
        {0x70, false, colour(0, 7, false)},
        {0x01, false, colour(1, 0, false)},
        {0x87, false, colour(7, 0, true)},
        {0xCE, false, colour(14, 4, true)},
        {0x07, true, mono(false, false, false, false, false)},
        {0x0F, true, mono(true, false, false, false, false)},
        {0x01, true, mono(false, false, true, false, false)},
        {0x09, true, mono(true, false, true, false, false)},
        {0x70, true, mono(false, false, false, true, false)},
        {0x78, true, mono(true, false, false, true, false)},
        {0x87, true, mono(false, true, false, false, false)},
        {0x00, true, mono(false, false, false, false, true)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cell_style(c.attr, c.monochrome), c.style)
            << std::hex << int(c.attr) << (c.monochrome ? " mono" : " colour");
}

} // namespace
} // namespace sorvan::platform
