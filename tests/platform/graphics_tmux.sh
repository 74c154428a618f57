#!/bin/sh
# The graphics demo on the terminal presenter inside tmux, as character art: the graphics screen
# is drawn, fills a larger window after a resize, and text mode brings the text screen back.
set -u
BIN=${SORVAN_BIN_DIR:?}
sock="sorvan-gfx-$$"
dir=$(mktemp -d)
trap 'tmux -L "$sock" kill-server 2>/dev/null; rm -rf "$dir"' EXIT
pane=gfx
fail() {
    echo "FAIL: $*"
    echo "--- screen:"
    tmux -L "$sock" capture-pane -p -t "$pane" 2>/dev/null
    exit 1
}
screen() { tmux -L "$sock" capture-pane -p -t "$pane"; }
# Rows holding block elements (U+2580..U+259F), the stuff of the character art.
art_rows() { screen | LC_ALL=C grep -n "$(printf '\342\226[\200-\237]')" | cut -d: -f1; }
poll() { # description, then a command that succeeds once the screen is right; up to 10 seconds
    what=$1
    shift
    i=0
    while [ $i -lt 200 ]; do
        "$@" && return 0
        sleep 0.05
        i=$((i + 1))
    done
    fail "$what"
}
shows() { screen | grep -qF -- "$1"; }
has_art() { [ -n "$(art_rows)" ]; }
no_art() { [ -z "$(art_rows)" ]; }
art_reaches() { [ "$(art_rows | tail -n 1)" -ge "$1" ] 2>/dev/null; }
keys() { tmux -L "$sock" send-keys -t "$pane" "$@"; }

cat >"$dir/pane.sh" <<EOF
unset SORVAN_DISPLAY
export SORVAN_GRAPHICS=symbols
"$BIN/gfxdemo"
echo "AFTER-RUN rc=\$?"
sleep 60
EOF
tmux -L "$sock" -f /dev/null new-session -d -s "$pane" -x 80 -y 25 "sh $dir/pane.sh"

poll "the text screen did not appear" shows "Before the graphics screen"
keys Space
poll "no character art for the graphics screen" has_art
shows "Before the graphics screen" && fail "the text screen shows through the graphics"
art_reaches 22 || fail "the picture does not fill the window's height"

tmux -L "$sock" resize-window -t "$pane" -x 120 -y 40
poll "the picture was not redrawn for the larger window" art_reaches 36

keys Space
poll "text mode did not come back" shows "Back in text mode"
poll "character art left on the text screen" no_art
shows "Before the graphics screen" && fail "the old text screen came back instead of the new one"

keys Space
poll "the program did not end" shows "AFTER-RUN rc=0"
echo "graphics terminal demo: ok"
