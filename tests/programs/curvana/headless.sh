#!/bin/bash
# curvana driven headless: a graph of two curves from a data file, its parameter file and the
# graph's pixels; the same graph again from the parameter file and on a Hercules screen; refused
# scales, files and Executes.
# Usage: headless.sh <the pixel reader tool>
set -u
pixels=$1
curvana=$SORVAN_BIN_DIR/curvana
fixtures=$(cd "$(dirname "$0")" && pwd)/fixtures
. "$(dirname "$0")/../../support/lib.sh"

# run CASE SCRIPT [VIDEO]: curvana in the work folder with the script on stdin.
run() { run_case "$1" "$curvana" "$2" SORVAN_VIDEO="${3:-ega}"; }

# expect_colour DUMP X ROW COLOUR: the colour is among the 3 x 3 pixels round (X, ROW).
expect_colour() {
    "$pixels" colours "$dumps/$1.png" "$2" "$3" | grep -qw -- "$4" ||
        fail "$1 ($2, $3) lacks colour $4: $("$pixels" colours "$dumps/$1.png" "$2" "$3")"
}
# Where a graph point lands on a 640-pixel EGA screen with the bottom legend: the grid spans
# 0.15..0.95 of the width and 0.2..0.8 of the height over X 1..5 and Y 0..10.
px() { awk -v x="$1" 'BEGIN { printf "%d", (0.15 + 0.8 * (x - 1) / 4) * 639 + 0.5 }'; }
row() { awk -v y="$1" 'BEGIN { printf "%d", 349 - (0.2 + 0.6 * y / 10) * 349 + 0.5 }'; }

cp "$fixtures/CURVES.DAT" "$work/"
printf '%-50s\n%-14s\nINTRO=OFF\n' "" "CURVES.DAT" >"$work/SORVAN.DEF"

# The main road: the data file of the defaults, GRADE and WASTE (a solid blue line with symbols),
# regression and the bottom legend, Execute; a logarithmic Y refused over WASTE's zero.
run road '
{dump main} "o" "d" {Enter} {dump data}
"v" {Enter} {Enter} {Space}{Space}{Space} {Enter} {Enter}{Enter}{Enter}{Enter} {dump vars}
"s" {Enter}{Enter}{Enter} {Enter} {Space}{Enter} {Enter}
    {Enter}{Enter}{Enter} {Enter}{Enter}{Enter} {Enter}{Enter}{Enter} {Enter}{Enter}{Enter}
"r" {Space}{Enter} "l" {Space}{Enter} {dump options}
"g" "g" {Enter}{Enter}{Enter}{Enter}{Enter} {Space}{Enter} {dump logrefused} {Enter} {dump limits}
"q" "e" {Enter} {dump graph} "q" {dump after} "q" "q" "y"'
expect_line main 8 "Output Parameter File: CURVES.vpf"
expect_line data 2 "Data File     :  CURVES.DAT"
expect_line data 9 "DEPTH"
expect_line data 12 "GRADE"
expect_line vars 13 "WASTE"
expect_line options 2 "Regression : Yes"
expect_line options 4 "Legend     : Bottom"
expect_line options 13 "WASTE              2           1     Blue"
expect_line logrefused 20 "ERROR - Y coordinate data ≤ zero"
expect_line limits 9 "Scale:        Linear          Linear"
expect_line limits 7 "Min  :         1.000           0.000"
expect_line limits 8 "Max  :         5.000          10.000"
expect_line after 0 "O P T I O N S"
[ -f "$work/road/graph.png" ] || fail "no graph dump"
[ "$("$pixels" size "$work/road/graph.png")" = "640 350" ] || fail "graph is not 640 x 350"
vpf=$work/CURVES.vpf
[ "$(wc -l <"$vpf")" -eq 52 ] || fail "parameter file has $(wc -l <"$vpf") lines"
sed -n 11p "$vpf" | grep -q "^WASTE  " || fail "curve 2 is not WASTE: $(sed -n 11p "$vpf")"
sed -n 12p "$vpf" | grep -qF "LINARR(1))" || fail "curve 2 line type: $(sed -n 12p "$vpf")"
sed -n 52p "$vpf" | grep -qx "Yes" || fail "regression not saved"
# WASTE's solid blue line from (1, 4) to (2, 3); the regression line of GRADE = 2 X in black,
# through (4.5, 9); the border at the screen's left edge; nothing in the empty upper left.
expect_colour graph "$(px 1.5)" "$(row 3.5)" 9
expect_colour graph "$(px 4.5)" "$(row 9)" 7
expect_colour graph 0 175 7
"$pixels" colours "$work/road/graph.png" "$(px 2)" "$(row 9)" | grep -qx " 0" || fail "the upper left is not empty"
cp "$work/Metacode.met" "$work/first.met"

# The same graph read back from its parameter file: the proposed name, Read, Execute.
run reread '{dump main} "r" {Enter} {dump options} "e" {Enter} {dump graph} "q" "q" "q" "y"'
expect_line main 6 "Input Parameter File : CURVES.vpf"
expect_line options 13 "WASTE              2           1     Blue"
expect_line options 4 "Legend     : Bottom"
cmp -s "$work/first.met" "$work/Metacode.met" || fail "the metacode file differs from the first"
cmp -s "$work/road/graph.png" "$work/reread/graph.png" || fail "the graph differs from the first"

# On a Hercules card the graph fills 720 pixels: the border stands at the last column.
run hercules '"r" {Enter} "e" {Enter} {dump graph} "q" "q" "q" "y"' hercules
[ "$("$pixels" size "$work/hercules/graph.png")" = "720 348" ] || fail "graph is not 720 x 348"
"$pixels" colours "$work/hercules/graph.png" 719 174 | grep -qw 1 || fail "no border at the right edge"

# A minimum of zero on a logarithmic Y axis is refused although GRADE's values are all positive:
# the graph package would stop the program over it.
run logzero '
"o" "d" {Enter} "v" {Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}
"g" "g" {Enter}{Enter} "0" {Enter}{Enter}{Enter} {Space}{Enter} {dump refused} {Enter} {dump limits}
"q" "e" {Enter} {dump graph} "q" "q" "q" "y"'
expect_line refused 20 "ERROR - Y coordinate data ≤ zero"
expect_line limits 9 "Scale:        Linear          Linear"
[ -f "$work/logzero/graph.png" ] || fail "no graph dump"

# Refusals: a parameter file of another kind, an Execute without data, a data file not found.
printf 'not a graph\n' >"$work/BAD.vpf"
printf '%-50s\n%-14s\nINTRO=OFF\n' "" "" >"$work/SORVAN.DEF"
run refused '
"r" "BAD.vpf" {Enter} {dump badvpf} {Enter} {dump main}
"o" "e" {dump nodata} {Enter}
"o" "d" "NOPE.DAT" {Enter} {dump notfound} {Enter} "q" "q" "y"'
expect_line badvpf 10 "ERROR reading parameter file"
expect_line badvpf 20 "Press any key to exit"
expect_line main 0 "C U R V A N A   (1.2.1)"
expect_line main 6 "Input Parameter File :               "
expect_line nodata 20 "ERROR - Data file not specified"
expect_line notfound 20 "ERROR - data file not found"
grep -q "^CURVES.DAT" "$work/SORVAN.DEF" && fail "a file not found became the data file"

finish curvana
