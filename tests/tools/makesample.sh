#!/bin/sh
# Runs the sample-data generator into a fresh folder and compares what it wrote with examples/.
set -u
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$1" "$dir" || { echo "FAIL: makesample ended with status $?"; exit 1; }
for f in SOILCHEM.DAT SORVAN.DEF; do
    cmp "$dir/$f" "${SORVAN_SOURCE_DIR:?}/examples/$f" || { echo "FAIL: $f differs from examples/"; exit 1; }
done
[ "$(ls "$dir" | wc -l)" -eq 2 ] || { echo "FAIL: makesample wrote other files: $(ls "$dir")"; exit 1; }
echo "makesample: ok"
