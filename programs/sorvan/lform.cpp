// The launcher's screens declared as data and laid out into its form storage.
#include "lform.h"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

namespace sorvan::launcher {
namespace {

// Appends screens to the storage in the order they are declared; per screen the fields (each
// text followed by its help lines) come first in the pool, then the label texts.
class Declare {
  public:
    explicit Declare(LForm& f) : f_(f) {}

    void screen() {
        check(f_.nscreens < LMAXSCREENS, "too many screens");
        ++f_.nscreens;
        // A new screen starts with empty ranges, each first one past its last, and they grow as
        // items are added. After the intro's 1 field, 4 frames and 14 labels, the menu screen
        // begins at field 2, frame 5 and label 15. Items can therefore be added only to the newest
        // screen.
        LScreen& s = f_.screens[f_.nscreens];
        const LScreen& before = f_.screens[f_.nscreens - 1];
        s.firstfield = int16_t(before.lastfield + 1);
        s.lastfield = before.lastfield;
        s.firstframe = int16_t(before.lastframe + 1);
        s.lastframe = before.lastframe;
        s.firstlabel = int16_t(before.lastlabel + 1);
        s.lastlabel = before.lastlabel;
    }

    void field(const char* name, const LField& shape, std::string_view text,
               std::initializer_list<std::string_view> helps = {}) {
        LScreen& s = f_.screens[f_.nscreens];
        check(s.lastfield < LMAXFIELDS, "too many fields");
        int16_t k = ++s.lastfield;
        f_.names[k] = name;
        LField& fd = f_.fields[k] = shape;
        // Padding to the full width lets LForm::text read width characters from this position. It
        // also turns an empty menu cell into 10 blanks, which CHOOSEPROG recognises by the first
        // character.
        fd.pool = append(fortio::pad(text, shape.width));
        fd.helps = int16_t(helps.size());
        for (std::string_view h : helps) {
            int16_t at = append(h);
            // Pool positions start at 1, so 0 means that no help line has been stored yet. Only
            // the first line's position and length are kept; the others follow it in the pool and
            // must have the same length.
            if (fd.helppool == 0) {
                fd.helppool = at;
                fd.helplength = int16_t(h.size());
            }
            check(int16_t(h.size()) == fd.helplength, "help lines of one field differ in length");
        }
    }

    void frame(int16_t kind, int16_t style, int16_t r1, int16_t c1, int16_t r2, int16_t c2) {
        LScreen& s = f_.screens[f_.nscreens];
        check(s.lastframe < LMAXFRAMES, "too many frames");
        f_.frames[++s.lastframe] = LFrame{kind, style, r1, c1, r2, c2, 0};
    }

    // Labels are kept aside until the screen ends so their texts follow the fields' in the pool.
    void label(std::string_view text, int16_t row, int16_t column, int16_t flags = 0) {
        LScreen& s = f_.screens[f_.nscreens];
        check(s.lastlabel < LMAXLABELS, "too many labels");
        // The pool position stays 0 until end_screen fills it in.
        f_.labels[++s.lastlabel] = LLabel{0, int16_t(text.size()), row, column, flags};
        // Only a view is kept, so the text must live until end_screen; the string literals used
        // below do.
        pending_.push_back(text);
    }

    void end_screen() {
        const LScreen& s = f_.screens[f_.nscreens];
        // pending_ holds this screen's labels alone, so label 15, the first of the menu screen,
        // takes entry 0. Without the clear() after each screen, the next one would pick up the
        // texts of the screen before.
        for (int16_t k = s.firstlabel; k <= s.lastlabel; ++k)
            f_.labels[k].pool = append(pending_[k - s.firstlabel]);
        pending_.clear();
    }

  private:
    int16_t append(std::string_view text) {
        // The position is 1-based, so it is taken as the size before appending, plus 1.
        int16_t at = int16_t(f_.pool.size() + 1);
        f_.pool.append(text);
        return at;
    }

    // The declarations below are fixed; overflowing a table is a build mistake, caught at start.
    static void check(bool ok, const char* what) {
        if (!ok) {
            std::fprintf(stderr, "launcher form storage: %s\n", what);
            std::abort();
        }
    }

    LForm& f_;
    std::vector<std::string_view> pending_;
};

// The name is both the text shown and the program that SORVANMAIN runs, Quit excepted, so renaming
// a cell changes what is started. It has to fit the 10-character cell.
struct Cell {
    std::string_view name, help;
};

// Filled column by column, six rows to a column.
constexpr Cell CELLS[24] = {
    {"Tablix", "Data preparation utilities"},
    {"Alterix", "Transformation of variables"},
    {"", ""},
    {"Unisum", "Basic univariate statistics"},
    {"Dotpair", "Scatter plots"},
    {"", ""},
    {"Duomak", "Pair comparison calculation"},
    {"Gammik", "Variogram analysis"},
    {"", ""},
    {"Holdout", "Cross validation of kriging parameters"},
    {"Grest", "2D estimation using kriging"},
    {"", ""},
    {"Isolyn", "Contour plots for gridded data"},
    {"Curvana", "2D scatter and line graphs"},
    {"Markmap", "Graphs of 2D sample locations and values"},
    {"Penout", "Translate metacode to plotter instructions"},
    {"Peeker", "Graphics preview utility - view metacode files"},
    {"", ""},
    {"", ""},
    {"", ""},
    {"", ""},
    {"", ""},
    {"", ""},
    {"Quit", "Exit the system"},
};

void intro_screen(Declare& d) {
    d.screen();
    d.field("INTRO", LField{.width = 1, .row = 20, .column = 77}, "");
    d.frame(FRAME_BOX, STYLE_DOUBLE, 0, 0, 21, 79);
    d.frame(FRAME_LINE, STYLE_SINGLE, 7, 0, 7, 79);
    d.frame(FRAME_LINE, STYLE_SINGLE, 12, 0, 12, 79);
    d.frame(FRAME_LINE, STYLE_DOUBLE, 19, 0, 19, 79);
    d.label(" S o r v a n  (Version 1.2.1) ", 0, 25, 2);
    d.label("Sorvan Analysis Suite", 2, 18);
    d.label("Interactive software tools for performing geostatistical analyses of", 4, 2);
    d.label("environmental data.", 5, 2);
    d.label("The suite prepares sample data, compares sample pairs, computes and models", 8, 2);
    d.label("variograms, cross-validates kriging parameters, kriges onto grids, sums up", 9, 2);
    d.label("statistics and draws contour, post and X-Y plots. Choose a program from the", 10, 2);
    d.label("menu that follows; each hands its results to the next in files.", 11, 2);
    d.label("Disclaimer", 13, 35);
    d.label("This software is provided as is, without warranty of any kind, express or", 14, 2);
    d.label("implied, including fitness for a particular purpose. The authors accept no", 15, 2);
    d.label("liability for any loss or damage that results from its use. Estimates", 16, 2);
    d.label("depend on the data and the parameters chosen: check the results before", 17, 2);
    d.label("relying on them.", 18, 2);
    d.end_screen();
}

void menu_screen(Declare& d) {
    d.screen();
    // The width of 0 adds nothing to the pool. The header must come right before its 24 cells,
    // because CHOOSEPROG finds them by adding the item to its index. With the intro field this
    // fills all 26 places of the field table.
    d.field("MAINMENU", LField{.width = 0, .type = FT_MENUHEADER, .items = 24, .item = 1}, "");
    for (int16_t k = 1; k <= 24; ++k) {
        // Cell 8, for example, is on row 7 + 2 * (7 % 6) = 9 and in column 6 + 20 * (7 / 6) = 26.
        // Left and right step 6 cells, one column, and wrap within the row: left from cell 1 gives
        // 19. Up and down run on through the columns, so up from cell 7 gives cell 6.
        const Cell& c = CELLS[k - 1];
        LField shape{.width = 10,
                     .row = int16_t(7 + 2 * ((k - 1) % 6)),
                     .column = int16_t(6 + 20 * ((k - 1) / 6)),
                     .normal = 0,
                     .current = 2,
                     .type = FT_MENUITEM,
                     .enter = 999,
                     .up = int16_t(k == 1 ? 23 : -1),
                     .down = int16_t(k == 24 ? -23 : 1),
                     .left = int16_t(k <= 6 ? 18 : -6),
                     .right = int16_t(k >= 19 ? -18 : 6)};
        // The text starts with its own place, row 22 and column 2, the same spot CHOOSEPROG blanks
        // before showing help. field() copies it into the pool, so this local string may end with
        // the loop pass.
        std::string help = "22, 2,0," + std::string(c.help);
        std::string name = "MENU" + std::to_string(k);
        // An unused cell gets no help, which leaves helps at 0 and makes CHOOSEPROG skip
        // LSHOWHELP.
        if (c.name.empty())
            d.field(name.c_str(), shape, c.name);
        else
            d.field(name.c_str(), shape, c.name, {help});
    }
    d.frame(FRAME_BOX, STYLE_DOUBLE, 0, 0, 21, 79);
    d.frame(FRAME_LINE, STYLE_DOUBLE, 19, 0, 19, 79);
    d.frame(FRAME_LINE, STYLE_SINGLE, 4, 0, 4, 79);
    d.label(" S o r v a n  (1.2.1) ", 0, 28, 2);
    d.label("Sorvan Analysis Suite", 2, 14);
    d.end_screen();
}

} // namespace

LForm SORVANFORM() {
    LForm f;
    // The builder writes straight into f. SORVANMAIN shows the screens by number, so the intro has
    // to be declared first and the menu second.
    Declare d(f);
    intro_screen(d);
    menu_screen(d);
    return f;
}

} // namespace sorvan::launcher
