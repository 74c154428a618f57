// tablix's screens as data: the intro screen, and the work screen with the main, file and DOS
// menus, the prefix fields and every field and menu of the file operations and DOS utilities.
#include "programs/tablix/screens.h"

#include "engine/declare.h"
#include "programs/tablix/datafile.h"

#include <string>
#include <vector>

namespace sorvan::tablix {
namespace {

using namespace engine;

// One menu entry before it is handed to the builder. hmenu and vmenu read place differently, so a
// list of entries fits only the kind of menu it was written for. Entries written as plain braces
// rely on the member order: what follows the help list is help_row, help_column, help_length.
struct Item {
    const char* name;
    const char* label;
    int32_t place;                 // column of a horizontal menu's item, row of a vertical one's
    std::vector<std::string> help; // lines one under the other
    // These defaults suit the operation menus, whose single help line goes just below the menu on
    // row 22. The main, file and DOS menus override the row and column to show a block of text
    // higher up.
    int32_t help_row = 23, help_column = 2, help_length = 0;
};

// Turns the help strings into positioned lines, one row apart in the same column. The Prefix item
// starts at row 7, column 14, and its eleven strings fill rows 7 to 17. The entry must choose a
// start row that leaves room, as no line is wrapped or dropped here.
Help item_help(const Item& it) {
    std::vector<HelpLine> lines;
    for (std::size_t h = 0; h < it.help.size(); ++h)
        lines.push_back({it.help_row + int32_t(h), it.help_column, 0, it.help[h]});
    Help help(lines);
    help.length = it.help_length;
    return help;
}

// A horizontal menu on row 22: LEFT and RIGHT wrap, ENTER leads out of the field table.
void hmenu(FormBuilder& b, const char* header, const std::vector<Item>& items) {
    b.menu(header);
    // Links are offsets from the item itself, so the items must be added one after another. With
    // the four items of ME MAIN, Prefix gets +3 to the left and lands on Quit, Quit gets -3 to the
    // right and lands on Prefix, and the steps between neighbours are -1 and 1. A one-item menu
    // would get 0 both ways.
    const int32_t n = int32_t(items.size());
    for (int32_t k = 0; k < n; ++k) {
        const Item& it = items[std::size_t(k)];
        b.item(it.name, it.label, 22, it.place, PLAIN,
               {-99, 0, 0, k == 0 ? n - 1 : -1, k == n - 1 ? -(n - 1) : 1}, item_help(it));
    }
}

// A vertical menu at a column: UP and DOWN wrap, ENTER leads out.
void vmenu(FormBuilder& b, const char* header, int32_t column, const std::vector<Item>& items) {
    b.menu(header);
    // The same wrapping on the other axis: among the nine items of FILE MENU, Append gets +8 for
    // UP and reaches Quit, while Quit gets -8 for DOWN and reaches Append. LEFT and RIGHT stay 0.
    const int32_t n = int32_t(items.size());
    for (int32_t k = 0; k < n; ++k) {
        const Item& it = items[std::size_t(k)];
        b.item(it.name, it.label, it.place, column, PLAIN,
               {-99, k == 0 ? n - 1 : -1, k == n - 1 ? -(n - 1) : 1, 0, 0}, item_help(it));
    }
}

// A file name field: width 14, ENTER leads out, help on the message row.
void file_field(FormBuilder& b, const char* name, int32_t row, int32_t column, const char* help) {
    // Width 14 matches the 14 characters of a name that PREFIXPATH puts after the prefix, so the
    // two must change together.
    b.text(name, 14, row, column, PLAIN, {-99, 0, 0, 0, 0}, prompt_help(help));
}

void intro_screen(FormBuilder& b) {
    // The line at row 14 spans columns 0 to 79 and divides the description from the notes beneath
    // it. INTROMENU ends the chain with no items of its own, so there is nothing to choose on this
    // screen.
    b.framed_screen()
        .line(14, 0, 14, 79)
        .label(0, 9, 2, " T A B L I X  (Version 1.2.1)  -  I n t r o d u c t i o n ")
        .label(2, 2, 0, "TABLIX provides data preparation and file manipulation utilities for ")
        .label(3, 2, 0, "      Sorvan (Sorvan Analysis Suite) data ")
        .label(4, 2, 0, "      files (For more information, refer to the Sorvan reference manual.)")
        .label(7, 2, 0, "- The File Operations menu provides functions such as MERGE, APPEND,")
        .label(8, 2, 0, "  COMPRESS, Row EXTRACT, Column EXTRACT, SORT, and REPORT.")
        .label(10, 2, 0, "- A DOS utilities menu allows access to DOS commands.")
        .label(15, 2, 0, "Sorvan Analysis Suite: data preparation")
        .label(16, 2, 0, "Prepared by the Sorvan developers for the Sorvan suite on Linux.")
        .label(17, 2, 0, "Files are read and written as Sorvan data files; an input file is")
        .label(18, 2, 0, "never changed by an operation that writes another file.")
        .menu("INTROMENU");
}

void main_menu(FormBuilder& b) {
    // CHOOSE returns the label with trailing blanks off, and menu code compares it with literal
    // words, as ROWEXMENU does with "Quit"; a label changed in these tables needs the same change
    // there. Columns follow from the label lengths: each item starts 2 columns after the previous
    // label ends, so Prefix at 2 with 6 letters puts DOS Utilities at 10, and that one, with 13
    // characters, puts File Operations at 25.
    hmenu(b, "ME MAIN",
          {{"ME PREFIX",
            "Prefix",
            2,
            {"Permits the user to enter a Data File Prefix(path).",
             "This prefix will precede all file names in this",
             "program until it is changed or left blank.",
             "The Scratch File Prefix will precede two temporary",
             "scratch files used in the processing of data.",
             "These files are deleted after processing is com-",
             "plete.  These scratch files are named ZZSCTCH1.FIL",
             "and ZZSCTCH2.FIL.  It is important that no other",
             "files with the same name reside in the directory",
             "in which the scratch files will temporarily reside.",
             "If you wish to enter a prefix then press <enter>."},
            7,
            14},
           {"ME DOS",
            "DOS Utilities",
            10,
            {"This option displays a menu of choices along with",
             "a narrative describing each choice.  These choices",
             "perform operations upon files with the exception of",
             "directory which displays a directory.  The other",
             "choices are: print, list, copy, rename, delete, and",
             "an option that permits access to DOS.  When using",
             "the DOS option simply type in exit to return to",
             "TABLIX.  For DOS utilities, press <enter>"},
            7,
            14},
           {"ME FILE",
            "File Operations",
            25,
            {"This option displays file operations along with a",
             "narrative describing each choice.  These operations",
             "are: append, column(variable) extract, row extract,",
             "compress, ID var, merge, report and sort.",
             "These operations can produce output files with a",
             "maximum of 48 variables and 10,000 records.",
             "If you wish to use one of these operations or require",
             "more information on a specific operation then press", "<enter>."},
            7,
            13},
           {"ME QUIT",
            "Quit",
            42,
            {"EXIT OPTION:  you will exit the program thereby ending a session."},
            7,
            6}});
}

void file_menu(FormBuilder& b) {
    // Places the help blocks at row 7, column 31, clear of the labels, the longest of which ends
    // at column 16. The last argument becomes help_length and is no smaller than the longest help
    // line of its item: Row Extract gives 40, the length of its first line.
    auto item = [](const char* name, const char* label, int32_t row, std::vector<std::string> help,
                   int32_t width) { return Item{name, label, row, std::move(help), 7, 31, width}; };
    // The rows run from 9 to 17 without a gap and in list order, so one DOWN link is also one row
    // down on the screen. A new item needs its row and its place in the list to agree.
    vmenu(b, "FILE MENU", 3,
          {item("APPEND", "Append", 9,
                {"Two files, file 1 and file 2 will be", "appended.  For similar variables the",
                 "records of file 1 and file 2 will be", "combined into one variable with the",
                 "records of file 1 preceding file 2.", "Dissimilar variables are like similar",
                 "variables except that for file 1", "variables the records normally occupied",
                 "by file 2 variables are filled with", "missing values and vice-versa for",
                 "file 2 variables.  Press <enter>"},
                39),
           item("COLUMN EX", "Column Extract", 10,
                {"Variables selected from an input file", "will be written out along with their",
                 "samples to an output file.", "Up to 48 variables may be chosen for",
                 "extraction and can all be the same", "variable.  The data file prefix noted",
                 "above will precede the files.", "Press <enter>"},
                37),
           item("ROW EX", "Row Extract", 11,
                {"Rows of data, ie. samples, are extracted",
                 "from an input file based upon a logical", "expression and written to an output",
                 "file.  The first operand is a variable", "and the second operand can be either a",
                 "variable or a constant.  The logical", "relations are: .LT.,.LE.,.GT.,.GE.,",
                 ".EQ.,.NE..", "The data file prefix noted above will",
                 "precede the files.  Press <enter>"},
                40),
           item("COMPRESS", "Compress", 12,
                {"Duplicate rows in the input file", "are deleted and the resulting file",
                 "is written to an output file.", "The data file prefix noted above will",
                 "precede the files.  Press <enter>"},
                37),
           item("ID VAR", "ID Variable", 13,
                {"A variable Sequence # is created.", "This variable contains the record",
                 "numbers of the input file.", "Record numbers start with 1 for",
                 "record 1 and end with n representing", "the nth record.  This variable",
                 "along with all other variables", "are written to the output file.",
                 "The data file prefix noted above will", "precede the two files. Press <enter>"},
                37),
           item("MERGE", "Merge", 14,
                {"File 1 is merged with file 2 and", "then written to an output file.",
                 "If a file is larger than the other,", "then the smaller file has missing",
                 "values added to its variables.", "Similar variables are combined",
                 "with the samples of file 1 preceding", "those of file 2.  The results are",
                 "written to the output file.", "Press <enter>"},
                37),
           item("REPORT", "Report", 15,
                {"Selected variables will be written", "to an output file in report form.",
                 "A sequence option prints the record", "number along with the record.",
                 "The report prints four variables", "with fifty samples per variable on",
                 "each page.  The data file prefix", "noted above will precede the files.",
                 "Press <enter>"},
                37),
           item("SORT", "Sort", 16,
                {"The selected variable of an input", "file will be sorted in ascending",
                 "order and the results along with", "the other variables of the input",
                 "file, if any, are written to the", "output file.  The data file prefix",
                 "noted above will precede the files.", "Press <enter>"},
                37),
           item("QUIT", "Quit", 17, {"You will return to the the main", "menu.  Press <enter>"},
                37)});
}

void dos_menu(FormBuilder& b) {
    // Resembles the helper in file_menu, but the last argument here is the help column, not the
    // length, and help_length stays 0. An item moved from one menu to the other would still
    // compile and put its text in the wrong place.
    auto item = [](const char* name, const char* label, int32_t row, std::vector<std::string> help,
                   int32_t column) { return Item{name, label, row, std::move(help), 7, column}; };
    vmenu(
        b, "DOS MENU", 2,
        {item("DOS DIR", "Directory", 9,
              {"The directory specified will be", "displayed.  You will be prompted for",
               "the directory including the prefix,", "if any.  Upon execution that",
               "directory will be displayed on the", "screen.  Press <enter>"},
              32),
         item("DOS PRINT", "Print", 10,
              {"The file specified will be printed.  You", "will be prompted for the file.  Upon",
               "execution you will be asked if the printer",
               "is ready, if so then the file will be", "printed to the attached printing device.",
               "The data file prefix noted above will", "precede this file.  Press <enter>"},
              30),
         item("DOS LIST", "List", 11,
              {"The file specified will be listed on the",
               "screen, one page at a time.  You will be",
               "prompted for the file, and upon execution",
               "the contents of the file will be displayed.",
               "When <more> appears at the bottom of", "the screen press <enter> to display the",
               "next page or to return to TABLIX if the", "end of file has been reached.  The data",
               "file prefix noted above will precede this", "file.  Press <enter>"},
              30),
         item("DOS COPY", "Copy", 12,
              {"File 1 will be copied to file 2.  You", "will be prompted for two files, file 1",
               "and file 2.  Upon execution file 2 will",
               "contain the results of file 1.  The data", "file prefix noted above will precede",
               "two files.  Press <enter>"},
              30),
         item("DOS RENAME", "Rename", 13,
              {"File 1 will be renamed file 2.  You will",
               "be prompted for two file names, file name",
               "1 and file name 2.  Upon execution file 1", "will be renamed that of file 2.  The",
               "data file prefix noted above will", "precede these two files.  Press <enter>"},
              30),
         item("DOS DELETE", "Delete", 14,
              {"The specified file will be deleted from",
               "the directory.  You will be prompted for", "the file.  Upon execution you will be",
               "asked if you are sure you wish to delete",
               "this file, if so the file is then deleted.", "The data file prefix noted above",
               "will precede this file.  Press <enter>"},
              30),
         item("DOS DOS", "DOS Command", 15,
              {"You will access DOS with this option.", "To return to this menu type <exit>.",
               "You will enter DOS in the current working", "directory.  Press <enter>"},
              29),
         item("DOS QUIT", "Quit", 16, {"You will return to the the main menu", "Press <enter>"},
              30)});
}

// The fields shared by the operation screens: prefixes, file names and variable toggles.
void common_fields(FormBuilder& b) {
    // Both prefixes are 55 wide from column 24 and so end at column 78. Their ENTER link is 150,
    // while the other fields and the menu items use -99.
    b.text("PREFIX", 55, 2, 24, PLAIN, {150, 0, 0, 0, 0}, prompt_help("Enter data file prefix"));
    b.text("TFPREFIX", 55, 3, 24, PLAIN, {150, 0, 0, 0, 0},
           prompt_help("Enter scratch file prefix"));
    // The two pairs occupy the same cells on row 5, so the name and not the position tells them
    // apart. INFIL1C and OUTFIL1C serve Row Extract, which draws "Input File:" and "Output File:"
    // beside them itself.
    file_field(b, "INFILE1", 5, 15, "Enter input file");
    file_field(b, "OUTFILE1", 5, 53, "Enter output file");
    file_field(b, "INFIL1C", 5, 15, "Enter input file");
    file_field(b, "OUTFIL1C", 5, 53, "Enter output file");
    const Links toggle{-99, -1, 2, -1, 1};
    // VTOGGLE0 and VTOGGLE1 are Row Extract's operands. Their columns, 23 and 46, line up with
    // "Operand 1" and "Operand 2" in the heading that ROWEXMENU draws one row above. Only the
    // number of choices is given here, not their texts.
    b.toggle("VTOGGLE0", 10, 8, 23, PLAIN, toggle, MAXVAR,
             prompt_help("Select variable  (use <space> bar)"));
    b.toggle("VTOGGLE1", 10, 8, 46, PLAIN, toggle, MAXVAR,
             prompt_help("Select variable  (use <space> bar)"));
    b.toggle("VTOGGLE2", 10, 8, 21, PLAIN, toggle, MAXVAR,
             prompt_help("Select variable  (use <space> bar)"));
    // This toggle and VTOGGLE4 have one choice more than the other three, so the choice index can
    // be MAXVAR itself, which lies past the last variable number once 1 is added. Code that takes
    // a pick must deal with that extra choice before using it as a variable.
    b.toggle("VTOGGLE3", 10, 8, 61, PLAIN, toggle, MAXVAR + 1,
             prompt_help("Select variable for extraction (use <space> bar)"));
    b.toggle("VTOGGLE4", 10, 8, 59, PLAIN, toggle, MAXVAR + 1,
             prompt_help("Select variable for writing (use <space> bar)"));
}

// A horizontal operation menu whose items have one help line at (23, 2).
Item op(const char* name, const char* label, int32_t column, const char* help) {
    return Item{name, label, column, {help}};
}

void operation_screens(FormBuilder& b) {
    // Row Extract.
    hmenu(b, "RE MENU",
          {op("RE FILE", "Files", 2, "You will be prompted for input/output files and variable"),
           op("RE SUBSET", "Subsetting Condition", 9,
              "You will build a logical expression with this option"),
           op("RE EXTRACT", "Execute", 31, "This option performs the row extraction"),
           op("RE QUIT", "Quit", 40, "Return to the previous menu")});
    // Only the first two items lead to each other; the blank third one is out of the arrows' way.
    b.menu("RE2MENU");
    // LEFT and RIGHT are both +1 here and both -1 in the next item, so either arrow switches
    // between the two. This holds only while RE2VAR directly follows RE2CONST.
    b.item("RE2CONST", "Constant", 22, 2, PLAIN, {-99, 0, 0, 1, 1},
           Help{{23, 2, 0, "You will be prompted for a constant in operand 2"}});
    b.item("RE2VAR", "Variable", 22, 12, PLAIN, {-99, 0, 0, -1, -1},
           Help{{23, 2, 0, "You will be prompted for a variable in operand 2"}});
    // Its label is blank, so choosing it matches neither Constant nor Variable, and the inner loop
    // of ROWEXMENU asks again.
    b.item("RE2QUIT", "    ", 22, 22, PLAIN, {-99, 0, 0, 0, 0});
    // The order must match Relation in ops.h, because ROWEXMENU turns the choice index into a
    // relation by adding 1: .LT. has index 0 and becomes REL_LT = 1, .NE. has index 5 and becomes
    // REL_NE = 6. Width 4 fits each label and centres it under "Operator" in the heading.
    b.toggle("OPERATOR", 4, 8, 37, PLAIN, {-99, 0, 0, 0, 0},
             {".LT.", ".LE.", ".GT.", ".GE.", ".EQ.", ".NE."},
             prompt_help("Select relational operator (use <space> bar)"));
    // Shares row, column and width with VTOGGLE1, since the second operand is either a number or a
    // variable and goes under the same heading. ROWEXMENU blanks row 8 before a condition is
    // built, so the other kind does not stay visible from an earlier one.
    b.real("CONSTANT1", 10, 8, 46, PLAIN, {-99, 0, 0, 0, 0}, prompt_help("Enter constant value "));

    // Sort, Compress, ID Variable.
    hmenu(b, "ST MENU",
          {op("ST FILE", "Files", 2, "You will be prompted for input/output files"),
           op("ST VAR", "Variable", 9, "You will be prompted for the variable to be sorted"),
           op("ST SORT", "Execute", 19, "The variable selected will be sorted from low to high"),
           op("ST QUIT", "Quit", 28, "Return to the previous menu")});
    // There is no variable step, because compress_records compares records in all their values;
    // the files are all that Execute needs.
    hmenu(b, "CS MENU",
          {op("CS FILE", "Files", 2, "You will be prompted for input/output files"),
           op("CS COMP", "Execute", 9, "The duplicate records will be deleted"),
           op("CS QUIT", "Quit", 18, "Return to the previous menu")});
    hmenu(b, "ID MENU",
          {op("ID INFO", "Files", 2, "You will be prompted for the input/output file names"),
           op("ID CREATE", "Execute", 9, "The ID Variable will be included in the output file"),
           op("ID QUIT", "Quit", 18, "Return to the previous menu")});

    // Append and Merge.
    hmenu(b, "AP MENU",
          {op("AP FILE", "Files", 2, "You will be prompted for file names"),
           op("AP APPD", "Execute", 9,
              "The files will be appended and the results written to the output file"),
           op("AP QUIT", "Quit", 18, "Return to the previous menu")});
    file_field(b, "FILE1A", 6, 54, "Enter name of file to be appended to");
    file_field(b, "FILE2A", 7, 54, "Enter name of file to be appended");
    file_field(b, "OUTFILE2", 8, 54, "Enter name of file to contain the appended files");
    hmenu(b, "MG MENU",
          {op("MG FILE", "Files", 2, "You will be prompted for file names"),
           op("MG MERGE", "Execute", 9,
              "The files will be merged and the results written to the output file"),
           op("MG QUIT", "Quit", 18, "Return to the previous menu")});
    // File 1 and file 2 are not interchangeable: combine_files takes file 1 as the current file in
    // unit 1 and puts file 2 from unit 2 beside it, so the prompts must keep this order.
    file_field(b, "FILE3A", 6, 32, "Enter name of file 1 to be merged");
    file_field(b, "FILE4A", 7, 32, "Enter name of file 2 to be merged with file 1");
    file_field(b, "OUTFILE3", 8, 32, "Enter name of file to contain the merged files");

    // Column Extract and Report.
    hmenu(b, "CE MENU",
          {op("CE FILE", "Files", 2, "You will be prompted for input/output files"),
           op("CE VAR", "Variables", 9, "You will be prompted for the variables to be extracted"),
           op("CE EXT", "Execute", 20, "The variables selected will be written to the output file"),
           op("CE QUIT", "Quit", 29, "Return to the previous menu")});
    hmenu(b, "RT MENU",
          {op("RT FILE", "Files", 2,
              "You will be prompted for input/output files and sequence option"),
           op("RT VAR", "Variables", 9, "You will be prompted for the variables to be printed"),
           op("RT REPORT", "Execute", 20,
              "The variables selected will be written to the output file"),
           op("RT QUIT", "Quit", 29, "Return to the previous menu")});
    // Two digits are enough for the 48 variables that the File Operations help gives as the
    // maximum.
    b.integer("VAR TOTAL", 2, 8, 34, PLAIN, {-99, 0, 0, 0, 0});
    // Index 0 means on and index 1 means off, so code that wants a truth value has to invert the
    // choice. The blank in " on" makes both labels fill the width of 3.
    b.toggle("SEQUENCE", 3, 7, 20, PLAIN, {-99, 0, 0, 0, 0}, {" on", "off"},
             prompt_help("Select sequence option (use <space> bar)"));
}

void dos_screens(FormBuilder& b) {
    // Builds the three-item menu that six of the DOS utilities share. Quit's column is derived:
    // Execute has 7 letters and 2 blanks follow, so an exec_column of 8 puts Quit at 17.
    // exec_column is passed in because the first label varies in length: File gives 8, Files 9 and
    // Directory 13.
    auto tool = [&](const char* header, const char* first, const char* first_label,
                    const char* exec, const char* quit, int32_t exec_column, const char* first_help,
                    const char* exec_help) {
        hmenu(b, header,
              {op(first, first_label, 2, first_help), op(exec, "Execute", exec_column, exec_help),
               op(quit, "Quit", exec_column + 9, "Return to the previous menu")});
    };
    tool("DL MENU", "DL FILE", "File", "DL DELETE", "DL QUIT", 8,
         "You will be prompted for the file to be deleted", "The file will be deleted");
    tool("RN MENU", "RN FILE", "Files", "RN RENAME", "RN QUIT", 9,
         "You will be prompted for an old file name and a new file name",
         "The old file name will be changed to the new file name");
    tool("CO MENU", "CO FILE", "Files", "CO COPY", "CO QUIT", 9,
         "You will be prompted for file names", "The first file will be copied to the second file");
    tool("PT MENU", "PT FILE", "File", "PT PRINT", "PT QUIT", 8,
         "You will be prompted for the file to be printed", "The file will be sent to the printer");
    tool("LT MENU", "LT FILE", "File", "LT LIST", "LT QUIT", 8,
         "You will be prompted for the file to be listed", "The file will be listed on the screen");
    tool("DIR MENU", "DIR FILE", "Directory", "DIR LIST", "DIR QUIT", 13,
         "You will be prompted for the directory to be listed",
         "The directory will be listed on the screen");
    file_field(b, "DELETEFL", 5, 23, "Enter name of file");
    file_field(b, "OLDNAME", 5, 21, "Enter current name of file");
    file_field(b, "NEWNAME", 5, 54, "Enter new name for file");
    file_field(b, "OLDFILE", 5, 22, "Enter current name of file to copy from");
    file_field(b, "NEWFILE", 5, 57, "Enter name of file to copy to");
    // 66 characters is the length LISTDIR takes, and from column 13 the field ends at column 78.
    b.text("DIRECT", 66, 5, 13, PLAIN, {-99, 0, 0, 0, 0},
           prompt_help("Enter directory to be listed"));
}

} // namespace

// Limits for the builder, which must cover both screens together. The functions above add 97
// fields and menu items in all, so 150 leaves room; a larger addition has to be weighed against
// these numbers.
Capacities tablix_capacities() {
    Capacities c;
    c.screens = 10;
    c.fields = 150;
    c.labels = 150;
    c.frames = 150;
    c.pool = 20000;
    return c;
}

// The intro screen must be complete before the second framed_screen call, since what is added
// after that call belongs to the work screen. The fields of the different operations therefore
// share one screen even where their cells overlap, and the operation code draws the titles and
// labels around them at run time, as ROWEXMENU does through draw_operation.
FormStorage tablix_form() {
    FormBuilder b(tablix_capacities());
    intro_screen(b);
    b.framed_screen().label(0, 21, 2, " D A T A   P R E P A R A T I O N  (1.2.1) ");
    main_menu(b);
    file_menu(b);
    dos_menu(b);
    common_fields(b);
    operation_screens(b);
    dos_screens(b);
    return b.build();
}

} // namespace sorvan::tablix
