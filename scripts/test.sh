#!/usr/bin/env bash
# Installs what is missing, builds every tree, runs the native tests and then
# the Windows tests under Wine on a virtual X display.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KELVADI_BUILD_DIR:-$root/build}
export KELVADI_BUILD_DIR=$build

"$root/scripts/bootstrap.sh" || exit 1
"$root/scripts/build.sh" || exit 1

echo "== native tests"
ctest --test-dir "$build/native" -j "$(nproc)" --output-on-failure
native=$?

echo "== Windows tests (wine64, Xvfb)"
xvfb-run -a -s "-screen 0 1280x1024x24" "$root/scripts/wine-ctest.sh" "$build/win64"
windows=$?

[ $native -eq 0 ] && [ $windows -eq 0 ]
