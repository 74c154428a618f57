#!/bin/sh
# The graphics demo on the terminal presenter inside tmux, as character art: the graphics screen
# is drawn, fills a larger window after a resize, and text mode brings the text screen back.
set -u
. "$(dirname "$0")/../support/tmux.sh"
pane=gfx
has_art() { [ -n "$(art_rows)" ]; }
no_art() { [ -z "$(art_rows)" ]; }
art_reaches() { [ "$(art_rows | tail -n 1)" -ge "$1" ] 2>/dev/null; }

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
