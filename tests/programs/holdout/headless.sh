#!/bin/bash
# holdout driven headless on a six-record fixture: the results file of an ordinary kriging run
# compared with values worked out apart (make_expected.py), the results, options and examine
# screens, a cancelled run, and the refusals of names, variables and an existing results file.
set -u
holdout=$SORVAN_BIN_DIR/holdout
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../support/lib.sh"

# run CASE SCRIPT: holdout in the work folder with the script on stdin, dumps in CASE/.
run() { run_case "$1" "$holdout" "$2"; }

cp "$here/fixtures/TRIAL.DAT" "$here/fixtures/TWO.DAT" "$work/"
printf '%-50s\n%-14s\nINTRO=OFF\n' "" "TRIAL.DAT" >"$work/SORVAN.DEF"

# Data and variables as the defaults name them; search radius 20; nugget 0.1 and one spherical
# structure of sill 1 and range 15; Execute (the live map waits for Q); write the results.
load='"d" {Enter} {Enter} {Enter} {Enter} {Enter}'
options='"o" "s" "20" {Enter} {Enter} {Enter} {Enter} {Enter} {Enter} {Enter} {Enter} {Enter}
"m" "0.1" {Enter} {Space} {Enter} "1" {Enter} "15" {Enter} {Enter} {Down} {Down} {Down} {Down}'
run road "$load {dump main} $options {dump model} \"e\" \"q\" {dump results}
\"w\" \"RES.DAT\" {Enter} {dump written} {Enter}
\"w\" \"RES.DAT\" {Enter} {dump overwrite} \"n\"
{Right} {Enter} {dump examine} {Enter}
\"q\" \"q\" {dump mainagain} \"q\" \"y\""
expect_line main 6 "# Variables    :    4"
expect_line main 7 "# Data points  :    6"
expect_line main 8 "# Missing data :    1"
expect_line model 15 "1  Spherical           1.000         15.000         15.000          0.000"
expect_line model 7 "R Minor :        20.000"
expect_line results 5 "# Data used    :             5"
expect_line results 10 "Minimum            2.000        3.012       -2.988        0.861       -2.743"
expect_line results 16 "N                      5            5            5            5            5"
expect_line written 20 "Estimates written to RES.DAT"
expect_line overwrite 20 "RES.DAT        already on disk, OverWrite? <Y/N>"
expect_line examine 3 "    4         6.000         3.012        -2.988         1.089        -2.743"
expect_line examine 7 "    5         2.000         4.558         2.558         0.861         2.969"
expect_line examine 20 "Press any key to exit"
expect_line mainagain 7 "# Data points  :    6"
expect_line mainagain 8 "# Missing data :    1"

res=$work/RES.DAT
if [ -f "$res" ]; then
    printf '%-70s\n' "HOLDOUT results from kriging LEAD       from file TRIAL.DAT" >"$work/head.want"
    printf ' 7\nX         m         \nY         m         \nLEAD      ppm       \n' >>"$work/head.want"
    printf 'Zstar     ppm       \nZsdev     No Units  \nZstar - Z ppm       \nZscore    No Units  \n' >>"$work/head.want"
    head -9 "$res" | cmp -s - "$work/head.want" || fail "results header differs: $(head -9 "$res" | cat -A)"
    # Each record: seven values within 5 significant digits of the ones worked out apart.
    tail -n +10 "$res" | paste -d' ' - "$here/expected/TRIAL-ordinary.txt" | awk '
        NF != 14 { print "record " NR " has " NF " fields"; bad = 1; next }
        { for (k = 1; k <= 7; k++) { a = $k; b = $(k + 7); d = a - b; if (d < 0) d = -d
              m = b < 0 ? -b : b; if (d > 1e-4 * (m > 1 ? m : 1)) { print "record " NR " value " k ": " a " != " b; bad = 1 } } }
        END { exit bad }' || fail "records differ from the expected values"
    [ "$(tail -n +10 "$res" | wc -l)" -eq 5 ] || fail "not five records"
else
    fail "no results file"
fi

# The graphics screens of the results, each left with Q: the final error map, both scatter plots
# and both histograms, then the results screen again.
run plots "$load $options \"e\" {dump live} \"q\" \"e\" {dump errmap} \"q\"
\"s\" {Enter} {dump scatter0} \"q\" \"s\" {Space} {Enter} {dump scatter1} \"q\"
\"h\" {Enter} {dump histo0} \"q\" \"h\" {Space} {Enter} {dump histo1} \"q\" {dump back}
\"q\" \"q\" \"q\" \"y\""
for picture in live errmap scatter0 scatter1 histo0 histo1; do
    [ -s "$work/plots/$picture.png" ] || fail "no graphics screen $picture"
done
expect_line back 0 "R E S U L T S"
expect_line back 12 "Median             3.000        3.095       -1.905        1.031       -1.749"

# Both Shift keys at the first target stop the run: back on the options screen, no results.
run cancel "$load $options \"e\" {shift 03} {Enter} {shift 00} {dump afterwards} \"q\" \"q\" \"y\""
expect_line afterwards 0 "O P T I O N S"

# Refusals: a missing file, too few variables, X and Y alike.
run refused '"d" "NOPE.DAT" {Enter} {dump notfound} {Enter}
"d" "TWO.DAT" {Enter} {dump toofew} {Enter} {dump box} {Enter}
"o" {dump nodata}
"d" "TRIAL.DAT" {Enter} {Enter} {Space} {Space} {Space} {Enter} {dump samexy} {Enter}
{Enter} {Space} {Enter} {Enter} {Enter} {dump reread} "q" "y"'
expect_line notfound 20 "ERROR - data file not found"
expect_line toofew 20 "Too few variables in file  (press any key)"
expect_line box 11 "     ERROR reading data file ... "
expect_line box 13 "header section of the data file. "
expect_line box 20 " Press any key to exit "
expect_line samexy 20 "ERROR - X and Y must be different variables"
expect_line reread 14 "Y coordinate      : Y"
expect_line reread 7 "# Data points  :    6"

finish holdout
