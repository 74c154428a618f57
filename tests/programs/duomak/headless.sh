#!/bin/bash
# duomak driven headless by key scripts: the whole road to a pair file compared byte for byte,
# alone and from the launcher's menu, the overwrite question, a random subset, a table-size data
# set, and the refusals on bad input.
# The expected pair files come from make_expected.py:
#   make_expected.py fixtures/WELLS.DAT WELLS.DAT 3 4 expected/WELLS.pcf --xmin 10 --xmax 80 --maxdist 50
#   make_expected.py fixtures/WELLS.DAT WELLS.DAT 3 4 expected/WELLS_half.pcf --fraction 0.5 --seed 12345
set -u
here=$(cd "$(dirname "$0")" && pwd)
bin=$SORVAN_BIN_DIR/duomak
. "$here/../../support/lib.sh"

# start CASE: a fresh folder for the case.
start() {
    case=$1
    dir=$work/$1
    dumps=$dir
    mkdir -p "$dir"
}

# run SCRIPT: duomak in the case's folder with the key script on stdin.
run() {
    (cd "$dir" && SORVAN_DUMP_DIR=$dir "$bin" >stdout 2>stderr <<<"$1")
    status=$?
}

expect_same() { cmp -s "$1" "$2" || fail "$1 differs from $2"; }
# defaults PREFIX NAME INTRO: the three lines of SORVAN.DEF.
expect_defaults() {
    printf '%-50s\n%-14s\n%s\n' "$1" "$2" "$3" | cmp -s - "$dir/SORVAN.DEF" ||
        fail "SORVAN.DEF is '$(cat -A "$dir/SORVAN.DEF")'"
}
# size FILE: its length in bytes; npairs FILE: the pair count in its header.
size() { stat -c %s "$1"; }
npairs() { od -A n -t d4 -j 66 -N 4 "$1" | tr -d ' '; }

# Picking EAST and NORTH (the third and fourth variables), limiting X and the distance.
pick_and_limit='"V" {Space}{Space} {Enter} {Space}{Space} {Enter} {Enter}
"L" "10" {Enter} "80" {Enter} {Enter} {Enter} {Enter} "50" {Enter}'

# The road: the data file named in SORVAN.DEF under its prefix, loaded on leaving the field.
start road
mkdir "$dir/data"
cp "$here/fixtures/WELLS.DAT" "$dir/data/"
printf 'data/\nWELLS.DAT\nINTRO=OFF\n' >"$dir/SORVAN.DEF"
run "{dump start} \"F\" {Enter} {dump loaded} {Enter} {Enter}
$pick_and_limit {dump limits} \"E\" {dump written} {Enter}"
expect_status 0
expect_line start 7 "Data File: WELLS.DAT"
expect_line start 4 "File Prefix: data/"
expect_line loaded 13 "Although the # pairs possible will"
expect_line loaded 8 "Pairs possible:       36  Max:16384"
expect_line loaded 20 "Press any key to continue"
expect_line limits 11 "X Variable: EAST"
expect_line limits 12 "Y Variable: NORTH"
expect_line limits 8 "Pair Comparison File: WELLS.pcf"
expect_line limits 8 "Pairs possible:       21"
expect_line written 20 "        15 Pairs were written to the pair file (press any key)"
expect_same "$dir/data/WELLS.pcf" "$here/expected/WELLS.pcf"
expect_defaults "data/" "WELLS.DAT" "INTRO=OFF"

# The same road started from the launcher's menu (Duomak is the second column's first cell): the
# program reads on in the same script, and the menu is back when it ends.
start launcher
mkdir "$dir/data"
cp "$here/fixtures/WELLS.DAT" "$dir/data/"
printf 'data/\nWELLS.DAT\nINTRO=OFF\n' >"$dir/SORVAN.DEF"
(cd "$dir" && SORVAN_DUMP_DIR=$dir "$SORVAN_BIN_DIR/sorvan" >stdout 2>stderr <<<"\"x\" {Right} {Enter}
\"F\" {Enter} {Enter} {Enter} $pick_and_limit \"E\" {dump written} {Enter} {dump back} \"q\"")
status=$?
expect_status 0
expect_line written 20 "        15 Pairs were written to the pair file (press any key)"
expect_line back 0 "S o r v a n"
expect_same "$dir/data/WELLS.pcf" "$here/expected/WELLS.pcf"
expect_defaults "data/" "WELLS.DAT" "INTRO=OFF"

# An existing pair file, also under the name derived from the data file, is replaced only
# after a yes; after a no the field is blank and Execute refuses.
start overwrite
cp "$here/fixtures/WELLS.DAT" "$dir/"
printf 'old' >"$dir/WELLS.pcf"
run "{Enter} \"F\" \"WELLS.DAT\" {Enter} {Enter} {dump asked} \"n\" {dump refused} {Enter}
{dump blank} {Enter} {Enter} \"E\" {dump refused_exec}
\"F\" {Enter} {Enter} \"y\" {Enter} $pick_and_limit \"E\" {Enter}"
expect_status 0
expect_line asked 20 "File Exists, Overwrite? <Y/N>"
expect_line refused 20 "No pair file name specified ... (press any key)"
expect_line blank 8 "Pair Comparison File:                "
expect_line refused_exec 8 "Pair Comparison File:                "
expect_same "$dir/WELLS.pcf" "$here/expected/WELLS.pcf"
expect_defaults "" "WELLS.DAT" "INTRO=ON"

# A random half of the pairs, from a seed typed in the Subset form, under a prefix typed in the
# Prefix form.
start subset
mkdir "$dir/data"
cp "$here/fixtures/WELLS.DAT" "$dir/data/"
run "{Enter} \"P\" \"data/\" {Enter} \"F\" \"WELLS.DAT\" {Enter} {Enter} {Enter}
\"V\" {Space}{Space} {Enter} {Space}{Space} {Enter} {Enter}
\"S\" \"0.5\" {Enter} \"12345\" {Enter} {dump subset} \"E\" {Enter}"
expect_status 0
expect_line subset 10 "Fraction:   0.5     Seed:  12345"
expect_same "$dir/data/WELLS.pcf" "$here/expected/WELLS_half.pcf"
expect_defaults "data/" "WELLS.DAT" "INTRO=ON"

# Limits passed through without typing keep the values loaded, not the three decimals shown:
# the samples at the largest X and Y still pair.
start passthrough
printf 'edges\n    3\nX\nY\nZ\n0 0 1\n1.0004 0 2\n0 2.0004 3\n' >"$dir/EDGE.DAT"
run "{Enter} \"F\" \"EDGE.DAT\" {Enter} {Enter} {Enter} \"L\" {dump limits}
{Enter} {Enter} {Enter} {Enter} {Enter} {Enter} \"E\" {dump written} {Enter}"
expect_status 0
expect_line limits 16 "X:       0.000         1.000"
expect_line written 20 "         3 Pairs were written to the pair file (press any key)"

# A data set of the table size (1000 samples on a 40 x 25 grid, spacing 1): without limits the
# capacity question comes, and yes writes a full table; a window of 1.5 keeps the 3807 pairs of
# neighbours and runs through without a question.
big() {
    awk 'BEGIN { print "Grid of the table size"; print "    3";
                 print "X         m"; print "Y         m"; print "Z         ppm";
                 for (k = 0; k < 1000; k++) printf "%d %d %.2f\n", k % 40, int(k / 40), k * 0.01 }' \
        >"$dir/BIG.DAT"
}
start capacity
big
run "{Enter} \"F\" \"BIG.DAT\" {Enter} {dump loaded} {Enter} \"E\" {dump question} \"y\"
{dump written} {Enter}"
expect_status 0
expect_line loaded 7 "Records       :     1000"
expect_line loaded 8 "Pairs possible:   499500  Max:16384"
expect_line loaded 13 "# pairs possible > max limit"
expect_line loaded 16 "pairs will be computed."
expect_line question 20 "Max # pairs reached,  write to file?"
expect_line written 20 "     16384 Pairs were written to the pair file (press any key)"
[ "$(size "$dir/BIG.pcf")" -eq $((70 + 20 * 3 + 4 * 3 * 1000 + 12 * 16384)) ] ||
    fail "BIG.pcf has $(size "$dir/BIG.pcf") bytes"
[ "$(npairs "$dir/BIG.pcf")" == 16384 ] || fail "BIG.pcf holds $(npairs "$dir/BIG.pcf") pairs"

start window
big
run "{Enter} \"F\" \"BIG.DAT\" {Enter} {Enter} \"L\" {Enter} {Enter} {Enter} {Enter} {Enter}
\"1.5\" {Enter} {dump limits} \"E\" {dump written} {Enter}"
expect_status 0
expect_line written 20 "      3807 Pairs were written to the pair file (press any key)"
[ "$(npairs "$dir/BIG.pcf")" == 3807 ] || fail "BIG.pcf holds $(npairs "$dir/BIG.pcf") pairs"
[ "$(size "$dir/BIG.pcf")" -eq $((70 + 20 * 3 + 4 * 3 * 1000 + 12 * 3807)) ] ||
    fail "BIG.pcf has $(size "$dir/BIG.pcf") bytes"

# Bad input: a missing file, too many variables, a value that is not a number, X equal to Y,
# a pair file that cannot be written, limits that exclude every sample. Nothing is written and
# the program goes on to its quit question.
start errors
cp "$here/fixtures/WELLS.DAT" "$dir/"
awk 'BEGIN { print "wide"; print "   49"; for (k = 1; k <= 49; k++) printf "V%d\n", k }' >"$dir/WIDE.DAT"
printf 'bad\n    3\nX\nY\nZ\n1 2 3\n4 5 6\n7 eight 9\n' >"$dir/BADREC.DAT"
run "{Enter} \"F\" \"NOSUCH.DAT\" {Enter} {dump notfound} {Enter} {dump blanked}
\"F\" \"WIDE.DAT\" {Enter} {dump toomany} {Enter} {dump wide} {Enter}
\"F\" \"BADREC.DAT\" {Enter} {dump badrec} {Enter}
\"F\" \"WELLS.DAT\" {Enter} {Enter} \"nodir/W.pcf\" {Enter}
\"V\" {Enter} {Space}{Space}{Space}{Space} {Enter} {dump samexy} {Enter}
{Enter} {Space} {Enter} {Enter} \"E\" {dump nowrite} {Enter} {dump reset}
\"F\" \"WELLS.DAT\" {Enter} {Enter} {Enter} \"L\" \"1000\" {Enter} {Enter} {Enter} {Enter} {Enter} {Enter}
\"E\" {dump nopairs} {Enter} {dump errcreate} {Enter}
\"Q\" {dump quit} \"y\""
expect_status 0
expect_line notfound 20 "ERROR - data file not found"
expect_line blanked 7 "Data File:                "
expect_line toomany 20 "Too many variables in file  (press any key)"
expect_line wide 13 "ERROR reading data file ..."
expect_line wide 20 "ERROR - error reading data file"
expect_line badrec 13 "record #     3   in the data file"
expect_line badrec 20 "ERROR - error reading data file"
expect_line samexy 20 "ERROR - X and Y must be different variables"
expect_line samexy 0 " D U O M A K  (1.2.1) " # the reading error box is gone without a trace
expect_line samexy 11 "├───────────────────────────────────────╢"
expect_line nowrite 20 "Error creating pair file (press any key)"
expect_line reset 7 "Records       :                      " # the data must be read again
expect_line reset 16 "X:         MIN           MAX"
expect_line nopairs 20 "No pairs were computed (press a key)"
expect_line errcreate 20 "Error creating pair file (press any key)"
expect_line quit 20 "Do you really want to QUIT? <Y/N>"
[ -z "$(find "$dir" -name '*.pcf*')" ] || fail "pair files left: $(find "$dir" -name '*.pcf*')"
expect_defaults "" "WELLS.DAT" "INTRO=ON"

finish duomak
