# Sourced: makes a Windows build tree runnable under Wine in this shell and
# stops its wineserver when the shell exits. A 32-bit tree runs in the WoW64
# folder, inside a session of scripts/wow64-session.sh (which makes and mounts
# the folder in a namespace of its own); callers enter that session first.
# One wineserver serves the whole session: started and warmed up once
# (without the warm-up the first program can hang), it spares each program
# Wine's start-up. Needs DISPLAY (run under xvfb-run).
#   wine_session_is_32bit TREE  whether the tree is the 32-bit build
#   wine_session_ask_ia32       the 32-bit check's answer, once per command
#   wine_session_enter_wow64 TREE COMMAND...
#                               for a 32-bit tree, runs COMMAND (the calling
#                               script again) in a WoW64 session instead
#   wine_session_start TREE     sets kelvadi_wine and kelvadi_wineserver
wine_session_scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
wine_session_server=0

wine_session_stop() {
  if [ "$wine_session_server" = 1 ] && declare -F kelvadi_wine_stop >/dev/null; then
    kelvadi_wine_stop
  fi
}

wine_session_is_32bit() {  # tree
  grep -q '^CMAKE_TOOLCHAIN_FILE.*i686' "$1/CMakeCache.txt" 2>/dev/null
}

# The answer of scripts/ia32-check.sh in ia32_status (0 runs, 1 does not run,
# 2 could not ask) and ia32_line. Asked once per command: the answer is
# exported as KELVADI_IA32_ANSWER ("STATUS LINE"), which the scripts started
# from here take instead of asking again.
wine_session_ask_ia32() {
  if [[ "${KELVADI_IA32_ANSWER:-}" =~ ^([012])\ (.+)$ ]]; then
    ia32_status=${BASH_REMATCH[1]}
    ia32_line=${BASH_REMATCH[2]}
    return 0
  fi
  ia32_status=0
  ia32_line=$("$wine_session_scripts/ia32-check.sh") || ia32_status=$?
  case "$ia32_status" in
    0 | 1 | 2) ;;
    *)
      ia32_line="ia32: could not ask whether 32-bit Windows code runs here: scripts/ia32-check.sh exited $ia32_status"
      ia32_status=2
      ;;
  esac
  export KELVADI_IA32_ANSWER="$ia32_status $ia32_line"
}

# For a 32-bit tree outside a WoW64 session: says the 32-bit check's answer
# and, where 32-bit code runs, replaces this shell with COMMAND run in a
# session (scripts/wow64-session.sh). Returns 0 at once for a 64-bit tree or
# inside a session, 1 where 32-bit code does not run or it could not ask.
wine_session_enter_wow64() {  # tree, command...
  local tree=$1
  shift
  if ! wine_session_is_32bit "$tree" || [ "${KELVADI_WOW64_SESSION:-0}" = 1 ]; then
    return 0
  fi
  wine_session_ask_ia32
  echo "$ia32_line"
  [ "$ia32_status" = 0 ] || return 1
  exec "$wine_session_scripts/wow64-session.sh" "$@"
}

wine_session_start() {  # tree
  local tree=$1
  export KELVADI_BUILD_DIR=${KELVADI_BUILD_DIR:-$(dirname "$tree")}
  trap wine_session_stop EXIT
  trap 'exit 129' HUP
  trap 'exit 130' INT
  trap 'exit 143' TERM
  if wine_session_is_32bit "$tree"; then
    if [ "${KELVADI_WOW64_SESSION:-0}" != 1 ]; then
      echo "wine-session: the 32-bit tree $tree runs only inside scripts/wow64-session.sh" >&2
      return 1
    fi
    export KELVADI_WOW64=1
  else
    export KELVADI_WOW64=0
  fi
  # From the first Wine command on, a server may run (making the prefix starts
  # one): the exit stops it on every path.
  wine_session_server=1
  source "$wine_session_scripts/wine-env.sh" || return 1
  "${kelvadi_wineserver[@]}" -p
  timeout -k 10 300 "${kelvadi_wine[@]}" cmd /c exit >/dev/null 2>&1
  case $? in 124 | 137)
    echo "wine-session: Wine's warm-up (wine cmd /c exit) did not end within 300 s" >&2
    return 1
  esac
}
