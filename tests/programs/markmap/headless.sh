#!/bin/bash
# markmap driven headless on small fixtures: the plot written as metacode (records, frame end,
# one symbol per sample coloured by its class) and shown on the EGA screen at the pixels its
# anchors map to; values only; the overwrite question; graph options read at Execute; refusals
# of missing and malformed data files; a blank metacode name; the defaults file at exit.
# Usage: headless.sh <the metacode and dump probe>
set -u
probe=$1
markmap=$SORVAN_BIN_DIR/markmap
fixtures=$(cd "$(dirname "$0")" && pwd)/fixtures
. "$(dirname "$0")/../../support/lib.sh"

# run CASE SCRIPT: markmap in the work folder with the script on stdin, dumps in CASE/.
run() { run_case "$1" "$markmap" "$2"; }

defaults() { printf '%-50s\n%-14s\nINTRO=OFF\n' "" "$1" >"$work/SORVAN.DEF"; }
word() { od -An -tu2 -j $(($1 * 2)) -N2 "$2" | tr -d ' '; }

cp "$fixtures/EIGHT.DAT" "$fixtures/TWO.DAT" "$work/"
defaults EIGHT.DAT

# Data and variables as the defaults name them, then Execute into Metacode.met.
open='"d" {Enter} {Enter} {Enter} {Enter}'
run plot "$open {dump vars} \"e\" {Enter} {dump plot} \"q\" {dump back} \"q\" \"y\""
expect_line vars 10 "X coordinate variable : EAST"
expect_line vars 12 "Variable to post      : ZN"
meta=$work/Metacode.met
size=$(stat -c %s "$meta")
[ $((size % 1440)) -eq 0 ] && [ "$size" -gt 0 ] || fail "metacode size $size"
[ "$(word 1 "$meta")" = 10240 ] || fail "record marker $(word 1 "$meta")"
# The frame ends with its end-of-frame instruction and the extent of the whole square.
od -An -tx2 -v -w2 "$meta" | tr -d ' ' | tr '\n' ' ' | grep -q "e200 e708 0000 0000 7fff 7fff a020" ||
    fail "no frame end with the border's extent"
"$probe" texts "$meta" >"$work/texts"
grep -q "Markmap of ZN from data file EIGHT.DAT" "$work/texts" || fail "no title"
grep -q "EAST  (m)" "$work/texts" || fail "no X label"
[ "$(grep -c ' #032[&'"'"'B?]$' "$work/texts")" -eq 8 ] || fail "not one symbol per sample"
grep -q "^BLU .* 1st Quartile:" "$work/texts" || fail "no first legend row"
grep -q "^RED .* 8.000$" "$work/texts" || fail "no upper bound of the last class"
# Every symbol shows on the screen in its class's colour where its anchor maps to.
[ -f "$work/plot/plot.png" ] || fail "no graphics dump"
"$probe" symbols "$meta" "$work/plot/plot.png" >"$work/pixels"
[ "$(wc -l <"$work/pixels")" -eq 12 ] || fail "symbols on the screen: $(wc -l <"$work/pixels")"
while read -r name x row colours; do
    case $name in BLU) want=9 ;; GRE) want=2 ;; YEL) want=14 ;; RED) want=4 ;; *) want=x ;; esac
    grep -qw "$want" <<<"$colours" || fail "$name symbol at $x,$row shows colours $colours"
done <"$work/pixels"
expect_line back 6 "Metacode File : Metacode.met"
expect_line back 16 "Scale Factor   : 10^ 0"
full_lines=$("$probe" vectors "$meta" | cut -d" " -f2)

# Values only, scaled by 10^2 with one decimal: labels, the scale note, no symbols.
run values "$open \"o\" {Space} {Enter} {Enter} {Space} {Space} {Enter} {Enter} {Space} {Space} {Enter} {Enter} {dump options} \"e\" {Enter} \"q\" \"q\" \"y\""
expect_line options 15 "Include Values : Yes"
expect_line options 16 "Scale Factor   : 10^ 2"
"$probe" texts "$meta" >"$work/texts"
grep -q "^BLU .* 100\.0$" "$work/texts" || fail "no label of value 1"
grep -q "^RED .* 800\.0$" "$work/texts" || fail "no label of value 8"
grep -q "Values scaled by 10#006D%" "$work/texts" || fail "no scale note"
grep -q "#032" "$work/texts" && fail "symbols were posted"

# The grid style, read at Execute; another name asks before it is replaced.
touch "$work/OUT.MET"
run grid "$open \"g\" {Enter} {Space} {Enter} {Enter} {dump graph} \"q\" \"e\" \"OUT.MET\" {Enter} {dump ask} \"n\" {Enter} {dump kept} \"y\" \"q\" \"q\" \"y\""
expect_line graph 3 "Axis Style:  Grid"
expect_line ask 20 "File Exists, Overwrite?  <Y/N>"
grid_lines=$("$probe" vectors "$work/OUT.MET" | cut -d" " -f2)
[ "$grid_lines" -gt "$full_lines" ] || fail "no grid lines in OUT.MET: $grid_lines long lines, $full_lines in full"

# A blank metacode name plots nothing and brings the default name back.
rm -f "$meta"
run blank "$open \"e\" {Space} {Enter} {dump blank} \"q\" \"y\""
expect_line blank 6 "Metacode File : Metacode.met"
[ -e "$meta" ] && fail "a plot was written"

# Refusals: no data yet, a missing data file (the old name stays for the defaults file), and a
# file of two variables.
run refused '"e" {dump nodata} {Enter} "d" "NOPE.DAT" {Enter} {dump missing} {Enter} {dump blanked} "q" "y"'
expect_line nodata 20 "ERROR - Data file not specified"
expect_line missing 20 "ERROR - data file not found"
expect_line blanked 6 " Data :                "
[ "$(sed -n 2p "$work/SORVAN.DEF")" = "EIGHT.DAT     " ] || fail "defaults file: $(sed -n 2p "$work/SORVAN.DEF")"
run two '"d" "TWO.DAT" {Enter} {dump few} {Enter} {dump box} {Enter} "e" {dump after} {Enter} "q" "y"'
expect_line few 20 "Too few variables in file (press any key)"
expect_line box 9 "     ERROR reading data file ... "
expect_line box 12 "header section of the data file. "
expect_line box 20 " Press and key to exit"
expect_line after 20 "ERROR - Data file not specified"
[ "$(sed -n 2p "$work/SORVAN.DEF")" = "TWO.DAT       " ] || fail "defaults file after TWO.DAT"

# A metacode file that cannot be created is reported and nothing is shown.
defaults EIGHT.DAT
run cannot "$open \"p\" \"nodir/\" {Enter} \"e\" {Enter} {dump cannot} {Enter} {dump back} \"q\" \"y\""
expect_line cannot 20 "ERROR - could not OPEN metacode file ... (press any key)"
expect_line back 6 "Metacode File : Metacode.met"

# Without a defaults file the intro is shown, and the file is written at exit with it on.
rm -f "$work/SORVAN.DEF"
run intro '{dump intro} {Enter} {dump main} "q" "y"'
expect_line intro 0 " M A R K M A P   (Version 1.2.1)  - I n t r o d u c t i o n "
expect_line intro 20 "Press any key to begin the program"
expect_line main 6 " Data :                "
[ "$(sed -n 3p "$work/SORVAN.DEF")" = "INTRO=ON" ] || fail "defaults file: $(cat "$work/SORVAN.DEF")"

finish markmap
