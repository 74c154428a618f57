// The metacode display: record reader, item decoder and drawing through the graphics kernel.
#include "display.h"

#include <string>

#include "engine/frame.h"
#include "engine/textscreen.h"
#include "fortio/fixed_text.h"
#include "graphics/keyloop.h"
#include "package.h"
#include "platform/pc.h"

namespace sorvan::plotlib {

namespace {

constexpr int kFontChannel = 10;

void fail_message(std::string_view text) {
    engine::BUZZ();
    engine::SHOWMSG(20, 2, text);
}

// Only the file needs the is_open() test: ifstream::close() sets failbit when no file is open.
void close_files(MetacodeDisplay& d) {
    if (d.file.is_open()) d.file.close();
    HFCLOSE(d.font);
}

} // namespace

// failed is set first, so each early return up to the reset of the decoder state reports failure
// without setting it again; kShowNone leaves with it true and no message. The set-up must run
// before the decoding loop, because it gives ratio, lower_size and the font settings their values.
void MCSHOW(MetacodeDisplay& d, std::string_view name, bool& failed, int32_t type) {
    failed = true;
    if (type == kShowNone) return;
    // A previous call can return with the font still open, so it is closed before HFOPEN takes the
    // channel again.
    HFCLOSE(d.font);
    if (!font_file()) {
        fail_message("ERROR - HERSHY.BAR (required file) not found ...");
        return;
    }
    HFOPEN(d.font, kFontChannel);
    const std::string wanted(fortio::trim(name.substr(0, std::min<std::size_t>(name.size(), 65))));
    const auto path = platform::find_file(wanted);
    if (!path) {
        // The name field of 65 characters plus the 14 of the suffix make 79, the length that
        // substr enforces.
        fail_message((fortio::pad(name, 65) + " Not found ...").substr(0, 79));
        return;
    }
    // close() on a stream without an open file sets failbit, so clear() follows it before the new
    // file is opened.
    d.file.close();
    d.file.clear();
    d.file.open(*path, std::ios::binary);
    if (!d.file.is_open()) {
        fail_message("ERROR - could not OPEN metacode file ... (press any key)");
        close_files(d);
        return;
    }
    // One MetacodeDisplay can show several files, so what the last one left behind is reset.
    // record_read = false makes MCWORD read a record whatever index holds. The caller's settings
    // colour_names, marker_texts_unlowered and setup are left alone.
    d.ended = false;
    d.x = d.y = 0;
    d.point_mode = false;
    d.marker = 0;
    d.centring = 0;
    d.dash = 0;
    d.record_read = false;
    d.index = 0;
    failed = false;

    bool setup_failed = true;
    d.setup(d, setup_failed, type);
    if (setup_failed) {
        fail_message("ERROR - Graphics hardware could not be initialized ...");
        return;
    }
    while (!d.ended) {
        const uint16_t w = MCWORD(d);
        if (d.ended || w == kFiller) continue;
        // The top two bits pick the item. With bit 15 clear (0 or 1) the whole word is already a
        // 15-bit x, so both cases are long vectors; 2 is a short vector and 3 an instruction.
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
    close_files(d);
}

void MCSETUP(MetacodeDisplay& d, bool& failed, int32_t type) {
    struct Screen {
        int device, height;
        float aspect;
        int colour;
    };
    static constexpr Screen kScreens[3] = {
        {31, 347, 0.6444444f, 1}, {3, 199, 0.4166667f, 1}, {24, 349, 0.7291667f, 7}};
    failed = true;
    if (type < 1 || type > 3) return;
    const Screen& s = kScreens[type - 1];
    d.type = type;
    // The width follows from height and aspect and is cut to whole pixels; ratio is then taken
    // from the cut width. For EGA, 349 / 0.7291667 = 478.6 gives w = 478 and ratio 1.37.
    const int w = int(float(s.height) / s.aspect);
    d.ratio = float(w) / float(s.height);
    int status;
    graphics::GINIT(d.g, s.device, status);
    if (status != 0) {
        engine::CLEARSCRN();
        return;
    }
    failed = false;
    graphics::GVIEWPORT(d.g, 0, w, 0, s.height);
    graphics::GCOLOUR(d.g, s.colour);
    // The square metacode space is stretched over a plot area wider than high. Text sizes are
    // therefore corrected with ratio: it goes to HFWIDTH and divides the size in lower_size.
    graphics::GWINDOW(d.g, 0.0f, 32767.0f, 0.0f, 32767.0f);
    d.lower_size = 128.0f / d.ratio;
    HFHEIGHT(d.font, 128.0f);
    HFANGLE(d.font, 0.0f);
    HFFONT(d.font, 2);
    HFWIDTH(d.font, d.ratio);
}

// Returns the next 16-bit word, reading a new record when the current one is used up. kFiller is
// returned at the end but can also stand in the data, so a caller must test d.ended after each
// call before using the word.
uint16_t MCWORD(MetacodeDisplay& d) {
    if (d.ended) return kFiller;
    if (!d.record_read || d.index >= kRecordBytes) {
        d.record_read = true;
        d.file.read(reinterpret_cast<char*>(d.record.data()), kRecordBytes);
        const std::streamsize got = d.file.gcount();
        // No bytes at all is the normal end and stops silently; a partly filled record gives the
        // message for an unexpected end.
        if (got == 0) {
            MCSTOP(d, 1);
            return kFiller;
        }
        if (got < kRecordBytes) {
            MCSTOP(d, -2);
            return kFiller;
        }
        // Words are stored low byte first, so the second byte is passed as the high one: bytes 34
        // 12 (hex) give 0x1234. The first header word is tested only for zero, which ends the
        // file; it does not limit how many words are handed out.
        const uint16_t used = MCBYTES(d.record[1], d.record[0]);
        const uint16_t marker = MCBYTES(d.record[3], d.record[2]);
        if (used == 0) {
            MCSTOP(d, 1);
            return kFiller;
        }
        if (marker != kRecordMarker) {
            MCSTOP(d, -1);
            return kFiller;
        }
        // The first four bytes are the two header words just checked, so data starts behind them.
        d.index = 4;
    }
    const uint16_t w = MCBYTES(d.record[d.index + 1], d.record[d.index]);
    d.index += 2;
    return w;
}

uint16_t MCBYTES(uint8_t first, uint8_t second) {
    return uint16_t(first * 256 + second);
}

// start counts from the lowest bit as 0. MCBITS(0xA19F, 8, 6) shifts to 0xA1 and masks with 0x3F,
// giving 33.
uint16_t MCBITS(uint16_t word, int start, int length) {
    return uint16_t((word >> start) & ((1u << length) - 1));
}

// Absolute vector in two words: x is the first word, y the low 15 bits of the second, the pen its
// top bit. 0x4000 0xA000 draws to (16384, 8192).
void MCLONG(MetacodeDisplay& d, uint16_t first) {
    const uint16_t second = MCWORD(d);
    if (d.ended) return;
    d.x = first;
    d.y = MCBITS(second, 0, 15);
    MCDRAW(d, d.x, d.y, MCBITS(second, 15, 1));
}

// Relative vector in one word. Each 6-bit step is stored with 32 added, so it covers -32 to 31. In
// 0xA19F the fields 33 and 31 give a step of (+1, -1), and bit 7 puts the pen down.
void MCSHORT(MetacodeDisplay& d, uint16_t word) {
    d.x += MCBITS(word, 8, 6) - 32;
    d.y += MCBITS(word, 0, 6) - 32;
    MCDRAW(d, d.x, d.y, MCBITS(word, 7, 1));
}

void MCINSTR(MetacodeDisplay& d, uint16_t word) {
    const int opcode = MCBITS(word, 8, 6), n = MCBITS(word, 0, 8);
    switch (opcode) {
    case 33:
        MCTEXT(d, n);
        break;
    case 34:
        MCSTOP(d, 1);
        break;
    case 35:
        MCOPTION(d);
        break;
    case 39:
        // The four operand words are read and dropped; left in the stream, they would be decoded
        // as vectors or instructions.
        for (int i = 0; i < 4 && !d.ended; ++i)
            MCWORD(d);
        break;
    case 40: {
        const uint16_t w = MCWORD(d);
        if (d.ended) return;
        // A high byte above zero turns point mode on and the low byte becomes the marker. Turning
        // it off keeps the old marker, which is then not looked at.
        d.point_mode = MCBITS(w, 8, 8) > 0;
        if (d.point_mode) d.marker = uint8_t(MCBITS(w, 0, 8));
        break;
    }
    default:
        break;
    }
}

// The high byte of the option word is the code, the low byte a short value. Codes 3, 4, 6, 7 and 9
// carry a second word, which must be read even if its value is dropped, to keep the stream in
// step.
void MCOPTION(MetacodeDisplay& d) {
    const uint16_t w = MCWORD(d);
    if (d.ended) return;
    const int code = MCBITS(w, 8, 8), low = MCBITS(w, 0, 8);
    const auto second = [&]() { return MCWORD(d); };
    switch (code) {
    case 3: {
        const uint16_t v = second();
        if (!d.ended) HFANGLE(d.font, float(v));
        break;
    }
    case 4: {
        const uint16_t s = second();
        if (d.ended) break;
        d.lower_size = float(s) / d.ratio;
        HFHEIGHT(d.font, float(s));
        break;
    }
    case 5:
        HFFONT(d.font, low == 1 ? 9 : 2);
        break;
    case 6:
        MCDASH(d);
        break;
    case 7:
        second();
        break;
    case 8:
        d.centring = low;
        break;
    case 9: {
        const uint16_t v = second();
        if (d.ended) break;
        // The first letter is in the option word, the other two in the next: 0x0952 0x4544 gives
        // "RED".
        const char name[3] = {char(low), char(MCBITS(v, 8, 8)), char(MCBITS(v, 0, 8))};
        MCCOLOUR(d, std::string_view(name, 3));
        break;
    }
    default:
        break;
    }
}

// Two characters are packed in a word, high byte first. An odd n leaves the last low byte unused:
// n = 5 reads three words. If the file ends inside the text, nothing of it is drawn.
void MCTEXT(MetacodeDisplay& d, int32_t n) {
    std::string text;
    for (int32_t i = 0; i < n; i += 2) {
        const uint16_t w = MCWORD(d);
        if (d.ended) return;
        text += char(MCBITS(w, 8, 8));
        if (i + 1 < n) text += char(MCBITS(w, 0, 8));
    }
    // Cut only after all the words are read, so that the next item starts at the right word.
    if (text.size() > 64) text.resize(64);
    float x, y;
    graphics::GWHERE(d.g, x, y);
    // The text is set half of lower_size below the point. Afterwards the pen goes back to the
    // point, so following vectors don't depend on the text's strokes.
    if (!(d.marker_texts_unlowered && text.starts_with("#032")))
        graphics::GMOVE(d.g, x, y - 0.5f * d.lower_size);
    HFTEXT(d.font, d.g, text, int32_t(text.size()), d.centring == 0 ? 0 : d.centring == 1 ? 1 : 2);
    graphics::GMOVE(d.g, x, y);
}

void MCDRAW(MetacodeDisplay& d, int32_t x, int32_t y, int32_t pen) {
    const float wx = float(x), wy = float(y);
    if (pen == 1)
        graphics::GDRAW(d.g, wx, wy);
    else
        graphics::GMOVE(d.g, wx, wy);
    if (!d.point_mode) return;
    // Marker 0 is a plain dot: a draw to the position already reached, which is needed because a
    // pen-up move alone leaves nothing visible.
    if (d.marker == 0) {
        graphics::GDRAW(d.g, wx, wy);
        return;
    }
    const char marker = char(d.marker);
    HFFONT(d.font, 32);
    HFWIDTH(d.font, 1.0f);
    HFTEXT(d.font, d.g, std::string_view(&marker, 1), 1, 1);
    HFFONT(d.font, 2);
    HFWIDTH(d.font, d.ratio);
    // The next vector starts from the point, not from where the marker's strokes ended.
    graphics::GMOVE(d.g, wx, wy);
}

// Each name takes four characters of kNames, so entry i starts at 4 * i: "GRE" is found at 12, i =
// 3, and gives colour 2. An unlisted name gives 7.
void MCCOLOUR(MetacodeDisplay& d, std::string_view name) {
    if (d.type != kShowEga || !d.colour_names) return;
    static constexpr std::string_view kNames = "BLA:RED:BLU:GRE:YEL:BRO:ORA:PUR:MAG:";
    static constexpr int kColours[9] = {7, 4, 9, 2, 14, 6, 12, 13, 5};
    int colour = 7;
    for (int i = 0; i < 9; ++i)
        if (kNames.substr(std::size_t(4 * i), 3) == name.substr(0, 3)) colour = kColours[i];
    graphics::GCOLOUR(d.g, colour);
}

void MCDASH(MetacodeDisplay& d) {
    const uint16_t w = MCWORD(d);
    if (!d.ended) d.dash = MCBITS(w, 0, 8);
}

// Ends the display from any depth. MCWORD can call it in the middle of an item, so the key loop
// runs before the decoder returns, and the callers then unwind by testing d.ended. Codes without a
// message end silently.
void MCSTOP(MetacodeDisplay& d, int32_t code) {
    d.ended = true;
    switch (code) {
    case -1:
        platform::console_write("\aMetacode file is not properly formatted.");
        break;
    case -2:
        platform::console_write("\aUnexpected end of metacode file.");
        break;
    case -3:
        platform::console_write("\aError opening metacode file.");
        break;
    default:
        break;
    }
    graphics::GKEYLOOP(d.g);
}

} // namespace sorvan::plotlib
