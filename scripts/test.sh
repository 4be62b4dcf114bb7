#!/usr/bin/env bash
# Installs what is missing, builds every tree, runs the native tests, the
# Windows tests of both Windows trees under Wine on a virtual X display, and
# one whole game of the shipped program against the simulated game, alone and
# among other programs' windows.
# The 32-bit tree needs a kernel that runs 32-bit code (scripts/ia32-check.sh
# asks, once for the whole run; KELVADI_IA32=off answers no): where it does
# not, its tests are skipped, the game is played by the 64-bit build, and the
# summary's last line says so. Where the check could not ask, the run fails
# with its reason before building.
# The 32-bit tests run under the Wine of the WoW64 folder
# (scripts/wow64-root.sh); where they cannot, the 64-bit tests run there too,
# so that a folder whose Wine lacks a font or a library fails on any machine.
# A failed Windows stage names in the summary the Wine it ran and the faces
# that Wine draws.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${KELVADI_BUILD_DIR:-$root/build}")
export KELVADI_BUILD_DIR=$build
source "$root/scripts/wine-session.sh"

"$root/scripts/bootstrap.sh" || exit 1
wine_session_ask_ia32
echo "$ia32_line"
if [ "$ia32_status" = 2 ]; then
  echo "test: the 32-bit suite is not skipped on a question that could not be asked (KELVADI_IA32=off tests without it)" >&2
  exit 1
fi
"$root/scripts/build.sh" || exit 1

summary=()
status=0
result=
stage() {  # name, command...: runs a stage, times it and notes its result
  local name=$1 start=$SECONDS
  result=passed
  shift
  echo "== $name"
  "$@" || { result=FAILED; status=1; }
  summary+=("$name: $result ($((SECONDS - start)) s)")
}

# The tree's Windows tests under the host's Wine or the WoW64 folder's.
windows_stage() {  # tree, host or folder, what the stage is for (optional)
  local tree=$1 wine=$2 report="$build/$1-$2-wine.txt" where="the host's Wine"
  [ "$wine" = folder ] && where="the WoW64 folder's Wine"
  rm -f "$report"
  stage "Windows tests ($tree build, $where, Xvfb)${3:+: $3}" \
    env KELVADI_WINE="$wine" KELVADI_WINE_REPORT="$report" \
    xvfb-run -a -s "-screen 0 1920x1200x24" "$root/scripts/wine-ctest.sh" "$build/$tree"
  if [ "$result" = FAILED ]; then
    summary[-1]+=" under $(cat "$report" 2>/dev/null || echo "$where (the run named no version)")"
  fi
}

stage "native tests" ctest --test-dir "$build/native" -j "$(nproc)" --output-on-failure
windows_stage win64 host
if [ "$ia32_status" = 0 ]; then
  # The shipped 32-bit tree, under Wine's WoW64 mode in a Debian 13 folder
  # made once under the build tree.
  windows_stage win32 folder
  game_tree=win32
else
  windows_stage win64 folder "the folder checked where 32-bit code does not run"
  game_tree=win64
fi
# End to end: Kelvadi.exe plays one whole game against the simulated game,
# started by a click on AutoPlay (scripts/play.sh).
stage "end to end: Kelvadi.exe ($game_tree) plays one game" \
  env KELVADI_PLAY_TREE=$game_tree "$root/scripts/play.sh" 1
# The same with other programs' windows coming and going over and beside the
# game: no click, release or key may reach any window but the game.
stage "end to end: Kelvadi.exe ($game_tree) plays one game among other windows" \
  env KELVADI_PLAY_TREE=$game_tree KELVADI_PLAY_INTRUDERS=1 "$root/scripts/play.sh" 1

echo
echo "== summary"
printf '%s\n' "${summary[@]}"
if [ "$ia32_status" != 0 ]; then
  echo "The 32-bit suite did not run: ${ia32_line#ia32: }; the 64-bit suite ran in the WoW64 folder instead."
fi
exit $status
