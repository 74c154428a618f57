// PNG pictures and the printer file.
#include "platform/png.h"
#include "platform/printer.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace sorvan::platform {
namespace {

namespace fs = std::filesystem;

using test::read_file;
using test::TempDir;

using Png = TempDir;

TEST_F(Png, RoundTripKeepsEveryPixel) {
    RgbImage img(5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            uint8_t* p = img.at(x, y);
            // The three channels follow different formulas, so swapped axes or channels would
            // show: the pixel at (4, 2) is 200, 200, 175.
            p[0] = uint8_t(x * 50);
            p[1] = uint8_t(y * 100);
            p[2] = uint8_t(255 - x * y * 10);
        }
    const std::string path = (dir / "small.png").string();
    ASSERT_TRUE(write_png(path, img));
    // Byte 0 of the PNG signature is 0x89, so the letters start at offset 1.
    EXPECT_EQ(read_file(path).substr(1, 3), "PNG");
    const auto back = read_png(path);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, img);
}

TEST_F(Png, FailuresAreReported) {
    EXPECT_FALSE(write_png((dir / "no-such-dir" / "x.png").string(), RgbImage(2, 2)));
    EXPECT_FALSE(write_png((dir / "empty.png").string(), RgbImage()));
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // read_png opens it.
    std::ofstream(dir / "text.png") << "not a picture";
    EXPECT_FALSE(read_png((dir / "text.png").string()).has_value());
    EXPECT_FALSE(read_png((dir / "missing.png").string()).has_value());
}

using PrinterFile = TempDir;

TEST_F(PrinterFile, BytesAreAppendedInOrderAcrossRuns) {
    const fs::path path = dir / "out.prn";
    {
        Printer first(path.string());
        EXPECT_FALSE(fs::exists(path)) << "nothing printed, no file";
        // The literal is split because "\x1b3" would be read as one longer hex escape. The three
        // bytes are 1B 33 18.
        EXPECT_EQ(first.print(std::string_view("\x1b"
                                               "3\x18",
                                               3)),
                  kPrinterReady);
        // A zero byte is data to a printer and must not be taken for the end of a string.
        EXPECT_EQ(first.print(uint8_t(0)), kPrinterReady);
    }
    Printer second(path.string());
    second.print(uint8_t(0xFF));
    // The second printer is still alive here, so its byte must reach the file without waiting for
    // the destructor. The explicit length keeps the zero byte in the expected string.
    EXPECT_EQ(read_file(path), std::string("\x1b"
                                           "3\x18\0\xff",
                                           5));
}

TEST_F(PrinterFile, AnUnwritablePrinterReportsAnError) {
    Printer p((dir / "no-such-dir" / "out.prn").string());
    // A failed write has to show in two bits: the error bit set and the not-busy bit clear.
    const uint8_t status = p.print(uint8_t('A'));
    EXPECT_TRUE(status & kPrinterIoError);
    EXPECT_FALSE(status & kPrinterNotBusy);
}

TEST(PrinterPath, ComesFromTheEnvironment) {
    // A value inherited from the caller's environment would hide the default name.
    unsetenv("SORVAN_PRINTER");
    EXPECT_EQ(Printer::path_from_environment(), "sorvan.prn");
    setenv("SORVAN_PRINTER", "/tmp/x.prn", 1);
    EXPECT_EQ(Printer::path_from_environment(), "/tmp/x.prn");
    unsetenv("SORVAN_PRINTER");
}

} // namespace
} // namespace sorvan::platform
