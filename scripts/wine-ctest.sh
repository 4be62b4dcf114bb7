#!/usr/bin/env bash
# Runs the Windows tests of a build tree under Wine; called inside xvfb-run.
# Windows tests share the screen and the mouse, so they run one at a time.
set -uo pipefail
scripts=$(cd "$(dirname "$0")" && pwd)
tree=$(realpath "$1")
shift
source "$scripts/wine-session.sh"
wine_session_start "$tree" || exit 1
ctest --test-dir "$tree" --output-on-failure "$@" 9>&-
