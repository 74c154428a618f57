#!/bin/sh
# The text demo on the terminal presenter inside tmux: drawing, redraw by difference, keys,
# stand-in keys, a child run, a too small window, and the terminal as it was after exit and
# after SIGTERM.
set -u
. "$(dirname "$0")/../support/tmux.sh"

# The pane runs this: marks the normal screen, records the tty modes around the run.
cat >"$dir/pane.sh" <<EOF
unset SORVAN_DISPLAY
echo BEFORE-RUN
stty -g >"$dir/stty-before"
sh -c 'echo \$\$ >"$dir/pid"; exec "$BIN/textdemo"'
echo "AFTER-RUN rc=\$?"
stty -g >"$dir/stty-after"
sleep 60
EOF

start() { # width height
    tmux -L "$sock" -f /dev/null new-session -d -s "s$1" -x "$1" -y "$2" "sh $dir/pane.sh"
    pane="s$1"
}

start 90 30
wait_for "Text demo"
wait_for "╔════════════════════╗"
wait_for "console record two"
screen | grep -q BEFORE-RUN && fail "the program is not on the alternate screen"

# Redrawn by difference: two typed keys send a few bytes each, not a screen.
tmux -L "$sock" pipe-pane -t "$pane" -o "cat >'$dir/typed-bytes'"
keys a b
wait_for "Typed: ab"
sleep 0.2
tmux -L "$sock" pipe-pane -t "$pane"
sent=$(wc -c <"$dir/typed-bytes")
[ "$sent" -gt 0 ] && [ "$sent" -lt 200 ] || fail "typing two keys sent $sent bytes"
keys F1
wait_for "Last key: 3B/00"
keys Escape
wait_for "Last key: 01/1B"
keys Up
wait_for "Last key: 48/00"
keys M-x
wait_for "Last key: 2D/00"
keys BSpace
wait_for "Last key: 0E/08"
keys F12 s
wait_for "Shift: 03"
keys C-u s
wait_for "Shift: 40"

keys c
wait_for "Child here"
keys x y Enter
wait_for "Child status: 7"
wait_for "Text demo"

keys q
wait_for "AFTER-RUN rc=0"
wait_for "BEFORE-RUN"
screen | grep -q "Text demo" && fail "the program's screen is left behind"
cmp -s "$dir/stty-before" "$dir/stty-after" || fail "terminal modes not restored after exit"

# Too small, then large enough; then SIGTERM puts the terminal back too.
rm -f "$dir/pid" "$dir/stty-after"
start 60 20
wait_for "needs a terminal of at least 80 x 25"
tmux -L "$sock" resize-window -t "$pane" -x 85 -y 26
wait_for "Text demo"
while [ ! -s "$dir/pid" ]; do sleep 0.05; done
kill -TERM "$(cat "$dir/pid")"
wait_for "AFTER-RUN rc=143"
wait_for "BEFORE-RUN"
while [ ! -s "$dir/stty-after" ]; do sleep 0.05; done
cmp -s "$dir/stty-before" "$dir/stty-after" || fail "terminal modes not restored after SIGTERM"
echo "terminal demo: ok"
