#!/usr/bin/env bash
# Runs the Windows tests of a build tree under Wine; called inside xvfb-run.
# A 32-bit tree runs in the WoW64 folder (scripts/wow64-root.sh), made first
# when missing, with its mounts undone however the run ends.
# Windows tests share the screen and the mouse, so they run one at a time.
# One wineserver serves the whole run: started and warmed up once (without
# the warm-up the first test can hang), it spares each test program Wine's
# start-up.
set -uo pipefail
scripts=$(cd "$(dirname "$0")" && pwd)
tree=$(realpath "$1")
shift
export KELVADI_BUILD_DIR=${KELVADI_BUILD_DIR:-$(dirname "$tree")}

server=0 mounted=0
cleanup() {
  if [ "$server" = 1 ]; then
    "${kelvadi_wineserver[@]}" -k >/dev/null 2>&1
    "${kelvadi_wineserver[@]}" -w
  fi
  if [ "$mounted" = 1 ]; then wow64_unmount; fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

if grep -q '^CMAKE_TOOLCHAIN_FILE.*i686' "$tree/CMakeCache.txt"; then
  source "$scripts/wow64-root.sh"
  mkdir -p "$wow64_build"
  exec 9>"$wow64_build/wow64-root.lock"
  flock 9  # one run at a time makes and mounts the folder (children get no fd 9)
  mounted=1  # from here on, however the run ends, nothing stays mounted
  wow64_make_root 9>&- || exit 1
  export KELVADI_WOW64=1
  wow64_mount_for_tests || exit 1
else
  export KELVADI_WOW64=0
fi

source "$scripts/wine-env.sh" 9>&- || exit 1
"${kelvadi_wineserver[@]}" -p 9>&- && server=1
"${kelvadi_wine[@]}" cmd /c exit >/dev/null 2>&1 9>&-
ctest --test-dir "$tree" --output-on-failure "$@" 9>&-
