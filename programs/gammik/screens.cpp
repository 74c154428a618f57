// gammik's eight screens as data: labels, frames and fields.
#include "screens.h"

#include "engine/declare.h"

#include <cstdio>
#include <string>

namespace sorvan::gammik {
namespace {

using engine::FormBuilder;
using engine::Help;
using engine::PLAIN;

// Pads with a blank, not a zero: 1 gives " 1" and 24 gives "24". Labels line up this way, and
// limit_field builds its names from the same text, so a change here also renames the lag limit
// fields.
std::string two_digits(int k) {
    // Room for seven characters and the terminator; snprintf cuts off anything longer instead of
    // running past the end.
    char s[8];
    std::snprintf(s, sizeof s, "%2d", k);
    return s;
}

// Text only, apart from INTRO, a field one character wide at row 20 and column 77. There is no
// menu here, and its links are zero because no other field exists on the screen to move to.
void intro(FormBuilder& b) {
    // Positions are row, then column, counted from 0: a line gives its two ends, a label its
    // start. The number after a label's position is 2 for the title in the top row and 0 for the
    // other labels.
    b.framed_screen()
        .line(14, 0, 14, 79)
        .label(0, 11, 2, " G A M M I K  (Version 1.2.1)  I n t r o d u c t i o n ")
        .label(2, 2, 0, "GAMMIK computes and displays variograms.  Data are read from pair")
        .label(3, 2, 0, "       comparison (PCF) files produced by program DUOMAK.")
        .label(4, 2, 0, "      (For more information, refer to the Sorvan reference manual.)")
        .label(6, 2, 0, "- Pair comparison files contain distances, directions, and pair pointers")
        .label(7, 2, 0, "     for all pairs of (2D) sample points in a Sorvan data file.")
        .label(8, 2, 0, "- Tolerances may be set for pair directions and lag distance intervals.")
        .label(9, 2, 0, "- Variogram plots, boxplots, scatter plots, and histograms may be viewed.")
        .label(10, 2, 0, "- Individual class results may be examined in a list of pair values.")
        .label(11, 2, 0, "- Variograms may be fitted with a model of up to 4 variogram structures.")
        .label(12, 2, 0, "- Intermediate results may be saved in a Sorvan data file for analysis.")
        .label(15, 2, 0, "  Name the pair comparison file and the variable on the main screen,")
        .label(16, 2, 0, "  set the direction and the distance classes on the options screen,")
        .label(17, 2, 0, "  then Execute to list the results, plot them and enter a model.")
        .label(18, 2, 0, "  Quit on the main menu ends the program.")
        .text("INTRO", 1, 20, 77, {0, 0}, {});
}

// A menu in row 22 leads to the fields above it. The links in braces are ENTER, UP, DOWN, LEFT and
// RIGHT, each an offset from the current entry in the order of the calls below, so adding,
// removing or moving an entry means recounting every link that crosses it.
void main_screen(FormBuilder& b) {
    // The menu itself counts as entry 1. MAIN1 is entry 2, and its ENTER link of 6 reaches
    // FILEPREFIX, entry 8, whose -7 returns to the menu. In the same way MAIN4, entry 5, goes 7 on
    // to MINZ, entry 12, and MAXZ, entry 13, returns with -12. LEFT on the first item (5) and
    // RIGHT on the last (-5) close the row of six items into a ring. The longer help texts start
    // at column 42, right of the dividing line at column 39, and must stay inside that box.
    b.framed_screen()
        .line(5, 0, 5, 79)
        .line(5, 39, 19, 39)
        .line(9, 0, 9, 79)
        .line(14, 0, 14, 39)
        .label(0, 28, 2, " G A M M I K  (1.2.1) ")
        .label(2, 22, 0, "A program for computing variograms")
        .label(4, 2, 0, "File Prefix:")
        .label(6, 3, 0, "File ")
        .label(8, 2, 0, "Pair Comparison File:")
        .label(10, 3, 0, "Variable ")
        .label(11, 10, 0, "  Variable:")
        .label(12, 10, 0, "Log Option:")
        .label(15, 2, 0, "Limits ")
        .label(16, 10, 0, "Minimum:")
        .label(17, 10, 0, "Maximum:")
        .label(6, 42, 0, " Vars :         # Kept    :")
        .label(7, 42, 0, " Data :         # Obs<=0  :")
        .label(8, 42, 0, " Pairs:         # Missing :")
        .menu("MAINMENU")
        .item("MAIN1", "Prefix", 22, 2, PLAIN, {6, 0, 0, 5, 1},
              Help(35, {{23, 2, 0, "Enter the Prefix for files"},
                        {11, 42, 0, "            Prefix"},
                        {13, 42, 0, " Use this option to enter a prefix"},
                        {14, 42, 0, " which is used to build file names"},
                        {15, 42, 0, " used by the program."}}))
        .item("MAIN2", "Data", 22, 10, PLAIN, {6, 0, 0, -1, 1},
              Help(35, {{23, 2, 0, "Enter the Pair Comparison File name"},
                        {11, 42, 0, "            File"},
                        {13, 42, 0, " Use this option to specify the"},
                        {14, 42, 0, " Pair Comparison File (PCF)."},
                        {16, 42, 0, "PCFs are produced by program DUOMAK"}}))
        .item("MAIN3", "Variable", 22, 16, PLAIN, {6, 0, 0, -1, 1},
              Help(35, {{23, 2, 0, "Select variable (and log option)"},
                        {11, 42, 0, "           Variable"},
                        {13, 42, 0, " Use this option to specify the"},
                        {14, 42, 0, " variable to be used for computing"},
                        {15, 42, 0, " the variogram and the log option"},
                        {16, 42, 0, " (for computing Log Variograms)."}}))
        .item("MAIN4", "Limits", 22, 26, PLAIN, {7, 0, 0, -1, 1},
              Help(35, {{23, 2, 0, "Specify limits for the variable"},
                        {11, 42, 0, "             Limits"},
                        {13, 42, 0, " This is used to place upper or"},
                        {14, 42, 0, " lower limits on the values to"},
                        {15, 42, 0, " be used in the variogram comput-"},
                        {16, 42, 0, " ation."}}))
        .item("MAIN5", "Options/Execute", 22, 34, PLAIN, {999, 0, 0, -1, 1},
              Help(34, {{23, 2, 0, "Specify variogram options, compute"},
                        {11, 42, 0, "       Variogram Options"},
                        {13, 42, 0, "Use this option to display the"},
                        {14, 42, 0, "Variogram Options Screen and menu."},
                        {15, 42, 0, "Variogram options may be selected"},
                        {16, 42, 0, "and the variogram may be computed."}}))
        .item("MAIN6", "Quit", 22, 51, PLAIN, {999, 0, 0, -1, -5},
              Help(36, {{23, 2, 0, "Exit the program"},
                        {11, 42, 0, "              Quit"},
                        {13, 42, 0, " Use this option to exit the program"}}))
        .text("FILEPREFIX", 50, 4, 14, PLAIN, {-7, 0, 0, 0, 0},
              Help(35, {{23, 2, 0, "Enter the Prefix for files"},
                        {10, 42, 0, " This character string is used to"},
                        {11, 42, 0, " build a file name for accessing"},
                        {12, 42, 0, " or creating files.  Anything can"},
                        {13, 42, 0, " be entered here, but if it doesnt"},
                        {14, 42, 0, " help to form a valid file name or"},
                        {15, 42, 0, " directory, you will see an error"},
                        {16, 42, 0, " message when the file is accessed."},
                        {18, 42, 0, "  (Press the <Enter> key to exit)"}}))
        .text("PAIRFILE", 14, 8, 24, PLAIN, {-8, 0, 0, 0, 0},
              Help(42, {{20, 2, 0, "Enter the name of the pair comparison file"}}))
        .toggle("ZVARIABLE", 10, 11, 22, PLAIN, {1, 0, 0, 0, 0}, MAXVARS,
                Help(43, {{20, 2, 0, "Select variogram variable (use <space> bar)"}}))
        .toggle("LOGOPTION", 3, 12, 22, PLAIN, {-10, -1, 0, 0, 0}, {"Off", " On"},
                Help(35, {{20, 2, 0, "Select log option (use <space> bar)"}}))
        .real("MINZ", 13, 16, 19, PLAIN, {1, 0, 0, 0, 0},
              Help(39, {{20, 2, 0, "Enter the minimum variable value to use"}}))
        .real("MAXZ", 13, 17, 19, PLAIN, {-12, 0, 0, 0, 0},
              Help(39, {{20, 2, 0, "Enter the maximum variable value to use"}}));
}

// Direction and lag spacing are entered on the left, and the limits of the separate classes in two
// columns of twelve on the right. The fields of those limits follow the six named ones, which
// fixes the offsets used in the menu and in the last loop.
void options_screen(FormBuilder& b) {
    // The vertical lines stop at row 19, which leaves row 20 for the help of the fields, row 22
    // for the menu and row 23 for the help of its items.
    b.framed_screen()
        .line(4, 0, 4, 79)
        .line(4, 30, 19, 30)
        .line(12, 0, 12, 30)
        .line(6, 30, 6, 79)
        .line(6, 54, 19, 54)
        .label(0, 32, 2, " O P T I O N S ")
        .label(1, 2, 0, "Variable :")
        .label(2, 2, 0, "Minimum  :")
        .label(3, 2, 0, "Maximum  :")
        .label(1, 48, 0, "Pair File     :")
        .label(2, 48, 0, "Min. Distance :")
        .label(3, 48, 0, "Max. Distance :")
        .label(6, 2, 0, "Direction ")
        .label(8, 2, 0, "Direction    :")
        .label(9, 2, 0, "Tolerance    :")
        .label(10, 2, 0, "Max Bandwidth:")
        .label(14, 2, 0, "Lag Spacing ")
        .label(16, 2, 0, "Minimum      :")
        .label(17, 2, 0, "Maximum      :")
        .label(18, 2, 0, "Increment    :")
        .label(5, 32, 0, "Lag")
        .label(5, 43, 0, "Distance")
        .label(5, 57, 0, "Lag")
        .label(5, 68, 0, "Distance");
    // Classes 1 to 12 fill rows 7 to 18 at column 32 and classes 13 to 24 the same rows at column
    // 57: class 13 gives 13 - 6 = 7. A class beyond 24 would run past row 18.
    for (int k = 1; k <= MAXLAGS; ++k)
        b.label(k <= 12 ? 6 + k : k - 6, k <= 12 ? 32 : 57, 0, two_digits(k));
    // With VOMENU as entry 1, VO1 goes 6 on to DIRECTION, entry 8. VO2, entry 3, goes 8 on to
    // LAGMINDIST, entry 11, and VO3, entry 4, goes 10 on to the first class limit, entry 14. Each
    // group ends by returning to entry 1: BANDWIDTH, entry 10, with -9 and LAGINCDIST, entry 13,
    // with -12.
    b.menu("VOMENU")
        .item("VO1", "Direction", 22, 2, PLAIN, {6, 0, 0, 5, 1},
              Help(45, {{23, 2, 0, "Specify pair orientation (selection) criteria"}}))
        .item("VO2", "New Lags", 22, 13, PLAIN, {8, 0, 0, -1, 1},
              Help(34, {{23, 2, 0, "Choose new pair distance intervals"}}))
        .item("VO3", "Change Lags", 22, 23, PLAIN, {10, 0, 0, -1, 1},
              Help(28, {{23, 2, 0, "Edit pair distance intervals"}}))
        .item("VO4", "Post Plot", 22, 36, PLAIN, {999, 0, 0, -1, 1},
              Help(24, {{23, 2, 0, "View a post plot of data"}}))
        .item("VO5", "Execute", 22, 47, PLAIN, {999, 0, 0, -1, 1},
              Help(53, {{23, 2, 0, "Compute results - display graphics and modelling menu"}}))
        .item("VO6", "Quit", 22, 56, PLAIN, {999, 0, 0, -1, -5},
              Help(34, {{23, 2, 0, "Return to the main menu and screen"}}))
        .real("DIRECTION", 13, 8, 17, PLAIN, {1, 0, 0, 0, 0},
              Help(73, {{20, 2, 0,
                         "Enter variogram direction between 0:180 degrees (X-axis = 0, Y-axis = "
                         "90)"}}))
        .real("TOLERANCE", 13, 9, 17, PLAIN, {1, 0, 0, 0, 0},
              Help(75, {{20, 2, 0,
                         "Enter tolerance (half angle) between 0:90 degrees (X-axis = 0, Y-axis "
                         "= 90)"}}))
        .real("BANDWIDTH", 13, 10, 17, PLAIN, {-9, 0, 0, 0, 0},
              Help(67, {{20, 2, 0,
                         "Enter the max. perpendicular distance from the direction centerline"}}))
        .real("LAGMINDIST", 13, 16, 17, PLAIN, {1, 0, 0, 0, 0},
              Help(37, {{20, 2, 0, "Enter the minimum inter-pair distance"}}))
        .real("LAGMAXDIST", 13, 17, 17, PLAIN, {1, 0, 0, 0, 0},
              Help(37, {{20, 2, 0, "Enter the maximum inter-pair distance"}}))
        .real("LAGINCDIST", 13, 18, 17, PLAIN, {-12, 0, 0, 0, 0},
              Help(41, {{20, 2, 0, "Enter the distance between pair intervals"}}));
    // These fields must be added in class order directly after LAGINCDIST, because class k is then
    // entry 13 + k and its neighbours are one step away. The row and column rule is that of the
    // labels above, so both have to change together.
    for (int k = 1; k <= MAXLAGS; ++k) {
        // UP from class 1, entry 14, goes back 13 to the menu; ENTER and DOWN from class 24, entry
        // 37, go back 36 to it. The 24 is written out, so another MAXLAGS needs a new last class
        // and new offsets here.
        const int32_t enter = k == 24 ? -36 : 1, up = k == 1 ? -13 : -1, down = k == 24 ? -36 : 1;
        // Thirteen characters from column 37 end at column 49, before the line at column 54; those
        // from column 63 end at 75, inside the frame. These fields carry no help text.
        b.real(limit_field(k).view(), 13, k <= 12 ? 6 + k : k - 6, k <= 12 ? 37 : 63, PLAIN,
               {enter, up, down, 0, 0});
    }
}

// Two menus share this screen: VRMENU in row 22 and LAGMENU, whose items are the class numbers in
// front of the result rows.
void results_screen(FormBuilder& b) {
    // VR1, entry 2, goes 6 on to GAMMIKTYPE, entry 8, whose -7 returns to VRMENU. Its choices
    // stand in the order of the title tables in GAMTITLES: variogram, relative, madogram, InvCov.
    // Each is filled out to the field's ten characters. LAGMENU comes last, so that the items
    // added by the loop follow it.
    b.framed_screen()
        .line(4, 0, 4, 79)
        .line(0, 26, 4, 26)
        .line(0, 54, 4, 54)
        .line(6, 0, 6, 79)
        .line(4, 39, 19, 39)
        .label(0, 32, 2, " R E S U L T S ")
        .label(1, 2, 0, "Variable:")
        .label(2, 2, 0, "Minimum :")
        .label(3, 2, 0, "Maximum :")
        .label(2, 28, 0, "Estimator   :")
        .label(3, 28, 0, "Total Pairs :")
        .label(1, 56, 0, "Direction :")
        .label(2, 56, 0, "Tolerance :")
        .label(3, 56, 0, "BandWidth :")
        .label(5, 5, 0, "Pairs")
        .label(5, 12, 0, "Avg Distance")
        .label(5, 30, 0, "Estimate")
        .label(5, 44, 0, "Pairs")
        .label(5, 51, 0, "Avg Distance")
        .label(5, 69, 0, "Estimate")
        .menu("VRMENU")
        .item("VR1", "Type", 22, 2, PLAIN, {6, 0, 0, 5, 1},
              Help(45, {{23, 2, 0, "Select type of estimator to display and model"}}))
        .item("VR2", "Plot", 22, 8, PLAIN, {999, 0, 0, -1, 1},
              Help(48, {{23, 2, 0, "Plot the selected estimator vs. average distance"}}))
        .item("VR3", "Box Plot", 22, 14, PLAIN, {999, 0, 0, -1, 1},
              Help(57, {{23, 2, 0, "Plot the distribution of squared differences for each lag"}}))
        .item("VR4", "Lag Results", 22, 24, PLAIN, {999, 0, 0, -1, 1},
              Help(40, {{23, 2, 0, "View detailed results for a specific lag"}}))
        .item("VR5", "Model", 22, 37, PLAIN, {999, 0, 0, -1, 1},
              Help(46, {{23, 2, 0, "Select the variogram modelling screen and menu"}}))
        .item("VR6", "Quit", 22, 44, PLAIN, {999, 0, 0, -1, -5},
              Help(38, {{23, 2, 0, "Return to the variogram options screen"}}))
        .toggle("GAMMIKTYPE", 10, 2, 42, PLAIN, {-7, 0, 0, 0, 0},
                {" Variogram", "  Relative", "  Madogram", "  InvCov  "},
                Help(55, {{20, 2, 0, "Select estimator to display and model (use <space> bar)"}}))
        .menu("LAGMENU");
    // The class numbers are menu items and not labels as on the options screen, so a class can be
    // picked at the row that shows it. They sit just left of the two Pairs headings, at columns 2
    // and 41.
    for (int k = 1; k <= MAXLAGS; ++k) {
        // UP and DOWN run through all 24 classes as a ring: class 1 goes 23 on to class 24, which
        // goes 23 back. Both offsets are the class count less one and change with it. LEFT and
        // RIGHT are zero, so there is no link from one column of classes to the other.
        const int32_t up = k == 1 ? 23 : -1, down = k == 24 ? -23 : 1;
        // Class 12 lands in row 18 at column 2, class 13 in row 7 at column 41.
        b.item(chooser_item(k).view(), two_digits(k), k <= 12 ? 6 + k : k - 6, k <= 12 ? 2 : 41,
               PLAIN, {999, up, down, 0, 0});
    }
}

// The results of a single class. GT and LE in the distance labels state which end belongs to it: a
// pair exactly at the maximum distance is in, one exactly at the minimum is not.
void lag_results_screen(FormBuilder& b) {
    // Only LR4 leads to a field: as entry 5 it goes 2 on to LAGFILE, entry 7, which returns to the
    // menu with -6. LAGFILE has no label of its own. Its help text serves as the prompt, filling
    // columns 2 to 40 of row 20, and the field follows at column 42; a longer prompt would run
    // into it.
    b.framed_screen()
        .line(1, 38, 4, 38)
        .line(4, 0, 4, 79)
        .line(10, 38, 19, 38)
        .line(10, 0, 10, 79)
        .label(0, 27, 2, " L A G  R E S U L T S ")
        .label(2, 2, 0, "Lag Number        :")
        .label(3, 2, 0, "Number of Pairs   :")
        .label(1, 43, 0, "Min Distance (GT) :")
        .label(2, 43, 0, "Max Distance (LE) :")
        .label(3, 43, 0, "Average Distance  :")
        .label(5, 2, 0, "                All data       Lag data   From (pairs)      To (pairs)")
        .label(7, 2, 0, "Mean     :")
        .label(8, 2, 0, "Variance :")
        .label(11, 2, 0, "  Spatial correlation estimators")
        .label(13, 2, 0, "Variogram         :")
        .label(14, 2, 0, "Relative Vario.   :")
        .label(15, 2, 0, "Madogram          :")
        .label(16, 2, 0, "InvCov Vario.:")
        .label(11, 43, 0, "   Statistics for difference^2")
        .label(13, 43, 0, "Minimum           :")
        .label(14, 43, 0, "25th %-tile       :")
        .label(15, 43, 0, "Median            :")
        .label(16, 43, 0, "Mean              :")
        .label(17, 43, 0, "75th %-tile       :")
        .label(18, 43, 0, "Maximum           :")
        .menu("LRMENU")
        .item("LR1", "Histogram", 22, 2, PLAIN, {999, 0, 0, 4, 1},
              Help(24, {{23, 2, 0, "Generate a Lag-Histogram"}}))
        .item("LR2", "Scatter", 22, 13, PLAIN, {999, 0, 0, -1, 1},
              Help(56, {{23, 2, 0, "Generate a scatter plot of pair values (1st Pts vs. 2nd)"}}))
        .item("LR3", "Examine", 22, 22, PLAIN, {999, 0, 0, -1, 1},
              Help(29, {{23, 2, 0, "Examine pair data for the lag"}}))
        .item("LR4", "Write", 22, 31, PLAIN, {2, 0, 0, -1, 1},
              Help(54, {{23, 2, 0, "Save pair values, distances, and differences in a file"}}))
        .item("LR5", "Quit", 22, 38, PLAIN, {999, 0, 0, -1, -4},
              Help(38, {{23, 2, 0, "Return to the variogram results screen"}}))
        .text("LAGFILE", 14, 20, 42, PLAIN, {-6, 0, 0, 0, 0},
              Help(39, {{20, 2, 0, "Enter the name of the lag results file:"}}));
}

// Class results are listed beside the model being fitted to them. The list runs down the left half
// and ends in the upper right, above the line in row 9; the nugget and the structures are entered
// below that line.
void model_screen(FormBuilder& b) {
    b.framed_screen()
        .line(1, 39, 19, 39)
        .line(9, 39, 9, 79)
        .label(0, 34, 2, " M O D E L ")
        .label(1, 4, 0, " Pairs")
        .label(1, 11, 0, " Avg Distance")
        .label(1, 25, 0, "        Value")
        .label(1, 43, 0, " Pairs")
        .label(1, 50, 0, " Avg Distance")
        .label(1, 64, 0, "        Value");
    // Seventeen classes fit on the left, in rows 2 to 18. Classes 18 to 24 go to rows 2 to 8 on
    // the right, so class 24 is the last that stays clear of the line in row 9.
    for (int k = 1; k <= MAXLAGS; ++k)
        b.label(k <= 17 ? k + 1 : k - 16, k <= 17 ? 2 : 41, 0, two_digits(k));
    b.label(10, 40, 0, " Model ").label(11, 57, 0, "Nugget :");
    // Rows 15 to 18, the same rows the fields of the structures take in the loop further down.
    for (int i = 1; i <= MAXSTRUCT; ++i)
        b.label(14 + i, 42, 0, two_digits(i));
    b.label(13, 43, 0, "Type").label(13, 54, 0, "       Sill").label(13, 67, 0, "      Range");

    // MOMENU is entry 1 and NUGGET entry 6, which MDEL1, entry 2, reaches with 4. NUGGET goes back
    // to the menu with -5 on UP and LEFT, and on to structure 1 with 1. The structure fields must
    // follow it directly, three to a structure, for the table of links to hold.
    b.menu("MOMENU")
        .item("MDEL1", "Model", 22, 2, PLAIN, {4, 0, 0, 3, 1},
              Help(31, {{23, 2, 0, "Edit, or enter model parameters"}}))
        .item("MDEL2", "Plot", 22, 9, PLAIN, {999, 0, 0, -1, 1},
              Help(28, {{23, 2, 0, "Plot the variogram and Model"}}))
        .item("MDEL3", "Options", 22, 15, PLAIN, {999, 0, 0, -1, 1},
              Help(31, {{23, 2, 0, "Select the graph options screen"}}))
        .item("MDEL4", "Quit", 22, 24, PLAIN, {999, 0, 0, -1, -3},
              Help(38, {{23, 2, 0, "Return to the variogram results screen"}}))
        .real("NUGGET", 13, 11, 65, PLAIN, {1, -5, 1, -5, 1},
              Help(30, {{20, 2, 0, "Enter the nugget effect value"}}));
    // Links of the type, C and range fields of structures 1 to 4, as ENTER UP DOWN LEFT RIGHT.
    const engine::Links links[MAXSTRUCT][3] = {
        {{1, -1, 3, -6, 1}, {1, 8, 3, -1, 1}, {1, 8, 3, -1, 1}},
        {{1, -3, 3, -9, 1}, {1, -3, 3, -1, 1}, {1, -3, 3, -1, 1}},
        {{1, -3, 3, -12, 1}, {1, -3, 3, -1, 1}, {1, -3, 3, -1, 1}},
        {{1, -3, -8, -15, 1}, {1, -3, -8, -1, 1}, {-17, -3, -17, -1, -17}},
    };
    // Structure i takes entries 3i + 4 to 3i + 6, so 3 moves one row down in the same column. DOWN
    // at the foot of a column continues at the top of the next: the type of structure 4, entry 16,
    // goes back 8 to the first C value, entry 8, whose UP of 8 is the way back. LEFT from a type
    // returns to the menu, as do ENTER, DOWN and RIGHT from the last range, entry 18, with -17.
    // Another MAXSTRUCT needs new rows in the table and new wrap offsets.
    for (int i = 1; i <= MAXSTRUCT; ++i) {
        const int32_t row = 14 + i;
        const std::string n = std::to_string(i);
        // The calls must keep the order type, C value, range, which is the order of the columns in
        // the table of links. The first choice is blank and stands for no structure; the others
        // are padded to the field's ten characters. The three fields of a row end at columns 52,
        // 65 and 78, so the last one just fits inside the frame.
        b.toggle(structure_field("MOTYPE", i).view(), 10, row, 43, PLAIN, links[i - 1][0],
                 {"          ", "Spherical ", "Gaussian  ", "Exponent. ", "Linear    "},
                 Help(54, {{20, 2, 0,
                            "Select type of variogram structure " + n + " (use <space> bar)"}}))
            .real(structure_field("MOPARMA", i).view(), 12, row, 54, PLAIN, links[i - 1][1],
                  Help(33, {{20, 2, 0, "Enter the C value (Sill - Nugget)"}}))
            .real(structure_field("MOPARMB", i).view(), 12, row, 67, PLAIN, links[i - 1][2],
                  Help(28, {{20, 2, 0, "Enter the range of influence"}}));
    }
}

// The fields here are those GAMTITLES fills by name, TITLE1 to TITLE4, the two tick spacings and
// the four limits, so a field renamed here must be renamed there too.
void graph_options_screen(FormBuilder& b) {
    // GOMENU is entry 1. GO2, entry 3, goes 4 on to TITLE1, entry 7; GO3, entry 4, goes 7 on to
    // XTICSPACE, entry 11; GO4, entry 5, goes 8 on to GMINX, entry 13. The last field of each
    // group returns to the menu: TITLE4 with -9, YTICSPACE with -11, GMAXY with -15. The titles
    // can also be walked with UP and DOWN, and leaving them at either end leads to the menu.
    b.framed_screen()
        .line(9, 0, 9, 79)
        .line(9, 39, 19, 39)
        .label(0, 26, 2, " G R A P H  O P T I O N S ")
        .label(1, 2, 0, "Titles ")
        .label(3, 2, 0, "Main Title :")
        .label(4, 2, 0, "Subtitle   :")
        .label(6, 2, 0, "X Label    :")
        .label(7, 2, 0, "Y Label    :")
        .label(10, 2, 0, "Tickmark Spacing ")
        .label(13, 2, 0, "X Tickmark Spacing :")
        .label(14, 2, 0, "Y Tickmark Spacing :")
        .label(10, 40, 0, " Limits ")
        .label(13, 43, 0, "X Axis Minimum :")
        .label(14, 43, 0, "X Axis Maximum :")
        .label(16, 43, 0, "Y Axis Minimum :")
        .label(17, 43, 0, "Y Axis Maximum :")
        .menu("GOMENU")
        .item("GO1", "Plot", 22, 2, PLAIN, {999, 0, 0, 4, 1},
              Help(30, {{23, 2, 0, "Plot the graph and model curve"}}))
        .item("GO2", "Titles", 22, 8, PLAIN, {4, 0, 0, -1, 1},
              Help(20, {{23, 2, 0, "Specify graph titles"}}))
        .item("GO3", "Tic Spacing", 22, 16, PLAIN, {7, 0, 0, -1, 1},
              Help(23, {{23, 2, 0, "Select tickmark spacing"}}))
        .item("GO4", "Limits", 22, 29, PLAIN, {8, 0, 0, -1, 1},
              Help(29, {{23, 2, 0, "Set the graph boundary limits"}}))
        .item("GO5", "Quit", 22, 37, PLAIN, {999, 0, 0, -1, -4},
              Help(40, {{23, 2, 0, "Return to the variogram modelling screen"}}))
        .text("TITLE1", 60, 3, 15, PLAIN, {1, -6, 1, 0, 0},
              Help(34, {{20, 2, 0, "Enter the main title for the graph"}}))
        .text("TITLE2", 60, 4, 15, PLAIN, {1, -1, 1, 0, 0},
              Help(32, {{20, 2, 0, "Enter the subtitle for the graph"}}))
        .text("TITLE3", 60, 6, 15, PLAIN, {1, -1, 1, 0, 0},
              Help(36, {{20, 2, 0, "Enter the X axis label for the graph"}}))
        .text("TITLE4", 60, 7, 15, PLAIN, {-9, -1, -9, 0, 0},
              Help(36, {{20, 2, 0, "Enter the Y axis label for the graph"}}))
        .real("XTICSPACE", 13, 13, 23, PLAIN, {1, 0, 0, 0, 0},
              Help(42, {{20, 2, 0, "Enter the spacing between X axis tickmarks"}}))
        .real("YTICSPACE", 13, 14, 23, PLAIN, {-11, 0, 0, 0, 0},
              Help(42, {{20, 2, 0, "Enter the spacing between Y axis tickmarks"}}))
        .real("GMINX", 13, 13, 60, PLAIN, {1, 0, 0, 0, 0},
              Help(35, {{20, 2, 0, "Enter a value fo the X axis minimum"}}))
        .real("GMAXX", 13, 14, 60, PLAIN, {1, 0, 0, 0, 0},
              Help(35, {{20, 2, 0, "Enter a value fo the X axis maximum"}}))
        .real("GMINY", 13, 16, 60, PLAIN, {1, 0, 0, 0, 0},
              Help(35, {{20, 2, 0, "Enter a value fo the Y axis minimum"}}))
        .real("GMAXY", 13, 17, 60, PLAIN, {-15, 0, 0, 0, 0},
              Help(35, {{20, 2, 0, "Enter a value fo the Y axis maximum"}}));
}

// Just a title and column headings; the rows between them and the field in row 24 are left free
// for the list of pairs. EXAMINE is the screen's only field, one character wide, and so its links
// are zero.
void examine_screen(FormBuilder& b) {
    b.framed_screen()
        .label(0, 22, 2, " E X A M I N E  R E S U L T S ")
        .label(2, 2, 0,
               "Pair      1st Value     2nd Value      Distance     Direction  Difference^2")
        .text("EXAMINE", 1, 24, 1, {0, 0}, {});
}

} // namespace

// Two_digits makes every name ten characters long: class 1 is "LAGDIST  1" with two blanks, class
// 12 "LAGDIST 12". Code that looks up such a field should build the name here, as a single blank
// before a one-digit class would not match.
engine::FieldName limit_field(int32_t k) {
    return engine::FieldName("LAGDIST " + two_digits(k));
}

// No padding here, unlike limit_field: class 1 is "LAG1" and class 24 "LAG24".
engine::FieldName chooser_item(int32_t k) {
    return engine::FieldName("LAG" + std::to_string(k));
}

// The word is padded to nine characters before the number, so structure 1 gives "MOTYPE   1" and
// "MOPARMA  1", both ten long. That length holds for one-digit structure numbers, which the four
// structures of the model screen keep to.
engine::FieldName structure_field(std::string_view word, int32_t i) {
    return engine::FieldName(fortio::pad(word, 9) + std::to_string(i));
}

// Each function adds one screen to the same builder, and the order of the calls is the order in
// which the builder receives the screens. The links are offsets that stay inside their own screen,
// so they do not depend on this order, but they do depend on the order of the calls within each
// function.
engine::FormStorage gammik_form() {
    FormBuilder b;
    intro(b);
    main_screen(b);
    options_screen(b);
    results_screen(b);
    lag_results_screen(b);
    model_screen(b);
    graph_options_screen(b);
    examine_screen(b);
    return b.build();
}

} // namespace sorvan::gammik
