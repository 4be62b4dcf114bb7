#!/usr/bin/env bash
# Runs the Windows tests of a build tree under Wine; called inside xvfb-run.
# Windows tests share the screen and the mouse, so they run one at a time.
# A 32-bit tree needs a machine that runs 32-bit code (scripts/ia32-check.sh)
# and runs in a WoW64 session (scripts/wow64-session.sh); so does the 64-bit
# tree with KELVADI_WINE=folder, on any machine.
# The last line names the Wine that ran the tests and the faces it draws
# (wine_session_describe); with KELVADI_WINE_REPORT set, that file gets it too.
set -uo pipefail
scripts=$(cd "$(dirname "$0")" && pwd)
tree=$(realpath "$1")
shift
source "$scripts/wine-session.sh"
wine_session_enter_wow64 "$tree" "$0" "$tree" "$@" || exit 1
wine_session_start "$tree" || exit 1
ctest --test-dir "$tree" --output-on-failure "$@"
status=$?
wine=$(wine_session_describe "$tree")
echo "wine-ctest: ran under $wine"
[ -z "${KELVADI_WINE_REPORT:-}" ] || echo "$wine" >"$KELVADI_WINE_REPORT"
exit $status
