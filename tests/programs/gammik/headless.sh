#!/bin/bash
# gammik driven headless after duomak: the default and directional results of a five-sample
# fixture, the lag results file read back, and pair files that are refused while gammik goes on.
# Usage: headless.sh <the data file reader tool>
set -u
lagread=$1
gammik=$SORVAN_BIN_DIR/gammik
duomak=$SORVAN_BIN_DIR/duomak
fixtures=$(cd "$(dirname "$0")" && pwd)/fixtures
. "$(dirname "$0")/../../support/lib.sh"

# A line of the results list: class count at column 5, distance and estimate with 3 decimals.
entry() { printf '%5d %13.3f%13.3f' "$1" "$2" "$3"; }

dir=$work
mkdir -p "$dir"/{road,directional,refused,second}
cp "$fixtures/FIVE.DAT" "$dir/"
printf '%-50s\n%-14s\nINTRO=OFF\n' "" "FIVE.DAT" >"$dir/SORVAN.DEF"

# duomak writes the pair file: Files, keep the name, past its box and the pair file name, Execute.
run_case duomak "$duomak" '"f" {Enter} {Enter} {Enter} "e" {Enter}'
[ -s "$dir/FIVE.pcf" ] || fail "no pair file written"

# The main road: the pair file named in the defaults, default lags, Execute, one class's details
# and its lag results file, then the Madogram.
run_case road "$gammik" '
"d" {Enter} {dump main} {Enter} {Enter} {dump data}
"o" {dump options} "e" {dump results}
"l" {Enter} {dump nopairs} {Enter}
"l" {Down} {Down} {Down} {Down} {Down} {Down} {Down} {Down} {Down} {Enter} {dump lag10}
"e" {dump examine} {Enter}
"w" {Enter} {dump written} {Enter} "w" {Enter} {dump overwrite} "n" "q"
"t" {Space} {Space} {Enter} {dump madogram}
"q" "q" "q" "y"'
expect_line main 8 "Pair Comparison File: FIVE.pcf"
expect_line main 6 " Vars :      4"
expect_line main 8 " Pairs:     10"
expect_line data 11 "Variable: LEAD"
expect_line data 6 "# Kept    :      5"
expect_line data 16 "Minimum:         1.000"
expect_line data 17 "Maximum:         6.000"
expect_line options 18 "Increment    :         1.036"
expect_line options 17 "Maximum      :        20.616"
expect_line options 14 "20           20.719"
expect_line options 15 "21                    ║"
expect_line results 3 "Total Pairs :         10"
expect_line results 3 "BandWidth :       n/a"
expect_line results 16 "10 $(entry 4 10 1.25)"
expect_line results 17 "11 $(entry 2 11.180 3.25)"
expect_line results 8 "14 $(entry 2 14.142 2.5)"
expect_line results 14 "20 $(entry 2 20.616 10.25)"
for row in 7 8 9 10 11 12 13 14 15 18; do expect_no_line results $row "  10.000"; done
expect_line lag10 2 "Lag Number        :     10"
expect_line lag10 3 "Number of Pairs   :      4"
expect_line lag10 1 "Min Distance (GT) :        9.324"
expect_line lag10 2 "Max Distance (LE) :       10.360"
expect_line lag10 13 "Variogram         :        1.250"
expect_line lag10 15 "Madogram          :        0.750"
expect_line lag10 15 "Median            :        2.500"
expect_line examine 3 "   5:   2       4.000        3.000        10.000       270.000         1.000"
expect_line examine 6 "   2:   1       3.000        1.000        10.000       180.000         4.000"
expect_line examine 20 "Press any key to exit"
expect_line written 20 "Lag results stored ... (press a key)"
expect_line overwrite 20 "Overwrite existing file? <Y/N>"
expect_line nopairs 20 "No pairs in this Lag "
expect_line madogram 2 "Estimator   :   Madogram"
expect_line madogram 16 "10 $(entry 4 10 0.75)"
expect_line madogram 14 "20 $(entry 2 20.616 2.25)"

# The lag results file, as the suite's data file reader sees it.
"$lagread" "$dir/LagResult.dat" >"$dir/read.txt"
want_head='title|GAMMIK Results for lag 10 for variable: LEAD|
variables 6
FromLEAD  |ppm
ToLEAD    |ppm
Distance  |m
Direction |Trig Deg.
Difference|
Diff. ^2  |
records 4'
[ "$(head -9 "$dir/read.txt")" == "$want_head" ] || fail "lag file header: $(head -9 "$dir/read.txt")"
want_records='2.0000 1.0000 10.0000 270.0000 1.0000 1.0000
3.0000 1.0000 10.0000 180.0000 2.0000 4.0000
4.0000 2.0000 10.0000 180.0000 2.0000 4.0000
4.0000 3.0000 10.0000 270.0000 1.0000 1.0000'
[ "$(tail -n +10 "$dir/read.txt" | sort)" == "$want_records" ] || fail "lag file records: $(cat "$dir/read.txt")"
tail -n +10 "$dir/read.txt" | awk '$6 < last { exit 1 } { last = $6 }' || fail "records not by squared difference"

# Directional: east-west within 30 degrees, then with a bandwidth of 4.
run_case directional "$gammik" '
"d" {Enter} {Enter} {Enter} "o"
"d" "0" {Enter} "30" {Enter} {Enter} "e" {dump tol30} "q"
"d" {Enter} {Enter} "4" {Enter} "e" {dump band4} "q"
"q" "q" "y"'
expect_line tol30 2 "Tolerance :    30.000"
expect_line tol30 3 "Total Pairs :          6"
expect_line tol30 16 "10 $(entry 2 10 2.0)"
expect_line tol30 17 "11 $(entry 2 11.180 3.25)"
expect_line tol30 14 "20 $(entry 2 20.616 10.25)"
expect_no_line tol30 8 "14.142"
expect_line band4 3 "BandWidth :     4.000"
expect_line band4 3 "Total Pairs :          2"
expect_line band4 16 "10 $(entry 2 10 2.0)"
expect_no_line band4 17 "11.180"
expect_no_line band4 14 "20.616"

# Refused pair files: cut short, not a pair file, too many pairs, missing. gammik goes on and
# reads the good file afterwards.
head -c 200 "$dir/FIVE.pcf" >"$dir/TRUNC.pcf"
echo "not a pair comparison file" >"$dir/NOTPCF.pcf"
cp "$dir/FIVE.pcf" "$dir/MANY.pcf"
printf '\x01\x40\x00\x00' | dd of="$dir/MANY.pcf" bs=1 seek=66 conv=notrunc status=none
run_case refused "$gammik" '
"d" "TRUNC.pcf" {Enter} {Enter} {Enter} {dump trunc} {Enter} {dump after_trunc}
"d" "NOTPCF.pcf" {Enter} {dump marker} {Enter}
"d" "MANY.pcf" {Enter} {dump many} {Enter} {dump many_exit} {Enter} {dump after_many}
"d" "NONE.pcf" {Enter} {dump none} {Enter}
"d" "FIVE.pcf" {Enter} {Enter} {Enter} "o" "e" {dump results}
"q" "q" "q" "y"'
expect_line trunc 11 "ERROR reading data file ..."
expect_line trunc 13 "Datum  #     4   in the data file"
expect_line trunc 20 " Press any key to exit "
expect_no_line after_trunc 13 "Datum"
expect_line marker 20 "Invalid file: Press any key to exit "
expect_line many 14 "Check the file name, and that the"
expect_line many 20 "too many pairs in pair file "
expect_line many_exit 20 " Press any key to exit "
expect_line after_many 8 "Pair Comparison File:                "
expect_line none 20 "ERROR - pair comparison file not found"
expect_line results 16 "10 $(entry 4 10 1.25)"
expect_line results 14 "20 $(entry 2 20.616 10.25)"

# A second pair file in the run gets no default lags: Execute refuses until New Lags makes some.
cp "$dir/FIVE.pcf" "$dir/AGAIN.pcf"
run_case second "$gammik" '
"d" {Enter} {Enter} {Enter}
"d" "AGAIN.pcf" {Enter} {Enter} {Enter} "o" {dump options} "e" {dump refused}
"n" {Enter} {Enter} "5" {Enter} {dump newlags} "e" {dump results}
"q" "q" "q" "y"'
expect_line options 7 " 1                    "
expect_line options 18 "Increment    :         1.036"
expect_line refused 0 " O P T I O N S "
attrs() { sed -n "$(($2 + 1))p" "$dir/$case/$1.attr" | tr -d ' ' | cut -c$((2 * $3 + 1))-$((2 * ($3 + $4))); }
[ "$(attrs refused 22 23 11)" == "7070707070707070707070" ] || fail "Change Lags not selected: $(attrs refused 22 23 11)"
expect_line newlags 11 " 5          25.000"
expect_line newlags 12 " 6                    "
expect_line results 8 " 2 $(entry 4 10 1.25)"
expect_line results 9 " 3 $(entry 4 12.661 2.875)"
expect_line results 11 " 5 $(entry 2 20.616 10.25)"
expect_line results 3 "Total Pairs :         10"

finish gammik
