#!/bin/bash
# tablix driven headless by key scripts: every file operation on small fixtures with its output
# compared byte for byte, the defaults file, the refusals of the shared file steps and of bad
# data files, the scratch prefix check, and the DOS utilities.
set -u
here=$(cd "$(dirname "$0")" && pwd)
bin=$SORVAN_BIN_DIR/tablix
. "$here/../../support/lib.sh"

# start CASE [PREFIX [NAME [INTRO]]]: a fresh folder with the fixtures and a defaults file.
start() {
    case=$1
    dir=$work/$1
    dumps=$dir
    mkdir -p "$dir"
    cp "$here"/fixtures/* "$dir/"
    printf '%-55s\n%-14s\n%s\n' "${2:-}" "${3:-WELLS.DAT}" "${4:-INTRO=OFF}" >"$dir/SORVAN.DEF"
}

# run SCRIPT: tablix in the case's folder with the key script on stdin.
run() {
    (cd "$dir" && SORVAN_DUMP_DIR=$dir SORVAN_PRINTER=$dir/printer.out "$bin" >stdout 2>stderr <<<"$1")
    status=$?
    [ "$status" -eq 0 ] || fail "exit status $status ($(cat "$dir/stderr"))"
}

expect_same() { cmp -s "$dir/$1" "$here/expected/$2" || fail "$1 differs from expected/$2"; }
expect_no_file() { [ ! -e "$dir/$1" ] || fail "$1 was written"; }
# defaults PREFIX NAME INTRO: the three lines tablix writes at exit.
expect_defaults() {
    printf '%-55s\n%-14s\n%s\n' "$1" "$2" "$3" | cmp -s - "$dir/SORVAN.DEF" ||
        fail "SORVAN.DEF is '$(cat -A "$dir/SORVAN.DEF")'"
}
expect_no_scratch() { ! ls "$dir" | grep -q ZZSCTCH || fail "scratch files left"; }

quit='"q" "q" "q" "y"' # the operation, the file menu, the main menu

# Without a defaults file: the intro, then a refused and a confirmed Quit; the file is written
# with a blank prefix and output name and the intro on.
start frame
rm "$dir/SORVAN.DEF"
run '{dump intro} {Enter} {dump main} "q" "n" {dump stay} "q" "y"'
expect_line intro 0 "T A B L I X  (Version 1.2.1)  -  I n t r o d u c t i o n"
expect_line intro 20 "Press any key to begin the program"
expect_line main 0 "D A T A   P R E P A R A T I O N  (1.2.1)"
expect_line main 2 "Data File Prefix   :"
expect_line main 22 "  Prefix  DOS Utilities  File Operations  Quit"
[ "$(sed -n 23p "$dir/stay.attr" | cut -c 85-92)" = "70707070" ] || fail "Quit is not selected after N"
expect_defaults "" "" "INTRO=ON"

# Append: variables of both files, missing values where one lacks them; a record of file 2 that
# spans two lines reads as one. The output name goes into the defaults file.
start append
run '"F" {Enter} {dump screen} "F" {Enter} "MORE.DAT" {Enter} "AP.DAT" {Enter} "E" {dump done} {Enter}'" $quit"
expect_line screen 6 "Name of file 1 (to which file 2 will be appended):  WELLS.DAT"
expect_line done 11 "X           Y           LEAD        ZINC"
expect_line done 20 "Data has been sent to output file...(press any key)"
expect_same AP.DAT AP.DAT
expect_defaults "" "AP.DAT" "INTRO=OFF"
expect_no_scratch

# Two files of the same name are refused, and so is Execute after that.
start append_same
run '"F" {Enter} "F" {Enter} "WELLS.DAT" {Enter} {dump same} {Enter} "E" {dump refused} {Enter}'" $quit"
expect_line same 20 "ERROR - Input file is same as output file...(Press any key)"
expect_line refused 20 "ERROR - Filenames must be entered...(press any key)"

# Column Extract: LEAD, X and LEAD again, each with its own unit and format; after a pick the
# toggle moves on (past LEAD to the blank value, then round to X).
start colex
run '"F" "C" "F" {Enter} "CE.DAT" {Enter} "V" {Space}{Space} {Enter} "y" {Space} {Enter} "y"
{Space} {Enter} {dump picked} "n" "E" {Enter}'" $quit"
expect_line picked 8 "Total Variables in input file:   3   Variable to extract:  LEAD"
expect_line picked 11 "LEAD        X           LEAD"
expect_same CE.DAT CE.DAT

# Column Extract with nothing picked writes no file.
start colex_none
run '"F" "C" "F" {Enter} "CE.DAT" {Enter} "V" {Space}{Space}{Space} {Enter} "n" "E" {dump none} {Enter}'" $quit"
expect_line none 20 "ERROR - Choice of variables not provided...(press any key)"
expect_no_file CE.DAT

# Row Extract: LEAD .GE. 10 keeps records 2 to 5 (the missing value code is large); a second
# Execute needs a new condition; no record passing writes nothing.
start rowex
run '"F" "R" "F" {Enter} "RE.DAT" {Enter} "S" {Space}{Space} {Enter} {Space}{Space}{Space} {Enter}
"C" "10" {Enter} {dump condition} "E" {Enter} "E" {dump again} {Enter}
"F" {Enter} "NONE.DAT" {Enter} "S" {Enter} {Space}{Space}{Space} {Enter} "V" {Enter} {dump xx}
"E" {dump none} {Enter} "S" {Enter} {Enter} "C" {Enter} "F" {Enter} {Enter} "E" {dump stale} {Enter}'" $quit"
expect_line condition 8 "LEAD          .GE.             10"
expect_same RE.DAT RE.DAT
expect_line again 20 "ERROR - Choice of variables not provided...(press any key)"
expect_line xx 8 "X             .LT.     X"
expect_line none 20 "ERROR - No samples satisfy the expression...(press any key)"
expect_no_file NONE.DAT
expect_line stale 20 "ERROR - Choice of variables not provided...(press any key)"

# Sort by X under the data file prefix of the defaults file: the missing key goes last, and the
# output becomes the defaults file's data file.
start sort data/ SAMPLE.DAT
mkdir "$dir/data"
mv "$dir/WELLS.DAT" "$dir/data/SAMPLE.DAT"
run '"F" "S" {dump screen} "F" {Enter} "SORTED.DAT" {Enter} "E" {dump nochoice} {Enter} "V" {Enter} "E" {Enter}'" $quit"
expect_line screen 3 "Data File Prefix: data/"
expect_line screen 5 "Input File:  SAMPLE.DAT"
expect_line nochoice 20 "ERROR - Choice of variable not provided...(press any key)"
dir=$dir/data expect_same SORTED.DAT SORTED.DAT
expect_defaults "data/" "SORTED.DAT" "INTRO=OFF"

# Compress: the repeated record 4 goes; Files lists the variables.
start compress
run '"F" {Down}{Down}{Down} {Enter} "E" {dump early} {Enter} "F" {Enter} "C.DAT" {Enter} {dump files} "E" {Enter}'" $quit"
expect_line early 20 "ERROR - filenames have not been entered...(Press any key)"
expect_line files 11 "X           Y           LEAD"
expect_same C.DAT C.DAT

# ID Variable, then on its own output: refused.
start idvar
run '"F" "I" "F" {Enter} "ID.DAT" {Enter} "E" {dump done} {Enter} "E" {dump twice} {Enter}
"F" "ID.DAT" {Enter} "ID2.DAT" {Enter} "E" {dump refused} {Enter}'" $quit"
expect_line done 11 "X           Y           LEAD        Sequence #"
expect_same ID.DAT ID.DAT
expect_line twice 20 "Data has been sent to output file...(press any key)"
expect_line refused 20 "ERROR - Input file already has an ID Variable...(Press any key)"
expect_no_file ID2.DAT

# Merge both ways: a shorter and a longer file 2.
start merge
run '"F" "M" "F" {Enter} "MORE.DAT" {Enter} "MG.DAT" {Enter} "E" {Enter}
"F" "MORE.DAT" {Enter} "WELLS.DAT" {Enter} "MG2.DAT" {Enter} "E" {Enter}'" $quit"
expect_same MG.DAT MG.DAT
expect_same MG2.DAT MG2.DAT
expect_defaults "" "MG2.DAT" "INTRO=OFF"

# Report of X and LEAD with record numbers.
start report
run '"F" {Up}{Up}{Up} {Enter} "F" {Enter} "REP.TXT" {Enter} {Enter} "V" {Enter} "y" {Space} {Enter}
{dump picks} "n" "E" {Enter}'" $quit"
expect_line picks 7 "Sequence Option:   on"
expect_line picks 11 "X           LEAD"
expect_same REP.TXT REP.TXT

# The record limit: 10,000 records load without a word, 10,001 with the warning and the first
# 10,000 kept. A title longer than 66 characters is cut.
start limit
{ printf 'Ten thousand and one records, under a title that runs on past its own width\n    1\nN\n'
  seq 10001 -1 1; } >"$dir/BIG.DAT"
head -n 10003 "$dir/BIG.DAT" >"$dir/EVEN.DAT"
run '"F" "S" "F" "EVEN.DAT" {Enter} "S1.DAT" {Enter} "V" {Enter} "E" {dump even} {Enter}
"F" "BIG.DAT" {Enter} "S2.DAT" {Enter} "V" {Enter} "E" {dump warned} {Enter} {dump written} {Enter}'" $quit"
expect_line even 20 "Data has been sent to output file...(press any key)"
expect_line warned 20 "Warning - Too many samples in data file...(press any key)"
expect_line written 20 "Data has been sent to output file...(press any key)"
[ "$(head -n 1 "$dir/S2.DAT")" = "Ten thousand and one records, under a title that runs on past its " ] ||
    fail "title is '$(head -n 1 "$dir/S2.DAT")'"
[ "$(wc -l <"$dir/S1.DAT")" -eq 10003 ] || fail "S1.DAT has $(wc -l <"$dir/S1.DAT") lines"
# BIG.DAT counts down from 10,001, so the first 10,000 records sorted are 2 to 10,001.
[ "$(sed -n '4p;$p' "$dir/S2.DAT" | awk '{printf "%s,", $1}')" = "2.000000,10001.00," ] ||
    fail "S2.DAT runs '$(sed -n '4p;$p' "$dir/S2.DAT" | tr '\n' ,)'"

# The shared Files step: an existing output refused with N blanks its field and blocks Execute;
# a missing input is refused before the output is asked for.
start files
cp "$dir/WELLS.DAT" "$dir/OLD.DAT"
run '"F" "S" "F" {Enter} "OLD.DAT" {Enter} {dump ask} "n" {dump blank} "E" {dump exec} {Enter}
"F" "NOPE.DAT" {Enter} {dump missing} {Enter} {dump after}'" $quit"
expect_line ask 20 "Output file exists, do you wish to overwrite?...<Y/N>"
expect_line blank 5 "Output File:                 "
expect_line exec 20 "ERROR - Filenames must be entered...(press any key)"
expect_line missing 20 "ERROR - file does not exist...(press any key)"
expect_line after 5 "Output File:                 "
cmp -s "$dir/OLD.DAT" "$here/fixtures/WELLS.DAT" || fail "OLD.DAT changed"

# Data files that are refused: 49 variables, and a file that ends inside a record.
start baddata
{ printf 'Too wide\n   49\n'; for k in $(seq 1 49); do printf 'V%-9s\n' "$k"; done; } >"$dir/WIDE.DAT"
printf 'Cut short\n    2\nA\nB\n1 2\n3\n' >"$dir/CUT.DAT"
run '"F" "S" "F" "WIDE.DAT" {Enter} "OUT.DAT" {Enter} "V" {dump wide} {Enter}
"F" "CUT.DAT" {Enter} "OUT.DAT" {Enter} "V" {Enter} "E" {dump cut} {Enter}'" $quit"
expect_line wide 20 "Error reading data file...(press any key)"
expect_line cut 20 "Error - reading data file...(press any key)"
expect_no_file OUT.DAT
expect_no_scratch

# Prefixes: a data file prefix typed in, and a scratch prefix where no file can be made.
start prefix
mkdir "$dir/data"
run '"P" "data/" {Enter} "/nonexistent/dir/" {Enter} {dump refused} {Enter} {dump after} "q" "y"'
expect_line refused 20 "ERROR - Scratch files cannot use this prefix...(press any key)"
expect_line after 2 "Data File Prefix   :  data/"
expect_line after 3 "Scratch File Prefix:                        "
expect_defaults "data/" "" "INTRO=OFF"

# DOS utilities: copy, a rename refused onto an existing name and then done, list, print to
# printer 0, directory, delete of the current input file, and the command shell.
start dos
mkdir "$dir/sub"
cp "$dir/MORE.DAT" "$dir/sub/"
run '"D" "C" "F" {Enter} "COPY.DAT" {Enter} "E" "y" {dump copied} {Enter} "q"
"R" "F" "COPY.DAT" {Enter} "MORE.DAT" {Enter} {dump exists} {Enter} "E" {dump refused} {Enter}
"F" {Enter} "NEW.DAT" {Enter} "E" "y" {dump renamed} {Enter} "q"
"L" "E" {dump early} {Enter} "F" "NEW.DAT" {Enter} "E" {dump list} {Enter} {dump listed} "q"
"P" "F" {Enter} "E" "y" {dump printed} {Enter} "q"
"D" "D" "sub" {Enter} "E" {dump directory} {Enter} "q"
{Up}{Up} {Enter} {dump shell}
{Up} {Enter} "F" {Enter} "E" "y" {dump deleted} {Enter} "q" "q"
"F" "S" {dump offered} "q" "q" "q" "y"'
expect_line copied 20 "File has been copied...(Press any key)"
cmp -s "$dir/MORE.DAT" "$here/fixtures/MORE.DAT" || fail "MORE.DAT changed"
expect_line exists 20 "ERROR - this filename already exists...(press any key)"
expect_line refused 20 "ERROR - Must enter correct filenames...(Press any key)"
expect_line renamed 20 "File has been renamed...(Press any key)"
expect_line early 20 "ERROR - Must enter filename...(Press any key)"
expect_line list 0 "Sample wells"
expect_line list 9 "1.0E31 4 1.0E31"
expect_line list 10 "PRESS ENTER to return to menu"
expect_line listed 2 "LIST FUNCTION"
expect_line printed 20 "File is being printed...(Press any key)"
# NEW.DAT, printed, is the copy of WELLS.DAT renamed.
cmp -s "$dir/printer.out" "$here/fixtures/WELLS.DAT" || fail "printer 0 did not get the copy of WELLS.DAT"
expect_line directory 0 "Directory of sub"
expect_line directory 2 "MORE.DAT                          87  "
expect_line directory 3 "1 File(s)"
expect_line shell 7 "DOS UTILITIES:"
expect_line deleted 20 "File has been deleted...(Press any key)"
expect_no_file NEW.DAT
expect_line offered 5 "Input File:                "

# List pages by screen rows: a line of 200 characters wraps onto three, so seven fill a page and
# the first stays on the screen until the prompt.
start listwide
for i in $(seq -w 1 30); do printf 'L%s%0197d\n' "$i" 0; done >"$dir/WIDE.TXT"
run '"D" "L" "F" "WIDE.TXT" {Enter} "E" {dump page} {Space}{Space}{Space}{Space} {Enter} "q" "q" "q" "y"'
expect_line page 0 "L01"
expect_line page 21 "-- More --"

# Copy refused for the length of its command line: a 30-character prefix and 12-character names.
start copylong abcdefghijklmnopqrstuvwxyz123/ WELLS123.DAT
mkdir "$dir/abcdefghijklmnopqrstuvwxyz123"
cp "$dir/WELLS.DAT" "$dir/abcdefghijklmnopqrstuvwxyz123/WELLS123.DAT"
run '"D" "C" "F" {Enter} "TARGET12.DAT" {Enter} "E" "y" {dump long} {Enter} "q" "q" "q" "y"'
expect_line long 20 "Path to file is too long...(Press any key)"
expect_no_file abcdefghijklmnopqrstuvwxyz123/TARGET12.DAT

finish tablix
