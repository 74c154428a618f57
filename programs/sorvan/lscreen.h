// The launcher's screen routines over its own form storage: the engine's display operations, cut
// down to what the menu needs, on the raw text-screen and keyboard calls.
#pragma once

#include "lform.h"

#include <cstdint>
#include <string_view>

namespace sorvan::launcher {

// Arm sets and the attribute flags of the frame that touched each cell last.
struct LJunctionMap {
    uint8_t arms[25][80] = {};
    int16_t flags[25][80] = {};
};

// Arm bits of a junction cell.
enum : int16_t { ARM_EAST = 1, ARM_WEST = 2, ARM_NORTH = 4, ARM_SOUTH = 8 };
enum : int16_t { DOUBLE_H = 16, DOUBLE_V = 32 };

void LSELSCREEN(LForm& f, int16_t n);
void LDRAWFLDS(const LForm& f);
void LDRAWFLD(const LForm& f, int16_t i, int16_t flags);
void LDRAWLABEL(const LForm& f);
void LDRAWBOXES(const LForm& f, LJunctionMap& map);
void LDRAWLINE(const LForm& f, LJunctionMap& map, int16_t frame, int16_t row1, int16_t column1,
               int16_t row2, int16_t column2);
void LSETCELL(LJunctionMap& map, int16_t row, int16_t column, int16_t arms, int16_t dbl,
              int16_t flags);
void LSHOWHELP(const LForm& f, int16_t i);
int16_t LFINDFIELD(const LForm& f, const Name& name);
void LWRITETEXT(std::string_view text, int16_t length, int16_t row, int16_t column, int16_t flags);
void LBLANK(int16_t row, int16_t column, int16_t n);
void LPROMPT(int16_t row, int16_t column, std::string_view text);

// Waits for a key: its character code, or 200 plus the scan code for keys without one.
int16_t read_key_code();

} // namespace sorvan::launcher
