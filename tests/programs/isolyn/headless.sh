#!/bin/bash
# isolyn driven headless on a small grid file: the grid and its defaults, the contour plot's
# metacode file and its display at the pixels the grid maps to, the parameter file saved and
# read back into the same plot, the defaults file, and refusals.
# Usage: headless.sh <the screen dump pixel reader>
set -u
pixels=$1
isolyn=$SORVAN_BIN_DIR/isolyn
fixtures=$(cd "$(dirname "$0")" && pwd)/fixtures
. "$(dirname "$0")/../../support/lib.sh"

# run CASE SCRIPT: isolyn in the work folder with the script on stdin, dumps in CASE/.
run() { run_case "$1" "$isolyn" "$2"; }

# expect_pixels DUMP WANT X ROW [X ROW ...]: WANT is the lit flags, one per point, e.g. "1 1 0".
expect_pixels() {
    local dump=$1 want=$2
    shift 2
    local got
    got=$("$pixels" lit "$dumps/$dump.png" "$@" | tr '\n' ' ' | sed 's/ $//')
    [ "$got" = "$want" ] || fail "$dump pixels at $*: '$got', wanted '$want'"
}

cp "$fixtures/PEAK.GRD" "$work/"
printf '%-50s\n%-14s\nINTRO=OFF\n' "" "PEAK.dat" >"$work/SORVAN.DEF"

# The grid of PEAK.grd (the defaults' name with ".grd") with its defaults, plotted, then saved.
run plot '"o" "d" {Enter} {Enter} {Enter} {Enter} "y" {dump built} "c" {dump levels} "q" "g" {dump titles} "q"
"e" {Enter} {dump plot} "q" "q" "s" {Enter} {dump saved} " " "q" "y"'
expect_line built 6 "Data File Name: PEAK.grd"
expect_line built 8 "Output Parameter File: PEAK.ipf"
expect_line built 10 "Contour Variable : ZINC"
expect_line built 15 "# Pts. :           5   │           4"
expect_line built 17 "Maximum:      40.000   │      30.000"
expect_line levels 3 "Starting Contour Value    :      1.000"
expect_line levels 5 "Contour Level Increment   :      1.000"
expect_line levels 11 " 9      9.000   9. "
expect_line saved 20 "Parameters saved (press any key)"
# Each title on its own row: the subtitle the defaults made and the axis titles.
expect_line titles 13 "Main Title: Peak grid for isolyn"
expect_line titles 14 " Subtitles: Contours for ZINC"
expect_line titles 17 "    X Axis: EAST "
expect_line titles 18 "    Y Axis: NORTH "
# The plot area keeps the grid's 4:3 shape: 0.2..0.9 by 0.1..0.625 of the frame, 478 x 349
# pixels on the EGA screen. Its corners, the level 8 crossing between nodes (2, 2) and (3, 2)
# at index 2.5 (x 0.4625), the high mark at node (3, 2), and empty space above the plot.
expect_pixels plot "1 1 1 1 0 0" 96 314 430 131 221 253 263 253 300 60 20 20
meta=$work/Metacode.met
size=$(stat -c %s "$meta")
[ $((size % 1440)) -eq 0 ] && [ "$size" -gt 0 ] || fail "Metacode.met size $size"
od -An -tx2 -v "$meta" | grep -qw e200 && fail "the metacode file holds a frame end"
[ "$(stat -c %s "$work/PEAK.ipf")" -eq $((594 + 20 * 9)) ] || fail "PEAK.ipf size"
[ "$(sed -n 2p "$work/SORVAN.DEF")" = "PEAK.dat      " ] || fail "SORVAN.DEF: $(sed -n 2p "$work/SORVAN.DEF")"

# The saved set read back (the main screen offers PEAK.ipf) draws the same plot; only the level
# labels differ, made again from the levels with one decimal.
run readback '"r" {Enter} {dump read} " " "o" "c" {dump levels} "q"
"e" {Backspace} "OTHER.met" {Enter} {dump plot} "q" "q" "q" "y"'
expect_line read 20 "Parameters have been read... (press any key to continue)"
expect_line levels 3 " 1      1.000   1.0 "
expect_line levels 11 " 9      9.000   9.0 "
expect_pixels plot "1 1 1 1 0 0" 96 314 430 131 221 253 263 253 300 60 20 20
[ "$(stat -c %s "$work/OTHER.met")" -eq "$size" ] || fail "OTHER.met size"
# The axes, tick labels and titles come first in the file and are the same.
cmp -s -n 400 "$meta" "$work/OTHER.met" || fail "the background of the read set differs"

# Another existing name asks before it is replaced; the default name does not.
before=$(md5sum <"$work/OTHER.met")
run overwrite '"r" {Enter} " " "o" "e" {Backspace} "OTHER.met" {Enter} {dump ask} "n" "q" "q" "y"'
expect_line ask 20 "Specified file exists. Overwrite? <Y/N>"
[ "$(md5sum <"$work/OTHER.met")" = "$before" ] || fail "OTHER.met was replaced"

# Without a grid: Execute and the level fields refuse; an out-of-range tension is forced.
printf '%-50s\n%-14s\nINTRO=OFF\n' "" "" >"$work/SORVAN.DEF"
run refusals '"o" "e" {Enter} {dump nogrid} " " "c" "n" {Enter} {dump nolevel} " "
"s" "31" {Enter} {dump tension} " " "q" "q" "q" "y"'
expect_line nogrid 20 "ERROR - No grid formed  (press any key)"
expect_line nogrid 11 "The program has detected that the"
expect_line nolevel 20 "No grid has been built yet - (press any key)"
expect_line tension 20 "Spline Tension out of range, (forced to 2.5)"
expect_line tension 1 "Spline Tension:  2.5"

finish isolyn
