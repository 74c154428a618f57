#!/bin/bash
# The launcher driven headless by key scripts: its screens, programs started from the menu (found,
# missing, failing) and both ways out. Usage: headless.sh <folder holding the stand-in peeker>
set -u
double_dir=$1
bin=$SORVAN_BIN_DIR/sorvan
golden=$(cd "$(dirname "$0")" && pwd)/golden
. "$(dirname "$0")/../../support/lib.sh"

# run CASE PATH SCRIPT: the launcher in its own folder with the script on stdin.
run() {
    case=$1
    dir=$work/$1
    dumps=$dir
    mkdir -p "$dir"
    (cd "$dir" && PATH=$2 SORVAN_DUMP_DIR=$dir "$bin" >stdout 2>stderr <<<"$3")
    status=$?
}

expect_stdout() { [ "$(cat "$dir/stdout")" == "$1" ] || fail "stdout '$(cat "$dir/stdout")', expected '$1'"; }


# attrs DUMP ROW COLUMN N: N attributes from (ROW, COLUMN) as hex pairs without separators.
attrs() {
    sed -n "$(($2 + 1))p" "$dir/$1.attr" | tr -d ' \r' | cut -c$((2 * $3 + 1))-$((2 * ($3 + $4)))
}
expect_attrs() {
    local want
    want=$(printf "$5%.0s" $(seq "$4"))
    [ "$(attrs "$1" "$2" "$3" "$4")" == "$want" ] || fail "$1 ($2,$3): '$(attrs "$1" "$2" "$3" "$4")', expected $4 x $5"
}

# The selected cell in reverse video, every other cell normal.
expect_selected() {
    local k row column want
    for k in $(seq 0 23); do
        row=$((7 + 2 * (k % 6)))
        column=$((6 + 20 * (k / 6)))
        want=07
        [ "$row,$column" == "$3,$4" ] && want=70
        expect_attrs "$1" "$row" "$column" 10 "$want"
    done
    expect_line "$1" 22 "$2"
}

# The intro and the menu as the user first sees them; "q" stops with the message.
run screens /usr/bin:/bin '{dump intro} "x" {dump menu} "q"'
expect_status 0
expect_stdout "Stop - Program terminated."
for d in intro menu; do
    for ext in txt attr; do
        cmp -s "$golden/$d.$ext" "$dir/$d.$ext" || fail "$d.$ext differs from the golden copy"
    done
done

# Enter on Quit ends silently.
run quit /usr/bin:/bin '"x" {Up} {dump on_quit} {Enter}'
expect_status 0
expect_stdout ""
expect_selected on_quit "Exit the system" 17 66

# Peeker (third column, fifth row) starts the stand-in, which reads the next keys of the same
# script; then the menu is back with Peeker still selected.
run child "$double_dir:/usr/bin:/bin" \
    '"x" {Right}{Right}{Down}{Down}{Down}{Down} {Enter} {dump child} "y" {dump back} "q"'
expect_status 0
expect_stdout "Stop - Program terminated."
expect_line child 0 "stand-in peeker, arguments: 0"
expect_selected back "Graphics preview utility - view metacode files" 15 46
expect_line back 20 "Use arrow keys to move cursor, <enter> to select program"

# Dotpair is not installed; Peeker runs but fails. Each gives the error until a key, then the
# menu returns with the cell selected.
run errors "$double_dir" \
    '"x" {Down}{Down}{Down}{Down} {Enter} {dump missing} "x" {dump after_missing}
     {Right}{Right} {Enter} "f" {dump failed} "x" {dump after_failed} "q"'
expect_status 0
for d in missing failed; do
    expect_line $d 20 "ERROR loading program "
    expect_attrs $d 20 2 22 70
    expect_attrs $d 20 24 53 07
    line $d 20 | grep -q "Use arrow" && fail "$d: the menu's hint was not blanked"
done
expect_selected after_missing "Scatter plots" 15 6
expect_selected after_failed "Graphics preview utility" 15 46
expect_line after_failed 20 "Use arrow keys"

finish launcher
