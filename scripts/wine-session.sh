# Sourced: makes a Windows build tree runnable under Wine in this shell and
# undoes it when the shell exits. A 32-bit tree runs in the WoW64 folder
# (scripts/wow64-root.sh), made first when missing, with its mounts undone
# however the run ends. One wineserver serves the whole session: started and
# warmed up once (without the warm-up the first program can hang), it spares
# each program Wine's start-up. Needs DISPLAY (run under xvfb-run).
#   wine_session_start TREE    sets kelvadi_wine and kelvadi_wineserver
wine_session_scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
wine_session_server=0 wine_session_mounted=0

wine_session_stop() {
  if [ "$wine_session_server" = 1 ]; then
    "${kelvadi_wineserver[@]}" -k >/dev/null 2>&1
    "${kelvadi_wineserver[@]}" -w
  fi
  if [ "$wine_session_mounted" = 1 ]; then wow64_unmount; fi
}

wine_session_start() {  # tree
  local tree=$1
  export KELVADI_BUILD_DIR=${KELVADI_BUILD_DIR:-$(dirname "$tree")}
  trap wine_session_stop EXIT
  trap 'exit 130' INT TERM HUP
  if grep -q '^CMAKE_TOOLCHAIN_FILE.*i686' "$tree/CMakeCache.txt"; then
    source "$wine_session_scripts/wow64-root.sh"
    mkdir -p "$wow64_build"
    exec 9>"$wow64_build/wow64-root.lock"
    flock 9  # one run at a time makes and mounts the folder (children get no fd 9)
    wine_session_mounted=1  # from here on, however the run ends, nothing stays mounted
    wow64_make_root 9>&- || return 1
    export KELVADI_WOW64=1
    wow64_mount_for_tests || return 1
  else
    export KELVADI_WOW64=0
  fi
  source "$wine_session_scripts/wine-env.sh" 9>&- || return 1
  "${kelvadi_wineserver[@]}" -p 9>&- && wine_session_server=1
  "${kelvadi_wine[@]}" cmd /c exit >/dev/null 2>&1 9>&-
}
