// Graphics screens drawn in the terminal through libchafa.
#include "terminal_picture.h"

#include <chafa.h>

#include <cstdlib>
#include <cstring>

namespace sorvan::platform {

namespace {

// Pixel size of a terminal cell when the terminal does not say: a usual 1:2 font.
constexpr int kDefaultCellWidth = 10, kDefaultCellHeight = 20;

// Rows and columns count from 0 here but from 1 in the escape sequence: cell (0, 0) gives
// ESC[1;1H.
std::string cursor_to(int row, int column) {
    return "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(column + 1) + "H";
}

} // namespace

PictureStyle picture_style_from_environment() {
    // Only an exact match of one of the three names decides; a misspelt or empty value falls
    // through to detection, just as if the variable were unset.
    if (const char* env = std::getenv("SORVAN_GRAPHICS")) {
        if (!std::strcmp(env, "sixel")) return PictureStyle::sixel;
        if (!std::strcmp(env, "kitty")) return PictureStyle::kitty;
        if (!std::strcmp(env, "symbols")) return PictureStyle::symbols;
    }
    gchar** envp = g_get_environ();
    ChafaTermInfo* info = chafa_term_db_detect(chafa_term_db_get_default(), envp);
    g_strfreev(envp);
    PictureStyle style = PictureStyle::symbols;
    // Kitty is asked for first, so a terminal known for both image protocols gets kitty; one known
    // for neither keeps the character art set above.
    if (chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_BEGIN_KITTY_IMMEDIATE_IMAGE_V1))
        style = PictureStyle::kitty;
    else if (chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_BEGIN_SIXELS))
        style = PictureStyle::sixel;
    chafa_term_info_unref(info);
    return style;
}

// Works in three steps: fit a 4:3 canvas into the area, let chafa render the pixels onto it, then
// wrap the result in cursor positioning. An empty picture or area yields an empty string, which
// draws nothing.
std::string render_picture(const RgbImage& picture, PictureStyle style, const TerminalArea& area) {
    if (picture.width <= 0 || picture.height <= 0 || area.columns <= 0 || area.rows <= 0) return {};
    // Both dimensions must be known; a lone width or height is dropped for the default pair, since
    // mixing the two would distort the shape.
    const bool known = area.cell_width > 0 && area.cell_height > 0;
    const int cw = known ? area.cell_width : kDefaultCellWidth;
    const int ch = known ? area.cell_height : kDefaultCellHeight;

    // Every mode filled the same 4:3 monitor, whatever its number of dots. An image reaching the
    // last row would scroll the terminal, so images keep off it.
    gint width = area.columns, height = area.rows - (style == PictureStyle::symbols ? 0 : 1);
    // An image style in a one-row area has no row left after the last one is set aside.
    if (height <= 0) return {};
    // Only the ratio of the first two arguments matters. width and height go in as the limits and
    // come back as the fitted size; TRUE allows enlarging, FALSE forbids stretching. An image in
    // 80 x 25 cells of 10 x 20 pixels starts from 80 x 24 and comes back about 64 columns wide, as
    // 24 rows are 480 pixels high and 4:3 makes that 640 across.
    chafa_calc_canvas_geometry(4 * 64, 3 * 64, &width, &height, gfloat(cw) / gfloat(ch), TRUE,
                               FALSE);

    // A new symbol map is empty, so character art uses just the block and space characters added
    // here.
    ChafaSymbolMap* symbols = chafa_symbol_map_new();
    chafa_symbol_map_add_by_tags(symbols,
                                 ChafaSymbolTags(CHAFA_SYMBOL_TAG_BLOCK | CHAFA_SYMBOL_TAG_SPACE));
    ChafaCanvasConfig* config = chafa_canvas_config_new();
    chafa_canvas_config_set_geometry(config, width, height);
    chafa_canvas_config_set_cell_geometry(config, cw, ch);
    chafa_canvas_config_set_symbol_map(config, symbols);
    chafa_canvas_config_set_pixel_mode(config,
                                       style == PictureStyle::sixel   ? CHAFA_PIXEL_MODE_SIXELS
                                       : style == PictureStyle::kitty ? CHAFA_PIXEL_MODE_KITTY
                                                                      : CHAFA_PIXEL_MODE_SYMBOLS);
    // The pictures hold at most the 16 adapter colours, which every colour terminal has.
    chafa_canvas_config_set_canvas_mode(config, style == PictureStyle::symbols
                                                    ? CHAFA_CANVAS_MODE_INDEXED_16
                                                    : CHAFA_CANVAS_MODE_TRUECOLOR);
    ChafaCanvas* canvas = chafa_canvas_new(config);
    // The last argument is the bytes per row: rows must be packed without padding, three bytes to
    // a pixel.
    chafa_canvas_draw_all_pixels(canvas, CHAFA_PIXEL_RGB8, picture.rgb.data(), picture.width,
                                 picture.height, picture.width * 3);
    GString* printed = chafa_canvas_print(canvas, nullptr);

    // Half the unused cells go before the picture, rounded down: a 64 x 24 picture in 80 x 25
    // cells starts at column 8, row 0.
    const int top = (area.rows - height) / 2, left = (area.columns - width) / 2;
    std::string out;
    if (style == PictureStyle::symbols) {
        // One positioned line per row: the terminal's line-feed handling does not matter.
        int row = 0;
        const char* p = printed->str;
        // The row limit keeps surplus output from landing below the canvas. The last line may lack
        // a line feed; then the rest of the string is taken and p stops on the terminator.
        while (*p && row < height) {
            const char* end = std::strchr(p, '\n');
            const size_t n = end ? size_t(end - p) : std::strlen(p);
            out += cursor_to(top + row, left);
            out.append(p, n);
            ++row;
            p += n + (end ? 1 : 0);
        }
    } else {
        out = cursor_to(top, left);
        // Image data is copied whole by its length, with the cursor placed once at the top left
        // corner.
        out.append(printed->str, printed->len);
    }
    out += "\x1b[0m";

    // TRUE frees the characters along with the GString; out holds its own copy by now.
    g_string_free(printed, TRUE);
    chafa_canvas_unref(canvas);
    chafa_canvas_config_unref(config);
    chafa_symbol_map_unref(symbols);
    return out;
}

} // namespace sorvan::platform
