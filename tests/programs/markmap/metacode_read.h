// A metacode file read back for the tests: the vectors it draws and its texts with their anchors
// and colours.
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace sorvan::markmap::testing {

// What a metacode file draws: vectors (pen, end point) and texts (anchor, colour, characters).
struct Drawn {
    // The whole file, with the two leading words of each record that decoding leaves out.
    std::vector<uint16_t> words;
    struct Vector {
        // End points are absolute, also for relative vectors; pen 1 draws from the previous end
        // point, 0 only moves.
        int32_t x, y, pen;
    };
    struct Text {
        int32_t x, y;
        std::string colour, chars;
    };
    std::vector<Vector> vectors;
    std::vector<Text> texts;
    std::vector<int> opcodes; // instructions in order
};

inline Drawn read_metacode(const std::string& file) {
    Drawn d;
    std::ifstream in(file, std::ios::binary);
    const std::string b{std::istreambuf_iterator<char>(in), {}};
    for (std::size_t i = 0; i + 1 < b.size(); i += 2)
        d.words.push_back(uint16_t(uint8_t(b[i]) | (uint8_t(b[i + 1]) << 8)));
    std::vector<uint16_t> stream;
    // Records are joined without their two leading words, so an instruction may run across a
    // record boundary. An incomplete last record is left out.
    for (std::size_t r = 0; r + 720 <= d.words.size(); r += 720)
        stream.insert(stream.end(), d.words.begin() + long(r) + 2, d.words.begin() + long(r) + 720);
    int32_t x = 0, y = 0;
    std::string colour;
    for (std::size_t i = 0; i < stream.size();) {
        const uint16_t v = stream[i++];
        // Filler; decoded as a relative vector it would be a move by (0, 0) and clutter the list.
        if (v == 0xA020) continue;
        if ((v >> 14) <= 1) {
            x = v;
            // The second word carries y in its low 15 bits and the pen in the top one; i advances
            // only when the pen is read.
            y = stream[i] & 0x7FFF;
            d.vectors.push_back({x, y, stream[i++] >> 15});
        } else if ((v >> 14) == 2) {
            // Six-bit offsets biased by 32 give steps of -32 to 31: 0xA1A0 draws one unit right.
            x += ((v >> 8) & 0x3F) - 32;
            y += (v & 0x3F) - 32;
            d.vectors.push_back({x, y, (v >> 7) & 1});
        } else {
            // n counts bytes, rounded up to whole words: 0xE708 is opcode 39 with 8 bytes, four
            // words.
            const int op = (v >> 8) & 0x3F, n = v & 0xFF;
            d.opcodes.push_back(op);
            std::vector<uint16_t> operands(stream.begin() + long(i),
                                           stream.begin() + long(i + std::size_t(n + 1) / 2));
            i += std::size_t(n + 1) / 2;
            if (op == 33) {
                std::string s;
                for (const uint16_t w : operands)
                    s += {char(w >> 8), char(w & 0xFF)};
                // The anchor is the current position, left by the last vector. The cut drops the
                // padding byte of an odd length.
                d.texts.push_back({x, y, colour, s.substr(0, std::size_t(n))});
            } else if (op == 35 && (operands[0] >> 8) == 9) {
                colour = {char(operands[0] & 0xFF), char(operands[1] >> 8),
                          char(operands[1] & 0xFF)};
            }
        }
    }
    return d;
}

} // namespace sorvan::markmap::testing
