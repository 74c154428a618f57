// isolyn's four screens as data: labels, frames and fields.
#include "screens.h"

#include "engine/declare.h"
#include "engine/values.h"
#include "ui.h"

#include <string>
#include <vector>

namespace sorvan::isolyn {
namespace {

using engine::FormBuilder;
using engine::Help;
using engine::numbers;
using engine::PLAIN;

// Help(n, ...): n is the length of each help text, after its 8 characters of row, column and flags.

const std::vector<std::string> SIZES = numbers(1, 10);
// IPFFIELDS finds the entry by subtracting 1 from the stored style, and AXISCODE takes the stored
// numbers 1 Full, 2 Half, 3 Grid. Reordering the entries would make the fields show another style
// than the one a loaded set draws.
const std::vector<std::string> AXES = {"Full", "Half", "Grid"};
// The entry is the stored justification plus 1: -1 Left, 0 Center, 1 Right, the numbers ISOLYNPLOT
// compares with. Blanks bring each entry to the 6 columns of MAINJUST and SUBTJUST.
const std::vector<std::string> PLACES = {"Left  ", "Center", "Right "};

// Has to be built first, since screens count in the order isolyn_form declares them and
// main_screen must come out as number 2. There is no menu here; INTRO, one column wide, is the
// only field.
void intro(FormBuilder& b) {
    b.framed_screen()
        .line(14, 0, 14, 79)
        .label(0, 10, 2, " I S O L Y N  (Version 1.2.1)  I n t r o d u c t i o n ")
        .label(2, 2, 0, "ISOLYN will produce contour maps of variables with gridded values in a ")
        .label(3, 2, 0, "  Sorvan (Sorvan Analysis Suite) data file.")
        .label(4, 2, 0, "      (For more information, refer to the Sorvan reference manual.)")
        .label(6, 2, 0, "- Data must form a grid, but missing values are allowed.")
        .label(7, 2, 0, "- Default values are computed for all options, giving instant results.")
        .label(8, 2, 0, "- Options allow control of contour levels, labeling, and smoothing.")
        .label(9, 2, 0, "- Axes labeling and titles may be specified.")
        .label(10, 2, 0, "- A graph (metacode) file is produced, for viewing later.")
        .label(11, 2, 0, "- Plotter hardcopy may be obtained using program PENOUT.")
        .label(15, 2, 0, "  Name a grid file on Options/Execute, choose its X, Y and contour")
        .label(16, 2, 0, "  variables, and let the program propose levels, titles and axes.")
        .label(17, 2, 0, "  Execute writes the metacode file and shows it on the screen.")
        .label(18, 2, 0, "  Save Parameters keeps the settings for a later run.")
        .text("INTRO", 1, 20, 77, {0, 0}, {});
}

// The five numbers in braces are steps to other fields, counted in the order of declaration with
// the menu itself as 0. ED DATAF is field 1 and its first step, 6, leads to field 7, DATAFILE;
// DATAFILE steps back by 7 to the menu. In the menu items the last two numbers lead to the left
// and right neighbour and wrap around: 5 from ED DATAF is ED QUIT, and -5 goes back. A field
// inserted or moved changes every step that crosses it.
void main_screen(FormBuilder& b) {
    // Two menus share row 22 of this one frame. EDITMENU comes with DATAFILE, the three variables
    // and METAFILE; MAINMENU with the two parameter file names and the prefix. Steps stay within
    // one group, so a field added to one leaves the numbers of the other alone. Items whose first
    // step is 999 have no entry field here: they lead to another screen, to the other menu or to
    // the exit.
    b.framed_screen()
        .line(5, 0, 5, 79)
        .line(5, 39, 19, 39)
        .line(7, 0, 7, 79)
        .line(11, 39, 11, 79)
        .line(14, 39, 14, 79)
        .line(14, 64, 19, 64)
        .line(9, 0, 9, 39)
        .label(0, 29, 2, " I S O L Y N  (1.2.1) ")
        .label(2, 20, 0, "A contouring program for gridded data")
        .label(4, 2, 0, "File Prefix:")
        .label(6, 2, 0, "Input Parameter File :")
        .label(8, 2, 0, "Output Parameter File:")
        .label(6, 43, 0, "     Data File Name:")
        .label(8, 43, 0, "X Variable       :")
        .label(9, 43, 0, "Y Variable       :")
        .label(10, 43, 0, "Contour Variable :")
        .label(13, 41, 0, "Graph Limits")
        .label(13, 60, 0, "X")
        .label(13, 76, 0, "Y")
        .label(15, 41, 0, "# Pts. :")
        .label(16, 41, 0, "Minimum:")
        .label(17, 41, 0, "Maximum:")
        .label(18, 41, 0, "   Size:")
        .menu("EDITMENU")
        .item("ED DATAF", "Data", 22, 2, PLAIN, {6, 0, 0, 5, 1},
              Help(35, {{23, 2, 0, "Specify the Data File Name"},
                        {11, 3, 0, "Use this option to enter the name"},
                        {12, 3, 0, "of a Sorvan data file.    The file"},
                        {13, 3, 0, "must have coordinate variables with"},
                        {14, 3, 0, "values which form a complete grid."},
                        {15, 3, 0, "An example of such a file is the"},
                        {16, 3, 0, "file of kriged estimates produced"},
                        {17, 3, 0, "by program GREST."},
                        {18, 3, 0, ""}}))
        .item("ED VARS", "Variables", 22, 8, PLAIN, {6, 0, 0, -1, 1},
              Help(35, {{23, 2, 0, "Select variables and build a grid"},
                        {11, 3, 0, ""},
                        {12, 3, 0, " Use this option to select the"},
                        {13, 3, 0, "      - X coordinate variable"},
                        {14, 3, 0, "      - Y coordinate variable"},
                        {15, 3, 0, "      - Variable to contour"},
                        {16, 3, 0, ""},
                        {17, 3, 0, "The program will then try to build"},
                        {18, 3, 0, " a grid from the specified values."}}))
        .item("ED BACKG", "Graph Options", 22, 19, PLAIN, {999, 0, 0, -1, 1},
              Help(35, {{23, 2, 0, "Select graph options screen"},
                        {11, 3, 0, "This option will display a screen"},
                        {12, 3, 0, " containing the graph background"},
                        {13, 3, 0, " options and the associated menu."},
                        {14, 3, 0, ""},
                        {15, 3, 0, "Options such as titles, format for"},
                        {16, 3, 0, "axes and ticmarks, and character"},
                        {17, 3, 0, "size may be specified."},
                        {18, 3, 0, ""}}))
        .item("ED CONP", "Contour Options", 22, 34, PLAIN, {999, 0, 0, -1, 1},
              Help(35, {{23, 2, 0, "Select the contour options screen"},
                        {11, 3, 0, " This choice allows access to the"},
                        {12, 3, 0, "  contour plot options."},
                        {13, 3, 0, " Contour levels and labels may be"},
                        {14, 3, 0, " specified.  A dashed line pattern"},
                        {15, 3, 0, " may be selected (dashed lines will"},
                        {16, 3, 0, " be drawn for values < Dash Cutoff)"},
                        {17, 3, 0, " Contour Label Size, Skip Factor,"},
                        {18, 3, 0, " and Starting Level may be chosen."}}))
        .item("ED EXEC", "Execute", 22, 51, PLAIN, {6, 0, 0, -1, 1},
              Help(34, {{23, 2, 0, "View the contour plot"},
                        {11, 3, 0, "Use this option to View the graph."},
                        {12, 3, 0, "The plotting instructions will be"},
                        {13, 3, 0, "saved in a special file called a"},
                        {14, 3, 0, "\"Metacode File\".  Other software"},
                        {15, 3, 0, "may be used to produce plotter"},
                        {16, 3, 0, "hardcopy from this file."},
                        {17, 3, 0, ""},
                        {18, 3, 0, ""}}))
        .item("ED QUIT", "Quit", 22, 60, PLAIN, {999, 0, 0, -1, -5},
              Help(35, {{23, 2, 0, "Return to the the main menu"},
                        {11, 3, 0, ""},
                        {12, 3, 0, ""},
                        {13, 3, 0, " Select the main menu to terminate"},
                        {14, 3, 0, "  the program, to save the current"},
                        {15, 3, 0, "  program parameter values, or to"},
                        {16, 3, 0, "  read in new values from a  para-"},
                        {17, 3, 0, "  meter file."},
                        {18, 3, 0, ""}}))
        .text("DATAFILE", 14, 6, 64, PLAIN, {-7, 0, 0, 0, 0},
              Help(37, {{20, 2, 0, "Enter the name of a Sorvan data file"}}))
        .toggle("XVARIABLE", 10, 8, 62, PLAIN, {1, 0, 0, 0, 0}, 48,
                Help(50, {{20, 2, 0, "Select the X coordinate variable (use <space> bar)"}}))
        .toggle("YVARIABLE", 10, 9, 62, PLAIN, {1, 0, 0, 0, 0}, 48,
                Help(50, {{20, 2, 0, "Select the Y coordinate variable (use <space> bar)"}}))
        .toggle("CVARIABLE", 10, 10, 62, PLAIN, {-10, 0, 0, 0, 0}, 48,
                Help(54, {{20, 2, 0, "Select the variable value to contour (use <space> bar)"}}))
        .text("METAFILE", 14, 20, 43, PLAIN, {-11, 0, 0, 0, 0},
              Help(41, {{20, 2, 0, "Enter the name of the graphics metafile:"}}))
        .menu("MAINMENU")
        .item("MAIN1", "Prefix", 22, 2, PLAIN, {7, 0, 0, 4, 1},
              Help(35, {{23, 2, 0, "Enter the Prefix for files"},
                        {11, 3, 0, "            Prefix"},
                        {13, 3, 0, " Use this option to enter a prefix"},
                        {14, 3, 0, " which is used to build file names"},
                        {15, 3, 0, " used by the program."}}))
        .item("MAIN2", "Read Parameters", 22, 10, PLAIN, {4, 0, 0, -1, 1},
              Help(34, {{23, 2, 0, "Read program parameters"},
                        {10, 3, 0, "Parameter files are used to save"},
                        {11, 3, 0, "and retrieve contour plot options."},
                        {12, 3, 0, ""},
                        {13, 3, 0, "    This option allows previously"},
                        {14, 3, 0, "Saved options to be read from"},
                        {15, 3, 0, "the Input Parameter File."},
                        {16, 3, 0, ""},
                        {17, 3, 0, "Use Options/Execute to make"},
                        {18, 3, 0, "    initial parameter selections."}}))
        .item("MAIN3", "Options/Execute", 22, 27, PLAIN, {999, 0, 0, -1, 1},
              Help(34, {{23, 2, 0, "Edit, or enter parameters"},
                        {11, 3, 0, " Use this submenu to specify the"},
                        {12, 3, 0, " data file and variables, to"},
                        {13, 3, 0, " access the Contour and Graph"},
                        {14, 3, 0, " options screens, and to view"},
                        {15, 3, 0, " the contour plot."}}))
        .item("MAIN4", "Save Parameters", 22, 45, PLAIN, {3, 0, 0, -1, 1},
              Help(34, {{23, 2, 0, "Save Program Parameters"},
                        {10, 3, 0, "Use this option to store the"},
                        {11, 3, 0, "currently selected values"},
                        {12, 3, 0, "to the Output Parameter File."},
                        {13, 3, 0, ""},
                        {14, 3, 0, "Later, the Read Parameters option"},
                        {15, 3, 0, "may be used to retrieve them."},
                        {16, 3, 0, ""},
                        {17, 3, 0, "Use Options/Execute to make"},
                        {18, 3, 0, "    initial parameter selections."}}))
        .item("MAIN5", "Quit", 22, 62, PLAIN, {999, 0, 0, -1, -4},
              Help(34, {{23, 2, 0, "Exit the program"}, {12, 3, 0, "      Terminate the session"}}))
        .text("IPARFILE", 14, 6, 25, PLAIN, {-6, 0, 0, 0, 0},
              Help(42, {{20, 2, 0, "Enter the input ISOLYN parameter file name"}}))
        .text("OPARFILE", 14, 8, 25, PLAIN, {-7, 0, 0, 0, 0},
              Help(43, {{20, 2, 0, "Enter the output ISOLYN parameter file name"}}))
        .text("FILEPREFIX", 50, 4, 15, PLAIN, {-8, 0, 0, 0, 0},
              Help(34, {{23, 2, 0, "Enter the Prefix for files"},
                        {11, 3, 0, " This character string is used to"},
                        {12, 3, 0, " build a file name for accessing"},
                        {13, 3, 0, " or creating files.  Anything can"},
                        {14, 3, 0, " be entered here, but if it doesnt"},
                        {15, 3, 0, " help to form a valid file name or"},
                        {16, 3, 0, " directory, you will see an error"},
                        {17, 3, 0, " message when the file is accessed"},
                        {18, 3, 0, "  (Press the <Enter> key to exit)"}}));
}

// Steps count from BG MENU as 0. Its items reach their first fields with 5, 6, 13 and 26:
// XAXISTYPE is field 6, NMAJORXTIC 8, MAINJUST 16 and BACKFLAG 30. The second and third numbers
// are the steps up and down: NMAJORXTIC goes down by 2 to NMINORXTIC, since X and Y fields
// alternate, and up by 8 to the menu.
void graph_screen(FormBuilder& b) {
    // Rows 13 to 18 hold the six titles in the order of the title array in Settings: main title,
    // three subtitles, then the X and Y axis titles, which ISOLYNPLOT draws from elements 4 and 5.
    // SUBTITLE4 and SUBTITLE5 are therefore axis titles.
    b.framed_screen()
        .line(2, 0, 2, 49)
        .line(4, 0, 4, 49)
        .line(10, 0, 10, 79)
        .line(0, 49, 10, 49)
        .label(0, 27, 2, " G R A P H  O P T I O N S ")
        .label(1, 29, 0, "X Axis")
        .label(1, 42, 0, "Y Axis")
        .label(3, 2, 0, "Axes Parameters          :")
        .label(5, 2, 0, "Tick Parameters")
        .label(6, 2, 0, "# Major Ticmark Divisions:")
        .label(7, 2, 0, "# Minor Divisions / Major:")
        .label(8, 2, 0, "Tickmark Label Format    :")
        .label(9, 2, 0, "Ticmark Label Size       :")
        .label(11, 2, 0, "Titles/Labels")
        .label(11, 23, 0, "Main:")
        .label(11, 39, 0, "Subtitles:")
        .label(13, 2, 0, "Main Title:")
        .label(14, 2, 0, " Subtitles:")
        .label(15, 12, 0, ":")
        .label(16, 12, 0, ":")
        .label(17, 2, 0, "    X Axis:")
        .label(18, 2, 0, "    Y Axis:")
        .label(11, 75, 0, "Size")
        .label(1, 58, 0, "Graph Limits")
        .label(3, 65, 0, "X")
        .label(3, 77, 0, "Y")
        .label(4, 50, 0, "   #:")
        .label(6, 50, 0, " Min:")
        .label(7, 50, 0, " Max:")
        .label(8, 50, 0, "Size:")
        .menu("BG MENU")
        .item("BG STYLE", "Axes Parameters", 22, 2, PLAIN, {5, 0, 0, 4, 1},
              Help(33, {{23, 2, 0, "Select the style for X and Y axes"}}))
        .item("BG TICS", "Tick Parameters", 22, 19, PLAIN, {6, 0, 0, -1, 1},
              Help(59, {{23, 2, 0, "Specify the numeric ticmark spacing and labeling parameters"}}))
        .item("BG TITLES", "Titles\\Labels", 22, 36, PLAIN, {13, 0, 0, -1, 1},
              Help(26, {{23, 2, 0, "Enter titles for the graph"}}))
        .item("BG ANOT", "Annotation", 22, 51, PLAIN, {26, 0, 0, -1, 1},
              Help(36, {{23, 2, 0, "Enable/Disable the annotation option"}}))
        .item("BG QUIT", "Quit", 22, 63, PLAIN, {999, 0, 0, -1, -4},
              Help(34, {{23, 2, 0, "Return to the Options/Execute menu"}}))
        .toggle("XAXISTYPE", 4, 3, 29, PLAIN, {1, 0, 0, 0, 1}, AXES,
                Help(37, {{20, 2, 0, "Select X axis style (use <space> bar)"}}))
        .toggle("YAXISTYPE", 4, 3, 42, PLAIN, {-7, 0, 0, -1, 0}, AXES,
                Help(37, {{20, 2, 0, "Select Y axis style (use <space> bar)"}}))
        .integer("NMAJORXTIC", 3, 6, 34, PLAIN, {1, -8, 2, -8, 1},
                 Help(46, {{20, 2, 0, "Enter # major tickmark divisions on the X Axis"}}))
        .integer("NMAJORYTIC", 3, 6, 45, PLAIN, {1, -9, 2, -1, 1},
                 Help(46, {{20, 2, 0, "Enter # major tickmark divisions on the Y Axis"}}))
        .integer("NMINORXTIC", 3, 7, 34, PLAIN, {1, -2, 2, -1, 1},
                 Help(51, {{20, 2, 0, "Enter # minor tickmark divisions per major division"}}))
        .integer("NMINORYTIC", 3, 7, 45, PLAIN, {1, -2, 2, -1, 1},
                 Help(51, {{20, 2, 0, "Enter # minor tickmark divisions per major division"}}))
        .text("XTICFORMAT", 8, 8, 29, PLAIN, {1, -2, 2, -1, 1},
              Help(58, {{20, 2, 0, "Enter a valid FORTRAN format for the numeric X Axis labels"}}))
        .text("YTICFORMAT", 8, 8, 39, PLAIN, {1, -2, 2, -1, 1},
              Help(58, {{20, 2, 0, "Enter a valid FORTRAN format for the numeric Y Axis labels"}}))
        .toggle("XTICSIZE", 2, 9, 29, PLAIN, {1, -2, -14, -1, 1}, SIZES,
                Help(65, {{20, 2, 0,
                           "Select the character size for the X Axis labels (use <space> bar)"}}))
        .toggle("YTICSIZE", 2, 9, 39, PLAIN, {-15, -2, -15, -1, -15}, SIZES,
                Help(65, {{20, 2, 0,
                           "Select the character size for the Y Axis labels (use <space> bar)"}}))
        .toggle(
            "MAINJUST", 6, 11, 29, PLAIN, {1, -16, 1, -16, 1}, PLACES,
            Help(59, {{20, 2, 0, "Select the positioning for the main title (use <space> bar)"}}))
        .toggle("SUBTJUST", 6, 11, 50, PLAIN, {1, -1, 1, -1, 1}, PLACES,
                Help(57, {{20, 2, 0, "Select the positioning for the subtitle (use <space> bar)"}}))
        .text("MAINTITLE", 60, 13, 14, PLAIN, {6, -1, 1, -1, 6},
              Help(20, {{20, 2, 0, "Enter the main title"}}))
        .text("SUBTITLE1", 60, 14, 14, PLAIN, {6, -1, 1, 5, 6},
              Help(16, {{20, 2, 0, "Enter a subtitle"}}));
    // Rows 15 to 18. The first step, 6, jumps over the other titles to the size on the same row:
    // SUBTITLE2 is field 20, SUBTSIZE2 field 26. The step to the left, 5, ends at the size of the
    // row above. This holds only while the six titles and the six sizes are declared as two
    // unbroken runs in the same order.
    for (int32_t n = 2; n <= 5; ++n)
        b.text(NUMBERED("SUBTITLE", n).view(), 60, 13 + n, 14, PLAIN, {6, -1, 1, 5, 6});
    // Field 24, reached by 6 from MAINTITLE. Its first step, -5, goes on to SUBTITLE1, the title
    // of the next row, and -6 to the left goes back to its own title, so the first steps walk
    // title, size, next title.
    b.toggle("MAINTSIZE", 2, 13, 76, PLAIN, {-5, -1, 1, -6, -5}, SIZES,
             Help(57, {{20, 2, 0, "Select the character size for the title (use <space> bar)"}}))
        .toggle(
            "SUBTSIZE1", 2, 14, 76, PLAIN, {-5, -1, 1, -6, -5}, SIZES,
            Help(60, {{20, 2, 0, "Select the character size for the subtitle (use <space> bar)"}}));
    for (int32_t n = 2; n <= 5; ++n) {
        // SUBTSIZE5 is field 29 and ends the chain of titles and sizes. The common -5 would take
        // it to MAINTSIZE instead of a next title, so forward, down and right return to the menu
        // with -29. Up and left stay as on the other rows.
        const engine::Links links =
            n < 5 ? engine::Links{-5, -1, 1, -6, -5} : engine::Links{-29, -1, -29, -6, -29};
        // The same 13 + n as in the title loop keeps size and title on one row. The 52 counts the
        // characters of the help text, so rewording it means recounting.
        b.toggle(NUMBERED("SUBTSIZE", n).view(), 2, 13 + n, 76, PLAIN, links, SIZES,
                 Help(52, {{20, 2, 0, "Select character size for subtitle (use <space> bar)"}}));
    }
    // Entry 0 turns the background on, which is why IPFFIELDS sets 0 for true. This is field 30,
    // so -30 returns to the menu. With entry 1 ISOLYNPLOT leaves out axes and titles but still
    // draws the contours.
    b.toggle("BACKFLAG", 20, 20, 44, PLAIN, {-30, 0, 0, 0, 0},
             {"Plot Axes and Titles", "No Annotation       "},
             Help(42, {{20, 2, 0, "Select annotation option (use <space> bar)"}}));
}

// CP MENU is 0 and its items take 1 to 7, so the step of 18 from CP EDIT ends at field 20,
// CLEVEL1, and the 46 from CP SPLINE at field 52, SPLINETENS. Between them lie sixteen levels,
// fields 20 to 35, and sixteen labels, 36 to 51. Adding a level row would change the steps of CP
// SPLINE, of both loops and of SPLINETENS.
void contour_screen(FormBuilder& b) {
    b.framed_screen()
        .line(2, 0, 2, 79)
        .line(7, 0, 7, 44)
        .line(12, 0, 12, 44)
        .line(16, 0, 16, 44)
        .line(0, 44, 19, 44)
        .label(1, 3, 2, "Contour Options")
        .label(1, 23, 0, "Spline Tension:")
        .label(1, 47, 0, "Contour Level")
        .label(1, 62, 0, "Label")
        .label(3, 3, 0, "Starting Contour Value    :")
        .label(4, 3, 0, "Maximum Contour Value     :")
        .label(5, 3, 0, "Contour Level Increment   :")
        .label(6, 3, 0, "# Contour Levels          :")
        .label(8, 3, 0, "Labeling Option           :")
        .label(9, 3, 0, "Label Skip Factor         :")
        .label(10, 3, 0, "First Level to Label      :")
        .label(11, 3, 0, "Label Size                :")
        .label(13, 3, 0, "Dash Pattern     :")
        .label(14, 3, 0, "Dash Cutoff      :")
        .label(15, 3, 0, "# Rep/Label      :")
        .label(17, 3, 0, "Annotation Option:")
        .label(18, 3, 0, "   Character Size:");
    // Numbers the rows of levels and labels; level k stands in row k + 2, from 3 to 18, here and
    // in both loops below. The extra blank before 1 to 9 lines the units up with those of 10 to
    // 16.
    for (int32_t k = 1; k <= 16; ++k)
        b.label(k + 2, 46, 0, (k < 10 ? " " : "") + std::to_string(k));
    // The lists carry the stored numbers through their order, as IPFFIELDS converts them: CLABSKIP
    // 1 is entry 0, CLABOPT 0 and 1 are Off and On, and ANOTFLAG -1 and 0 are No Annotation and
    // Plot Min/Max. STARTLEVEL, LASTLEVEL and INCLEVEL follow each other through steps of 1, and
    // INCLEVEL, field 10, returns to the menu with -10.
    b.menu("CP MENU")
        .item("CP NEW", "New Levels", 22, 2, PLAIN, {7, 0, 0, 6, 1},
              Help(26, {{23, 2, 0, "Specify new contour levels"}}))
        .item("CP EDIT", "Edit Levels", 22, 14, PLAIN, {18, 0, 0, -1, 1},
              Help(30, {{23, 2, 0, "Edit contour levels and labels"}}))
        .item("CP LABELS", "Labeling", 22, 27, PLAIN, {8, 0, 0, -1, 1},
              Help(31, {{23, 2, 0, "Select contour labeling options"}}))
        .item("CP DASH", "Dash Pattern", 22, 37, PLAIN, {11, 0, 0, -1, 1},
              Help(37, {{23, 2, 0, "Change dash pattern and cutoff levels"}}))
        .item("CP ANOT", "Annotation", 22, 51, PLAIN, {13, 0, 0, -1, 1},
              Help(31, {{23, 2, 0, "Select graph annotation options"}}))
        .item("CP SPLINE", "Spline", 22, 63, PLAIN, {46, 0, 0, -1, 1},
              Help(44, {{23, 2, 0, "Specify spline (contour smoothing) parameter"}}))
        .item("CP QUIT", "Quit", 22, 71, PLAIN, {999, 0, 0, -1, -6},
              Help(34, {{23, 2, 0, "Return to the Options/Execute menu"}}))
        .real("STARTLEVEL", 10, 3, 31, PLAIN, {1, 0, 0, 0, 0},
              Help(30, {{20, 2, 0, "Enter the lowest contour level"}}))
        .real("LASTLEVEL", 10, 4, 31, PLAIN, {1, 0, 0, 0, 0},
              Help(31, {{20, 2, 0, "Enter the highest contour level"}}))
        .real("INCLEVEL", 10, 5, 31, PLAIN, {-10, 0, 0, 0, 0},
              Help(42, {{20, 2, 0, "Enter the increment between contour levels"}}))
        .toggle("CLABOPT", 3, 8, 31, PLAIN, {1, 0, 0, 0, 0}, {"Off", "On "},
                Help(48, {{20, 2, 0, "Select contour labeling option (use <space> bar)"}}))
        .toggle("CLABSKIP", 2, 9, 32, PLAIN, {1, 0, 0, 0, 0}, {" 1", " 2", " 3", " 4", " 5"},
                Help(50, {{20, 2, 0, "Select contour label skip factor (use <space> bar)"}}))
        .toggle("CLABFRST", 2, 10, 32, PLAIN, {1, 0, 0, 0, 0}, SIZES,
                Help(43, {{20, 2, 0, "Select 1st level to label (use <space> bar)"}}))
        .toggle("CLABSIZE", 2, 11, 32, PLAIN, {-11, 0, 0, 0, 0}, SIZES,
                Help(50, {{20, 2, 0, "Select character size for labels (use <space> bar)"}}))
        .text("DASHPAT", 12, 13, 22, PLAIN, {1, 0, 0, 0, 0},
              Help(44, {{20, 2, 0, "Enter a dash pattern (characters and spaces)"}}))
        .real("DASHCUTOFF", 10, 14, 22, PLAIN, {1, 0, 0, 0, 0},
              Help(42, {{20, 2, 0, "Enter the dashed contour line cutoff level"}}))
        .toggle("NDASHREP", 2, 15, 22, PLAIN, {-16, 0, 0, 0, 0},
                {" 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9", "10"},
                Help(57, {{20, 2, 0, "Select # dash pattern repetitions/label (use <space> bar)"}}))
        .toggle("ANOTFLAG", 13, 17, 22, PLAIN, {1, 0, 0, 0, 0}, {"No Annotation", "Plot Min/Max "},
                Help(42, {{20, 2, 0, "Select annotation option (use <space> bar)"}}))
        .toggle("MINMAXSIZ", 2, 18, 22, PLAIN, {-19, 0, 0, 0, 0}, SIZES,
                Help(47, {{20, 2, 0, "Select size for minmax labels (use <space> bar)"}}));
    // The limit of 16 has to equal MAXLEVELS, because IPFFIELDS fills CLEVEL and CLABEL fields by
    // number up to that count and needs a field for each.
    for (int32_t k = 1; k <= 16; ++k) {
        // CLEVEL1 is field 20: up and left go to the menu with -20, as there is no row above. In
        // the other rows left is 15, the label of the row above: from CLEVEL2, field 21, to
        // CLABEL1, field 36. Right and the first step are 16 in both cases, the label on the same
        // row.
        const engine::Links links =
            k == 1 ? engine::Links{16, -20, 1, -20, 16} : engine::Links{16, -1, 1, 15, 16};
        b.real(NUMBERED("CLEVEL", k).view(), 10, k + 2, 49, PLAIN, links,
               Help(23, {{20, 2, 0, "Enter the contour level"}}));
    }
    // A loop of its own, not shared with the levels: the steps of 16 and 15 need all sixteen
    // levels declared before the first label.
    for (int32_t k = 1; k <= 16; ++k) {
        // A label goes on to the level of the next row, 15 back: from CLABEL1, field 36, to
        // CLEVEL2, field 21. Left is 16 back, its own level. CLABEL16 is field 51 and has no next
        // row, so forward, down and right return to the menu with -51.
        const engine::Links links =
            k < 16 ? engine::Links{-15, -1, 1, -16, -15} : engine::Links{-51, -1, -51, -16, -51};
        // The 16 columns equal the 16 characters a label has in Levels and in the parameter file,
        // so a label that fills the field still fits there.
        b.text(NUMBERED("CLABEL", k).view(), 16, k + 2, 62, PLAIN, links,
               Help(23, {{20, 2, 0, "Enter the contour label"}}));
    }
    // Declared last though it stands in row 1, so the level and label steps do not have to count
    // it. The help offers 2.5 to 30, while IPFFIELDS accepts 0 to 30 from a file and puts 2.5 in
    // place of a number outside that. Field 52 returns to the menu with -52.
    b.real("SPLINETENS", 4, 1, 39, PLAIN, {-52, 0, 2, 0, 0},
           Help(52, {{20, 2, 0, "Enter a number (2.5 to 29.9, or 30 for no smoothing)"}}));
}

} // namespace

// The order of the four calls fixes the screen numbers: intro is 1, main_screen 2, graph_screen 3
// and contour_screen 4. IPFREAD relies on it when it erases the variable fields only while screen
// 2 is current.
engine::FormStorage isolyn_form() {
    FormBuilder b;
    intro(b);
    main_screen(b);
    graph_screen(b);
    contour_screen(b);
    engine::FormStorage form = b.build();
    // The toggles that do not start at their first value.
    const std::pair<const char*, int32_t> shown[] = {
        {"XTICSIZE", 2},  {"YTICSIZE", 2},  {"MAINJUST", 1},  {"SUBTJUST", 1},
        {"MAINTSIZE", 5}, {"SUBTSIZE1", 4}, {"SUBTSIZE2", 4}, {"SUBTSIZE3", 3},
        {"SUBTSIZE4", 4}, {"SUBTSIZE5", 4}, {"CLABOPT", 1},   {"CLABSKIP", 1},
        {"CLABSIZE", 6},  {"NDASHREP", 3},  {"ANOTFLAG", 1},  {"MINMAXSIZ", 7}};
    // Positions count from 0: MAINTSIZE 5 shows size 6, MAINJUST 1 shows Center and XTICSIZE 2
    // shows size 3. A position has to stay below the length of its list. Reading a parameter file
    // sets these toggles again through IPFFIELDS.
    for (const auto& [name, k] : shown)
        engine::SETLIST(form, name, k);
    return form;
}

} // namespace sorvan::isolyn
