#!/usr/bin/env bash
# Installs what is missing, builds every tree, runs the native tests and then
# the Windows tests of both Windows trees under Wine on a virtual X display.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KELVADI_BUILD_DIR:-$root/build}
export KELVADI_BUILD_DIR=$build

"$root/scripts/bootstrap.sh" || exit 1
"$root/scripts/build.sh" || exit 1

echo "== native tests"
ctest --test-dir "$build/native" -j "$(nproc)" --output-on-failure
native=$?

# Both Windows trees: the 64-bit one under wine64, the shipped 32-bit one under
# Wine's WoW64 mode in a Debian 13 folder made once under the build tree.
status=0
for tree in win64 win32; do
  echo "== Windows tests ($tree, Wine, Xvfb)"
  start=$SECONDS
  xvfb-run -a -s "-screen 0 1920x1200x24" "$root/scripts/wine-ctest.sh" "$build/$tree" || status=1
  echo "== Windows tests ($tree): $((SECONDS - start)) s"
done

[ $native -eq 0 ] && [ $status -eq 0 ]
