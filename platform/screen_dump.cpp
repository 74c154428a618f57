// Screen dumps: the visible text page as UTF-8 text and as a grid of hex attributes, or the
// graphics screen as a picture.
#include "screen_dump.h"

#include "cp437.h"
#include "machine.h"
#include "png.h"
#include "video_graphics.h"

#include <cstdio>
#include <fstream>

namespace sorvan::platform {

// Cells lie row by row, so row 1 starts at index 80. Trailing blanks are kept, which holds each
// line at 80 characters.
std::string text_dump(Machine& m) {
    TextScreen cells = m.visible_text();
    std::string out;
    for (int row = 0; row < text_rows; ++row) {
        for (int col = 0; col < text_cols; ++col)
            append_utf8(out, cp437_to_unicode(cells[row * text_cols + col].ch));
        out += '\n';
    }
    return out;
}

std::string attr_dump(Machine& m) {
    TextScreen cells = m.visible_text();
    std::string out;
    // Two digits and the terminator; attribute 7 prints as "07", so column n always starts at
    // character 2 * n.
    char hex[3];
    for (int row = 0; row < text_rows; ++row) {
        for (int col = 0; col < text_cols; ++col) {
            std::snprintf(hex, sizeof hex, "%02X", cells[row * text_cols + col].attr);
            out += hex;
        }
        out += '\n';
    }
    return out;
}

namespace {
bool write_file(const std::string& path, const std::string& content) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f << content;
    // A failed open or write leaves the stream in an error state, and flushing first brings out
    // errors that buffering would hide.
    return bool(f.flush());
}
} // namespace

bool write_screen_dump(Machine& m, const std::string& dir, const std::string& name) {
    std::string base = dir + "/" + name;
    if (graphics_visible(m)) return write_png(base + ".png", visible_picture(m));
    // The attributes are written only if the text file succeeded, so a failure can leave the .txt
    // without its .attr.
    return write_file(base + ".txt", text_dump(m)) && write_file(base + ".attr", attr_dump(m));
}

} // namespace sorvan::platform
