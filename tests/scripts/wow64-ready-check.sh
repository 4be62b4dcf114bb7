#!/usr/bin/env bash
# What a ready WoW64 folder still lacks (scripts/wow64-root.sh): its mark
# lists the packages installed into it, and a folder of an earlier version,
# whose mark lists fewer or none, gains the rest on the next run. A package
# counts only when the mark lists it whole: "fonts-wine" is not "wine".
#   wow64-ready-check.sh SCRIPTS_DIR WORK_DIR
set -uo pipefail
scripts=$(cd "$1" && pwd)
work=$(realpath -m "$2")
rm -rf "$work"
mkdir -p "$work/wow64-root"
export KELVADI_BUILD_DIR=$work
source "$scripts/wow64-root.sh"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
mark=$KELVADI_WOW64_ROOT/.kelvadi-ready
all=$(printf '%s\n' "${wow64_packages[@]}")
without() { grep -vx "$1" <<<"$all"; }

expect_missing() {  # case, expected list (one a line)
  local got
  got=$(wow64_missing_packages)
  [ "$got" = "$2" ] || fail "$1: lacks '$(echo $got)', expected '$(echo $2)'"
}

: >"$mark"
expect_missing "an empty mark (a folder of an earlier version)" "$all"
wow64_mark_ready
expect_missing "a mark made now" ""
without wine >"$mark"
expect_missing "a mark with fonts-wine but not wine" wine
without fonts-liberation | tr '\n' ' ' >"$mark"
expect_missing "a mark on one line, without fonts-liberation" fonts-liberation

[ "$failures" = 0 ] && echo "wow64 ready: every case passed"
[ "$failures" = 0 ]
