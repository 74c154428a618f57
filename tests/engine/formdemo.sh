#!/bin/sh
# The form demo driven headless through every kind of field: its screens must match the golden
# dumps, and the values typed must reach its output and the defaults file.
set -u
DEMO=${1:?the demo program}
HERE=$(dirname "$0")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cd "$dir" || fail "no work directory"
SORVAN_DUMP_DIR=$dir "$DEMO" <"$HERE/formdemo.keys" >out 2>&1 || fail "exit status $?: $(cat out)"
for d in main typing rejected toggled quit; do
    for kind in txt attr; do
        cmp -s "$d.$kind" "$HERE/golden/$d.$kind" ||
            fail "$d.$kind differs from the golden dump: $(diff "$d.$kind" "$HERE/golden/$d.$kind")"
    done
done
[ "$(cat formdemo.out)" = "Survey.dat    |12|0.0015|Gaussian  " ] || fail "values: $(cat formdemo.out)"
printf '%-50s\n%-14s\nINTRO=ON\n' "" "Survey.dat" >expected.def
cmp -s SORVAN.DEF expected.def || fail "SORVAN.DEF: $(cat SORVAN.DEF)"

# With the intro switched off the main screen comes first; the file keeps the switch.
printf 'data/\nOther.dat\nINTRO=OFF\n' >SORVAN.DEF
printf '{dump start} "q" "y"' | SORVAN_DUMP_DIR=$dir "$DEMO" >out 2>&1 || fail "second run: $(cat out)"
sed -n 1p start.txt | grep -q " F O R M D E M O " || fail "no main screen first: $(sed -n 1p start.txt)"
sed -n 5p start.txt | grep -q "File Prefix: data/" || fail "prefix not shown: $(sed -n 5p start.txt)"
[ "$(sed -n 3p SORVAN.DEF)" = "INTRO=OFF" ] || fail "intro line: $(sed -n 3p SORVAN.DEF)"
echo "form demo: all checks passed"
