// Printer 0: bytes appended to the file SORVAN_PRINTER names (default "sorvan.prn").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sorvan::platform {

// Status bits the BIOS printer service returns in AH.
constexpr uint8_t kPrinterTimeout = 0x01, kPrinterIoError = 0x08, kPrinterSelected = 0x10,
                  kPrinterNotBusy = 0x80;
constexpr uint8_t kPrinterReady = kPrinterNotBusy | kPrinterSelected;

class Printer {
  public:
    // The file is opened for appending on the first byte, so a run that prints nothing leaves
    // no file behind; every byte is written through at once, so programs started one after
    // another append in order.
    explicit Printer(std::string path) : path_(std::move(path)) {}
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;
    ~Printer();

    // $SORVAN_PRINTER, or "sorvan.prn" in the current directory when it is unset or empty.
    static std::string path_from_environment();

    // Prints the bytes; the status is ready, or timeout and I/O error when the file cannot be
    // written.
    uint8_t print(std::string_view bytes);
    uint8_t print(uint8_t byte) {
        return print(std::string_view(reinterpret_cast<char*>(&byte), 1));
    }
    uint8_t status() const {
        return failed_ ? uint8_t(kPrinterTimeout | kPrinterIoError) : kPrinterReady;
    }
    const std::string& path() const { return path_; }

  private:
    std::string path_;
    int fd_ = -1;
    bool failed_ = false;
};

} // namespace sorvan::platform
