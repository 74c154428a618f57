// curvana's screens as data: the intro, the main screen, the options and the graph options.
#include "screens.h"

#include "engine/declare.h"
#include "engine/values.h"
#include "programs/markmap/common.h"
#include "state.h"
#include "table.h"

#include <string>
#include <vector>

namespace sorvan::curvana {
namespace {

using engine::DOUBLE;
using engine::FormBuilder;
using engine::Help;
using engine::HelpLine;
using engine::LinkTo;

using engine::PLAIN;
using engine::prompt_help;

// A menu item's help: its line under the menu and its panel lines from (row, column) down.
Help item_help(const char* line, int32_t row, int32_t column, int32_t length,
               std::vector<const char*> panel) {
    // The menus stand on row 22, so this line appears directly under them.
    std::vector<HelpLine> l = {{23, 2, 0, line}};
    // Panel line i goes to row + i. The Regression panel, with seven lines from row 9, therefore
    // ends on row 15; a longer panel must still end above the rule on row 21.
    for (std::size_t i = 0; i < panel.size(); ++i)
        l.push_back({row + int32_t(i), column, 0, panel[i]});
    Help h(l);
    h.length = length;
    return h;
}
// Row 10 lies below the last file name field, on row 8, so the panel covers no input. Its 35
// characters from column 42 end at column 76, and a longer line would not fit the length given
// here.
Help main_help(const char* line, std::vector<const char*> panel) {
    return item_help(line, 10, 42, 35, std::move(panel));
}
// The panel starts right of the vertical rule in column 46. The message boxes of reader.cpp use
// the same area and blank columns 47 to 77 when they close, so moving one of the two means
// checking the other.
Help option_help(const char* line, std::vector<const char*> panel) {
    return item_help(line, 9, 48, 27, std::move(panel));
}

// Entry i is the digit i, so a toggle's choice number is the type number itself: choice 0 shows
// "0", no symbol or no line, and choice 6 shows "6". curvana_form relies on this when it sets
// curve r to choice r.
std::vector<std::string> digits() {
    std::vector<std::string> v;
    for (char d = '0'; d <= '6'; ++d)
        v.emplace_back(1, d);
    return v;
}

// Joins stem and row, so "Y VAR C" and 1 give "Y VAR C1", the name that XVAR links to literally.
// reader.cpp builds its names with the same row_field, so a stem changed here must be changed
// there too.
std::string field(const char* stem, int32_t row) {
    return row_field(stem, row).str();
}

// This screen has no menu; its one field is the single character INTRO at row 20, column 77, which
// links to no other field.
void intro(FormBuilder& b) {
    b.screen()
        .line(14, 0, 14, 79)
        .line(21, 0, 21, 79, DOUBLE)
        .label(0, 12, 2, " C U R V A N A   (Version 1.2.1)  - I n t r o d u c t i o n ")
        .label(2, 2, 0, "CURVANA produces line and/or scatter plots of up to 6 variables in a")
        .label(3, 2, 0, "      Sorvan (Sorvan Analysis Suite) data file.")
        .label(4, 2, 0, "      (For more information, refer to the Sorvan reference manual.)")
        .label(6, 2, 0, "- Plots up to 6 Y variables against 1 X variable.")
        .label(7, 2, 0, "- Up to 6 colors, symbols, and line types may be used")
        .label(8, 2, 0, "- Options allow control of axes parameters, and titles.")
        .label(10, 2, 0, "- A file of device independant plotting commands (metacode) is created.")
        .label(12, 2, 0, "- An HPGL plotter instruction file may be produced using program PENOUT.")
        .label(15, 2, 0, "  Part of the Sorvan Analysis Suite.")
        .label(16, 2, 0, "  Name the data file, choose the X variable and the curves with their")
        .label(17, 2, 0, "  symbols, line types and colours, then Execute to write and view the")
        .label(18, 2, 0, "  graph.  Quit on the main menu ends the program.")
        .text("INTRO", 1, 20, 77, {0, 0}, {});
}

// The five slots of a link list are, in order, the field that follows, then up, down, left and
// right. In a menu item the last two are steps along the menu: with five items, Prefix has 4 to
// wrap left to Quit, and Quit has -4 to wrap right to Prefix. An item added or removed therefore
// changes both end values, as the 7 and -7 of the eight-item options menu show. The text fields
// all lead back to MAINMENU.
void main_screen(FormBuilder& b) {
    b.screen()
        .line(21, 0, 21, 79, DOUBLE)
        .label(0, 30, 2, " C U R V A N A   (1.2.1) ")
        .label(2, 26, 0, "An X-Y graph plotting program")
        .label(4, 2, 0, "File Prefix:")
        .label(6, 2, 0, "Input Parameter File :")
        .label(8, 2, 0, "Output Parameter File:")
        .menu("MAINMENU")
        .item("ME PREFIX", "Prefix", 22, 2, PLAIN, {"PREFIX", 0, 0, 4, 1},
              main_help("Specify the file prefix", {"             Prefix                ",
                                                    " Use this option to enter a prefix ",
                                                    " which is used to build file names ",
                                                    " used by the program.              "}))
        .item("ME READ", "Read Parameters", 22, 10, PLAIN, {"PARAMETER", 0, 0, -1, 1},
              main_help("Read input parameter file",
                        {"         Read Parameters           ", "Parameter files are used to save",
                         "and retrieve kriging parameters."}))
        .item("ME OPT", "Options/Execute", 22, 27, PLAIN, {"EDITMENU", 0, 0, -1, 1},
              main_help("Edit, or enter parameter values", {"         Options/Execute           ",
                                                            " Use this option to name the data  ",
                                                            " file, choose the variables and    ",
                                                            " their styles, and draw the graph. "}))
        .item("ME SAVE", "Save Parameters", 22, 44, PLAIN, {"OPARAMETER", 0, 0, -1, 1},
              main_help("Save Program Parameters",
                        {"         Save Parameters           ", "Parameter files are used to save",
                         "and retrieve kriging parameters.", "Use this menu option to save the",
                         "current set of chosen options", "to the Output Parameter File."}))
        .item("ME QUIT", "Quit", 22, 61, PLAIN, {999, 0, 0, -1, -4},
              main_help("Exit the program", {"              Quit                 ",
                                             "Use this option to exit the program"}))
        .text("PREFIX", 50, 4, 15, PLAIN, {"MAINMENU", 0, 0, 0, 0},
              Help(35, {{20, 2, 0, "Enter the file prefix"},
                        {10, 42, 0, " The prefix is put before every   "},
                        {11, 42, 0, " file name you type: a directory, "},
                        {12, 42, 0, " for example.  Anything can be    "},
                        {13, 42, 0, " entered here, but if it does not "},
                        {14, 42, 0, " help to form a valid file name   "},
                        {15, 42, 0, " you will see an error message    "},
                        {16, 42, 0, " when the file is used.           "},
                        {17, 42, 0, "  (Press the <Enter> key to exit) "}}))
        .text("PARAMETER", 14, 6, 25, PLAIN, {"MAINMENU", 0, 0, 0, 0},
              prompt_help("Enter the input parameter file name"))
        .text("OPARAMETER", 14, 8, 25, PLAIN, {"MAINMENU", 0, 0, 0, 0},
              prompt_help("Enter the output parameter file name"));
}

// XVAR and the Y variable toggles are given a number of entries instead of texts, because their
// names are known only when CURVANAHEAD has read a header and loads them. The other toggles have
// fixed texts, and their order gives the choice numbers: for LEGEND 0 is Bottom, 1 is Right and 2
// is None. DATA FILE is also erased by name in reader.cpp after a failed read, so the name must
// stay the same in both places.
void options_screen(FormBuilder& b) {
    b.screen()
        .line(6, 34, 6, 79) // the section labels stand on the row before it
        .line(6, 46, 19, 46)
        .line(21, 0, 21, 79, DOUBLE)
        .label(0, 30, 2, " O P T I O N S ")
        .label(2, 2, 0, "Data File     :")
        .label(2, 48, 0, " Regression :")
        .label(4, 2, 0, "Metacode File :")
        .label(4, 48, 0, " Legend     :")
        .label(6, 2, 0, " Variables ")
        .label(6, 16, 0, " Symbol/Line Type ")
        .label(8, 2, 0, "X Variable")
        .label(11, 2, 0, "Y Variables")
        .label(11, 16, 0, "Symbol Type")
        .label(11, 29, 0, "Line Type")
        .label(11, 39, 0, "Color")
        .menu("EDITMENU")
        .item("ED DATA", "Data", 22, 2, PLAIN, {"DATA FILE", 0, 0, 7, 1},
              option_help("Specify the input data file",
                          {"           Data", "Use this option to name the",
                           "data file whose variables", "are plotted."}))
        .item("ED VARS", "Variables", 22, 8, PLAIN, {"XVAR", 0, 0, -1, 1},
              option_help("Select variables",
                          {"         Variables", "Use this option to choose",
                           "the X variable and the Y", "variables of up to six", "curves."}))
        .item("ED SYL", "Symbol/Line ", 22, 19, PLAIN, {"STYPE C1", 0, 0, -1, 1},
              option_help("Select symbol/line options ",
                          {"        Symbol/Line", "Use this option to choose",
                           "the symbol, line type and", "color of each curve.",
                           "Type 0 draws no symbol", "or no line."}))
        .item(
            "ED REGR", "Regression", 22, 32, PLAIN, {"REGRESS", 0, 0, -1, 1},
            option_help(" Select regression option  ",
                        {"         Regression", "This option allows the", "computation for linear",
                         "regression to be done.", "The regression line will",
                         "be plotted along with the", "correlation coefficient."}))
        .item(
            "ED LEGD", "Legend", 22, 44, PLAIN, {"LEGEND", 0, 0, -1, 1},
            option_help("Select the legend position ",
                        {"          Legend", "Use this option to place",
                         "the legend below or to the", "right of the graph, or to", "draw none."}))
        .item("ED BACKG", "Graph Options", 22, 52, PLAIN, {999, 0, 0, -1, 1},
              option_help("Select the graph background",
                          {"       Graph Options", "Use this option to set the",
                           "axes, tick marks, graph", "limits and scales, titles", "and labels."}))
        .item(
            "ED EXEC", "Execute", 22, 67, PLAIN, {"METACODE", 0, 0, -1, 1},
            option_help("Generate the graph", {"          Execute", "Use this option to save the",
                                               "parameters and draw the", "graph into the metacode",
                                               "file named, then view it."}))
        .item("ED QUIT", "Quit", 22, 76, PLAIN, {999, 0, 0, -1, -7},
              option_help("Exit to the main menu",
                          {"           Quit", "Use this option to return", "to the main menu."}))
        .text("DATA FILE", 14, 2, 19, PLAIN, {"EDITMENU", 0, 0, 0, 0},
              prompt_help("Enter the  name of the data file"))
        .toggle("REGRESS", 3, 2, 62, PLAIN, {"EDITMENU", 0, 0, 0, 0}, {" No", "Yes"},
                prompt_help("Indicate whether to include regression (use <space> bar)"))
        .toggle("LEGEND", 6, 4, 62, PLAIN, {"EDITMENU", 0, 0, 0, 0}, {"Bottom", "Right ", "None  "},
                prompt_help("Select the legend position (use <space> bar)"))
        .text("METACODE", 14, 4, 19, PLAIN, {"EDITMENU", 0, 0, 0, 0},
              prompt_help("Enter the name of the metacode (graph) file"))
        .toggle("XVAR", 10, 9, 2, PLAIN, {"Y VAR C1", "EDITMENU", "Y VAR C1", 0, 0}, MAXVARS,
                prompt_help("Select the independent variable (use <space> bar)"));

    // One word per curve: if MAXCURVES grows, a word must be added, because an element without one
    // would be a null pointer joined to the prompt below.
    const char* const ordinals[MAXCURVES] = {"first",  "second", "third",
                                             "fourth", "fifth",  "sixth"};
    // Curve r stands on screen row 11 + r, rows 12 to 17, just under the column headings on row
    // 11. The style toggles further down use the same rows, so each curve reads as one line across
    // the screen.
    for (int32_t r = 1; r <= MAXCURVES; ++r) {
        // The ends of the column differ from its middle: row 1 goes up to XVAR and down to Y VAR
        // C2, while row 6 goes up to Y VAR C5 and down to EDITMENU.
        const LinkTo up = r == 1 ? LinkTo("XVAR") : LinkTo(field("Y VAR C", r - 1));
        const LinkTo down = r == MAXCURVES ? LinkTo("EDITMENU") : LinkTo(field("Y VAR C", r + 1));
        // One entry more than XVAR, 49 against 48, for the blank "no curve" entry that CURVANAHEAD
        // puts in front of the names. `down` fills both the first and the third slot, so finishing
        // a row and moving down lead to the same field.
        b.toggle(field("Y VAR C", r), 10, 11 + r, 2, PLAIN, {down, up, down, 0, 0}, MAXVARS + 1,
                 prompt_help(std::string("Select the ") + ordinals[r - 1] +
                             " curve variable (use <space> bar)"));
    }
    // The names are padded to six characters, the width of the toggle. Curve r starts on entry r -
    // 1, so there must be at least MAXCURVES colours.
    const std::vector<std::string> colours = {"Black ", "Blue  ", "Red   ",
                                              "Yellow", "Green ", "Brown "};
    for (int32_t r = 1; r <= MAXCURVES; ++r) {
        // A row outside 1 to MAXCURVES becomes a link to the menu, so the calls below can pass r -
        // 1 and r + 1 without testing for the first or last row. Here, unlike in the Y variable
        // column, going up from row 1 leads to EDITMENU and not to XVAR.
        const auto at = [&](const char* stem, int32_t row) {
            return row < 1 || row > MAXCURVES ? LinkTo("EDITMENU") : LinkTo(field(stem, row));
        };
        // The first slot runs along a curve and then on to the next one: STYPE C1, LTYPE C1, COLOR
        // C1, STYPE C2 and so on. After COLOR C6 the request for row 7 gives EDITMENU, which ends
        // the round. Up and down stay within one column; left and right stop at the symbol and the
        // colour.
        b.toggle(
             field("STYPE C", r), 1, 11 + r, 21, PLAIN,
             {at("LTYPE C", r), at("STYPE C", r - 1), at("STYPE C", r + 1), 0, at("LTYPE C", r)},
             digits(), prompt_help("Select symbol type - 0 = no symbol  (use <space> bar)"))
            .toggle(field("LTYPE C", r), 1, 11 + r, 33, PLAIN,
                    {at("COLOR C", r), at("LTYPE C", r - 1), at("LTYPE C", r + 1), at("STYPE C", r),
                     at("COLOR C", r)},
                    digits(), prompt_help("Select line type - 0=no line (use <space> bar)"))
            .toggle(field("COLOR C", r), 6, 11 + r, 39, PLAIN,
                    {at("STYPE C", r + 1), at("COLOR C", r - 1), at("COLOR C", r + 1),
                     at("LTYPE C", r), 0},
                    colours, prompt_help("Select line color (use <space> bar)"));
    }
}

// The two columns of the tick parameters: X fields lead down to the Y column.
void graph_screen(FormBuilder& b) {
    // Six menu items, hence the wrap steps 5 and -5. A link may name a field that is declared
    // later, as AXES does with MIN X, so only the spelling has to agree. Reset and Quit lead to no
    // field of this screen. AXES numbers its styles 0 Half, 1 Full and 2 Grid.
    b.screen()
        .line(1, 42, 10, 42)
        .line(10, 0, 10, 79)
        .line(21, 0, 21, 79, DOUBLE)
        .label(0, 23, 2, " G R A P H   O P T I O N S ")
        .label(2, 2, 0, " Axes Parameters ")
        .label(3, 17, 0, "Axis Style:")
        .label(5, 2, 0, "Graph Limits")
        .label(6, 16, 0, "X")
        .label(6, 32, 0, "Y")
        .label(7, 3, 0, "Min  :")
        .label(8, 3, 0, "Max  :")
        .label(9, 3, 0, "Scale:")
        .label(2, 44, 0, " Tick Parameters ")
        .label(4, 59, 0, "X")
        .label(4, 71, 0, "Y")
        .label(5, 44, 0, "Base    :")
        .label(6, 44, 0, "Type    :")
        .label(7, 44, 0, "Label   :")
        .label(8, 44, 0, "Fraction:")
        .label(9, 44, 0, "Exponent:")
        .label(11, 2, 0, "Titles/Labels")
        .label(13, 5, 0, "Main title:")
        .label(14, 5, 0, " Subtitles:")
        .label(15, 5, 0, "          :")
        .label(17, 5, 0, "   X Label:")
        .label(18, 5, 0, "   Y Label:")
        .menu("BG MENU")
        .item("BG AXIS", "Axis Parameters", 22, 2, PLAIN, {"AXES", 0, 0, 5, 1},
              Help({{23, 2, 0, "Select style for X and Y axes"}}))
        .item("BG TICS", "Tick Parameters", 22, 19, PLAIN, {"TIC BAS X", 0, 0, -1, 1},
              Help({{23, 2, 0, "Select ticmark spacing parameters"}}))
        .item("BG GRPHL", "Graph Limits", 22, 36, PLAIN, {"MIN X", 0, 0, -1, 1},
              Help({{23, 2, 0, "Select the option for the graph limits"}}))
        .item("BG TITLES", "Title/Labels", 22, 50, PLAIN, {"TITLE", 0, 0, -1, 1},
              Help({{23, 2, 0, "Enter titles/labels for the graph"}}))
        .item("BG RESET", "Reset", 22, 64, PLAIN, {999, 0, 0, -1, 1},
              Help({{23, 2, 0, "Reset parameters to their default values"}}))
        .item("BG QUIT", "Quit", 22, 71, PLAIN, {999, 0, 0, -1, -5},
              Help({{23, 2, 0, "Return to the previous menu"}}))
        .toggle("AXES", 4, 3, 30, PLAIN, {"MIN X", "BG MENU", "MIN X", 0, 0},
                {"Half", "Full", "Grid"}, prompt_help("Select X axis style (use <space> bar)"));

    // Both texts are padded on the left to 13 characters, the width of the limit fields above
    // them, so they line up at the right edge. Choice 0 is linear and 1 is logarithmic, for X and
    // Y alike.
    const std::vector<std::string> scales = {"       Linear", "          Log"};
    // The menu links to TIC BAS X and TITLE, which this function does not declare itself; they
    // depend on this call. It must stay after b.screen() above, so that it works on the graph
    // options screen and not on the one before.
    markmap::TICKTITLES(b);
    // The first slot visits MIN X, MAX X, MIN Y, MAX Y, SCALE X, SCALE Y and then BG MENU, so both
    // limits of an axis are entered together. Up and down keep to one axis, and left and right
    // cross to the other. CURVANADATA writes the data's extents into the four limit fields by
    // these names.
    b.real("MIN X", 13, 7, 10, PLAIN, {"MAX X", "AXES", "MAX X", 0, "MIN Y"},
           prompt_help("Enter the minimum X value (up to 13 digits)"))
        .real("MIN Y", 13, 7, 26, PLAIN, {"MAX Y", "AXES", "MAX Y", "MIN X", 0},
              prompt_help("Enter the minimum Y value (up to 13 digits)"))
        .real("MAX X", 13, 8, 10, PLAIN, {"MIN Y", "MIN X", "SCALE X", 0, "MAX Y"},
              prompt_help("Enter the maximum X value (up to 13 digits)"))
        .real("MAX Y", 13, 8, 26, PLAIN, {"SCALE X", "MIN Y", "SCALE Y", "MAX X", 0},
              prompt_help("Enter the maximum Y value (up to 13 digits)"))
        .toggle("SCALE X", 13, 9, 10, PLAIN, {"SCALE Y", "MAX X", "BG MENU", 0, "SCALE Y"}, scales,
                prompt_help("Select scale for X axis (use <space> bar)"))
        .toggle("SCALE Y", 13, 9, 26, PLAIN, {"BG MENU", "MAX Y", "BG MENU", "SCALE X", 0}, scales,
                prompt_help("Select scale for Y axis (use <space> bar)"));
}

} // namespace

// The four calls must stay in the order of ScreenNumber, since each one opens the next screen:
// intro 1, main 2, options 3, graph 4. The starting choices are set on the built storage, so they
// come after build().
engine::FormStorage curvana_form() {
    FormBuilder b;
    intro(b);
    main_screen(b);
    options_screen(b);
    graph_screen(b);
    engine::FormStorage form = b.build();
    // Entry 2 is "None  ": a graph has no legend until the user asks for one.
    engine::SETLIST(form, "LEGEND", 2);
    for (int32_t r = 1; r <= MAXCURVES; ++r) {
        // Gives each curve its own look from the start: curve 1 has symbol 1 in black, curve 6
        // symbol 6 in brown. The symbol list begins with 0 for none, so it takes r, while the
        // colour list has no such entry and takes r - 1. The line types are not set here and stay
        // as build() leaves them.
        engine::SETLIST(form, row_field("STYPE C", r), r);
        engine::SETLIST(form, row_field("COLOR C", r), r - 1);
    }
    return form;
}

} // namespace sorvan::curvana
