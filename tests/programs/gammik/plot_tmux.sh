#!/bin/sh
# gammik's plot screens on the terminal presenter inside tmux, as character art: each plot
# replaces its text screen with a picture, and "q" brings back the screen it was chosen from.
set -u
fixtures=$(cd "$(dirname "$0")" && pwd)/fixtures
. "$(dirname "$0")/../../support/tmux.sh"
pane=plots
picture() { [ "$(art_rows | wc -l)" -ge 20 ] && ! shows "$1"; }

# The pair file of the five-sample fixture, written by duomak headless.
cp "$fixtures/FIVE.DAT" "$dir/"
printf '%-50s\n%-14s\nINTRO=OFF\n' "" "FIVE.DAT" >"$dir/SORVAN.DEF"
(cd "$dir" && SORVAN_DISPLAY=headless "$BIN/duomak" >/dev/null 2>&1 <<'EOF'
"f" {Enter} {Enter} {Enter} "e" {Enter}
EOF
) || fail "duomak did not write the pair file"

cat >"$dir/pane.sh" <<EOF
cd "$dir"
unset SORVAN_DISPLAY
export SORVAN_GRAPHICS=symbols SORVAN_PRINTER="$dir/printer.prn"
"$BIN/gammik"
echo "AFTER-RUN rc=\$?"
sleep 60
EOF
tmux -L "$sock" -f /dev/null new-session -d -s "$pane" -x 80 -y 25 "sh $dir/pane.sh"

# plot KEY SCREEN-TITLE: the plot of KEY replaces the screen, "q" brings the screen back.
plot() {
    keys "$1"
    poll "no picture for '$1' on '$2'" picture "$2"
    keys q
    poll "'$2' did not come back after the plot of '$1'" shows "$2"
}

poll "the main screen did not appear" shows "Pair Comparison File:"
keys d Enter Enter Enter o
poll "the options screen did not appear" shows " O P T I O N S "
plot p " O P T I O N S "
keys e
poll "the results did not appear" shows "Total Pairs :         10"
plot p " R E S U L T S "
plot b " R E S U L T S "
keys l Down Down Down Down Down Down Down Down Down Enter
poll "the lag results did not appear" shows " L A G  R E S U L T S "
plot h " L A G  R E S U L T S "
plot s " L A G  R E S U L T S "

# "p" on a plot prints it and leaves the picture shown.
keys s
poll "no scatter plot" picture " L A G  R E S U L T S "
keys p
poll "the printer file was not written" test -s "$dir/printer.prn"
picture " L A G  R E S U L T S " || fail "the picture went away on printing"
keys q
poll "the lag results did not come back" shows " L A G  R E S U L T S "

# The model curve's plot from the model screen.
keys q
poll "the results did not come back" shows " R E S U L T S "
keys m
poll "the model screen did not appear" shows " M O D E L "
plot p " M O D E L "

keys q q q q y
poll "gammik did not end" shows "AFTER-RUN rc=0"
echo "gammik plots in the terminal: ok"
