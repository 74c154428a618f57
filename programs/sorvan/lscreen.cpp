// The launcher's screen routines: select, draw fields, labels and frames, help lines and prompts.
#include "lscreen.h"

#include "engine/textscreen.h"
#include "fortio/read.h"

#include <algorithm>
#include <sstream>
#include <string>

namespace sorvan::launcher {
namespace {

// Box characters (code page 437) by arm set: rows by the double bits, columns by the arms.
constexpr uint8_t BOXCHARS[64] = {
    0x20, 0xC4, 0xC4, 0xC4, 0xB3, 0xC0, 0xD9, 0xC1, 0xB3, 0xDA, 0xBF, 0xC2, 0xB3, 0xC3, 0xB4, 0xC5,
    0x20, 0xCD, 0xCD, 0xCD, 0xB3, 0xD4, 0xBE, 0xCF, 0xB3, 0xD5, 0xB8, 0xD1, 0xB3, 0xC6, 0xB5, 0xD8,
    0x20, 0xC4, 0xC4, 0xC4, 0xBA, 0xD3, 0xBD, 0xD0, 0xBA, 0xD6, 0xB7, 0xD2, 0xBA, 0xC7, 0xB6, 0xD7,
    0x20, 0xCD, 0xCD, 0xCD, 0xBA, 0xC8, 0xBC, 0xCA, 0xBA, 0xC9, 0xBB, 0xCB, 0xBA, 0xCC, 0xB9, 0xCE,
};

// LBLANK cuts its erasing text from this one row of blanks, which is why it caps its count at 80.
const std::string BLANKS(80, ' ');

} // namespace

void LSELSCREEN(LForm& f, int16_t n) {
    // Screens are numbered from 1, so a number outside 1 to LMAXSCREENS leaves the current
    // selection as it was.
    if (n < 1 || n > LMAXSCREENS) return;
    f.curscreen = n;
    f.lastfield = f.screens[n].lastfield;
    f.curfield = f.nextfield = f.screens[n].startfield;
}

void LDRAWFLDS(const LForm& f) {
    const LScreen& s = f.screens[f.curscreen];
    // The range includes both ends, so a screen whose lastfield lies below its firstfield draws
    // nothing.
    for (int16_t i = s.firstfield; i <= s.lastfield; ++i)
        LDRAWFLD(f, i, f.fields[i].normal);
}

void LDRAWFLD(const LForm& f, int16_t i, int16_t flags) {
    const LField& fd = f.fields[i];
    // The field's current item picks its text by offset: with pool 100, width 8 and item 2 it
    // starts at 100 + 8 * 2 = 116.
    LWRITETEXT(f.text(int16_t(fd.pool + fd.width * fd.item), fd.width), fd.width, fd.row, fd.column,
               flags);
}

void LDRAWLABEL(const LForm& f) {
    const LScreen& s = f.screens[f.curscreen];
    for (int16_t k = s.firstlabel; k <= s.lastlabel; ++k) {
        const LLabel& l = f.labels[k];
        LWRITETEXT(f.text(l.pool, l.length), l.length, l.row, l.column, l.flags);
    }
}

void LDRAWBOXES(const LForm& f, LJunctionMap& map) {
    // Arms add up over the frames of one call, so the map must start empty; arms left from another
    // screen would turn plain lines into junctions.
    map = LJunctionMap{};
    const LScreen& s = f.screens[f.curscreen];
    for (int16_t k = s.firstframe; k <= s.lastframe; ++k) {
        const LFrame& fr = f.frames[k];
        if (fr.kind == FRAME_BOX) {
            // The sides share their corner cells and the arms combine there: the top left corner
            // gets ARM_EAST from the top side and ARM_SOUTH from the left one, so a single-line
            // box looks up entry 1 + 8 = 9.
            LDRAWLINE(f, map, k, fr.row1, fr.column1, fr.row1, fr.column2);
            LDRAWLINE(f, map, k, fr.row1, fr.column2, fr.row2, fr.column2);
            LDRAWLINE(f, map, k, fr.row1, fr.column1, fr.row2, fr.column1);
            LDRAWLINE(f, map, k, fr.row2, fr.column1, fr.row2, fr.column2);
        } else {
            LDRAWLINE(f, map, k, fr.row1, fr.column1, fr.row2, fr.column2);
        }
    }
}

void LDRAWLINE(const LForm& f, LJunctionMap& map, int16_t frame, int16_t row1, int16_t column1,
               int16_t row2, int16_t column2) {
    const LFrame& fr = f.frames[frame];
    bool dbl = fr.style == STYLE_DOUBLE;
    // Equal rows make a horizontal line, anything else a vertical one in column1 with column2
    // unused. The start must not lie past the end, since the loops walk upwards.
    if (row1 == row2) {
        int16_t bit = dbl ? DOUBLE_H : 0;
        // An end cell gets just the arm that points into the line. A line ending on a vertical one
        // then gives a tee, 2 + 4 + 8 = 14, and not a crossing.
        LSETCELL(map, row1, column1, ARM_EAST, bit, fr.flags);
        for (int16_t c = int16_t(column1 + 1); c < column2; ++c)
            LSETCELL(map, row1, c, ARM_EAST + ARM_WEST, bit, fr.flags);
        LSETCELL(map, row1, column2, ARM_WEST, bit, fr.flags);
    } else {
        int16_t bit = dbl ? DOUBLE_V : 0;
        LSETCELL(map, row1, column1, ARM_SOUTH, bit, fr.flags);
        for (int16_t r = int16_t(row1 + 1); r < row2; ++r)
            LSETCELL(map, r, column1, ARM_NORTH + ARM_SOUTH, bit, fr.flags);
        LSETCELL(map, row2, column1, ARM_NORTH, bit, fr.flags);
    }
}

void LSETCELL(LJunctionMap& map, int16_t row, int16_t column, int16_t arms, int16_t dbl,
              int16_t flags) {
    uint8_t& set = map.arms[row][column];
    // OR makes the shape independent of drawing order, and drawing a line twice changes nothing. A
    // double bit holds for its whole direction in the cell, so single and double horizontals
    // meeting there come out double.
    set = uint8_t(set | arms | dbl);
    map.flags[row][column] = flags;
    char ch = char(BOXCHARS[set & 63]);
    LWRITETEXT(std::string_view(&ch, 1), 1, row, column, flags);
}

void LSHOWHELP(const LForm& f, int16_t i) {
    const LField& fd = f.fields[i];
    for (int16_t k = 0; k < fd.helps; ++k) {
        std::string_view line = f.text(int16_t(fd.helppool + k * fd.helplength), fd.helplength);
        // Characters 0 to 6 of a help line hold row, column and flags in free format and the text
        // starts at 8; character 7 is neither read nor shown. The line must have at least 8
        // characters, or substr throws.
        std::istringstream place{std::string(line.substr(0, 7))};
        int32_t rcf[3] = {0, 0, 0};
        fortio::read_free(place, rcf);
        LWRITETEXT(line.substr(8), int16_t(fd.helplength - 8), int16_t(rcf[0]), int16_t(rcf[1]),
                   int16_t(rcf[2]));
    }
}

int16_t LFINDFIELD(const LForm& f, const Name& name) {
    // The last screen's lastfield serves as the field count, so that screen must own the highest
    // field number. The search covers all screens and the first match wins; 0 can mean "not found"
    // because fields count from 1.
    int16_t last = f.screens[f.nscreens].lastfield;
    for (int16_t k = 1; k <= last; ++k)
        if (f.names[k] == name) return k;
    return 0;
}

void LWRITETEXT(std::string_view text, int16_t length, int16_t row, int16_t column, int16_t flags) {
    // Flag 2 picks the base attribute and flag 1 adds 8 to it, so flags 3 give 112 + 8 = 120.
    int attribute = (flags & 2) ? 112 : 7;
    if (flags & 1) attribute += 8;
    engine::VIDEOWRITE(text.substr(0, length), row, column, uint8_t(attribute));
}

void LBLANK(int16_t row, int16_t column, int16_t n) {
    n = std::min<int16_t>(n, 80);
    LWRITETEXT(BLANKS, n, row, column, 0);
}

void LPROMPT(int16_t row, int16_t column, std::string_view text) {
    int16_t n = int16_t(text.size());
    LWRITETEXT(text, n, row, column, 2);
    read_key_code();
    LBLANK(row, column, n);
}

int16_t read_key_code() {
    uint8_t scan = 0, character = 0;
    engine::RAWKEY(scan, character);
    // A key with a character returns it and drops the scan code; one without, with scan code 72,
    // returns 272.
    return character != 0 ? character : int16_t(200 + scan);
}

} // namespace sorvan::launcher
