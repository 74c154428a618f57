// Code page 437 (the PC's character set) to and from Unicode, and UTF-8 helpers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sorvan::platform {

// The glyph a PC shows for a character code; code 0 shows as a blank.
char32_t cp437_to_unicode(uint8_t c);
// The code of a Unicode character, when code page 437 has it (ASCII maps to itself).
std::optional<uint8_t> unicode_to_cp437(char32_t u);

void append_utf8(std::string& out, char32_t u);

// Decodes one UTF-8 character at the front of `bytes`: its length, or 0 when the bytes are an
// incomplete prefix; an invalid sequence decodes as U+FFFD of length 1.
struct Utf8Char {
    char32_t u = 0;
    size_t length = 0;
};
Utf8Char decode_utf8(std::string_view bytes);

} // namespace sorvan::platform
