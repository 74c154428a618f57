#!/bin/bash
# unisum driven headless on a small fixture: weighted and unweighted results, the histogram and
# probability plot screens at the pixels their data map to, the lists, the batch report to a file
# and to the printer, a missing data file and the log option's dropped values.
# Usage: headless.sh <the screen dump colour reader>
set -u
pixels=$1
unisum=$SORVAN_BIN_DIR/unisum
fixtures=$(cd "$(dirname "$0")" && pwd)/fixtures
. "$(dirname "$0")/../../support/lib.sh"

# run CASE SCRIPT: unisum in the work folder with the script on stdin, dumps in CASE/.
run() { run_case "$1" "$unisum" "$2" SORVAN_PRINTER="${printer:-$work/printer.prn}"; }

cp "$fixtures/SMALL.DAT" "$fixtures/NEG.DAT" "$work/"
printf '%-50s\n%-14s\nINTRO=OFF\n' "" "SMALL.DAT" >"$work/SORVAN.DEF"

# Weighted by WT: the file named in the defaults, ZN (the third variable), WT as weight.
run weighted '"d" {Enter} {dump header} {Enter} {Space} {Space} {Enter} {Enter} {dump main}
"e" {dump results} "q" "q" "y"'
expect_line header 6 "# Variables    :    3"
expect_line header 11 "Variable   : ZN"
expect_line header 12 "Weight     : None"
expect_line main 7 "# Data records :    6"
expect_line main 8 "# Missing Data :    1"
expect_line main 17 "Minimum    :         1.000"
expect_line main 18 "Maximum    :         5.000"
expect_line results 3 "Variable    : ZN                     Weight Variable: WT"
expect_line results 7 "# Observations  :     6"
expect_line results 8 "# Missing Data  :     1"
expect_line results 9 "# Retained      :     5                 Sum of Weights  :        6.0000"
expect_line results 11 "Mean            :        3.0000         Minimum Value   :        1.0000"
expect_line results 12 "Variance        :        2.0833         25th Percentile :        1.5000"
expect_line results 13 "Std. Deviation  :        1.4434         Median          :        2.5000"
expect_line results 14 "%Coef. Variation:       48.1125         75th Percentile :        3.5000"
expect_line results 17 "Kurtosis        :        2.0400"

# Unweighted, limited to 2..5 (classes of 0.25 from 1, axes 0..5 by 0..1.05): results, histogram graph and list, probability plot, ranked list.
run plots '"d" {Enter} {Enter} {Enter} {Enter} "l" "2" {Enter} {Enter} "e" {dump results}
"h" {dump hist} "q" {dump histscr} "r" {dump hres} {PgDn} {dump hres2} "q"
"q" "p" {dump prob} "q" "e" {dump examine} {Enter} "q" "q" "y"'
expect_line results 4 "Lower Limit :         2.000"
expect_line results 9 "# Retained      :     4                 Sum of Weights  :        4.0000"
expect_line results 11 "Mean            :        3.5000         Minimum Value   :        2.0000"
expect_line results 12 "Variance        :        1.6667         25th Percentile :        2.0000"
expect_line results 13 "Std. Deviation  :        1.2910         Median          :        3.5000"
expect_line histscr 11 "Minimum     :         1.000"
expect_line histscr 12 "Class Width :         0.250"
expect_line histscr 13 "# Classes   :            16"
expect_line histscr 10 "Maximum     :         5.000           1.050"
expect_line histscr 15 "Main Title  :  Histogram"
expect_line histscr 17 "X Axis      : ZN (ppm)"
expect_line hres 9 "        1.250          0          0.000   0.0000         0.000          0.000"
expect_line hres 18 "        3.500          0          0.000   0.0000         0.000          0.000"
expect_line hres 20 "to scroll | <1> thru <9> to position | or <Q>uit"
expect_line hres2 9 "        2.750          0"
expect_line hres2 10 "        3.000          1          1.000   0.2500         3.000          3.000"
expect_line hres2 18 "        5.000          1          1.000   0.2500         5.000          5.000"
expect_line examine 3 "    1           2.0000            1.0000      0.125    -1.150       2"
expect_line examine 6 "    4           5.0000            1.0000      0.875     1.150       5"
expect_line examine 20 "Press any key to exit"

# The histogram window: x from 0 - 0.24 * 5 to (5 + 0.5475 * 5) + 0.5% of the range, y from
# -0.21 to (1.05 + 0.315) + 0.7%, on a 640 x 350 viewport.
at() {
    awk -v x="$1" -v y="$2" -v x1="$3" -v x2="$4" -v y1="$5" -v y2="$6" 'BEGIN {
        px = int((x - x1) / (x2 - x1) * 639 + 0.5); py = int((y - y1) / (y2 - y1) * 349 + 0.5)
        print px, 349 - py }'
}
hx() { at "$1" "$2" -1.2 7.7821875 -0.21 1.376025; }
expect_colours() { # FILE X ROW COLOUR: the colour within a pixel of (X, ROW)
    "$pixels" colours "$dumps/$1.png" $2 $3 | grep -qw -- "$4" || fail "$1 at $2,$3 lacks colour $4"
}
lacks_colours() {
    "$pixels" colours "$dumps/$1.png" $2 $3 | grep -qw -- "$4" && fail "$1 at $2,$3 shows colour $4"
}
[ -f "$work/plots/hist.png" ] || fail "no histogram picture"
expect_colours hist $(hx 0 0) 7        # the frame's corner
expect_colours hist $(hx 2.875 1) 14   # the top of the bar of (2.75, 3]
expect_colours hist $(hx 4.875 1) 14   # and of (4.75, 5]
lacks_colours hist $(hx 2.875 0.5) 14  # inside that bar
lacks_colours hist $(hx 1.875 0.5) 14  # the value 2 is below the limit: no bar
lacks_colours hist $(hx 2.5 0.5) 14    # an empty class
[ -f "$work/plots/prob.png" ] || fail "no probability plot picture"

# The batch report to a file, then again with the overwrite question declined, then printed
# (the destination stays as chosen last).
run batch '"d" {Enter} {Enter} {Enter} {Enter} "b" {Space} {Enter} "REPORT.TXT" {Enter} {dump done} {Enter} {dump after}
"b" {Enter} "REPORT.TXT" {Enter} {dump ask} "n" {dump declined}
"b" {Space} {Enter} {dump ready} {Enter} {dump printed} {Enter} "q" "y"'
cmp -s "$work/REPORT.TXT" "$fixtures/SMALL.report" || fail "report differs: $(diff "$work/REPORT.TXT" "$fixtures/SMALL.report")"
expect_line done 20 " Batch Statistics completed - press a key "
expect_line after 11 "Variable   : ZN"
expect_line after 12 "Weight     : None"
expect_line ask 20 "File exists, OverWrite <Y/N>?"
lacks_line() { line "$1" "$2" | grep -qF -- "$3" && fail "$1 row $2 shows '$3'"; }
lacks_line declined 20 "completed"
expect_line ready 20 "Get printer ready, press any key ..."
expect_line printed 20 " Batch Statistics completed - press a key "
tr -d '\r' <"$work/printer.prn" | cmp -s - "$fixtures/SMALL.report" || fail "printed report differs"
[ "$(grep -c $'\r$' "$work/printer.prn")" -eq "$(wc -l <"$fixtures/SMALL.report")" ] ||
    fail "printed lines do not end in CR LF"

# A report file that cannot be created, and a printer that cannot be written.
printer=$work/nodir/printer.prn run refused '"d" {Enter} {Enter} {Enter} {Enter}
"b" {Space} {Enter} "NODIR/R.TXT" {Enter} {dump nofile} {Enter}
"b" {Space} {Enter} {Enter} {dump noprinter} {Enter} "q" "y"'
expect_line nofile 11 "  ERROR creating report file ... "
expect_line nofile 20 " Press any key to exit "
expect_line noprinter 11 "    ERROR writing results...     "
expect_line noprinter 13 "trying to WRITE the statistics.  "

# A data file that is not there keeps the name held before; the log option drops values <= 0.
run missing '"d" "NONE.DAT" {Enter} {dump none} {Enter} {dump back}
"d" "NEG.DAT" {Enter} {Enter} {Enter} {Space} {Enter} {dump neg} "e" {dump logmsg} {Enter}
{dump logres} "q" "q" "y"'
expect_line none 20 "ERROR - data file not found"
expect_line back 8 "Data File Name :                "
expect_line neg 8 "# Missing Data :    3  (3 Obs<=0)"
expect_line logmsg 20 "     3 Samples <= 0 could not be used with LOG"
expect_line logres 3 "Variable    : LN(V)"
expect_line logres 9 "# Retained      :     2"
expect_line logres 15 "Maximum Value   :        2.3026"
[ "$(sed -n 2p "$work/SORVAN.DEF")" == "NEG.DAT       " ] || fail "defaults: $(sed -n 2p "$work/SORVAN.DEF")"

finish unisum
