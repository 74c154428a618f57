// duomak's form storage: the intro screen and the main screen.
#include "programs/duomak/screens.h"

#include "engine/declare.h"
#include "programs/duomak/state.h"

#include <string>
#include <vector>

namespace sorvan::duomak {
namespace {

using namespace engine;

// Builds the form that the rest of duomak works on: an introduction and a main screen with its
// menu, fields, labels and help texts. The three small helpers lay out help for the description
// panel, padding its lines to a fixed width so that a new text fully covers the one before it.
// duomak_screens then describes both screens in one pass through a FormBuilder, and the result
// becomes the form member of Duomak. Field names, menu labels and screen order are a contract with
// the program code, which looks them up by text or number.
constexpr int PANEL = 35; // width of the description panel from column 42

// The leading blank takes one of the 35 columns, so 34 characters of text fit and anything longer
// is cut. "saved in the pair comparison file." uses exactly 34.
std::string panel_line(const std::string& text) {
    std::string s = " " + text;
    s.resize(PANEL, ' ');
    return s;
}

// Centres a title by putting half the free width before it: "Prefix" has 6 characters, 29 are
// free, so 14 blanks go in front and 15 behind.
std::string heading(const std::string& text) {
    // The title must not be longer than PANEL. The difference is converted to an unsigned size
    // before the halving, so a negative one would turn into an enormous length.
    std::string s(std::size_t(PANEL - int(text.size())) / 2, ' ');
    s += text;
    s.resize(PANEL, ' ');
    return s;
}

// A help line on row 23 and a panel (a heading on row 13 when there is one, text from row 15).
Help item_help(const std::string& line, const std::string& title,
               const std::vector<std::string>& text) {
    std::vector<HelpLine> lines{{23, 2, 0, line}};
    // An empty title leaves row 13 out altogether, as the help of FILEPREFIX does; its text still
    // starts on row 15.
    if (!title.empty()) lines.push_back({13, 42, 0, heading(title)});
    // Four lines at most fit here: they fill rows 15 to 18, and blank_panel clears nothing below
    // row 18. Columns 42 to 76 keep the text between the divider at column 39 and the line end at
    // column 79.
    for (std::size_t k = 0; k < text.size(); ++k)
        lines.push_back({15 + int32_t(k), 42, 0, panel_line(text[k])});
    Help h(lines);
    // Equals the width to which panel_line and heading have already padded their text.
    h.length = PANEL;
    return h;
}

} // namespace

FormStorage duomak_screens() {
    // Must stay the same text as the MAINMENU constant of the menu loop. It is also the link that
    // leads from the last field of a group back to the menu, for example from PAIRFILE, YVARIABLE,
    // MAXDIST and SEED.
    const char* M = "MAINMENU";
    FormBuilder b;

    // The introduction is added first, which makes the main screen number 2, the number that
    // DUOMAKMENU and DUOMAKINIT use. Swapping the two blocks would make them work on the wrong
    // screen.
    b.framed_screen()
        .line(14, 0, 14, 79)
        .label(0, 13, 2, " D U O M A K  (Version 1.2.1)  I n t r o d u c t i o n ")
        .label(2, 2, 0, "DUOMAK produces \"pair comparison (PCF) files\" used by program GAMMIK")
        .label(3, 2, 0, "       A Sorvan (Sorvan Analysis Suite)")
        .label(4, 2, 0, "       data file must be used for the input file.")
        .label(5, 2, 0, "       (For more information, refer to the Sorvan reference manual)")
        .label(7, 2, 0, "- Distances, directions and pair pointers are computed for all pairs of")
        .label(8, 2, 0, "      sampled points in an input data file and written to the PCF file.")
        .label(10, 2, 0, "- Limits on coordinate values and inter-pair distances may be imposed, ")
        .label(11, 2, 0, "      in order to limit the size of the PCF file.")
        .label(13, 2, 0, "       (Program GAMMIK uses the PCF file for computing variograms)")
        .label(15, 2, 0, "Sorvan Analysis Suite: pair comparison")
        .label(16, 2, 0, "Prepared by the Sorvan developers for the Sorvan suite on Linux.")
        .label(17, 2, 0, "Pairs, distances and directions are written for the variogram")
        .label(18, 2, 0, "program; the data file itself is never changed.")
        .text("INTRO", 1, 20, 77, PLAIN, {});

    // DUOMAKMENU compares the item labels: "Quit", "Variables", "Limits", "Subset" and "Execute"
    // are matched by their exact text, and any other label goes straight to editing, so a renamed
    // item would lose its checks. Widths follow the state: 50 for the prefix, 14 for file names
    // and 10 for variable names. A limit field is 12 wide, so the right-hand ones fill columns 27
    // to 38 and stop just short of the divider. The first links run from XMIN through XMAX, YMIN,
    // YMAX and MINDIST to MAXDIST.
    b.framed_screen()
        .line(5, 0, 5, 79)
        .line(5, 39, 19, 39)
        .line(9, 0, 9, 79)
        .line(11, 39, 11, 79)
        .line(13, 0, 13, 39)
        .label(0, 30, 2, " D U O M A K  (1.2.1) ")
        .label(2, 24, 0, "A preprocessor for program GAMMIK")
        .label(4, 2, 0, "File Prefix:")
        .label(6, 2, 0, "Files ")
        .label(7, 2, 0, "           Data File:")
        .label(8, 2, 0, "Pair Comparison File:")
        .label(10, 2, 0, "Variables ")
        .label(11, 12, 0, "X Variable:")
        .label(12, 12, 0, "Y Variable:")
        .label(14, 2, 0, "Limits ")
        .label(15, 17, 0, "Minimum")
        .label(15, 31, 0, "Maximum")
        .label(16, 2, 0, "         X:")
        .label(17, 2, 0, "         Y:")
        .label(18, 2, 0, "  Distance:")
        .label(6, 41, 0, " Variables     :")
        .label(7, 41, 0, " Records       :")
        .label(8, 41, 0, " Pairs possible:           Max:")
        .label(10, 41, 0, " Fraction:           Seed:")
        .menu(M)
        .item("ME PREFIX", "Prefix", 22, 2, PLAIN, {"FILEPREFIX", 0, 0, 6, 1},
              item_help("Enter the Prefix for files", "Prefix",
                        {"Use this option to enter a prefix", "which is used to build file names",
                         "used by the program."}))
        .item("ME DATAF", "Files", 22, 10, PLAIN, {"DATAFILE", 0, 0, -1, 1},
              item_help("Specify the file names", "Files",
                        {"Use this option to specify the", "Input (Data) and Output (Pair",
                         "Comparison) files."}))
        .item("ME VARS", "Variables", 22, 17, PLAIN, {"XVARIABLE", 0, 0, -1, 1},
              item_help("Select variables, calculate limits", "Variables",
                        {"Use this option to specify the", "coordinate variables."}))
        .item("ME LIMITS", "Limits", 22, 28, PLAIN, {"XMIN", 0, 0, -1, 1},
              item_help("Coordinate and pair distance limits", "Limits",
                        {"Used to restrict the area and", "interpair distance for points",
                         "saved in the pair comparison file."}))
        .item("ME SUBSET", "Subset", 22, 36, PLAIN, {"FRACTION", 0, 0, -1, 1},
              item_help("Specify fraction and seed.", "Subset",
                        {"Use this option to select (at", "random) a specified decimal",
                         "fraction of the total possible", "pairs."}))
        .item("ME EXEC", "Execute", 22, 44, PLAIN, {999, 0, 0, -1, 1},
              item_help("Build the pair comparison file", "Execute",
                        {"Select this option to build the", "pair comparison file.  Distances",
                         "and directions for all pairs will", "be computed, sorted and saved."}))
        .item("ME QUIT", "Quit", 22, 53, PLAIN, {999, 0, 0, -1, -6},
              item_help("Exit the program", "Quit",
                        {"Terminate this session of the", "program. The pair comparison file",
                         "can be used by the program Gammik", "for variogram analysis."}))
        .text("FILEPREFIX", 50, 4, 15, PLAIN, {M, 0, 0, 0, 0},
              item_help("Enter the Prefix for files", "",
                        {"This character string is used to", "build a file name for accessing",
                         "or creating files.", "(Press the <Enter> key to exit)"}))
        .text("DATAFILE", 14, 7, 24, PLAIN, {"PAIRFILE", 0, 0, 0, 0},
              prompt_help("Enter the name of a standard data file"))
        .text("PAIRFILE", 14, 8, 24, PLAIN, {M, 0, 0, 0, 0},
              prompt_help("Enter the name of the pair comparison file"))
        .toggle("XVARIABLE", 10, 11, 24, PLAIN, {"YVARIABLE", 0, 0, 0, 0}, MAXVARS,
                prompt_help("Select X coordinate variable (use <space> bar)"))
        .toggle("YVARIABLE", 10, 12, 24, PLAIN, {M, 0, 0, 0, 0}, MAXVARS,
                prompt_help("Select Y coordinate variable (use <space> bar)"))
        .real("XMIN", 12, 16, 13, PLAIN, {"XMAX", M, "YMIN", M, "XMAX"},
              prompt_help("Enter the minimum X value for pairs"))
        .real("XMAX", 12, 16, 27, PLAIN, {"YMIN", M, "YMAX", "XMIN", "YMIN"},
              prompt_help("Enter the maximum X value for pairs"))
        .real("YMIN", 12, 17, 13, PLAIN, {"YMAX", "XMIN", "MINDIST", "XMAX", "YMAX"},
              prompt_help("Enter the minimum Y value for pairs"))
        .real("YMAX", 12, 17, 27, PLAIN, {"MINDIST", "XMAX", "MAXDIST", "YMIN", "MINDIST"},
              prompt_help("Enter the maximum Y value for pairs"))
        .real("MINDIST", 12, 18, 13, PLAIN, {"MAXDIST", "YMIN", M, "YMAX", "MAXDIST"},
              prompt_help("Enter the minimum distance between pairs"))
        .real("MAXDIST", 12, 18, 27, PLAIN, {M, "YMAX", M, "MINDIST", M},
              prompt_help("Enter the maximum distance between pairs"))
        .real("FRACTION", 5, 10, 52, PLAIN, {"SEED", 0, 0, M, "SEED"},
              prompt_help("Enter fraction between 0 and 1."))
        .integer("SEED", 5, 10, 69, PLAIN, {M, 0, 0, "FRACTION", M},
                 prompt_help("Specify seed value for random number generator."));
    // Links may name fields added further down, as ME VARS does with XVARIABLE, so they can be
    // matched up only after the chain has added them.
    return b.build();
}

} // namespace sorvan::duomak
