#!/usr/bin/env bash
# The 32-bit check's three answers (scripts/ia32-check.sh): runs (exit 0),
# does not run (1) and could not ask (2, with the reason), never "does not
# run" for a probe that could not be built, could not run or did not know;
# and a 32-bit tree's tests fail with the reason where it could not ask.
#   ia32-check-answers.sh SCRIPTS_DIR WORK_DIR
# Made-up cases put a stand-in compiler first in PATH which writes a made-up
# probe (a shell script) or fails; the last cases build and ask the real
# probe, whose answer is this machine's, from several checks at once.
set -uo pipefail
check=$(cd "$1" && pwd)/ia32-check.sh
work=$(realpath -m "$2")
rm -rf "$work"
mkdir -p "$work/bin"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The stand-in compiler: fails when PROBE is empty, else writes PROBE as the
# program named by -o (not executable when PROBE_MODE says so). With
# PROBE_PAUSE (a folder), the first one to build stops half-way, as a linker
# writes its output: the program is there and executable but says nothing
# yet; it says so in PROBE_PAUSE/half and goes on once PROBE_PAUSE/go is there.
cat >"$work/bin/cc" <<'EOF'
#!/usr/bin/env bash
while [ $# -gt 0 ]; do
  if [ "$1" = -o ]; then out=$2; fi
  shift
done
if [ -z "$PROBE" ]; then echo "cc: made-up error" >&2; exit 1; fi
if [ -n "${PROBE_PAUSE:-}" ] && mkdir "$PROBE_PAUSE/first" 2>/dev/null; then
  printf '#!/bin/sh\n' >"$out"
  chmod 755 "$out"
  touch "$PROBE_PAUSE/half"
  while [ ! -e "$PROBE_PAUSE/go" ]; do sleep 0.05; done
fi
printf '#!/bin/sh\n%s\n' "$PROBE" >"$out"
chmod "${PROBE_MODE:-755}" "$out"
EOF
chmod +x "$work/bin/cc"

n=0
# name | PROBE | PROBE_MODE | KELVADI_IA32 | exit | the line's start (a pattern)
while IFS='|' read -r name probe mode ia32 want line; do
  n=$((n + 1))
  got=$(env PATH="$work/bin:$PATH" PROBE="$probe" PROBE_MODE="$mode" KELVADI_IA32="$ia32" \
    KELVADI_IA32_PROBE_SECONDS=2 KELVADI_BUILD_DIR="$work/case$n" "$check")
  status=$?
  [ "$status" = "$want" ] || fail "$name: exit $status, not $want ($got)"
  [[ "$got" == $line* ]] || fail "$name: said \"$got\", not \"$line...\""
  [ "$(wc -l <<<"$got")" = 1 ] || fail "$name: said more than one line: $got"
  echo "$name: exit $status: $got"
done <<'EOF'
the probe answers yes|echo 'yes: made up'; exit 0|||0|ia32: 32-bit Windows code runs here: made up
the probe answers no|echo 'no: made up'; exit 1|||1|ia32: 32-bit Windows code does not run here: made up
the compiler fails||||2|ia32: could not ask whether 32-bit Windows code runs here: its probe could not be built (see
the probe does not know|echo 'unknown: made up'; exit 2|||2|ia32: could not ask whether 32-bit Windows code runs here: made up
the probe cannot be run|echo 'yes: made up'|644||2|ia32: could not ask whether 32-bit Windows code runs here: its probe
the probe is killed|kill -SEGV $$|||2|ia32: could not ask whether 32-bit Windows code runs here: its probe
the probe says yes and exits 1|echo 'yes: made up'; exit 1|||2|ia32: could not ask whether 32-bit Windows code runs here: its probe
the probe says nothing|exit 0|||2|ia32: could not ask whether 32-bit Windows code runs here: its probe
the probe never answers|sleep 600|||2|ia32: could not ask whether 32-bit Windows code runs here: its probe * did not answer within 2 s
KELVADI_IA32=off, with a compiler that fails|||off|1|ia32: 32-bit Windows code does not run here: KELVADI_IA32=off says so
EOF

# Checks at once, while one of them is half-way through writing the probe:
# the others never run the half-written one, and all answer.
pause="$work/pause"
mkdir -p "$pause"
at_once() {  # build tree, checks' output folder, count, env...: starts them and waits for each
  local tree=$1 out=$2 count=$3 i
  shift 3
  mkdir -p "$out"
  for i in $(seq "$count"); do
    env "$@" KELVADI_BUILD_DIR="$tree" "$check" >"$out/$i" 2>&1 &
    pids[i]=$!
  done
  for i in $(seq "$count"); do
    wait "${pids[i]}"
    echo "$?" >"$out/$i.status"
  done
}
concurrent=(PATH="$work/bin:$PATH" PROBE="echo 'yes: made up'; exit 0" PROBE_PAUSE="$pause" KELVADI_IA32=)
env "${concurrent[@]}" KELVADI_BUILD_DIR="$work/at-once" "$check" >"$work/first" 2>&1 &
first=$!
for _ in $(seq 600); do [ -e "$pause/half" ] && break; sleep 0.05; done
if [ -e "$pause/half" ]; then
  at_once "$work/at-once" "$work/others" 4 "${concurrent[@]}"
  touch "$pause/go"
  wait "$first"
  echo "$?" >"$work/others/first.status"
  cp "$work/first" "$work/others/first"
  for i in first 1 2 3 4; do
    got=$(cat "$work/others/$i") status=$(cat "$work/others/$i.status")
    echo "checks at once, one building half-way, check $i: exit $status: $got"
    [ "$status:$got" = "0:ia32: 32-bit Windows code runs here: made up" ] ||
      fail "checks at once, one building half-way, check $i: exit $status: $got"
  done
  left=$(cd "$work/at-once" && ls | grep -v -x -e ia32-probe -e ia32-probe.log)
  [ -z "$left" ] || fail "checks at once left files behind in the build tree: $left"
else
  fail "checks at once: the made-up compiler never got half-way"
  touch "$pause/go"
  wait "$first"
fi

# The real probe, built by the real compiler (through a wrapper that notes
# its options) for several checks at once: each answers yes or no, never
# "could not ask", all the same, and the probe is built with no control-flow
# protection, whose shadow stack would fault at the far jump.
mkdir -p "$work/real"
printf '#!/bin/sh\necho "$@" >"%s"\nexec "%s" "$@"\n' "$work/real/options" "$(command -v cc)" >"$work/real/cc"
chmod +x "$work/real/cc"
at_once "$work/real/build" "$work/real/answers" 4 PATH="$work/real:$PATH" KELVADI_IA32=
for i in 1 2 3 4; do
  got=$(cat "$work/real/answers/$i") status=$(cat "$work/real/answers/$i.status")
  echo "this machine, check $i of 4 at once: exit $status: $got"
  case "$status:$got" in
    "0:ia32: 32-bit Windows code runs here: "* | "1:ia32: 32-bit Windows code does not run here: "*) ;;
    *) fail "this machine, check $i of 4 at once: exit $status: $got" ;;
  esac
  [ "$got" = "$(cat "$work/real/answers/1")" ] || fail "this machine: the checks at once answered differently"
done
grep -q -- -fcf-protection=none "$work/real/options" ||
  fail "the probe was built without -fcf-protection=none: $(cat "$work/real/options")"

# A 32-bit tree's tests (scripts/wine-ctest.sh) where the check could not
# ask: they fail with its reason, taking the answer passed down to them or
# asking when nobody did.
tree="$work/win32"
mkdir -p "$tree"
echo "CMAKE_TOOLCHAIN_FILE:FILEPATH=/made/up/toolchain-mingw-i686.cmake" >"$tree/CMakeCache.txt"
passed="ia32: could not ask whether 32-bit Windows code runs here: passed down"
for case in "passed down" "asked"; do
  if [ "$case" = "passed down" ]; then answer="2 $passed" line=$passed; else answer='' line="ia32: could not ask"; fi
  got=$(env PATH="$work/bin:$PATH" PROBE= KELVADI_IA32= KELVADI_IA32_ANSWER="$answer" \
    KELVADI_BUILD_DIR="$work/ctest" "$(dirname "$check")/wine-ctest.sh" "$tree" 2>&1)
  status=$?
  echo "the 32-bit tree's tests, the answer $case: exit $status: $got"
  [ "$status" = 1 ] || fail "the 32-bit tree's tests, the answer $case: exit $status, not 1"
  [[ "$got" == "$line"* ]] || fail "the 32-bit tree's tests, the answer $case: said \"$got\", not \"$line...\""
done

rm -rf "$work"
if [ "$failures" = 0 ]; then
  echo "ia32 check answers: ok"
  exit 0
fi
echo "ia32 check answers: $failures failures"
exit 1
