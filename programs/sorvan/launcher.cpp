// The launcher's main loop and its menu.
#include "launcher.h"

#include "engine/textscreen.h"
#include "platform/pc.h"

#include <string>

namespace sorvan::launcher {
namespace {

void text_mode() {
    engine::SETVMODE(3);
}

void show_screen(LForm& f, LJunctionMap& map, int16_t n) {
    LSELSCREEN(f, n);
    LDRAWFLDS(f);
    LDRAWBOXES(f, map);
    LDRAWLABEL(f);
}

} // namespace

Ending CHOOSEPROG(LForm& f, const Name& menu, Name& name) {
    int16_t h = LFINDFIELD(f, menu);
    LField& header = f.fields[h];
    for (;;) {
        // The header's item counts from 1 and the cells follow their header directly in the field
        // table, so header plus item is the selected cell.
        int16_t cell = int16_t(h + header.item);
        const LField& fd = f.fields[cell];
        LDRAWFLD(f, cell, fd.current);
        LBLANK(22, 2, 76);
        if (fd.helps > 0) LSHOWHELP(f, cell);
        f.lastkey = read_key_code();
        int16_t link = 0;
        switch (f.lastkey) {
        case 'Q':
        case 'q':
            text_mode();
            return Ending::stop;
        case engine::KEY_ENTER:
            name = f.text(fd.pool, fd.width);
            LDRAWFLD(f, cell, fd.normal);
            // Unused cells hold only blanks; Enter on one starts nothing and the menu goes on.
            if (name[0] != ' ') return Ending::quit;
            continue;
        case engine::KEY_UP:
            link = fd.up;
            break;
        case engine::KEY_DOWN:
            link = fd.down;
            break;
        case engine::KEY_LEFT:
            link = fd.left;
            break;
        case engine::KEY_RIGHT:
            link = fd.right;
            break;
        default:
            continue;
        }
        // Links are offsets between cells, turned back into an item number: up from item 1 is 1 +
        // 23 = 24, the Quit cell, and down from there is 24 - 23 = 1.
        header.item = int16_t(cell + link - h);
        LDRAWFLD(f, cell, fd.normal);
    }
}

Ending SORVANMAIN(LForm& f, LJunctionMap& map) {
    text_mode();
    show_screen(f, map, 1);
    LPROMPT(20, 2, "Press any key to begin ");
    for (;;) {
        text_mode();
        show_screen(f, map, 2);
        LWRITETEXT("Use arrow keys to move cursor, <enter> to select program", 56, 20, 2, 0);
        Name name;
        if (CHOOSEPROG(f, "MAINMENU", name) == Ending::stop) return Ending::stop;
        // CHOOSEPROG answers Ending::quit for every non-blank cell, so only the text tells Quit
        // from a program. The name is padded to 10 characters, hence the prefix test.
        if (name.view().starts_with("Quit")) break;
        int status = platform::run_program(std::string(name.trimmed()));
        if (status != 0) {
            LBLANK(20, 2, 75);
            LPROMPT(20, 2, "ERROR loading program ");
        }
    }
    text_mode();
    return Ending::quit;
}

} // namespace sorvan::launcher
