#!/bin/bash
# The launcher on a real terminal (tmux), started as `make run` starts it in a copy of the examples:
# intro, moves through the menu, programs started and ended, and the terminal handed back at "q".
# Usage: tmux.sh <folder holding the stand-in peeker>
set -u
double_dir=$1
bin=$SORVAN_BIN_DIR/sorvan
. "$(dirname "$0")/../../support/tmux.sh"
cp -r "$SORVAN_SOURCE_DIR/examples/." "$dir/"

tm -f /dev/null new-session -d -x 100 -y 30 \
    "cd '$dir' && env -u SORVAN_DISPLAY PATH='$double_dir':\"\$PATH\" '$bin'; echo \"launcher exit \$?\"; sleep 60"

wait_for "Press any key to begin"
keys x
wait_for "Use arrow keys to move cursor"
wait_for "Data preparation utilities"
keys Right Right Down Down Down Down
wait_for "Graphics preview utility - view metacode files"
keys Enter
wait_for "stand-in peeker, arguments: 0"
keys y
wait_for "Use arrow keys to move cursor"
wait_for "Graphics preview utility - view metacode files"
# A program of the suite, found beside the launcher: duomak's intro, its menu, its Quit.
keys Left Up Up Up Up
wait_for "Pair comparison calculation"
keys Enter
wait_for "Press any key to begin the program"
keys x
wait_for "A preprocessor for program GAMMIK"
keys Q
wait_for "Do you really want to QUIT? <Y/N>"
keys y
wait_for "Use arrow keys to move cursor"
wait_for "Pair comparison calculation"
keys q
wait_for "launcher exit 0"

final=$(screen)
grep -qF "Stop - Program terminated." <<<"$final" || fail "no stop message"
grep -qF "Sorvan Analysis Suite" <<<"$final" && fail "the menu is still shown"
[ "$(tm display-message -p -t "$pane" '#{alternate_on}')" == 0 ] || fail "still on the alternate screen"
echo "launcher ran in the terminal and handed it back"
