# Helpers the tmux end-to-end scripts share (POSIX sh, sourced after `set -u`): a tmux server and a
# work folder $dir of their own, both gone at exit; the screen of the pane named in $pane polled and
# keys sent to it.
BIN=${SORVAN_BIN_DIR:?}
sock="sorvan-tmux-$$"
dir=$(mktemp -d)
trap 'tmux -L "$sock" kill-server 2>/dev/null; rm -rf "$dir"' EXIT
pane=0

tm() { tmux -L "$sock" "$@"; }
fail() {
    echo "FAIL: $*"
    echo "--- screen:"
    tm capture-pane -p -t "$pane" 2>/dev/null
    exit 1
}
screen() { tm capture-pane -p -t "$pane"; }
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
wait_for() { poll "'$1' did not appear" shows "$1"; }
keys() { tm send-keys -t "$pane" "$@"; }
# The numbers of the rows holding block elements (U+2580..U+259F), the stuff of character art.
art_rows() { screen | LC_ALL=C grep -n "$(printf '\342\226[\200-\237]')" | cut -d: -f1; }
