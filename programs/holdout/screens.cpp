// holdout's five screens as data: labels, frames and fields.
#include "programs/holdout/screens.h"

#include "engine/declare.h"
#include "engine/values.h"
#include "fortio/fixed_text.h"
#include "programs/holdout/state.h"

#include <string>
#include <vector>

namespace sorvan::holdout {
namespace {

using engine::FormBuilder;
using engine::Help;
using engine::listed_help;
using engine::menu_help;
using engine::numbers;
using engine::PLAIN;
using engine::prompt_help;

// Declares the program's form: five screens of fixed labels, lines and fields, collected by one
// FormBuilder and built into the storage that holdout_form returns. Other code finds the fields by
// name, while movement between them follows five links, in the order next, up, down, left, right.
// A link is an offset counted in fields from the current one, with a menu counted as a field just
// before its items. Inserting, removing or moving a field therefore means recounting the links
// that cross it.
void intro(FormBuilder& b) {
    // The text is all labels. INTRO, one character at row 20, column 77, is the only field, and
    // its empty links lead to no other field.
    b.framed_screen()
        .line(14, 0, 14, 79)
        .label(0, 10, 2, "  H O L D O U T  (Version 1.2.1)  I n t r o d u c t i o n ")
        .label(2, 2, 0, "HOLDOUT is used to cross-validate a set of parameters for program GREST")
        .label(3, 2, 0, "       A Sorvan (Sorvan Analysis Suite)")
        .label(4, 2, 0, "       data file must be used for input of data values.")
        .label(5, 2, 0, "       (For more information, refer to the Sorvan reference manual)")
        .label(7, 2, 0, "- A \"log option\" provides the capability for log-kriging.")
        .label(8, 2, 0, "- Once parameters for kriging have been chosen, each sample in the input")
        .label(9, 2, 0, "       is estimated (kriged) using the data at nearby sample locations.")
        .label(10, 2, 0,
               "- Descriptive statistics are provided for the observed values and estimates.")
        .label(11, 2, 0, "- Several graphs may be viewed to evaluate the results.")
        .label(12, 2, 0, "- Results for each datum may be examined in a scrolling list")
        .label(13, 2, 0, "- The results may be written to a Sorvan data file for further analysis.")
        .label(15, 2, 0, "  Name the data file and choose the variables on the main screen, then")
        .label(16, 2, 0, "  set the kriging type, the search and the variogram model under Options")
        .label(17, 2, 0,
               "  and Execute; the results screen offers maps, graphs, a list and a file.")
        .label(18, 2, 0, "  Quit on the main menu ends the program.")
        .text("INTRO", 1, 20, 77, {0, 0}, {});
}

// Counting MAINMENU as 0, the items are 1 to 5, FILEPREFIX is 6, DATAFILE 7 and XVARIABLE 8. The
// next link of 5 thus takes each of the first three items to its own field: 1 + 5 = 6 for Prefix,
// 2 + 5 = 7 for Data, 3 + 5 = 8 for Variables. The fields return to the menu with their own
// negative number, as -6 for FILEPREFIX and -11 for LOGOPTION, which ends the chain through the
// variables. Left from the first item and right from the last wrap round the menu.
void main_screen(FormBuilder& b) {
    // The reader writes onto this layout. The count labels start at column 41 and are 16
    // characters long, so they end just before column 57, where show_counts puts its numbers. The
    // right half below row 9 is free for help texts and the reader's error boxes, and row 20 for
    // its messages. The three variable lists are declared with room for MAXVARS entries but no
    // texts; HOLDHDR loads the names. LOGOPTION has Off first because HOLDHDR selects position 0
    // when it clears logopt.
    b.framed_screen()
        .line(5, 0, 5, 79)
        .line(5, 39, 19, 39)
        .line(9, 0, 9, 79)
        .label(0, 29, 2, "  H O L D O U T  (1.2.1) ")
        .label(2, 15, 0, "A program for cross-validating kriging parameters")
        .label(4, 1, 0, "File Prefix: ")
        .label(6, 2, 0, "File ")
        .label(8, 2, 0, "Data File Name :")
        .label(11, 2, 0, "Variables ")
        .label(6, 41, 0, "# Variables    :")
        .label(7, 41, 0, "# Data points  :")
        .label(8, 41, 0, "# Missing data :")
        .label(13, 2, 0, "X coordinate      :")
        .label(14, 2, 0, "Y coordinate      :")
        .label(16, 2, 0, "Variable to krige :")
        .label(17, 2, 0, "Log option        :")
        .menu("MAINMENU")
        .item("MAIN1", "Prefix", 22, 2, PLAIN, {5, 0, 0, 4, 1},
              listed_help(43, {{23, 2, 0, "Enter the Prefix for files"},
                               {11, 42, 0, "            Prefix"},
                               {13, 42, 0, " Use this option to enter a prefix"},
                               {14, 42, 0, " which is used to build file names"},
                               {15, 42, 0, " used by the program."}}))
        .item("MAIN2", "Data", 22, 10, PLAIN, {5, 0, 0, -1, 1},
              listed_help(43, {{23, 2, 0, "Specify the data file name"},
                               {11, 42, 0, "            File"},
                               {13, 42, 0, " Use this option to specify the"},
                               {14, 42, 0, " Data File Name."}}))
        .item("MAIN3", "Variables", 22, 16, PLAIN, {5, 0, 0, -1, 1},
              listed_help(43, {{23, 2, 0, "Select variables to use for kriging"},
                               {11, 42, 0, "          Variables"},
                               {13, 42, 0, " Use this option to specify the"},
                               {14, 42, 0, " variables to be used for kriging,"},
                               {15, 42, 0, " and the log option (to use log"},
                               {16, 42, 0, " transformed data)."}}))
        .item("MAIN4", "Options/Execute", 22, 27, PLAIN, {999, 0, 0, -1, 1},
              listed_help(43, {{23, 2, 0, "HOLDOUT options screen"},
                               {11, 42, 0, "       Options/Execute"},
                               {13, 42, 0, " Use this option to specify the"},
                               {14, 42, 0, " HOLDOUT kriging options screen."},
                               {15, 42, 0, " This screen will be presented only"},
                               {16, 42, 0, " if a file and variables have been"},
                               {17, 42, 0, " chosen.  Once options have been"},
                               {18, 42, 0, " selected, kriging may begin."}}))
        .item("MAIN5", "Quit", 22, 44, PLAIN, {999, 0, 0, -1, -4},
              listed_help(44, {{23, 2, 0, "Exit the program"},
                               {11, 42, 0, "              Quit"},
                               {13, 42, 0, " Use this option to exit the program"}}))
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
        .text("DATAFILE", 14, 8, 19, PLAIN, {-7, 0, 0, 0, 0},
              prompt_help(39, "Enter the name of the data file"))
        .toggle("XVARIABLE", 10, 13, 22, PLAIN, {1, 0, 0, 0, 0}, MAXVARS,
                prompt_help(43, "Select X variable (use <space> bar)"))
        .toggle("YVARIABLE", 10, 14, 22, PLAIN, {1, 0, 0, 0, 0}, MAXVARS,
                prompt_help(43, "Select Y variable (use <space> bar)"))
        .toggle("VARIABLE", 10, 16, 22, PLAIN, {1, 0, 0, 0, 0}, MAXVARS,
                prompt_help(50, "Select variable to krige (use <space> bar)"))
        .toggle("LOGOPTION", 3, 17, 22, PLAIN, {-11, 0, 0, 0, 0}, {"Off", " On"},
                prompt_help(59, "Select natural log transformation (use <space> bar)"));
}

// Counting OPTIONS as 0, the items are 1 to 6, TY GREST is 7, the search fields are 8 to 16, the
// nugget is 17, the global mean 18, and the structures start at 19 with five fields each. The
// search fields form two columns: right from SE RMINOR is 9 + 5 = 14, SE MAXPO on the same row,
// and left from there is 14 - 5 = 9 again. SE DTYPE stands a row higher than SE RMAJOR and has no
// partner on its row, so its left link of -12 goes to the menu.
void options_screen(FormBuilder& b) {
    // The nugget's next link is 2, not 1, so it passes over VM MGLOBAL, which only simple kriging
    // needs, and lands on the first structure's type: 17 + 2 = 19. The file, variable and log
    // labels at the upper left have no field of their own. In the neighbour lists made by
    // numbers(1, 24) a value is its position plus one, whereas in SE MAXEMPT, which starts at 0,
    // the two are equal.
    b.framed_screen()
        .line(3, 0, 3, 79)
        .line(10, 0, 10, 79)
        .line(3, 25, 10, 25)
        .line(8, 0, 8, 25)
        .label(0, 32, 2, " O P T I O N S ")
        .label(2, 2, 0, "Data File :")
        .label(4, 2, 0, "X Variable:")
        .label(5, 2, 0, "Y Variable:")
        .label(6, 2, 0, "Kriging   :")
        .label(7, 2, 0, "Log option:")
        .label(9, 2, 0, "Kriging Type:")
        .label(4, 26, 0, " Search Ellipse Parameters ")
        .label(6, 27, 0, "R Major :")
        .label(7, 27, 0, "R Minor :")
        .label(8, 27, 0, "Angle   :")
        .label(9, 27, 0, "Min Dist:")
        .label(5, 54, 0, "Distance type :")
        .label(6, 54, 0, "Num. sectors  :")
        .label(7, 54, 0, "Max pts/sector:")
        .label(8, 54, 0, "Min pts to use:")
        .label(9, 54, 0, "Empty sectors :")
        .label(11, 2, 0, "Variogram Model ")
        .label(12, 26, 0, "Nugget:")
        .label(12, 50, 0, "Global Mean:")
        .label(14, 10, 0, "Type")
        .label(14, 27, 0, "Sill")
        .label(14, 35, 0, "Major Range")
        .label(14, 50, 0, "Minor Range")
        .label(14, 64, 0, "Ellipse Angle")
        .label(15, 3, 0, "1")
        .label(16, 3, 0, "2")
        .label(17, 3, 0, "3")
        .label(18, 3, 0, "4")
        .menu("OPTIONS")
        .item("OPTIONS1", "Type", 22, 2, PLAIN, {6, 0, 0, 5, 1},
              menu_help(37, "Select type of kriging to use"))
        .item("OPTIONS2", "Search", 22, 8, PLAIN, {6, 0, 0, -1, 1},
              menu_help(48, "Enter parameters for neighborhood search"))
        .item("OPTIONS3", "Model", 22, 16, PLAIN, {14, 0, 0, -1, 1},
              menu_help(31, "Specify variogram model"))
        .item("OPTIONS4", "Execute", 22, 23, PLAIN, {999, 0, 0, -1, 1},
              menu_help(39, "Begin kriging the sample values"))
        .item("OPTIONS5", "Debug", 22, 32, PLAIN, {0, 0, 0, -1, 1},
              listed_help(
                  65, {{23, 2, 0, "Debug Options (controlled with ___Lock keys)"},
                       {20, 2, 2, "System - ScrollLock, Weights - NumLock, Search - CapsLock"}}))
        .item("OPTIONS6", "Quit", 22, 39, PLAIN, {999, 0, 0, -1, -5},
              menu_help(29, "Return to main screen"))
        .toggle("TY GREST", 8, 9, 16, PLAIN, {-7, 0, 0, 0, 0}, {"Ordinary", "Simple  "},
                prompt_help(48, "Select type of kriging (use <space> bar)"))
        .real("SE RMAJOR", 13, 6, 37, PLAIN, {1, -8, 1, 4, 5},
              prompt_help(51, "Enter search ellipse major (longest) radius"))
        .real("SE RMINOR", 13, 7, 37, PLAIN, {1, -1, 1, 4, 5},
              prompt_help(51, "Enter search ellipse minor (shorter) radius"))
        .real("SE ANGLE", 13, 8, 37, PLAIN, {1, -1, 1, 4, 5},
              prompt_help(60, "Enter angle between X axis and major radius (0..180)"))
        .real("SE MINDIST", 13, 9, 37, PLAIN, {1, -1, 1, 4, 5},
              prompt_help(48, "Enter minimum distance between neighbors"))
        .toggle("SE DTYPE", 9, 5, 70, PLAIN, {1, -1, 1, -12, -4}, {"Euclidean", "Variogram"},
                prompt_help(46, "Select distance type (use <space> bar)"))
        .toggle("SE ETYPE", 2, 6, 70, PLAIN, {1, -1, 1, -5, -4}, {" 1", " 4", " 8"},
                prompt_help(62, "Select # of sectors for declustering (use <space> bar)"))
        .toggle("SE MAXPO", 2, 7, 70, PLAIN, {1, -1, 1, -5, -4}, numbers(1, 24),
                prompt_help(65, "Select max neighbors to use in a sector (use <space> bar)"))
        .toggle("SE MINPT", 2, 8, 70, PLAIN, {1, -1, 1, -5, -4}, numbers(1, 24),
                prompt_help(65, "Select minimum neighbors in search area (use <space> bar)"))
        .toggle("SE MAXEMPT", 2, 9, 70, PLAIN, {-16, -1, -16, -5, -16}, numbers(0, 7),
                prompt_help(60, "Select # consecutive empty sectors (use <space> bar)"))
        .real("VM NUGGET", 13, 12, 34, PLAIN, {2, -17, 2, -17, 2},
              prompt_help(30, "Enter the nugget value"))
        .real("VM MGLOBAL", 13, 12, 63, PLAIN, {1, -1, 1, -1, 1},
              prompt_help(46, "Enter global mean (for simple kriging)"));
    // The blank first entry lets a row show no structure type. The entries are padded to the field
    // width of 10, so a shorter name fully covers a longer one.
    const std::vector<std::string> types = {"          ", "Spherical ", "Gaussian  ", "Exponent. ",
                                            "Linear    "};
    // The tests for k == 4, the offsets of 14 and 38 and the row labels 1 to 4 above all count on
    // four structures of five fields, so a different MAXSTRUCT needs them changed together.
    for (int32_t k = 1; k <= MAXSTRUCT; ++k) {
        // Structures 1 to 4 fall on rows 15 to 18, beside their number labels.
        const int32_t row = 14 + k;
        const std::string digit = std::to_string(k);
        // The first row is reached from the nugget, the last one leads back to the menu.
        const int32_t up = k == 1 ? 14 : -5, down = k == 4 ? -14 : 5;
        // The type column is the left edge of the table, so left goes to the menu from each row:
        // the type of structure 3 is field 29, and -19 - 10 = -29 leads to 0. Up does so only from
        // the first row; elsewhere it moves one structure back, five fields.
        const int32_t type_up = k == 1 ? -19 : -5, type_left = k == 1 ? -19 : -19 - 5 * (k - 1);
        // The prompt of the first structure has one more blank than the others, hence 63 in place
        // of 62 for it.
        b.toggle(structure_field("TYPE  ", k).view(), 10, row, 6, PLAIN,
                 {1, type_up, k == 4 ? -14 : 5, type_left, 1}, types,
                 prompt_help(k == 1 ? 63 : 62, std::string("Select type of variogram structure ") +
                                                   (k == 1 ? " " : "") + digit +
                                                   " (use <space> bar)"));
        // Up and down wrap between columns at the ends of the table. From the sill of structure 4,
        // field 35, down gives 35 - 14 = 21, the major range of structure 1; up from there gives
        // 21 + 14 = 35 again.
        b.real(structure_field("SILL  ", k).view(), 13, row, 18, PLAIN, {1, up, down, -1, 1},
               prompt_help(57, "Enter C (Sill - Nugget) parameter for structure " + digit));
        b.real(structure_field("RMAJOR", k).view(), 13, row, 33, PLAIN, {1, up, down, -1, 1},
               prompt_help(57, "Enter largest R (range) parameter for structure " + digit));
        b.real(structure_field("RMINOR", k).view(), 13, row, 48, PLAIN, {1, up, down, -1, 1},
               prompt_help(58, "Enter smallest R (range) parameter for structure " + digit));
        // The angle of structure 4 is field 38, the last of the screen, so next, down and right
        // all return to the menu at 0. Up still goes one structure back and left to the minor
        // range.
        const engine::Links last = {-38, -5, -38, -1, -38};
        // In the first three rows next and right are 1, which leads from the end of a row to the
        // type of the following structure.
        b.real(structure_field("ANGLE ", k).view(), 13, row, 63, PLAIN,
               k == 4 ? last : engine::Links{1, up, down, -1, 1},
               prompt_help(64, "Enter angle [0..180[ from X axis to largest ellipse axis"));
    }
}

// Counting RESULTS as 0, the items are 1 to 6, OUTFILE is 7, TYPSCATTER 8 and TYPHISTOGM 9.
// Scatter Plot, Histogram and Write reach their fields by 2 + 6, 3 + 6 and 4 + 3. The entries of
// both graph lists stand in the order of the type numbers of SCATPLOT and ERRHISTO, 0 then 1, and
// SCATPLOT selects entry 0 again when it ends, so the order must not change on one side alone.
void results_screen(FormBuilder& b) {
    // The table of statistics consists of row and column labels only; no field holds its figures.
    // The three fields below it share row 20 and overlap in columns, so only one of them can be
    // shown at a time.
    b.framed_screen()
        .line(7, 0, 7, 79)
        .line(9, 0, 9, 79)
        .label(0, 32, 2, " R E S U L T S ")
        .label(2, 2, 0, "Data File  :")
        .label(3, 2, 0, "X Variable :")
        .label(4, 2, 0, "Y Variable :")
        .label(5, 2, 0, "Kriging    :")
        .label(6, 2, 0, "Type       :")
        .label(5, 40, 0, "# Data used    :")
        .label(6, 40, 0, "# Missing data :")
        .label(8, 18, 0, "Variable")
        .label(8, 31, 0, "Estimate")
        .label(8, 42, 0, "Difference")
        .label(8, 54, 0, "Kriging Std")
        .label(8, 72, 0, "Zscore")
        .label(10, 2, 0, "Minimum    :")
        .label(11, 2, 0, "25th %tile :")
        .label(12, 2, 0, "Median     :")
        .label(13, 2, 0, "75th %tile :")
        .label(14, 2, 0, "Maximum    :")
        .label(16, 2, 0, "N          :")
        .label(17, 2, 0, "Mean       :")
        .label(18, 2, 0, "Std. Dev.  :")
        .menu("RESULTS")
        .item("RESULTS1", "Error Map", 22, 2, PLAIN, {6, 0, 0, 5, 1},
              menu_help(42, "Map of kriging error (differences)"))
        .item("RESULTS2", "Scatter Plot", 22, 13, PLAIN, {6, 0, 0, -1, 1},
              menu_help(32, "Scatter plot of results"))
        .item("RESULTS3", "Histogram", 22, 27, PLAIN, {6, 0, 0, -1, 1},
              menu_help(37, "Histogram of estimation error"))
        .item("RESULTS4", "Write", 22, 38, PLAIN, {3, 0, 0, -1, 1},
              menu_help(40, "Write the results to a data file"))
        .item("RESULTS5", "Examine", 22, 45, PLAIN, {999, 0, 0, -1, 1},
              menu_help(27, "Examine the results"))
        .item("RESULTS6", "Quit", 22, 54, PLAIN, {999, 0, 0, -1, -5},
              menu_help(31, "Return to the main menu"))
        .text("OUTFILE", 14, 20, 42, PLAIN, {-7, 0, 0, 0, 0},
              prompt_help(47, "Enter the name of the results data file"))
        .toggle("TYPSCATTER", 21, 20, 45, PLAIN, {-8, 0, 0, 0, 0},
                {"Observed vs. Estimate", "Estimate vs. Error   "},
                prompt_help(50, "Select scatter plot type (use <space> bar)"))
        .toggle("TYPHISTOGM", 28, 20, 42, PLAIN, {-6, 0, 0, 0, 0},
                {"   Frequency vs. (z* - z)   ", "Frequency vs. (z* - z)/ksdev"},
                prompt_help(47, "Select histogram type (use <space> bar)"));
}

// Only the column headings are fixed here; the area below them carries no labels and is free for
// the list. The five links of EXAMINE are equal, so they do not tell one direction from another.
void examine_screen(FormBuilder& b) {
    b.framed_screen()
        .label(0, 24, 2, " E X A M I N E   R E S U L T S ")
        .label(2, 6, 0, "#")
        .label(2, 11, 0, "Observation")
        .label(2, 28, 0, "Estimate")
        .label(2, 40, 0, "Difference")
        .label(2, 53, 0, "Kriging Std")
        .label(2, 72, 0, "Zscore")
        .text("EXAMINE", 1, 1, 1, {0, 0}, {-9, -9, -9, -9, -9});
}

} // namespace

// Builds the name under which a structure's field is declared and found, so both sides should come
// through here. The kind is padded to six characters to keep the digit in one place: "SILL" and 2
// give "VM SILL  2", the same as "SILL  " and 2. A k above 9 would make the name longer.
engine::FieldName structure_field(std::string_view kind, int32_t k) {
    return engine::FieldName("VM " + fortio::pad(kind, 6) + std::to_string(k));
}

// The screens enter the form in the order of these calls. Their links are relative and stay within
// one screen, so a change to one screen leaves the offsets of the others valid.
engine::FormStorage holdout_form() {
    FormBuilder b;
    intro(b);
    main_screen(b);
    options_screen(b);
    results_screen(b);
    examine_screen(b);
    engine::FormStorage form = b.build();
    // Runs after build because SETLIST works on the finished form. The position is 0-based in a
    // list that starts at 1, so 7 selects 8; a list starting at 0 would need 8 here.
    engine::SETLIST(form, "SE MAXPO", 7); // 8 per sector
    return form;
}

} // namespace sorvan::holdout
