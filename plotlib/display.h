// The metacode display: reads a metacode file back and draws it on the graphics screen, texts
// with the stroke-font renderer, then waits in the graphics key loop.
#pragma once

#include <array>
#include <cstdint>
#include <fstream>
#include <string_view>

#include "graphics/kernel.h"
#include "strokefont.h"

namespace sorvan::plotlib {

// Display types: the adapter class of the screen (0 draws nothing).
enum : int32_t { kShowNone = 0, kShowHercules = 1, kShowCga = 2, kShowEga = 3 };

struct MetacodeDisplay;
// Prepares the graphics screen, the plot area and the text scaling for a display type.
using ScreenSetup = void (*)(MetacodeDisplay& d, bool& failed, int32_t type);
void MCSETUP(MetacodeDisplay& d, bool& failed, int32_t type);

struct MetacodeDisplay {
    bool ended = false;
    int32_t x = 0, y = 0; // current point, metacode units
    bool point_mode = false;
    uint8_t marker = 0;
    int32_t centring = 0;
    int32_t dash = 0; // kept only: every line is drawn solid
    std::array<uint8_t, 1440> record{};
    int32_t index = 0;
    bool record_read = false;
    float lower_size = 0.0f; // CSIZ / r, for lowering texts
    int32_t type = kShowNone;
    float ratio = 1.0f; // r = plot width / height in pixels
    // isolyn shows its files with colour names ignored and every text lowered.
    bool colour_names = true;
    bool marker_texts_unlowered = true;
    // The set-up MCSHOW runs once the files are open; a program may fit the plot area its own way.
    ScreenSetup setup = MCSETUP;
    std::ifstream file;
    graphics::GraphicsState g;
    StrokeFont font;
};

// Shows the named file; failed is false once the file was opened and the screen prepared.
void MCSHOW(MetacodeDisplay& d, std::string_view name, bool& failed, int32_t type);
uint16_t MCWORD(MetacodeDisplay& d);
uint16_t MCBYTES(uint8_t first, uint8_t second);
uint16_t MCBITS(uint16_t word, int start, int length);
void MCLONG(MetacodeDisplay& d, uint16_t first);
void MCSHORT(MetacodeDisplay& d, uint16_t word);
void MCINSTR(MetacodeDisplay& d, uint16_t word);
void MCOPTION(MetacodeDisplay& d);
void MCTEXT(MetacodeDisplay& d, int32_t n);
void MCDRAW(MetacodeDisplay& d, int32_t x, int32_t y, int32_t pen);
void MCCOLOUR(MetacodeDisplay& d, std::string_view name);
void MCDASH(MetacodeDisplay& d);
void MCSTOP(MetacodeDisplay& d, int32_t code);

} // namespace sorvan::plotlib
