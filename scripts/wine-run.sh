#!/usr/bin/env bash
# Runs one of Wine's programs under the Wine that runs this session's tree:
#   scripts/wine-run.sh wine64|wineserver ARGS...
# the WoW64 folder's (scripts/wow64-root.sh) where scripts/wine-session.sh set
# KELVADI_WOW64=1, else the host's. The 64-bit tree's tests run their programs
# through it, so that the same build runs under either Wine.
set -euo pipefail
scripts=$(cd "$(dirname "$0")" && pwd)
program=$1
shift
case "$program" in
  wine64 | wineserver) ;;
  *)
    echo "wine-run: runs wine64 or wineserver, not '$program'" >&2
    exit 2
    ;;
esac
if [ "${KELVADI_WOW64:-0}" = 1 ]; then
  exec "$scripts/wow64-run.sh" "/usr/lib/wine/$program" "$@"
fi
exec "/usr/lib/wine/$program" "$@"
