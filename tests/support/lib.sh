# Helpers the headless end-to-end scripts share, sourced after `set -u`: a work folder (kept and
# named with KEEP=1), failures counted under the case's name, rows of text dumps checked.
# A script points $dumps at the folder its programs dumped into before it checks a row.
work=$(mktemp -d)
if [ -n "${KEEP:-}" ]; then echo "$work"; else trap 'rm -rf "$work"' EXIT; fi
failures=0
case=setup
dumps=$work

fail() {
    echo "FAIL [$case]: $*"
    failures=$((failures + 1))
}

# run_case CASE PROGRAM SCRIPT [NAME=VALUE ...]: the program in the work folder with the key script
# on stdin and the settings in its environment, dumps in CASE/; a non-zero exit fails the case.
run_case() {
    case=$1
    dumps=$work/$case
    mkdir -p "$dumps"
    (cd "$work" && env SORVAN_DUMP_DIR="$dumps" "${@:4}" "$2" >"$case.out" 2>"$case.err" <<<"$3")
    status=$?
    [ "$status" -eq 0 ] || fail "exit status $status ($(cat "$work/$case.err"))"
}

# line DUMP ROW: a row of a text dump, counted from 0.
line() { sed -n "$(($2 + 1))p" "$dumps/$1.txt"; }
expect_line() { line "$1" "$2" | grep -qF -- "$3" || fail "$1 row $2 lacks '$3': '$(line "$1" "$2")'"; }
expect_no_line() { ! line "$1" "$2" | grep -qF -- "$3" || fail "$1 row $2 shows '$3'"; }
# For scripts that run in $dir with stderr in $dir/stderr.
expect_status() { [ "$status" -eq "$1" ] || fail "exit status $status, expected $1 ($(cat "$dir/stderr"))"; }

# finish NAME: the summary, and the exit status (a count of failures could wrap to 0).
finish() {
    if [ "$failures" -ne 0 ]; then
        echo "$1 headless: $failures failed"
        exit 1
    fi
    echo "$1 headless: all cases passed"
    exit 0
}
