# Sourced: makes a Windows build tree runnable under Wine in this shell and
# stops its wineserver when the shell exits. A 32-bit tree runs in the WoW64
# folder, inside a session of scripts/wow64-session.sh (which makes and mounts
# the folder in a namespace of its own); callers start that session first.
# One wineserver serves the whole session: started and warmed up once
# (without the warm-up the first program can hang), it spares each program
# Wine's start-up. Needs DISPLAY (run under xvfb-run).
#   wine_session_is_32bit TREE  whether the tree is the 32-bit build
#   wine_session_start TREE     sets kelvadi_wine and kelvadi_wineserver
wine_session_scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
wine_session_server=0

wine_session_stop() {
  if [ "$wine_session_server" = 1 ]; then
    "${kelvadi_wineserver[@]}" -k >/dev/null 2>&1
    "${kelvadi_wineserver[@]}" -w
  fi
}

wine_session_is_32bit() {  # tree
  grep -q '^CMAKE_TOOLCHAIN_FILE.*i686' "$1/CMakeCache.txt" 2>/dev/null
}

wine_session_start() {  # tree
  local tree=$1
  export KELVADI_BUILD_DIR=${KELVADI_BUILD_DIR:-$(dirname "$tree")}
  trap wine_session_stop EXIT
  trap 'exit 130' INT TERM HUP
  if wine_session_is_32bit "$tree"; then
    if [ "${KELVADI_WOW64_SESSION:-0}" != 1 ]; then
      echo "wine-session: the 32-bit tree $tree runs only inside scripts/wow64-session.sh" >&2
      return 1
    fi
    export KELVADI_WOW64=1
  else
    export KELVADI_WOW64=0
  fi
  source "$wine_session_scripts/wine-env.sh" || return 1
  "${kelvadi_wineserver[@]}" -p && wine_session_server=1
  timeout -k 10 300 "${kelvadi_wine[@]}" cmd /c exit >/dev/null 2>&1
  case $? in 124 | 137)
    echo "wine-session: Wine's warm-up (wine cmd /c exit) did not end within 300 s" >&2
    return 1
  esac
}
