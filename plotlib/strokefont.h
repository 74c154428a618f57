// The stroke-font renderer: texts drawn as pen strokes from the font file "HERSHY.BAR", scaled,
// stretched and rotated, through the graphics kernel in world coordinates.
//
// In-string escapes: '"' backs up over the last character, "#nnn" switches to font nnn, '%'
// returns to the default font, '<' and '>' make the next character a sub- or superscript and
// '_' starts and ends an underline.
#pragma once

#include <array>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "graphics/kernel.h"

namespace sorvan::plotlib {

// Font file layout: 80-byte records numbered from 1; 16-bit integers little-endian.
inline constexpr int kFontRecord = 80;
inline constexpr int kFirstGlyphRecord = 27;
inline constexpr int kFontGlyphs = 80;
inline constexpr int kPenUp = -64; // a point (-64, 0) lifts the pen

// Glyph index (1..80) of a character code, or 0 for the escapes.
int glyph_index(uint8_t code);

// Nominal height and baseline, in glyph units, of a font's group.
struct FontGroup {
    int height, baseline;
};
FontGroup font_group(int font);

struct StrokeFont {
    std::array<float, 6> hist_x{}, hist_y{}; // starts of the last characters drawn
    float script = 0.5f;
    float last_width = 0.0f;
    int32_t default_font = 0;
    int32_t channel = 0;
    int32_t highest = 0; // highest valid record
    bool measure = false;
    float height = 1.0f; // world units
    float angle = 0.0f;  // radians
    float width = 1.0f;
    std::ifstream file;
};

// Where "HERSHY.BAR" is: the current directory, else beside the running program.
std::optional<std::string> font_file();

void HFOPEN(StrokeFont& f, int32_t channel);
void HFCLOSE(StrokeFont& f);
void HFFONT(StrokeFont& f, int32_t font);
void HFHEIGHT(StrokeFont& f, float height);
void HFWIDTH(StrokeFont& f, float factor);
void HFSCRIPT(StrokeFont& f, float factor);
void HFANGLE(StrokeFont& f, float degrees);
void HFPIXELS(StrokeFont& f, const graphics::GraphicsState& g, int32_t pixels);
void HFDRAW(StrokeFont& f, graphics::GraphicsState& g, std::string_view s, int32_t n);
void HFLENGTH(StrokeFont& f, graphics::GraphicsState& g, std::string_view s, int32_t n,
              float& width);
void HFTEXT(StrokeFont& f, graphics::GraphicsState& g, std::string_view s, int32_t n,
            int32_t alignment);

} // namespace sorvan::plotlib
