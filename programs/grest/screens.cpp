// grest's four screens as data: labels, frames and fields.
#include "programs/grest/screens.h"

#include "engine/declare.h"
#include "engine/values.h"
#include "fortio/fixed_text.h"
#include "programs/grest/state.h"

#include <string>
#include <vector>

namespace sorvan::grest {
namespace {

using engine::FormBuilder;
using engine::Help;
using engine::listed_help;
using engine::menu_help;
using engine::numbers;
using engine::PLAIN;
using engine::prompt_help;

// Declares the first screen: a frame, a rule across row 14, the text and one field, INTRO. label
// takes row, column and attribute before its text, and line takes the row and column of both ends.
// The limits quoted, such as 10 variables, are plain text and do not follow MAXENTRY when it
// changes.
void intro(FormBuilder& b) {
    b.framed_screen()
        .line(14, 0, 14, 79)
        .label(0, 12, 2, " G R E S T  (Version 1.2.1)  I n t r o d u c t i o n ")
        .label(2, 2, 0, "GREST is used to estimate a 2D grid of values for 1 or more variables.")
        .label(3, 2, 0, "       A Sorvan (Sorvan Analysis Suite)")
        .label(4, 2, 0, "       data file must be used for input of data values.")
        .label(5, 2, 0, "       (For more information, refer to the Sorvan reference manual)   ")
        .label(7, 2, 0, "- Program parameters may be saved in parameter files for later use.")
        .label(8, 2, 0, "- A grid of up to 100x100 blocks or points may be kriged.")
        .label(9, 2, 0, "- Up to 10 variables may be kriged for each point or block in the grid.")
        .label(10, 2, 0, "- Debug options provide views of the search area and the kriging system.")
        .label(11, 2, 0, "- The kriging area may be restricted by using a polygon boundary file.")
        .label(12, 2, 0, "- The estimates (and kriging stddevs) are stored in a grid (.GRD) file.")
        .label(13, 2, 0, "- A contour map may be produced from the grid file using ISOLYN. ")
        .label(15, 2, 0, "  Under Options/Execute name the data file, define the grid and the")
        .label(16, 2, 0, "  search, and list the variables with their variogram models; Execute")
        .label(17, 2, 0, "  writes the grid file. Caps, Scroll and Num Lock show the search, the")
        .label(18, 2, 0, "  system and the weights; both Shift keys or Ctrl+Alt cancel the run.")
        .text("INTRO", 1, 20, 77, {0, 0}, {});
}

// Declares the main screen. Positions count from the menu as 0: items 1 to 5, then FILEPREFIX 6,
// IPARFILE 7 and OPARFILE 8. The numbers in braces are steps relative to the field's own position,
// so inserting a field changes the steps needed by the links that cross it.
void main_screen(FormBuilder& b) {
    // The first entry goes to row 23, just under the menu row 22. The others start at column 42,
    // right of the vertical rule at column 39, so their text has to fit between there and column
    // 79.
    const Help read_help = listed_help(42, {{23, 2, 0, "Read program parameters"},
                                            {9, 42, 0, "Parameter files are used to save"},
                                            {10, 42, 0, "and retrieve kriging parameters."},
                                            {12, 42, 0, "This option allows previously"},
                                            {13, 42, 0, "saved parameters to be retrieved"},
                                            {14, 42, 0, "from a parameter file."},
                                            {16, 42, 0, "Use Options/Execute to make"},
                                            {17, 42, 0, "     initial parameter selections."}});
    const Help save_help = listed_help(42, {{23, 2, 0, "Save Program Parameters"},
                                            {9, 42, 0, "Parameter files are used to save"},
                                            {10, 42, 0, "and retrieve kriging parameters."},
                                            {12, 42, 0, "Use this menu option to save the"},
                                            {13, 42, 0, "current set of chosen options"},
                                            {14, 42, 0, "to the Output Parameter File."},
                                            {16, 42, 0, "Use Options/Execute to make"},
                                            {17, 42, 0, "     initial parameter selections."}});
    // The first number leads from an item to its field and from the field back: MAIN1 steps 5 to
    // FILEPREFIX, which steps -6 to the menu, and MAIN4 steps 4 to OPARFILE, which steps -8. The
    // last two numbers link the items in a ring: MAIN1 goes 4 ahead to MAIN5, and MAIN5 goes 4
    // back to MAIN1.
    b.framed_screen()
        .line(5, 0, 5, 79)
        .line(5, 39, 19, 39)
        .line(12, 0, 12, 39)
        .label(0, 30, 2, " G R E S T  (1.2.1) ")
        .label(2, 13, 0, "A program for kriging a grid of estimates")
        .label(4, 2, 0, "File Prefix:")
        .label(7, 2, 0, "Read Parameter File")
        .label(9, 8, 0, "Input")
        .label(10, 4, 0, "Parameter File:")
        .label(14, 2, 0, "Save Parameter File")
        .label(16, 8, 0, "Output")
        .label(17, 4, 0, "Parameter File:")
        .menu("MAINMENU")
        .item("MAIN1", "Prefix", 22, 2, PLAIN, {5, 0, 0, 4, 1},
              listed_help(43, {{23, 2, 0, "Enter the Prefix for files"},
                               {10, 42, 0, "            Prefix"},
                               {12, 42, 0, " Use this option to enter a prefix"},
                               {13, 42, 0, " which is used to build file names"},
                               {14, 42, 0, " used by the program."}}))
        .item("MAIN2", "Read Parameters", 22, 10, PLAIN, {5, 0, 0, -1, 1}, read_help)
        .item("MAIN3", "Options/Execute", 22, 27, PLAIN, {999, 0, 0, -1, 1},
              listed_help(42, {{23, 2, 0, "Select program options, Execute"},
                               {10, 42, 0, "        Options/Execute"},
                               {12, 42, 0, "Use the options menu to select the"},
                               {13, 42, 0, "input data file name, to specify"},
                               {14, 42, 0, "the Grid and Search Parameters,"},
                               {15, 42, 0, "to access the Variables/Models"},
                               {16, 42, 0, "screen, and to initiate kriging."}}))
        .item("MAIN4", "Save Parameters", 22, 44, PLAIN, {4, 0, 0, -1, 1}, save_help)
        .item("MAIN5", "Quit", 22, 61, PLAIN, {999, 0, 0, -1, -4},
              listed_help(42, {{23, 2, 0, "Terminate the program"},
                               {12, 42, 0, "        Quit the session"}}))
        .text("FILEPREFIX", 50, 4, 15, PLAIN, {-6, 0, 0, 0, 0},
              listed_help(43, {{23, 2, 0, "Enter the Prefix for files"},
                               {10, 42, 0, " This character string is used to"},
                               {11, 42, 0, " build a file name for accessing"},
                               {12, 42, 0, " or creating files.  Anything can"},
                               {13, 42, 0, " be entered here, but if it doesnt"},
                               {14, 42, 0, " help to form a valid file name or"},
                               {15, 42, 0, " directory, you will see an error"},
                               {16, 42, 0, " message when the file is accessed."},
                               {18, 42, 0, "  (Press the <Enter> key to exit)"}}))
        .text("IPARFILE", 14, 10, 21, PLAIN, {-7, 0, 0, 0, 0},
              prompt_help(49, "Enter the input GREST parameter file name"))
        .text("OPARFILE", 14, 17, 21, PLAIN, {-8, 0, 0, 0, 0},
              prompt_help(50, "Enter the output GREST parameter file name"));
}

// Declares the options screen. Position 0 is the menu, 1 to 9 its items, 10 the title, 11 and 12
// the file names, 13 and 14 the polygon, 15 and 16 the kriging type, 17 to 24 the grid and 25 to
// 32 the search. The links are steps between these positions.
void options_screen(FormBuilder& b) {
    // An item's first number reaches its group: OPTIONS4 at 4 steps 13 to GR XVAR at 17, and
    // OPTIONS5 at 5 steps 20 to SE RMAJOR at 25. Grid fields alternate X and Y, so a step of 2
    // stays in the column and a step of 1 changes it; GR YNCELL at 24 returns to the menu with
    // -24. GR XVAR and GR YVAR get MAXVARS places instead of texts, as GRESTHDR loads the column
    // names into them.
    b.framed_screen()
        .line(3, 0, 3, 79)
        .line(3, 31, 19, 31)
        .line(8, 0, 8, 31)
        .line(11, 31, 11, 79)
        .line(13, 0, 13, 31)
        .label(0, 27, 2, " G R E S T  O P T I O N S ")
        .label(2, 2, 0, "Title:")
        .label(4, 2, 0, "Data")
        .label(6, 2, 0, "Data File   :")
        .label(7, 2, 0, "Output File :")
        .label(9, 2, 0, "Polygon")
        .label(11, 2, 0, "Polygon File:")
        .label(12, 2, 0, "Sample Select:")
        .label(14, 2, 0, "Type")
        .label(16, 2, 0, "Type of Kriging :")
        .label(17, 2, 0, "Point or Block  :")
        .label(4, 33, 0, "Grid Parameters")
        .label(6, 46, 0, "      X")
        .label(6, 62, 0, "      Y")
        .label(7, 33, 0, "Variable  :")
        .label(8, 33, 0, "Origin    :")
        .label(9, 33, 0, "Spacing   :")
        .label(10, 33, 0, "Number    :")
        .label(12, 33, 0, "Search Parameters")
        .label(14, 33, 0, "Major Radius :")
        .label(15, 33, 0, "Minor Radius :")
        .label(16, 33, 0, "Ellipse Angle:")
        .label(18, 33, 0, "Distance Type:")
        .label(14, 61, 0, "# Sectors    :")
        .label(15, 61, 0, "Max in Sector:")
        .label(16, 61, 0, "Min. to use  :")
        .label(18, 61, 0, "Empty Sectors:")
        .menu("OPTIONS")
        .item("OPTIONS1", "Data", 22, 2, PLAIN, {10, 0, 0, 8, 1},
              menu_help(52, "Specify the input and output data file names"))
        .item("OPTIONS2", "Polygon", 22, 8, PLAIN, {11, 0, 0, -1, 1},
              menu_help(55, "Select a polygon file to limit the kriging area"))
        .item("OPTIONS3", "Type", 22, 17, PLAIN, {12, 0, 0, -1, 1},
              menu_help(66, "Select the type of kriging to perform (simple or ordinary)"))
        .item("OPTIONS4", "Grid", 22, 23, PLAIN, {13, 0, 0, -1, 1},
              menu_help(60, "Enter parameters to define grid location and spacing"))
        .item("OPTIONS5", "Search", 22, 29, PLAIN, {20, 0, 0, -1, 1},
              menu_help(52, "Enter parameters for the neighborhood search"))
        .item("OPTIONS6", "Variables/Models", 22, 37, PLAIN, {999, 0, 0, -1, 1},
              menu_help(69, "This option invokes the Variables and Variogram Models screen"))
        .item("OPTIONS7", "Title", 22, 55, PLAIN, {3, 0, 0, -1, 1},
              menu_help(53, "Enter a descriptive title for the output file"))
        .item("OPTIONS8", "Execute", 22, 62, PLAIN, {999, 0, 0, -1, 1},
              menu_help(43, "Begin kriging the grid of estimates"))
        .item("OPTIONS9", "Quit", 22, 71, PLAIN, {999, 0, 0, -1, -8},
              menu_help(29, "Return to main screen"))
        .text("OUTTITLE", 60, 2, 9, PLAIN, {-10, 0, 0, 0, 0},
              prompt_help(56, "Enter the title to be stored in the output file."))
        .text("DATAFILE", 14, 6, 16, PLAIN, {1, 0, 0, 0, 0},
              prompt_help(53, "Enter the name of the Sorvan input data file"))
        .text("OUTFILE", 14, 7, 16, PLAIN, {-12, 0, 0, 0, 0},
              prompt_help(61, "Enter the name of the output file of kriged estimates"))
        .text("POLYFILE", 14, 11, 16, PLAIN, {1, 0, 0, 0, 0},
              prompt_help(51, "Enter the name of the polygon boundary file"))
        .toggle("TY POLYGON", 3, 12, 17, PLAIN, {-14, 0, 0, 0, 0}, {"No ", "Yes"},
                prompt_help(81,
                            "Should sample data be restricted to polygon boundaries? (use <space> "
                            "bar)"))
        .toggle("TY GREST", 9, 16, 21, PLAIN, {1, 0, 0, 0, 0}, {" Simple  ", "Ordinary "},
                prompt_help(52, "Select the type of kriging (use <space> bar)"))
        .toggle("TY PTBLOCK", 9, 17, 21, PLAIN, {-16, 0, 0, 0, 0},
                {" Point   ", "Block 2x2", "Block 3x3", "Block 4x4"},
                prompt_help(55, "Select point or block kriging (use <space> bar)"))
        .toggle("GR XVAR", 10, 7, 46, PLAIN, {1, 0, 0, 0, 0}, MAXVARS,
                prompt_help(43, "Select X variable (use <space> bar)"))
        .toggle("GR YVAR", 10, 7, 62, PLAIN, {1, 0, 0, 0, 0}, MAXVARS,
                prompt_help(43, "Select Y variable (use <space> bar)"))
        .real("GR XORG", 13, 8, 46, PLAIN, {1, -2, 2, -19, 1},
              prompt_help(70, "Enter X coordinate (point or block center) for the grid origin"))
        .real("GR YORG", 13, 8, 62, PLAIN, {1, -2, 2, -1, 1},
              prompt_help(70, "Enter Y coordinate (point or block center) for the grid origin"))
        .real("GR XCSIZE", 13, 9, 46, PLAIN, {1, -2, 2, -21, 1},
              prompt_help(68, "Enter spacing between points or block centers in X direction"))
        .real("GR YCSIZE", 13, 9, 62, PLAIN, {1, -2, 2, -1, 1},
              prompt_help(68, "Enter spacing between points or block centers in X direction"))
        .integer("GR XNCELL", 13, 10, 46, PLAIN, {1, -2, -23, -23, 1},
                 prompt_help(59, "Enter number of points or blocks in the X direction"))
        .integer("GR YNCELL", 13, 10, 62, PLAIN, {-24, -2, -24, -1, -24},
                 prompt_help(59, "Enter number of points or blocks in the Y direction"))
        .real("SE RMAJOR", 13, 14, 47, PLAIN, {1, -25, 1, -25, 4},
              prompt_help(51, "Enter search ellipse major (longest) radius"))
        .real("SE RMINOR", 13, 15, 47, PLAIN, {1, -1, 1, -26, 4},
              prompt_help(51, "Enter search ellipse minor (shorter) radius"))
        .real("SE ANGLE", 13, 16, 47, PLAIN, {1, -1, 1, -27, 4},
              prompt_help(70, "Enter direction angle between X axis and major radius (0..180)"))
        .toggle("SE DTYPE", 10, 18, 48, PLAIN, {1, -1, 1, -28, 4}, {"Euclidean ", "Variogram "},
                prompt_help(70, "Select proximity measure for eliminating neighbors in a sector"))
        .toggle(
            "SE ETYPE", 2, 14, 76, PLAIN, {1, -1, 1, -4, -3}, {" 1", " 4", " 8"},
            prompt_help(73, "Select # of sectors used for grouping neighbors (use <space> bar)"));
    std::vector<std::string> counts = numbers(1, 24);
    // Position p holds the number p + 1, so position 15 is 16. The blank comes after the last
    // number and fills the two characters of the fields.
    counts.push_back("  ");
    // No framed_screen call comes between, so this still adds to the options screen, at positions
    // 30 to 32. The right column of the search group sits 4 positions after the left: SE MAXPO
    // steps -4 to SE RMINOR at 26 and -3 to SE ANGLE on the next row. The numbers of SE MAXEMPT
    // start at 0, so there the position equals the number shown.
    b.toggle("SE MAXPO", 2, 15, 76, PLAIN, {1, -1, 1, -4, -3}, counts,
             prompt_help(70, "Select maximum neighbors to keep in a sector (use <space> bar)"))
        .toggle(
            "SE MINPT", 2, 16, 76, PLAIN, {1, -1, 1, -4, -3}, counts,
            prompt_help(76, "Select minimum # neighbors required before kriging (use <space> bar)"))
        .toggle("SE MAXEMPT", 2, 18, 76, PLAIN, {1, -1, 1, -4, -32}, numbers(0, 7),
                prompt_help(
                    76, "Select maximum # of consecutive empty sectors allowed before kriging"));
}

// Declares the variables and models screen. Position 0 is the first menu and 1 to 4 its items; the
// VSELECT menu is 5 and its entries 6 to 15; GRESTVAR, VM MGLOBAL and VM NUGGET are 16 to 18; then
// each structure takes five, 19 to 23 for the first and 34 to 38 for the fourth. These positions
// rest on ten list entries, so the steps have to change when MAXENTRY does.
void model_screen(FormBuilder& b) {
    // The labels 1 to 4 stand on rows 12, 14, 16 and 18, which the structure loop computes as 10 +
    // 2 * s, so the two have to move together.
    b.framed_screen()
        .line(6, 0, 6, 79)
        .line(0, 15, 19, 15)
        .label(0, 25, 2, " Variables and Models Selection ")
        .label(1, 3, 0, "   List")
        .label(2, 3, 0, "    of")
        .label(3, 3, 0, "Variables")
        .label(4, 3, 0, "    to")
        .label(5, 3, 0, "   Krige")
        .label(3, 17, 0, "Variable :")
        .label(3, 49, 0, "Global Mean :")
        .label(7, 17, 0, "Variogram Model Parameters")
        .label(8, 49, 0, "Nugget :")
        .label(10, 16, 0, "#       Type")
        .label(11, 16, 0, "  ----------")
        .label(10, 30, 0, "   Sill Value")
        .label(11, 30, 0, "-------------")
        .label(10, 44, 0, "  Major Range")
        .label(11, 44, 0, "-------------")
        .label(10, 58, 0, "  Minor Range")
        .label(11, 58, 0, "-------------")
        .label(10, 72, 0, " Angle")
        .label(11, 72, 0, "------")
        .label(12, 17, 0, "1")
        .label(14, 17, 0, "2")
        .label(16, 17, 0, "3")
        .label(18, 17, 0, "4")
        .menu("VM MENU")
        .item("VM MENU1", "New Variable", 22, 2, PLAIN, {15, 0, 0, 3, 1},
              menu_help(56, "Add a new variable and model to the Kriging List"))
        .item("VM MENU2", "Edit", 22, 16, PLAIN, {999, 0, 0, -1, 1},
              menu_help(65, "Select a variable and edit the variogram model parameters"))
        .item("VM MENU3", "Delete", 22, 22, PLAIN, {999, 0, 0, -1, 1},
              menu_help(55, "Select a variable and delete it (and the model)"))
        .item("VM MENU4", "Quit", 22, 30, PLAIN, {999, 0, 0, -1, -3},
              menu_help(40, "Return to kriging options screen"))
        .menu(
            "VSELECT", {2, 0}, {0, 0, 1, 0, 0},
            listed_help(60, {{20, 2, 0, "Use the <up> or <down> arrow keys, <enter> to select"}}));
    for (int32_t k = 1; k <= MAXENTRY; ++k) {
        // Padding the number to two characters gives names of equal length, from "VSELECT 1" to
        // "VSELECT10".
        const std::string label = (k < 10 ? " " : "") + std::to_string(k);
        // The entries form a ring: the first steps 9 to the last and the last steps -9 to the
        // first. The 9 is fixed, so it closes the ring only with ten entries.
        b.item("VSELECT" + label, label, 6 + k, 1, PLAIN,
               {999, k == 1 ? 9 : -1, k == MAXENTRY ? -9 : 1, 0, 0});
    }
    // GRESTVAR is declared with MAXVARS places and no texts; GRESTHDR loads the column names and
    // selects the first list entry's column. VM NUGGET at 18 steps -18 to the menu or 1 to the
    // type of the first structure.
    b.toggle("GRESTVAR", 10, 3, 28, PLAIN, {1, 0, 0, 0, 0}, MAXVARS,
             prompt_help(52, "Select a variable to krige (use <space> bar)"))
        .real("VM MGLOBAL", 13, 3, 63, PLAIN, {1, 0, 1, 0, 1},
              prompt_help(48, "Enter the global mean for simple kriging"))
        .real("VM NUGGET", 13, 8, 58, PLAIN, {1, -18, 1, -18, 1},
              prompt_help(30, "Enter the nugget value"));
    // The blank is position 0, so Spherical is 1 and Linear 4. Each text fills the field's 10
    // characters.
    const std::vector<std::string> types = {"          ", "Spherical ", "Gaussian  ", "Exponent. ",
                                            "Linear    "};
    // Each pass adds five fields in the order type, sill, major range, minor range and angle. The
    // links depend on it: a step of 5 reaches the same field of the next structure, and a step of
    // 1 from an angle reaches the next structure's type.
    for (int32_t s = 1; s <= MAXSTRUCT; ++s) {
        const int32_t row = 10 + 2 * s;
        const std::string digit = std::to_string(s);
        // At the top and bottom the walk changes column: from the fourth sill at 35, -14 leads to
        // the first major range at 21, and from the first sill at 20, 14 leads to the fourth type
        // at 34. The 14 and the test for 4 both assume four structures.
        const int32_t up = s == 1 ? 14 : -5, down = s == 4 ? -14 : 5;
        // Each value is minus the position of that structure's type field, so a step left goes to
        // the menu. The table has four entries, so MAXSTRUCT must not exceed 4.
        static constexpr int32_t type_left[4] = {-19, -24, -29, -34};
        // The first type goes up to the menu with -19 instead of using up, since no column lies
        // left of it to change to.
        b.toggle(structure_field("TYPE  ", s).view(), 10, row, 19, PLAIN,
                 {1, s == 1 ? -19 : -5, down, type_left[s - 1], 1}, types,
                 prompt_help(s == 1 ? 63 : 62, std::string("Select type of variogram structure ") +
                                                   (s == 1 ? " " : "") + digit +
                                                   " (use <space> bar)"));
        b.real(structure_field("SILL  ", s).view(), 13, row, 30, PLAIN, {1, up, down, -1, 1},
               prompt_help(57, "Enter C (Sill - Nugget) parameter for structure " + digit));
        b.real(structure_field("RMAJOR", s).view(), 13, row, 44, PLAIN, {1, up, down, -1, 1},
               prompt_help(57, "Enter largest R (range) parameter for structure " + digit));
        b.real(structure_field("RMINOR", s).view(), 13, row, 58, PLAIN, {1, up, down, -1, 1},
               prompt_help(58, "Enter smallest R (range) parameter for structure " + digit));
        // The angle of the fourth structure is position 38, the last on the screen. Its -38 links
        // return to the menu, while -5 and -1 stay among the fields.
        const engine::Links last = {-38, -5, -38, -1, -38};
        b.real(structure_field("ANGLE ", s).view(), 6, row, 72, PLAIN,
               s == 4 ? last : engine::Links{1, up, down, -1, 1},
               prompt_help(64, "Enter angle [0..180[ from X axis to largest ellipse axis"));
    }
}

} // namespace

// The kind is padded to six characters so the digit lands in the tenth: SILL and 2 give "VM SILL
// 2". s has to be a single digit for this to hold.
engine::FieldName structure_field(std::string_view kind, int32_t s) {
    return engine::FieldName("VM " + fortio::pad(kind, 6) + std::to_string(s));
}

// The screens are built in the order of ScreenNumber, intro first as 1 and models last as 4, so a
// screen added in between would shift the numbers after it. The starting choices are set after
// build because SETLIST works on the finished storage.
engine::FormStorage grest_form() {
    FormBuilder b;
    intro(b);
    main_screen(b);
    options_screen(b);
    model_screen(b);
    engine::FormStorage form = b.build();
    engine::SETLIST(form, "TY GREST", 1);   // Ordinary
    engine::SETLIST(form, "TY PTBLOCK", 1); // Block 2x2
    // SETLIST counts from 0 while the texts here start at 1, hence 15 for 16 and 7 for 8 below.
    engine::SETLIST(form, "SE MAXPO", 15);  // 16 per sector
    engine::SETLIST(form, "SE MINPT", 7);   // 8 at least
    return form;
}

} // namespace sorvan::grest
