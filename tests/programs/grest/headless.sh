#!/bin/bash
# grest driven headless on a five-sample fixture: a grid of two variables set up through the
# screens and kriged with the search display on, its grid file against values worked out apart
# (make_expected.py), the parameter file saved and read back for a run inside a polygon, the
# graphics map, a cancelled run and refused settings.
set -u
grest=$SORVAN_BIN_DIR/grest
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../support/lib.sh"

# run CASE VIDEO SCRIPT: grest in the work folder with the script on stdin.
run() { run_case "$1" "$grest" "$3" SORVAN_VIDEO="$2"; }

# The records of a grid file against the expected values, to 5 significant digits.
expect_records() {
    local file=$work/$1 expected=$here/expected/$2
    [ -s "$file" ] || { fail "no $1"; return; }
    tail -n +9 "$file" | awk -v ef="$expected" '
        { getline want < ef; n = split(want, w, " ");
          if (NF != n) { print "record " NR " has " NF " values"; bad = 1; next }
          for (k = 1; k <= n; k++) {
              d = $k - w[k]; if (d < 0) d = -d; m = w[k] < 0 ? -w[k] : w[k];
              if (d > 1e-4 * (m > 1 ? m : 1)) { print "record " NR " value " k ": " $k " not " w[k]; bad = 1 }
          } }
        END { if ((getline extra < ef) > 0) { print "records missing"; bad = 1 } exit bad }' ||
        fail "$1 records differ"
}

cp "$here/fixtures/SMALL.DAT" "$here/fixtures/WEST.POL" "$work/"
printf '%-50s\n%-14s\nINTRO=OFF\n' "" "SMALL.DAT" >"$work/SORVAN.DEF"

# Fifteen Enters pass the three empty structures of a model.
rest=$(printf '{Enter} %.0s' $(seq 15))

# The main road: the data file, a 3 x 2 grid, a search of radius 20 with one point at least,
# ordinary point kriging, LEAD and ZINC with spherical models, Execute with Caps Lock on for the
# first node, and the parameters saved.
run road none "
\"o\" \"d\" \"SMALL.DAT\" {Enter} {dump loaded} {Enter}
\"g\" {Enter} {Enter} \"0\" {Enter} \"0\" {Enter} \"5\" {Enter} \"5\" {Enter} \"3\" {Enter} \"2\" {Enter}
\"s\" \"20\" {Enter} \"20\" {Enter} {Enter} {Enter} {Enter} {Enter}
{Space} {Space} {Space} {Space} {Space} {Space} {Space} {Space} {Enter} {Enter}
\"t\" {Enter} {Space} {Space} {Space} {Enter} {dump options}
\"v\" \"n\" {Enter} \"0.5\" {Enter} {Space} {Enter} \"1\" {Enter} \"20\" {Enter} {Enter} {Enter} $rest
\"n\" {Space} {Enter} \"0\" {Enter} {Enter} \"100\" {Enter} \"20\" {Enter} {Enter} {Enter} $rest
{dump models} \"q\"
\"e\" {shift 40} {Enter} {dump nblist} {shift 00} {Enter} {dump written} {Enter}
\"q\" \"s\" {Enter} {dump saved} {Enter} \"q\" \"y\""
expect_line loaded 2 "Title: SMALL.grd      - kriged estimates of data from SMALL.DAT"
expect_line loaded 8 "Origin    :          0.000           0.000"
expect_line loaded 9 "Spacing   :          1.111           1.111"
expect_line loaded 10 "Number    :             10              10"
expect_line loaded 14 "Major Radius :        2.500"
expect_line options 10 "Number    :              3               2"
expect_line options 16 "Min. to use  :  1"
expect_line options 17 "Point or Block  :   Point"
expect_line models 7 " 1 LEAD       │"
expect_line models 8 " 2 ZINC      ←│"
expect_line models 12 "│ 1 Spherical        100.000        20.000        20.000   0.00 ║"
expect_line nblist 2 "  #                   X           Y       Distance"
expect_line nblist 5 "  1                0.000        0.000        0.000"
expect_line nblist 9 "  4               10.000       10.000       14.142"
expect_line written 20 "Results have been written to SMALL.grd      (Press any key)"
expect_line saved 20 "Parameters saved... (press a key)"
printf '%s\n' "Kriging estimates produced from data file SMALL.DAT     " "  6" \
    "EASTING   m         F9.2      " "NORTHING  m         F9.2      " \
    "*LEAD     ppm       F11.4     " "KSDLEAD             F11.4     " \
    "*ZINC     ppm       E14.7     " "KSDZINC             E14.7     " >"$work/header.txt"
head -n 8 "$work/SMALL.grd" | cmp -s - "$work/header.txt" || fail "grid file header differs"
grep -qxF "     0.00      5.00      3.4451      1.0045  0.1882659E+02  0.6877479E+01" "$work/SMALL.grd" ||
    fail "node (0, 5) is not written in the record format"
expect_records SMALL.grd SMALL.txt
[ "$(stat -c %s "$work/SMALL.gpf")" -eq 429 ] || fail "parameter file of $(stat -c %s "$work/SMALL.gpf") bytes"

# The parameter file read back (its name offered from the defaults), a new output file and a
# polygon that leaves out the nodes at X = 10.
run polygon none "
\"r\" {Enter} {dump loadedpar} {Enter} {dump options}
\"d\" {Enter} \"POLY.grd\" {Enter}
\"p\" \"WEST.POL\" {Enter} {Enter}
\"e\" \"x\" {dump done} {Enter} \"q\" \"q\" \"y\""
expect_line loadedpar 10 "Parameter File:  SMALL.Gpf"
expect_line loadedpar 20 "Parameters loaded (press any key)"
expect_line options 6 "Data File   : SMALL.DAT"
expect_line options 8 "Origin    :          0.000           0.000"
expect_line options 14 "Major Radius :       20.000"
expect_line options 17 "Point or Block  :   Point"
expect_line done 20 "Results have been written to POLY.grd       (Press any key)"
expect_records POLY.grd POLY.txt
grep -qxF "    10.00      5.00  0.1000000E+32  0.1000000E+32  0.1000000E+32  0.1000000E+32" \
    "$work/POLY.grd" || fail "a masked node is not written with the missing-value format"

# On a graphics screen: the neighbour plot of the first node, printed, and the map at the end.
rm -f "$work/SMALL.grd"
run graphics ega "
\"r\" {Enter} {Enter}
\"e\" {shift 40} \"p\" {dump nbplot} \"q\" {shift 00} \"p\" {dump map} \"q\" {dump written} {Enter}
\"q\" \"q\" \"y\""
for png in nbplot map; do
    [ -s "$work/graphics/$png.png" ] || fail "no $png screen"
done
expect_line written 20 "Results have been written to SMALL.grd"
expect_records SMALL.grd SMALL.txt

# Both Shift keys as the run starts cancel it: the file holds its header only, and the options
# menu is offered again.
rm -f "$work/SMALL.grd"
run cancel none "
\"r\" {Enter} {Enter}
\"e\" {shift 03} {Enter} {shift 00} {dump after} \"q\" \"q\" \"y\""
expect_line after 22 "  Data  Polygon  Type  Grid  Search  Variables/Models  Title  Execute  Quit"
[ "$(wc -l <"$work/SMALL.grd")" -eq 8 ] || fail "a cancelled run wrote records"

# Refusals: Execute and Save before anything is set, a missing data file, a grid of 101 nodes
# and an angle of 180 (the grid file of the runs before is there to be overwritten).
run refused none "
\"s\" {dump nosave} {Enter}
\"o\" \"e\" {dump norun} {Enter}
\"d\" \"NONE.DAT\" {Enter} {dump nofile} {Enter}
\"d\" \"SMALL.DAT\" {Enter} {Enter} \"y\"
\"g\" {Enter} {Enter} {Enter} {Enter} {Enter} {Enter} \"101\" {Enter} {dump cells} {Enter} {Enter} {Enter}
\"s\" {Enter} {Enter} \"180\" {Enter} {dump angle} {Enter} {dump angleshown}
{Enter} {Enter} {Enter} {Enter} {Enter} {Enter}
\"q\" \"q\" \"y\""
expect_line nosave 20 "ERROR - you must first choose parameter values (press a key)"
expect_line norun 20 "No variables or models entered"
expect_line nofile 20 "ERROR -  file not found"
expect_line cells 20 "# of cells must be > 0 and <=100 (press a key)"
expect_line angle 20 "Angle must be .GE. 0  and .LT. 180 - (press any key)"
expect_line angleshown 16 "Ellipse Angle:        0.000"

finish grest
