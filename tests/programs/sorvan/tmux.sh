#!/bin/bash
# The launcher on a real terminal (tmux), started as `make run` starts it in a copy of the examples:
# intro, moves through the menu, programs started and ended, and the terminal handed back at "q".
# Usage: tmux.sh <folder holding the stand-in peeker>
set -u
double_dir=$1
bin=$SORVAN_BIN_DIR/sorvan
work=$(mktemp -d)
sock=sorvan-launcher-$$
tm() { tmux -L "$sock" "$@"; }
trap 'tm kill-server 2>/dev/null; rm -rf "$work"' EXIT
cp -r "$SORVAN_SOURCE_DIR/examples/." "$work/"

screen() { tm capture-pane -p -t 0; }

# wait_for TEXT: polls the screen for up to ten seconds.
wait_for() {
    for _ in $(seq 100); do
        screen | grep -qF -- "$1" && return 0
        sleep 0.1
    done
    echo "FAIL: '$1' never appeared; the screen was:"
    screen
    exit 1
}

tm -f /dev/null new-session -d -x 100 -y 30 \
    "cd '$work' && env -u SORVAN_DISPLAY PATH='$double_dir':\"\$PATH\" '$bin'; echo \"launcher exit \$?\"; sleep 60"

wait_for "Press any key to begin"
tm send-keys -t 0 x
wait_for "Use arrow keys to move cursor"
wait_for "Data preparation utilities"
tm send-keys -t 0 Right Right Down Down Down Down
wait_for "Graphics preview utility - view metacode files"
tm send-keys -t 0 Enter
wait_for "stand-in peeker, arguments: 0"
tm send-keys -t 0 y
wait_for "Use arrow keys to move cursor"
wait_for "Graphics preview utility - view metacode files"
# A program of the suite, found beside the launcher: duomak's intro, its menu, its Quit.
tm send-keys -t 0 Left Up Up Up Up
wait_for "Pair comparison calculation"
tm send-keys -t 0 Enter
wait_for "Press any key to begin the program"
tm send-keys -t 0 x
wait_for "A preprocessor for program GAMMIK"
tm send-keys -t 0 Q
wait_for "Do you really want to QUIT? <Y/N>"
tm send-keys -t 0 y
wait_for "Use arrow keys to move cursor"
wait_for "Pair comparison calculation"
tm send-keys -t 0 q
wait_for "launcher exit 0"

final=$(screen)
grep -qF "Stop - Program terminated." <<<"$final" || { echo "FAIL: no stop message"; echo "$final"; exit 1; }
grep -qF "Sorvan Analysis Suite" <<<"$final" && { echo "FAIL: the menu is still shown"; echo "$final"; exit 1; }
[ "$(tm display-message -p -t 0 '#{alternate_on}')" == 0 ] || { echo "FAIL: still on the alternate screen"; exit 1; }
echo "launcher ran in the terminal and handed it back"
