#!/usr/bin/env bash
# Runs the Windows tests of a build tree under Wine; called inside xvfb-run.
# Windows tests share the screen and the mouse, so they run one at a time.
set -uo pipefail
source "$(dirname "$0")/wine-env.sh"
ctest --test-dir "$1" --output-on-failure
status=$?
wineserver -w
exit $status
