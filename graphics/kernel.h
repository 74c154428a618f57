// The device-independent plotting kernel: viewport, world window, clipped lines and ROM-font text.
//
// Pixels count from the left and from the bottom of the screen. Every routine works on the
// GraphicsState the program owns; one GINIT starts a plot screen and GLEAVE ends it.
#pragma once

#include <cstdint>
#include <string_view>

namespace sorvan::graphics {

enum : int16_t { kPixelUnits = 1, kWorldUnits = 2 };

struct GraphicsState {
    struct Device {
        int16_t mode = 0; // BIOS mode entered, or 31 for the Hercules card
        int16_t coord_mode = kPixelUnits;
        float arc_step = 1.0f; // degrees
        float aspect = 0.0f;
    } device;
    struct LogAxes {
        int16_t log_x = 0, log_y = 0;
        int16_t mode = 0; // 0 linear, 1 log x, 2 log y, 3 both
    } log;
    struct TextDirection {
        int16_t code = 0; // 0..3, quarter turns counter-clockwise
        float angle = 0.0f, cosine = 1.0f, neg_sine = 0.0f;
    } text;
    struct Justification {
        int16_t code = 5; // 1..9: (code - 1) div 3 along the text, (code - 1) mod 3 across
    } just;
    struct ScreenExtent {
        int16_t max_x = 0, max_y = 0;
    } screen;
    struct ColourBlock {
        int16_t max_colour = 0, current = 0;
        float char_size = 8.0f; // pixels per character step
    } colour;
    struct TickLengths {
        float above = 5.0f, below = 0.0f; // above or right, below or left
    } ticks;
    struct CurrentPoint {
        int16_t ix = 0, iy = 0;   // pixels, kept within 16 bits
        float x = 0.0f, y = 0.0f; // world position (log10 values on log axes)
        // The pixel position before it is held to 16 bits, so that a line from a point far off
        // the screen still leaves in the right direction.
        double px = 0.0, py = 0.0;
    } point;
    struct Extent {
        float xmin = 0, xmax = 0, xrange = 0, ymin = 0, ymax = 0, yrange = 0;
    };
    Extent window;   // world units
    Extent viewport; // pixels from the bottom
};

void GINIT(GraphicsState& g, int device_code, int& status); // status 1: unknown device code
void GLEAVE(GraphicsState& g);
void GCOLOUR(GraphicsState& g, int colour);
void GTXANGLE(GraphicsState& g, float angle);
void GTXJUST(GraphicsState& g, int code);
void GVIEWPORT(GraphicsState& g, int ix1, int ix2, int iy1, int iy2);
void GWINDOW(GraphicsState& g, float x1, float x2, float y1, float y2);
void GMOVE(GraphicsState& g, float x, float y);
void GDRAW(GraphicsState& g, float x, float y);
void GHLINE(GraphicsState& g, float x1, float x2, float y);
void GVLINE(GraphicsState& g, float y1, float y2, float x);
void GTEXT(GraphicsState& g, std::string_view text);
void GGETWIN(const GraphicsState& g, float& x1, float& x2, float& y1, float& y2);
void GGETVIEW(const GraphicsState& g, int& ix1, int& ix2, int& iy1, int& iy2);
void GWHERE(const GraphicsState& g, float& x, float& y);
void GPIXUNITS(GraphicsState& g);
void GWLDUNITS(GraphicsState& g);
void GHOME(GraphicsState& g);
void GTICKLEN(GraphicsState& g, int length1, int length2);
void GARCSTEP(GraphicsState& g, float step);
void GWTOVX(const GraphicsState& g, float x, int& pixel);
void GWTOVY(const GraphicsState& g, float y, int& pixel);
void GWTOVXY(const GraphicsState& g, float x, float y, int& ix, int& iy, int& error);
void GLOGPT(const GraphicsState& g, float x, float y, float& lx, float& ly, int& error);

// The kernel's clipping of the segment (x1, y1)-(x2, y2) to the pixel box xmin..xmax by
// ymin..ymax; false when nothing of it is drawn. The ends are whole pixel numbers.
bool clip_segment(double& x1, double& y1, double& x2, double& y2, int xmin, int xmax, int ymin,
                  int ymax);

} // namespace sorvan::graphics
