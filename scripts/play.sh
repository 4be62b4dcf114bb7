#!/usr/bin/env bash
# Kelvadi plays whole games against the simulated game, end to end:
#   scripts/play.sh GAMES
# starts a virtual X display and Wine, the simulated game with a greedy
# opponent, and Kelvadi.exe from a folder of its own with a Tavrix.ini that
# plays again after every game; clicks "AutoPlay" with the X pointer and
# prints a line per game and a summary (scripts/play-games.py). Screenshots of
# the desktop and the simulator's log go to build/play/TREE/; the last one once
# Kelvadi's panel has counted the last game.
# Exit 1 with a message on a crash, a hang, a rejected play, a lost tile or a
# panel whose counts differ from the simulator's in the last screenshot.
# Settings (environment):
#   KELVADI_PLAY_TREE     win32 (the shipped build; needs root for its WoW64
#                         folder, see scripts/wow64-root.sh, and a kernel that
#                         runs 32-bit code, see scripts/ia32-check.sh) or
#                         win64; default win32 where both hold, else win64,
#                         saying why
#   KELVADI_WINE          host (default) or folder: the Wine that runs the
#                         64-bit build, the host's or the WoW64 folder's (for
#                         a look at that Wine where 32-bit code does not run;
#                         needs root); the 32-bit build always runs in the
#                         folder
#   KELVADI_PLAY_SPEED    Kelvadi's PlaySpeed, 1-10 (default 1)
#   KELVADI_PLAY_TIMEOUT  seconds one game may take (default 900)
#   KELVADI_PLAY_SEED     the simulated game's seed (default 1)
#   KELVADI_PLAY_INTRUDERS 1: other programs' windows come and go over and
#                         beside the game (kelvadi-intruders.exe); the run
#                         counts synthesised clicks, releases and keys that
#                         land on any window but the game, and fails unless 0
#   KELVADI_PLAY_OVERLAY  1: a click-through overlay of another program
#                         (topmost, colour-keyed, as GPU and recorder overlays
#                         are) over the whole screen from the start; input is
#                         counted as with KELVADI_PLAY_INTRUDERS
#   KELVADI_PLAY_POPUP    normal or topmost: a window of the game's own process
#                         (a browser's pop-up or picture-in-picture video) over
#                         the hand for a stretch of the first game, plain or
#                         always on top; the run reports the plays made during
#                         it, the game's raises, the input on it or outside the
#                         game, the plays after it, and a screenshot taken
#                         while it stands (play-popup.png)
#   KELVADI_PLAY_POPUP_START   seconds after the first game began (default 20)
#   KELVADI_PLAY_POPUP_SECONDS how long it stands (default 40)
set -uo pipefail
scripts=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$scripts/.." && pwd)
build=$(realpath -m "${KELVADI_BUILD_DIR:-$root/build}")
export KELVADI_BUILD_DIR=$build
games=${1:-}
if ! [[ "$games" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: scripts/play.sh GAMES (a number of games, 1 or more)" >&2
  exit 2
fi
source "$scripts/wine-session.sh"
if [ -z "${KELVADI_PLAY_TREE:-}" ]; then
  if [ "$(id -u)" != 0 ]; then
    echo "play: the 64-bit build plays: the shipped 32-bit one needs root for its WoW64 folder"
    KELVADI_PLAY_TREE=win64
  else
    wine_session_ask_ia32
    case "$ia32_status" in
      0) KELVADI_PLAY_TREE=win32 ;;
      1)
        echo "play: the 64-bit build plays: ${ia32_line#ia32: }"
        KELVADI_PLAY_TREE=win64
        ;;
      *)
        echo "play: $ia32_line" >&2
        exit 1
        ;;
    esac
  fi
  export KELVADI_PLAY_TREE
fi
tree=$build/$KELVADI_PLAY_TREE
out=$build/play/$(basename "$tree")
speed=${KELVADI_PLAY_SPEED:-1}
if [ ! -f "$tree/bin/Kelvadi.exe" ] || [ ! -f "$tree/bin/kelvadi-gamesim.exe" ]; then
  echo "play: $tree/bin has no Kelvadi.exe or kelvadi-gamesim.exe; build first (scripts/build.sh)" >&2
  exit 1
fi

intruders=()
[ "${KELVADI_PLAY_INTRUDERS:-0}" = 1 ] && intruders+=(--intruders)
[ "${KELVADI_PLAY_OVERLAY:-0}" = 1 ] && intruders+=(--overlay)
case "${KELVADI_PLAY_POPUP:-}" in
  "") ;;
  normal | topmost)
    intruders+=(--popup "$KELVADI_PLAY_POPUP" --popup-start "${KELVADI_PLAY_POPUP_START:-20}"
      --popup-seconds "${KELVADI_PLAY_POPUP_SECONDS:-40}")
    ;;
  *)
    echo "play: KELVADI_PLAY_POPUP is normal or topmost, not '$KELVADI_PLAY_POPUP'" >&2
    exit 2
    ;;
esac
if [ ${#intruders[@]} -gt 0 ]; then
  if [ ! -f "$tree/bin/kelvadi-intruders.exe" ]; then
    echo "play: $tree/bin has no kelvadi-intruders.exe; build first (scripts/build.sh)" >&2
    exit 1
  fi
fi

# A display of our own, big enough for Kelvadi beside the game.
if [ -z "${KELVADI_PLAY_DISPLAY:-}" ]; then
  KELVADI_PLAY_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1920x1200x24" "$0" "$@"
fi

wine_session_enter_wow64 "$tree" "$0" "$@" || exit 1
wine_session_start "$tree" || exit 1
echo "play: $(basename "$tree") build, under $(wine_session_describe "$tree")"

# The program's folder as a user unzips it, with the settings beside it. The
# folder lies in the build tree, which the 32-bit build's WoW64 folder sees.
program=$out/program
rm -rf "$program"
rm -f "$out"/play-*.png "$out"/gamesim.log "$out"/*.stderr "$out"/intruders.*
mkdir -p "$program"
cp "$tree/bin/Kelvadi.exe" "$tree/bin/Register.dll" "$tree/bin/Instructions.html" "$program/" || exit 1
printf '[SPEED]\r\nPlaySpeed:=%d\r\n[AUTO-PLAY]\r\nAlwaysPlayAgain:=1\r\nPlayTime:=6\r\n' "$speed" >"$program/Tavrix.ini"
# Wine on a bare X display puts a raised window over the others on the screen
# only while no always-on-top window shows (on Windows it always does): with
# Kelvadi always on top the game would stay under a plain pop-up on the screen
# though raised over it in the window order.
[ -n "${KELVADI_PLAY_POPUP:-}" ] && printf '[GENERAL]\r\nAlwaysOnTop:=0\r\n' >>"$program/Tavrix.ini"

python3 "$scripts/play-games.py" --games "$games" --bin "$tree/bin" --program "$program" --out "$out" \
  --timeout "${KELVADI_PLAY_TIMEOUT:-900}" --seed "${KELVADI_PLAY_SEED:-1}" --speed "$speed" \
  "${intruders[@]}" -- "${kelvadi_wine[@]}"
