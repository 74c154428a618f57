// The machine in graphics: BIOS modes, dots and characters, the Hercules card, dumps, ROM, printer.
#include "platform/fonts/glyphs.h"
#include "platform/hercules.h"
#include "platform/machine.h"
#include "platform/pc.h"
#include "platform/png.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace sorvan::platform {
namespace {

using test::call10;

namespace fs = std::filesystem;

// BIOS function 0Dh takes the column in CX and the row in DX and returns the colour in AL.
uint8_t dot(int x, int y) {
    return call10(0x0D00, 0, uint16_t(x), uint16_t(y)).al();
}

// In a headless session the script is consumed here: the tests rely on a {dump} placed before a
// key being carried out by the call that takes the key.
void wait_key() {
    Regs r;
    int16(r);
}

class GraphicsMachine : public test::TempDir {
  protected:
    // The variables belong to the process, so one left set would choose the adapter or printer
    // file of a later test.
    void TearDown() override {
        unsetenv("SORVAN_VIDEO");
        unsetenv("SORVAN_PRINTER");
        TempDir::TearDown();
    }
    // A fresh machine on the adapter named, fed by the script.
    Session session(const char* adapter, const std::string& script = "") {
        // The variable must be set before the Session is constructed, because the machine picks
        // its adapter then.
        setenv("SORVAN_VIDEO", adapter, 1);
        return Session(HeadlessOptions{script, dir.string()});
    }
};

TEST_F(GraphicsMachine, ModesDotsAndTheModeByte) {
    struct Case {
        uint8_t mode, columns;
        int width, height;
        uint8_t max_colour;
    };
    Session s = session("ega");
    for (const Case& c : {Case{16, 80, 640, 350, 15}, Case{6, 80, 640, 200, 1},
                          Case{4, 40, 320, 200, 3}, Case{8, 20, 160, 200, 15}}) {
        call10(c.mode);
        const Regs m = call10(0x0F00);
        EXPECT_EQ(m.al(), c.mode);
        EXPECT_EQ(m.ah(), c.columns);
        EXPECT_EQ(peek(0x40, 0x49), c.mode);
        // Colour 0x7F is cut to the mode's range, as in the framebuffer tests, but here by way of
        // the BIOS call.
        call10(0x0C7F, 0, uint16_t(c.width - 1), uint16_t(c.height - 1));
        EXPECT_EQ(dot(c.width - 1, c.height - 1), c.max_colour);
        // Bit 7 asks for XOR with 1: 15 becomes 14 in mode 16, and 1 becomes 0 in mode 6.
        call10(0x0C81, 0, uint16_t(c.width - 1), uint16_t(c.height - 1));
        EXPECT_EQ(dot(c.width - 1, c.height - 1), c.max_colour ^ 1);
        call10(0x0C01, 0, uint16_t(c.width), 0);
        EXPECT_EQ(dot(c.width, 0), 0);
        call10(c.mode);
        EXPECT_EQ(dot(c.width - 1, c.height - 1), 0) << "set mode clears";
    }
}

TEST_F(GraphicsMachine, BiosCharactersGoToTheCursorCell) {
    Session s = session("ega");
    call10(0x0010);
    call10(0x0200, 0, 0, 0x0205); // row 2, column 5
    // Function 09h writes the character in AL with the colour in BL, CX times: three cells in
    // colour 11 starting at column 5.
    call10(0x0900 | 0xE5, 0x000B, 3);
    const uint8_t* sigma = fonts::kGlyphs8x14[0xE5];
    // Row 2 of 14-line cells starts at y = 28.
    for (int cell = 5; cell < 8; ++cell)
        for (int i = 0; i < 14; ++i)
            for (int j = 0; j < 8; ++j)
                ASSERT_EQ(dot(cell * 8 + j, 28 + i), (sigma[i] & (0x80 >> j)) ? 11 : 0);
    EXPECT_EQ(call10(0x0300).dx, 0x0205) << "09h leaves the cursor";

    call10(0x0200, 0, 0, 0x1800); // teletype on the last row scrolls the screen up
    // 'A' lands in row 24, the carriage return goes back to column 0, and the line feed on the
    // last row scrolls. The letter ends in row 23 and the cursor at row 24, column 0, which is
    // 0x1800.
    for (char c : std::string("A\r\n"))
        call10(uint16_t(0x0E00 | uint8_t(c)), 0x0003);
    EXPECT_EQ(call10(0x0300).dx, 0x1800);
    const uint8_t* a = fonts::kGlyphs8x14['A'];
    for (int i = 0; i < 14; ++i)
        for (int j = 0; j < 8; ++j)
            ASSERT_EQ(dot(j, 23 * 14 + i), (a[i] & (0x80 >> j)) ? 3 : 0);
    // Row 2 has become row 1, so the first of the three characters now starts at y = 14.
    for (int i = 0; i < 14; ++i) // the sigmas went up a row with the scroll
        for (int j = 0; j < 8; ++j)
            ASSERT_EQ(dot(5 * 8 + j, 14 + i), (sigma[i] & (0x80 >> j)) ? 11 : 0);
}

TEST_F(GraphicsMachine, DumpInAGraphicsModeWritesThePicture) {
    Session s = session("ega", "{dump plot} \"x\" {dump text} \"y\"");
    call10(0x0010);
    call10(0x0C04, 0, 100, 50); // red
    call10(0x0C0F, 0, 639, 349);
    // The picture must be drawn before this call, since the dump is taken during it.
    wait_key();
    const auto png = read_png((dir / "plot.png").string());
    ASSERT_TRUE(png.has_value());
    ASSERT_EQ(png->width, 640);
    ASSERT_EQ(png->height, 350);
    // Colour 4 is AA0000 in this mode's palette, so red is lit and green is not.
    EXPECT_EQ(png->at(100, 50)[0], 0xAA);
    EXPECT_EQ(png->at(100, 50)[1], 0x00);
    EXPECT_EQ(png->at(639, 349)[2], 0xFF);
    EXPECT_EQ(png->at(0, 0)[0], 0x00);
    EXPECT_FALSE(fs::exists(dir / "plot.txt"));

    call10(0x0003); // back in text the dump is text again
    wait_key();
    EXPECT_TRUE(fs::exists(dir / "text.txt"));
    EXPECT_FALSE(fs::exists(dir / "text.png"));
}

TEST_F(GraphicsMachine, HerculesPagesAreItsMemory) {
    Session s = session("hercules", "{dump page0} \"x\" {dump page1} \"y\" {dump back} \"z\"");
    EXPECT_EQ(peek(0x40, 0x49), 7) << "a monochrome card starts in mode 7";
    outp(0x3B8, 0x0A); // graphics, page 0, video on
    // Writes go straight to video memory. x = 719 is the last dot of its byte, mask 0x01, and x =
    // 8 the first of the next one, mask 0x80.
    poke(0xB000, uint16_t(hercules_offset(719, 347)), 0x01);
    poke(0xB000, uint16_t(hercules_offset(8, 1)), 0x80);
    // Segment B800 starts 0x8000 bytes after B000, so both addresses name the same byte, as the
    // next line checks.
    poke(0xB800, uint16_t(hercules_offset(3, 3)), 0x10); // page 1 = B000:8000
    EXPECT_EQ(peek(0xB000, uint16_t(0x8000 + hercules_offset(3, 3))), 0x10);
    wait_key();
    // Bit 7 selects the page shown; the memory is not touched, so the dots on page 0 stay but must
    // not appear in the second picture.
    outp(0x3B8, 0x8A); // show page 1
    wait_key();
    call10(0x0007); // the BIOS mode set puts the card back into text
    wait_key();

    const auto page0 = read_png((dir / "page0.png").string());
    ASSERT_TRUE(page0.has_value());
    ASSERT_EQ(page0->width, 720);
    ASSERT_EQ(page0->height, 348);
    EXPECT_EQ(page0->at(719, 347)[0], 0xFF);
    EXPECT_EQ(page0->at(8, 1)[0], 0xFF);
    // The dot on page 1 must not leak into the picture of page 0.
    EXPECT_EQ(page0->at(3, 3)[0], 0x00);
    const auto page1 = read_png((dir / "page1.png").string());
    ASSERT_TRUE(page1.has_value());
    EXPECT_EQ(page1->at(3, 3)[0], 0xFF);
    EXPECT_EQ(page1->at(719, 347)[0], 0x00);
    EXPECT_TRUE(fs::exists(dir / "back.txt"));
}

TEST_F(GraphicsMachine, RomHoldsTheFontAndCannotBeWritten) {
    for (auto [adapter, model] : {std::pair{"ega", 0xFC}, {"cga", 0xFE}}) {
        Session s = session(adapter);
        EXPECT_EQ(peek(0xF000, 0xFFFE), model) << adapter;
        // The ROM font has eight bytes for each code from F000:FA6E, so 'S' (83) starts 664 bytes
        // in.
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(peek(0xF000, uint16_t(0xFA6E + 'S' * 8 + i)), fonts::kGlyphs8x8['S'][i]);
        EXPECT_EQ(peek(0xF000, 0xFA6E + 128 * 8), 0) << "the ROM font ends after code 127";
        // The write must be dropped, since programs tell the model from this byte.
        poke(0xF000, 0xFFFE, 0x00);
        EXPECT_EQ(peek(0xF000, 0xFFFE), model);
    }
}

TEST_F(GraphicsMachine, PrinterZeroAppendsToTheFile) {
    const fs::path file = dir / "printer.out";
    setenv("SORVAN_PRINTER", file.c_str(), 1);
    Session s = session("ega");
    Regs r;
    // The literal is split so that the digit is not read as part of the hex escape.
    for (char c : std::string("\x1b"
                              "2\a")) {
        // AX is loaded afresh on each pass because int17 returns its status in AH.
        r.ax = uint16_t(0x0000 | uint8_t(c));
        r.dx = 0;
        int17(r);
        // 0x90 is the not-busy bit 0x80 with the selected bit 0x10.
        EXPECT_EQ(r.ah(), 0x90);
    }
    r.ax = 0x0200;
    int17(r);
    EXPECT_EQ(r.ah(), 0x90);
    r.ax = 0x0041;
    r.dx = 1; // there is no second printer
    int17(r);
    EXPECT_TRUE(r.ah() & 0x08);
    // The 'A' sent to printer 1 must not turn up in this file.
    EXPECT_EQ(test::read_file(file), "\x1b"
                                     "2\a");
}

} // namespace
} // namespace sorvan::platform
