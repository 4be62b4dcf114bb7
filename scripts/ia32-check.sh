#!/usr/bin/env bash
# Tells whether this machine can run the 32-bit Windows build: Wine's WoW64
# mode needs the kernel to run 32-bit user code in a 64-bit process, which
# some kernels do not ("IA-32 emulation off"). Asks the kernel directly with a
# tiny probe (scripts/ia32-probe.c, built into the build tree) before anything
# is made for the 32-bit tests.
# Prints one line with the answer and the reason; exit 0 yes, 1 no.
# KELVADI_IA32=off answers no without asking, so the other path can be tried
# on a machine that runs 32-bit code.
set -uo pipefail
scripts=$(cd "$(dirname "$0")" && pwd)
build=$(realpath -m "${KELVADI_BUILD_DIR:-$scripts/../build}")

say() { echo "ia32: 32-bit Windows code $1"; }

if [ "${KELVADI_IA32:-}" = off ]; then
  say "does not run here: KELVADI_IA32=off says so"
  exit 1
fi
probe=$build/ia32-probe
if [ ! -x "$probe" ] || [ "$scripts/ia32-probe.c" -nt "$probe" ]; then
  mkdir -p "$build"
  if ! cc -O2 -o "$probe" "$scripts/ia32-probe.c" 2>"$build/ia32-probe.log"; then
    say "does not run here: its probe could not be built (see $build/ia32-probe.log)"
    exit 1
  fi
fi
answer=$("$probe")
status=$?
if [ "$status" = 0 ]; then
  say "runs here: ${answer#yes: }"
  exit 0
fi
say "does not run here: ${answer#*: }"
exit 1
