#!/usr/bin/env bash
# The main job: installs what is missing, builds every tree, packs the zip
# for a Windows user, and shows Kelvadi.exe playing two games against the
# simulated game on a virtual display (scripts/play.sh; one line per game, a
# summary and screenshots). The 32-bit check (scripts/ia32-check.sh) is asked
# once, first: where it could not ask, the run fails with its reason.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${KELVADI_BUILD_DIR:-$root/build}")
export KELVADI_BUILD_DIR=$build
source "$root/scripts/wine-session.sh"
"$root/scripts/bootstrap.sh"
wine_session_ask_ia32
if [ "$ia32_status" = 2 ]; then
  echo "$ia32_line" >&2
  echo "run: the shipped 32-bit build is not left out on a question that could not be asked (KELVADI_IA32=off runs without it)" >&2
  exit 1
fi
KELVADI_WERROR=OFF "$root/scripts/build.sh"
"$root/scripts/package.sh"
# Seed 3 deals two games that Kelvadi wins; over 30 games of seed 1 it wins
# 18 (the README).
KELVADI_PLAY_SEED=${KELVADI_PLAY_SEED:-3} "$root/scripts/play.sh" 2
echo
echo "The shipped program: $build/win32/bin/Kelvadi.exe, with Register.dll and Instructions.html"
echo "beside it; all three in $build/Kelvadi.zip, ready for a Windows user."
