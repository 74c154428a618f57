// unisum's six screens as data: labels, frames and fields.
#include "screens.h"

#include "engine/declare.h"
#include "state.h"

namespace sorvan::unisum {
namespace {

using engine::FormBuilder;
using engine::Help;
using engine::PLAIN;

// Help(n, ...): n is the length of each help text, after its 8 characters of row, column and flags.

// The header rows of the results screens.
FormBuilder& header_labels(FormBuilder& b) {
    // The labels go to the screen the builder has open, so callers pass the builder after
    // framed_screen() and chain their own labels on the result. The results, histogram and
    // histogram results screens share these four rows, and a change here moves all three. Each
    // label has 13 characters and ends at column 14.
    return b.label(2, 2, 0, "Data File   :")
        .label(3, 2, 0, "Variable    :")
        .label(4, 2, 0, "Lower Limit :")
        .label(5, 2, 0, "Upper Limit :");
}

// Apart from its texts the screen has a single entry, the one-character field INTRO at row 20,
// column 77. It has no menu and no help.
void intro(FormBuilder& b) {
    // The title has 55 characters, so starting at column 13 centres it on 80 columns, with 12 left
    // after it. The version number is written out here and again in the title of the main screen,
    // and both need the same edit. The rule at row 14 parts the list of features from the
    // instructions.
    b.framed_screen()
        .line(14, 0, 14, 79)
        .label(0, 13, 2, " U N I S U M  (Version 1.2.1)  I n t r o d u c t i o n ")
        .label(2, 2, 0, "UNISUM will produce univariate statistics and graphs for variables in a")
        .label(3, 2, 0, "  Sorvan (Sorvan Analysis Suite) data file.")
        .label(4, 2, 0, "  (For more information, refer to the Sorvan reference manual.)")
        .label(6, 2, 0,
               "- Univariate statistics may be computed for any variable in the input file.")
        .label(7, 2, 0, "- A natural log transform may be chosen to compute log statistics")
        .label(8, 2, 0,
               "- A \"weighting factor\" variable may be selected, for weighted statistics.")
        .label(9, 2, 0,
               "- Subsetting limits may be used to limit the computations to a data subset.")
        .label(10, 2, 0, "- A histogram or probability plot can be computed, viewed, and printed.")
        .label(11, 2, 0, "- A ranked listing of data values and order statistics may be viewed.")
        .label(12, 2, 0, "- A report of statistics for all variables in the file may be created.")
        .label(15, 2, 0, "  Name the data file and choose the variable on the main screen, then")
        .label(16, 2, 0, "  Execute to see its statistics, histogram, probability plot and list.")
        .label(17, 2, 0, "  Batch Statistics reports every variable of the file at once.")
        .label(18, 2, 0, "  Quit on the main menu ends the program.")
        .text("INTRO", 1, 20, 77, {0, 0}, {});
}

// The links in braces are offsets in the order of declaration, with the menu counted as entry 0.
// Prefix is entry 1 and its 7 leads to entry 8, FILEPREFIX; Limits is entry 4 and its 9 leads to
// entry 13, MINVALUE; LOGOPTION is entry 12 and its -12 leads back to the menu. Adding, removing
// or moving an entry therefore means recounting the links that cross it.
void main_screen(FormBuilder& b) {
    // Each menu item starts two columns after the one before it ends: Batch Statistics at 43 has
    // 16 characters, so Quit stands at 61. The last two links make the items a ring, Prefix
    // reaching Quit by 6 and Quit reaching Prefix by -6. PRINTER and BATCHFILE share row 20 and
    // are placed behind their own prompts: the 42 characters from column 2 end at 43, and
    // BATCHFILE starts at 44. WVARIABLE has one choice more than VARIABLE, for the "None" that
    // UNIHDR appends.
    b.framed_screen()
        .line(5, 0, 5, 79)
        .line(5, 39, 19, 39)
        .line(9, 0, 9, 79)
        .line(14, 0, 14, 39)
        .label(0, 31, 2, " U N I S U M  (1.2.1) ")
        .label(2, 12, 0, "A program to compute univariate descriptive statistics")
        .label(4, 2, 0, "File Prefix:")
        .label(6, 2, 0, "File ")
        .label(8, 2, 0, "Data File Name :")
        .label(10, 2, 0, "Variable ")
        .label(11, 6, 0, "Variable   :")
        .label(12, 6, 0, "Weight     :")
        .label(13, 6, 0, "Log Option :")
        .label(15, 2, 0, "Limits ")
        .label(17, 6, 0, "Minimum    :")
        .label(18, 6, 0, "Maximum    :")
        .label(6, 41, 0, "# Variables    :")
        .label(7, 41, 0, "# Data records :")
        .label(8, 41, 0, "# Missing Data :")
        .menu("MAINMENU")
        .item("MAIN1", "Prefix", 22, 2, PLAIN, {7, 0, 0, 6, 1},
              Help(35, {{23, 2, 0, "Enter the Prefix for files"},
                        {11, 42, 0, "            Prefix"},
                        {13, 42, 0, " Use this option to enter a prefix"},
                        {14, 42, 0, " which is used to build file names"},
                        {15, 42, 0, " used by the program."}}))
        .item("MAIN2", "Data", 22, 10, PLAIN, {7, 0, 0, -1, 1},
              Help(35, {{23, 2, 0, "Specify the data file name"},
                        {11, 42, 0, "            File"},
                        {13, 42, 0, " Use this option to specify the"},
                        {14, 42, 0, " Data File Name."}}))
        .item("MAIN3", "Variable", 22, 16, PLAIN, {7, 0, 0, -1, 1},
              Help(35, {{23, 2, 0, "Select variable (and log option)"},
                        {11, 42, 0, "           Variable"},
                        {13, 42, 0, " Use this option to specify the"},
                        {14, 42, 0, " variable to be used for computing"},
                        {15, 42, 0, " statistics, and the weight factor"},
                        {16, 42, 0, " variable, and log option."}}))
        .item("MAIN4", "Limits", 22, 26, PLAIN, {9, 0, 0, -1, 1},
              Help(35, {{23, 2, 0, "Specify limits for the variable"},
                        {11, 42, 0, "             Limits"},
                        {13, 42, 0, " This is used to place upper or"},
                        {14, 42, 0, " lower limits on the values to"},
                        {15, 42, 0, " be used for computing the basic"},
                        {16, 42, 0, " statistics."}}))
        .item("MAIN5", "Execute", 22, 34, PLAIN, {999, 0, 0, -1, 1},
              Help(34, {{23, 2, 0, "Compute basic descriptive stats."},
                        {11, 42, 0, "            Execute"},
                        {13, 42, 0, "Use this option to compute and"},
                        {14, 42, 0, "display the statistics.  A menu"},
                        {15, 42, 0, "of additional graphs and options"},
                        {16, 42, 0, "will be displayed."}}))
        .item("MAIN6", "Batch Statistics", 22, 43, PLAIN, {999, 0, 0, -1, 1},
              Help(34, {{23, 2, 0, "Compute statistics in Batch Mode"},
                        {11, 42, 0, "         Batch Statistics"},
                        {13, 42, 0, "This option will provide a report"},
                        {14, 42, 0, "of statistics for all variables in"},
                        {15, 42, 0, "the data file.  The log option"},
                        {16, 42, 0, "controls the statistics computed."}}))
        .item("MAIN7", "Quit", 22, 61, PLAIN, {999, 0, 0, -1, -6},
              Help(36, {{23, 2, 0, "Exit the program"},
                        {11, 42, 0, "              Quit"},
                        {13, 42, 0, " Use this option to exit the program"}}))
        .text("FILEPREFIX", 50, 4, 15, PLAIN, {-8, 0, 0, 0, 0},
              Help(35, {{23, 2, 0, "Enter the Prefix for files"},
                        {10, 42, 0, " This character string is used to"},
                        {11, 42, 0, " build a file name for accessing"},
                        {12, 42, 0, " or creating files.  Anything can"},
                        {13, 42, 0, " be entered here, but if it doesnt"},
                        {14, 42, 0, " help to form a valid file name or"},
                        {15, 42, 0, " directory, you will see an error"},
                        {16, 42, 0, " message when the file is accessed."},
                        {18, 42, 0, "  (Press the <Enter> key to exit)"}}))
        .text("DATAFILE", 14, 8, 19, PLAIN, {-9, 0, 0, 0, 0},
              Help(31, {{20, 2, 0, "Enter the name of the data file"}}))
        .toggle("VARIABLE", 10, 11, 19, PLAIN, {1, 0, 0, 0, 0}, MAXVARS,
                Help(48, {{20, 2, 0, "Select variable for statistics (use <space> bar)"}}))
        .toggle("WVARIABLE", 10, 12, 19, PLAIN, {1, 0, 0, 0, 0}, MAXVARS + 1,
                Help(47, {{20, 2, 0, "Select weight factor variable (use <space> bar)"}}))
        .toggle("LOGOPTION", 3, 13, 19, PLAIN, {-12, 0, 0, 0, 0}, {"Off", " On"},
                Help(51, {{20, 2, 0, "Select natural log transformation (use <space> bar)"}}))
        .real("MINVALUE", 13, 17, 19, PLAIN, {1, 0, 0, 0, 0},
              Help(39, {{20, 2, 0, "Enter the minimum variable value to use"}}))
        .real("MAXVALUE", 13, 18, 19, PLAIN, {-14, 0, 0, 0, 0},
              Help(39, {{20, 2, 0, "Enter the maximum variable value to use"}}))
        .toggle("PRINTER", 7, 20, 52, PLAIN, {999, 0, 0, 0, 0}, {"Printer", "File   "},
                Help(49, {{20, 2, 0, "Select printer/file for output (use <space> bar):"}}))
        .text("BATCHFILE", 14, 20, 44, PLAIN, {999, 0, 0, 0, 0},
              Help(42, {{20, 2, 0, "Enter the name of the batch results file :"}}));
}

// This screen has a menu but no entry fields. The first link of its items is 999, far beyond the
// last entry, so it leads to no field here, unlike the 7 of Prefix on the main screen. The last
// two links close the ring over four items, with 3 from Histogram to Quit and -3 back.
void results_screen(FormBuilder& b) {
    // The labels are 17 characters long in both halves, ending at column 18 on the left and column
    // 58 on the right. The numbers behind them are not declared as fields, so whatever writes them
    // has to follow these rows and columns. Rows 10 and 15 on the left stay empty to group counts,
    // moments and shape.
    header_labels(b.framed_screen().line(6, 0, 6, 79).label(0, 32, 2, " R E S U L T S "))
        .label(7, 2, 0, "# Observations  :")
        .label(8, 2, 0, "# Missing Data  :")
        .label(9, 2, 0, "# Retained      :")
        .label(11, 2, 0, "Mean            :")
        .label(12, 2, 0, "Variance        :")
        .label(13, 2, 0, "Std. Deviation  :")
        .label(14, 2, 0, "%Coef. Variation:")
        .label(16, 2, 0, "Skewness        :")
        .label(17, 2, 0, "Kurtosis        :")
        .label(9, 42, 0, "Sum of Weights  :")
        .label(11, 42, 0, "Minimum Value   :")
        .label(12, 42, 0, "25th Percentile :")
        .label(13, 42, 0, "Median          :")
        .label(14, 42, 0, "75th Percentile :")
        .label(15, 42, 0, "Maximum Value   :")
        .menu("RESULTS")
        .item("VO1", "Histogram", 22, 2, PLAIN, {999, 0, 0, 3, 1},
              Help(44, {{23, 2, 0, "Choose histogram parameters /  display graph"}}))
        .item("VO2", "Probability Plot", 22, 13, PLAIN, {999, 0, 0, -1, 1},
              Help(23, {{23, 2, 0, "View a probability plot"}}))
        .item("VO3", "Examine", 22, 31, PLAIN, {999, 0, 0, -1, 1},
              Help(50, {{23, 2, 0, "Examine ranked list of data values and percentiles"}}))
        .item("VO4", "Quit", 22, 41, PLAIN, {999, 0, 0, -1, -3},
              Help(34, {{23, 2, 0, "Return to the main menu and screen"}}));
}

// With two items the ring is as short as it can be: both of the last links of Examine are 1 and
// both of Quit are -1, so either direction reaches the other item. A third item would need all
// four changed.
void examine_screen(FormBuilder& b) {
    // The leading blanks belong to the headings and push the words to the right end of their
    // columns. "Data Value" is padded to 14 characters and ends at column 24, "Weight" to 14 and
    // ends at column 42. Dropping the blanks would shift the words left. The five characters of
    // the rank column are enough for MAXREC, 10000.
    b.framed_screen()
        .label(0, 27, 2, " E X A M I N E   D A T A ")
        .label(2, 3, 0, " Rank")
        .label(2, 11, 0, "    Data Value")
        .label(2, 29, 0, "        Weight")
        .label(2, 47, 0, " Cum. %")
        .label(2, 57, 0, " Probit")
        .label(2, 67, 0, " RecNo")
        .menu("PERCENTILE")
        .item("P1", "Examine", 22, 2, PLAIN, {999, 0, 0, 1, 1},
              Help(47, {{23, 2, 0, "Examine the data values, ranks, and percentiles"}}))
        .item("P2", "Quit", 22, 11, PLAIN, {999, 0, 0, -1, -1},
              Help(28, {{23, 2, 0, "Return to the results screen"}}));
}

// Links count from the menu as entry 0, as on the main screen: Type 1 + 7 gives HISTOTYPE, Class
// Limits 2 + 7 CLASSMIN, Axes 3 + 9 AXISXMIN and Titles 4 + 14 TITLE1. The axis fields are
// declared X and Y in turn, so a link of 2 or -2 stays in its column while 1 or -1 goes to the
// neighbouring entry. From AXISXINC, -3 leads to the top of the Y column, and the 3 of AXISYMIN
// leads back.
void histogram_screen(FormBuilder& b) {
    // The upright rule at column 31 parts the class settings from the axes. A 13-character X field
    // at column 48 ends at 60, clear of the Y field at 64, which ends at 76. The titles have 60
    // characters, the size of the four texts in Unisum::title, and end at column 75; a longer
    // title needs both changed. The "1-100" in the help of NCLASS repeats MAXCLASS in words and
    // does not follow the constant.
    header_labels(b.framed_screen()
                      .line(6, 0, 6, 79)
                      .line(14, 0, 14, 79)
                      .line(6, 31, 14, 31)
                      .line(8, 0, 8, 31)
                      .label(0, 30, 2, " H I S T O G R A M "))
        .label(7, 2, 0, "Type        :")
        .label(9, 2, 0, "Class Limits ")
        .label(11, 2, 0, "Minimum     :")
        .label(12, 2, 0, "Class Width :")
        .label(13, 2, 0, "# Classes   :")
        .label(7, 32, 0, " Axes ")
        .label(9, 34, 0, "Minimum     :")
        .label(10, 34, 0, "Maximum     :")
        .label(12, 34, 0, "Tic Spacing :")
        .label(8, 55, 0, "X Axis")
        .label(8, 71, 0, "Y Axis")
        .label(15, 2, 0, "Main Title  :")
        .label(16, 2, 0, "Sub Title   :")
        .label(17, 2, 0, "X Axis      :")
        .label(18, 2, 0, "Y Axis      :")
        .menu("HISTOGRAM")
        .item("H1", "Type", 22, 2, PLAIN, {7, 0, 0, 6, 1},
              Help(36, {{23, 2, 0, "Specify the histogram frequency type"}}))
        .item("H2", "Class Limits", 22, 8, PLAIN, {7, 0, 0, -1, 1},
              Help(40, {{23, 2, 0, "Specify the class upper and lower limits"}}))
        .item("H3", "Axes", 22, 22, PLAIN, {9, 0, 0, -1, 1},
              Help(42, {{23, 2, 0, "Override the default graph axes parameters"}}))
        .item("H4", "Titles", 22, 28, PLAIN, {14, 0, 0, -1, 1},
              Help(27, {{23, 2, 0, "Select titles for the graph"}}))
        .item("H5", "Results", 22, 36, PLAIN, {999, 0, 0, -1, 1},
              Help(31, {{23, 2, 0, "Examine a report of the results"}}))
        .item("H6", "View Graph", 22, 45, PLAIN, {999, 0, 0, -1, 1},
              Help(29, {{23, 2, 0, "View the histogram as a graph"}}))
        .item("H7", "Quit", 22, 57, PLAIN, {999, 0, 0, -1, -6},
              Help(28, {{23, 2, 0, "Return to the results screen"}}))
        .toggle("HISTOTYPE", 8, 7, 16, PLAIN, {-8, 0, 0, 0, 0}, {"Absolute", "Relative"},
                Help(39, {{20, 2, 0, "Select frequency type (use <space> bar)"}}))
        .real("CLASSMIN", 13, 11, 16, PLAIN, {1, -9, 1, 0, 0},
              Help(50, {{20, 2, 0, "Enter the minimum class limit (strictly < class 1)"}}))
        .real("CLASSINC", 13, 12, 16, PLAIN, {1, -1, 1, 0, 0},
              Help(45, {{20, 2, 0, "Enter the class width (a non-negative number)"}}))
        .integer("NCLASS", 13, 13, 16, PLAIN, {-11, -1, -11, 0, 0},
                 Help(35, {{20, 2, 0, "Enter the number of classes (1-100)"}}))
        .real("AXISXMIN", 13, 9, 48, PLAIN, {1, -12, 2, -12, 1},
              Help(31, {{20, 2, 0, "Enter the minimum X axis value"}}))
        .real("AXISYMIN", 13, 9, 64, PLAIN, {1, 3, 2, -1, 1},
              Help(31, {{20, 2, 0, "Enter the minimum Y axis value"}}))
        .real("AXISXMAX", 13, 10, 48, PLAIN, {1, -2, 2, -1, 1},
              Help(31, {{20, 2, 0, "Enter the maximum X axis value"}}))
        .real("AXISYMAX", 13, 10, 64, PLAIN, {1, -2, 2, -1, 1},
              Help(31, {{20, 2, 0, "Enter the maximum Y axis value"}}))
        .real("AXISXINC", 13, 12, 48, PLAIN, {1, -2, -3, -1, 1},
              Help(32, {{20, 2, 0, "Enter the X axis ticmark spacing"}}))
        .real("AXISYINC", 13, 12, 64, PLAIN, {-16, -2, -17, -1, -17},
              Help(32, {{20, 2, 0, "Enter the Y axis ticmark spacing"}}))
        .text("TITLE1", 60, 15, 16, PLAIN, {1, -17, -17, 0, 0},
              Help(27, {{23, 2, 0, "Enter the main graph title"}}))
        .text("TITLE2", 60, 16, 16, PLAIN, {1, -1, 1, 0, 0},
              Help(25, {{23, 2, 0, "Enter the graph subtitle"}}))
        .text("TITLE3", 60, 17, 16, PLAIN, {1, -1, 1, 0, 0},
              Help(22, {{23, 2, 0, "Enter the X axis label"}}))
        .text("TITLE4", 60, 18, 16, PLAIN, {-20, -1, -20, 0, 0},
              Help(22, {{23, 2, 0, "Enter the Y axis label"}}));
}

// The screen has no menu, only the one-character field HISTRESULT in the top left corner. Class
// minimum and width stand at column 42 of rows 4 and 5, beside the two limits that header_labels
// puts at the left of the same rows.
void histresult_screen(FormBuilder& b) {
    // Rules at rows 6 and 8 enclose the headings, which leaves the rows from 9 down for the
    // classes. There can be MAXCLASS + 1 of them, 101, more than one screen has rows for. The
    // "(<=)" says that a class includes its upper limit. "Freq." covers five columns, 21 to 25,
    // enough for a count of 10000.
    header_labels(b.framed_screen()
                      .line(6, 0, 6, 79)
                      .line(8, 0, 8, 79)
                      .label(0, 22, 2, " H I S T O G R A M   R E S U L T S "))
        .label(4, 42, 0, "Class Min.  :")
        .label(5, 42, 0, "Class Width :")
        .label(7, 2, 0, "(<=) Upper Limit")
        .label(7, 21, 0, "Freq.")
        .label(7, 29, 0, "Sum Weights")
        .label(7, 42, 0, "Rel F.")
        .label(7, 53, 0, "Max. Value")
        .label(7, 68, 0, "Class Mean")
        .text("HISTRESULT", 1, 1, 1, {0, 0}, {});
}

} // namespace

// The form is returned by value, so each call gives a new one with nothing entered in it. The
// reader finds fields by name alone, without a screen, so a name such as VARIABLE should be used
// once over all six screens.
engine::FormStorage unisum_form() {
    FormBuilder b;
    // The calls must keep the order of ScreenNumber, where INTRO_SCREEN is 1 and HISTRESULT_SCREEN
    // is 6. A screen added in between would shift those after it, and the enumerators would have
    // to change with it.
    intro(b);
    main_screen(b);
    results_screen(b);
    examine_screen(b);
    histogram_screen(b);
    histresult_screen(b);
    return b.build();
}

} // namespace sorvan::unisum
