#!/usr/bin/env bash
# Tells whether this machine can run the 32-bit Windows build: Wine's WoW64
# mode needs the kernel to run 32-bit user code in a 64-bit process, which
# some kernels do not ("IA-32 emulation off"). Asks the kernel directly with a
# tiny probe (scripts/ia32-probe.c, built into the build tree) before anything
# is made for the 32-bit tests.
# Prints one line with the answer and the reason, and exits with it:
#   0  runs here
#   1  does not run here
#   2  could not ask (the probe could not be built or run, or did not know);
#      never taken for "does not run", since that would skip the 32-bit tests
#      of a machine that may run them
# KELVADI_IA32=off answers no without asking, so the other path can be tried
# on a machine that runs 32-bit code. The probe answers within
# KELVADI_IA32_PROBE_SECONDS (default 30) or could not ask. Checks may run at
# once: each builds the probe under a name of its own and renames it into
# place, so that none runs a half-written probe.
set -uo pipefail
scripts=$(cd "$(dirname "$0")" && pwd)
build=$(realpath -m "${KELVADI_BUILD_DIR:-$scripts/../build}")

say() { echo "ia32: 32-bit Windows code $1"; }
could_not_ask() { echo "ia32: could not ask whether 32-bit Windows code runs here: $1"; exit 2; }

if [ "${KELVADI_IA32:-}" = off ]; then
  say "does not run here: KELVADI_IA32=off says so"
  exit 1
fi
probe=$build/ia32-probe
# Built anew when the probe or this script (its flags) changes.
if [ ! -x "$probe" ] || [ "$scripts/ia32-probe.c" -nt "$probe" ] || [ "$0" -nt "$probe" ]; then
  mkdir -p "$build" || could_not_ask "the build tree $build could not be made"
  # No control-flow protection: with shadow stacks on, the far jump into the
  # 32-bit code segment would fault on a machine that runs 32-bit code.
  building=$(mktemp "$probe.XXXXXX") || could_not_ask "no file could be made in $build for its probe"
  trap 'rm -f "$building" "$building.log"' EXIT
  trap 'exit 129' HUP
  trap 'exit 130' INT
  trap 'exit 143' TERM
  if ! cc -O2 -fcf-protection=none -o "$building" "$scripts/ia32-probe.c" 2>"$building.log"; then
    mv -f "$building.log" "$build/ia32-probe.log"
    could_not_ask "its probe could not be built (see $build/ia32-probe.log)"
  fi
  mv -f "$building.log" "$build/ia32-probe.log"
  mv -f "$building" "$probe" || could_not_ask "its probe could not be put in place as $probe"
fi
limit=${KELVADI_IA32_PROBE_SECONDS:-30}
answer=$(timeout -k 5 "$limit" "$probe" 2>&1)
status=$?
case "$status:$answer" in
  0:yes:*) say "runs here: ${answer#yes: }"; exit 0 ;;
  1:no:*) say "does not run here: ${answer#no: }"; exit 1 ;;
  2:unknown:*) could_not_ask "${answer#unknown: }" ;;
esac
case "$status" in
  124) could_not_ask "its probe $probe did not answer within $limit s" ;;
  126 | 127) could_not_ask "its probe $probe could not be run (${answer:-no output})" ;;
  129 | 1[3-9][0-9]) could_not_ask "its probe $probe ended by SIG$(kill -l $((status - 128))) (${answer:-no output})" ;;
esac
could_not_ask "its probe $probe answered neither yes nor no (exit $status: ${answer:-no output})"
