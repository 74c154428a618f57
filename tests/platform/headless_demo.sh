#!/bin/sh
# The text demo driven headless: keys, dumps, the shift byte, a child that continues the script,
# and the end of a script while a key is awaited.
set -u
BIN=${SORVAN_BIN_DIR:?}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
row() { sed -n "$(($2 + 1))p" "$dir/$1.txt"; }
expect_row() { # dump, row, text at its start
    case "$(row "$1" "$2")" in "$3"*) ;; *) fail "$1 row $2 is '$(row "$1" "$2")', wanted '$3'" ;; esac
}

script='"ab" {F1} {dump first}
"s" {shift 43} "s" {dump shifted}
"c"              # the child reads from here on
"xyz" {dump child} {Enter}
{dump back} "q"'
printf '%s' "$script" | SORVAN_DUMP_DIR=$dir "$BIN/textdemo" >"$dir/out" 2>&1
rc=$?
[ $rc -eq 0 ] || fail "exit status $rc: $(cat "$dir/out")"
[ -s "$dir/out" ] && fail "the demo wrote to stdout or stderr: $(cat "$dir/out")"

[ "$(wc -l <"$dir/first.txt")" -eq 25 ] || fail "first.txt has not 25 lines"
expect_row first 0 "╔════════════════════╗"
expect_row first 1 "║     Text demo      ║"
expect_row first 5 "Last key: 3B/00"
expect_row first 6 "Typed: ab "
expect_row first 10 "console record one"
expect_row first 11 "console record two"
[ "$(sed -n 2p "$dir/first.attr" | cut -c1-6)" = "071F1F" ] || fail "title attributes"
expect_row shifted 8 "Shift: 43"
expect_row child 0 "Child here"
expect_row child 1 "Child typed: xyz"
expect_row back 1 "║     Text demo      ║"
expect_row back 7 "Child status: 7"
expect_row back 6 "Typed: abssc "

printf '"a"' | SORVAN_DUMP_DIR=$dir "$BIN/textdemo" >"$dir/out" 2>"$dir/err"
rc=$?
[ $rc -eq 3 ] || fail "an exhausted script gave status $rc"
grep -q "key script exhausted" "$dir/err" || fail "no exhaustion message: $(cat "$dir/err")"
echo "headless demo: ok"
