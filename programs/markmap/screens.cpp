// markmap's screens as data: the intro, the main screen and the graph options.
#include "screens.h"

#include "engine/declare.h"
#include "engine/values.h"
#include "state.h"

#include <string>
#include <vector>

namespace sorvan::markmap {
namespace {

using engine::DOUBLE;
using engine::FormBuilder;
using engine::Help;
using engine::HelpLine;
using engine::numbers;
using engine::PLAIN;
using engine::prompt_help;

// A menu item's help: its line under the menu and its panel beside the fields.
Help item_help(const char* line, std::vector<const char*> panel) {
    // The menu items sit on row 22, so this line goes on row 23, straight under them.
    std::vector<HelpLine> l = {{23, 2, 0, line}};
    // Panel text i goes on row 10 + i from column 42: four texts fill rows 10 to 13, to the right
    // of the main screen's vertical rule at column 40. The fields at the left stay readable while
    // an item is described.
    for (std::size_t i = 0; i < panel.size(); ++i)
        l.push_back({10 + int32_t(i), 42, 0, panel[i]});
    Help h(l);
    // The panel texts are padded with blanks to 35 characters, so from column 42 they end at
    // column 76. A new panel text should keep that width, since one length is stored for the whole
    // help.
    h.length = 35;
    return h;
}

// Coordinates are given as row, then column, counted from 0, so the rules run across columns 0 to
// 79. The only field is a one-character text at row 20, column 77, with no links to follow and no
// help; the rest is fixed labels.
void intro(FormBuilder& b) {
    b.screen()
        .line(13, 0, 13, 79)
        .line(21, 0, 21, 79, DOUBLE)
        .label(0, 10, 2, " M A R K M A P   (Version 1.2.1)  - I n t r o d u c t i o n ")
        .label(2, 2, 0, "MARKMAP will produce plots of (2D) sample locations, using data from a")
        .label(3, 2, 0, "      Sorvan (Sorvan Analysis Suite) data file. ")
        .label(4, 2, 0, "      (For more information, refer to the Sorvan reference manual.)")
        .label(7, 2, 0, "- Sample locations may be marked with a symbol, value, or both.")
        .label(8, 2, 0, "- The format for the plotted value may be specified.")
        .label(9, 2, 0, "- Options allow control of axes parameters, and titles.")
        .label(10, 2, 0, "- A file of device independant plotting commands (metacode) is created.")
        .label(11, 2, 0, "- An HPGL plotter instruction file may be produced using program PENOUT.")
        .label(15, 2, 0, "  Part of the Sorvan Analysis Suite.")
        .label(16, 2, 0, "  Name the data file, pick the coordinates and the variable to post,")
        .label(17, 2, 0, "  choose the options, then Execute to write and view the plot.")
        .label(18, 2, 0, "  Quit on the main menu ends the program.")
        .text("INTRO", 1, 20, 77, {0, 0}, {});
}

// Links are listed in the order enter, up, down, left, right, and 0 means no move. A name leads to
// that field; a small number is an offset among the menu items. With seven items, Prefix goes left
// by 6 to Quit and Quit goes right by -6 to Prefix, so the row wraps. Adding or removing an item
// means changing both wrap offsets. Items with 999 in the enter place, Graph Options and Quit,
// name no field to enter.
void main_screen(FormBuilder& b) {
    // The three variable toggles get only a capacity, MAXVARS, because their texts come from the
    // header of the data file; their width of 10 equals that of the names in PostData. The other
    // lists are fixed here, and their texts must fit the width given: 3 for VALUES, 4 for SYMBOLS.
    // The SYMBOLS texts differ from the "Yes", "One" and "No" held in PostSettings::symbols, so
    // the two can't be compared directly.
    b.screen()
        .line(8, 13, 8, 79)
        .line(14, 11, 14, 40)
        .line(8, 40, 19, 40)
        .line(21, 0, 21, 79, DOUBLE)
        .label(0, 28, 2, " M A R K M A P   (1.2.1) ")
        .label(2, 14, 0, "A program for plotting 2D sample locations and values")
        .label(4, 2, 0, "File Prefix :")
        .label(6, 2, 0, " Data : ")
        .label(6, 41, 0, "Metacode File :")
        .label(8, 2, 0, " Variables ")
        .label(10, 3, 0, "X coordinate variable :")
        .label(11, 3, 0, "Y coordinate variable :")
        .label(12, 3, 0, "Variable to post      :")
        .label(14, 2, 0, " Options ")
        .label(15, 3, 0, "Include Values :")
        .label(15, 29, 0, "Size :")
        .label(16, 3, 0, "Scale Factor   :")
        .label(17, 3, 0, "# Decimals     :")
        .label(18, 3, 0, "Include Symbols:")
        .label(18, 29, 0, "Size :")
        .menu("MAINMENU")
        .item("ME PREFIX", "Prefix", 22, 2, PLAIN, {"PREFIX", 0, 0, 6, 1},
              item_help("Specify the file prefix", {"             Prefix                ",
                                                    " Use this option to enter a prefix ",
                                                    " which is used to build file names ",
                                                    " used by the program.              "}))
        .item("ME FILE", "Data", 22, 10, PLAIN, {"DATA FILE", 0, 0, -1, 1},
              item_help("Specify the input data file", {"              Data                 ",
                                                        " Use this option to specify the    ",
                                                        " Data File Name.                   "}))
        .item("ME VAR", "Variables", 22, 16, PLAIN, {"XVARIABLE", 0, 0, -1, 1},
              item_help("Select variables", {"           Variables               ",
                                             " Use this option to choose the X   ",
                                             " and Y coordinates and the variable",
                                             " whose values are posted.          "}))
        .item("ME OPTNS", "Options", 22, 27, PLAIN, {"VALUES", 0, 0, -1, 1},
              item_help("Select the plot labels", {"            Options                ",
                                                   " Use this option to choose how the ",
                                                   " samples are marked: values, their ",
                                                   " scale and decimals, and symbols.  "}))
        .item("ME GROPT", "Graph Options", 22, 36, PLAIN, {999, 0, 0, -1, 1},
              item_help("Select the graph background", {"         Graph Options             ",
                                                        " Use this option to set the axes,  ",
                                                        " tick marks, graph limits, titles  ",
                                                        " and labels of the plot.           "}))
        .item("ME EXEC", "Execute", 22, 51, PLAIN, {"METACODE", 0, 0, -1, 1},
              item_help("Generate the plot", {"            Execute                ",
                                              " Use this option to create the     ",
                                              " plot.  The plot will be saved in  ",
                                              " the file specified.               "}))
        .item("ME QUIT", "Quit", 22, 60, PLAIN, {999, 0, 0, -1, -6},
              item_help("Exit the program", {"              Quit                 ",
                                             "Use this option to exit the program"}))
        .text("PREFIX", 50, 4, 17, PLAIN, {"MAINMENU", 0, 0, 0, 0},
              Help(35, {{20, 2, 0, "Enter the file prefix"},
                        {10, 42, 0, " The prefix is put before every   "},
                        {11, 42, 0, " file name you type: a directory, "},
                        {12, 42, 0, " for example.  Anything can be    "},
                        {13, 42, 0, " entered here, but if it does not "},
                        {14, 42, 0, " help to form a valid file name   "},
                        {15, 42, 0, " you will see an error message    "},
                        {16, 42, 0, " when the file is used.           "},
                        {17, 42, 0, "  (Press the <Enter> key to exit) "}}))
        .text("DATA FILE", 14, 6, 12, PLAIN, {"MAINMENU", 0, 0, 0, 0},
              prompt_help("Enter the name of the data file"))
        .text("METACODE", 14, 6, 57, PLAIN, {"MAINMENU", 0, 0, 0, 0},
              prompt_help("Enter the output plot file name"))
        .toggle("XVARIABLE", 10, 10, 27, PLAIN, {"YVARIABLE", "MAINMENU", "YVARIABLE", 0, 0},
                MAXVARS, prompt_help("Select the X coordinate variable (use <space> bar)"))
        .toggle("YVARIABLE", 10, 11, 27, PLAIN, {"PLOTVAR", "XVARIABLE", "PLOTVAR", 0, 0}, MAXVARS,
                prompt_help("Select the Y coordinate variable (use <space> bar)"))
        .toggle("PLOTVAR", 10, 12, 27, PLAIN, {"MAINMENU", "YVARIABLE", "MAINMENU", 0, 0}, MAXVARS,
                prompt_help("Select the variable to plot (use <space> bar)"))
        .toggle("VALUES", 3, 15, 20, PLAIN, {"VAL SIZE", "MAINMENU", "SCALE", 0, "VAL SIZE"},
                {" No", "Yes"}, prompt_help("Indicate whether include values."))
        .toggle("VAL SIZE", 2, 15, 36, PLAIN, {"SCALE", "MAINMENU", "SYM SIZE", "VALUES", 0},
                numbers(0, 10), prompt_help("Select the character size."))
        .toggle("SCALE", 2, 16, 23, PLAIN, {"DECIMALS", "VALUES", "DECIMALS", 0, 0}, numbers(-4, 4),
                Help(35, {{20, 2, 0, "Select the scale factor"},
                          {10, 42, 0, "          Scale Factor"},
                          {11, 42, 0, " Values are multiplied by 10 to"},
                          {12, 42, 0, " the power chosen.  The value"},
                          {13, 42, 0, " 7.208 is posted as:"},
                          {14, 42, 0, "    10^-4   .0007208"},
                          {15, 42, 0, "    10^0    7.208"},
                          {16, 42, 0, "    10^4    72,080"}}))
        .toggle("DECIMALS", 2, 17, 20, PLAIN, {"SYMBOLS", "SCALE", "SYMBOLS", 0, 0}, numbers(0, 3),
                Help({{20, 2, 0, "Select the number of decimals places."},
                      {10, 42, 0, "           # Decimals"},
                      {11, 42, 0, " Digits after the decimal point of"},
                      {12, 42, 0, " the posted values.  The value"},
                      {13, 42, 0, " 72.208 is posted as:"},
                      {14, 42, 0, "    0   72"},
                      {15, 42, 0, "    1   72.2"},
                      {16, 42, 0, "    2   72.21"},
                      {17, 42, 0, "    3   72.208"}}))
        .toggle("SYMBOLS", 4, 18, 20, PLAIN, {"SYM SIZE", "DECIMALS", "MAINMENU", 0, "SYM SIZE"},
                {"  4 ", "  1 ", "None"},
                Help({{20, 2, 0, "Indicate whether to include symbols."},
                      {10, 42, 0, "        Include Symbols"},
                      {12, 42, 0, "    4     -  All symbols"},
                      {13, 42, 0, "    1     -  One symbol"},
                      {14, 42, 0, "    None  -  No symbols"}}))
        .toggle("SYM SIZE", 2, 18, 36, PLAIN, {"MAINMENU", "VAL SIZE", "MAINMENU", "SYMBOLS", 0},
                numbers(0, 10), prompt_help("Select the character size."));
}

// The two columns of the tick parameters: X fields lead down to the Y column.
void graph_screen(FormBuilder& b) {
    // This menu has six items, so its wrap offsets are 5 and -5. The AXES list runs Half, Full,
    // Grid, while PostSettings::background counts 1 full, 2 grid, 3 half: a list position is not a
    // background code and has to be translated. Reordering the list also changes what MARKRESET
    // selects, since it passes position 1 for "Full".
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
              Help({{23, 2, 0, "Select the options for the graph background"}}))
        .item("BG TITLES", "Title/Labels", 22, 50, PLAIN, {"TITLE", 0, 0, -1, 1},
              Help({{23, 2, 0, "Enter titles/labels for the graph"}}))
        .item("BG RESET", "Reset", 22, 64, PLAIN, {999, 0, 0, -1, 1},
              Help({{23, 2, 0, "Reset parameters to their default values"}}))
        .item("BG QUIT", "Quit", 22, 71, PLAIN, {999, 0, 0, -1, -5},
              Help({{23, 2, 0, "Return to the previous menu"}}))
        .toggle("AXES", 4, 3, 30, PLAIN, {"MIN X", "BG MENU", "MIN X", 0, 0},
                {"Half", "Full", "Grid"}, prompt_help("Select axis style (use <space> bar)"));

    // The labels above leave room for the tick and title fields, and the menu links to "TIC BAS X"
    // and "TITLE", which this function does not declare itself. This call adds them to the same
    // screen, so it has to stay after b.screen() and before the form is built.
    TICKTITLES(b);
    // Enter walks the limits one axis at a time: MIN X, MAX X, MIN Y, MAX Y, then back to the
    // menu. The arrows follow the layout instead, so down from MAX X goes to the menu, where enter
    // goes to MIN Y. Left and right switch between the X and Y columns on the same row.
    b.real("MIN X", 13, 7, 10, PLAIN, {"MAX X", "AXES", "MAX X", 0, "MIN Y"},
           prompt_help("Enter the minimum X value (up to 10 digits)"))
        .real("MIN Y", 13, 7, 26, PLAIN, {"MAX Y", "AXES", "MAX Y", "MIN X", 0},
              prompt_help("Enter the minimum Y value (up to 10 digits)"))
        .real("MAX X", 13, 8, 10, PLAIN, {"MIN Y", "MIN X", "BG MENU", 0, "MAX Y"},
              prompt_help("Enter the maximum X value (up to 10 digits)"))
        .real("MAX Y", 13, 8, 26, PLAIN, {"BG MENU", "MIN Y", "BG MENU", "MAX X", 0},
              prompt_help("Enter the maximum Y value (up to 10 digits)"));
}

} // namespace

// One builder collects all three screens, and the call order agrees with ScreenNumber: intro 1,
// main 2, graph 3. A screen added or moved here needs the same change in that enum. The list
// positions are set on the finished storage, so build() has to come first.
engine::FormStorage markmap_form() {
    FormBuilder b;
    intro(b);
    main_screen(b);
    graph_screen(b);
    engine::FormStorage form = b.build();
    // Positions count from 0: entry 5 of the sizes 0 to 10 is size 5. These four settings match
    // the starting values in PostSettings, so a changed default belongs in both places.
    engine::SETLIST(form, "VAL SIZE", 5);
    // The list starts at -4, so entry 4 is -4 + 4 = 0, and values are posted unscaled (10^0 = 1).
    engine::SETLIST(form, "SCALE", 4);
    // Entry 1 of 0 to 3 is one decimal: 72.208 is posted as 72.2.
    engine::SETLIST(form, "DECIMALS", 1);
    engine::SETLIST(form, "SYM SIZE", 4);
    return form;
}

} // namespace sorvan::markmap
