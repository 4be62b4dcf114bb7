# Sourced: makes a Windows build tree runnable under Wine in this shell and
# stops its wineserver when the shell exits. A 32-bit tree runs in the WoW64
# folder, inside a session of scripts/wow64-session.sh (which makes and mounts
# the folder in a namespace of its own); callers enter that session first.
# So does the 64-bit tree with KELVADI_WINE=folder, which checks that folder's
# Wine on a machine that runs no 32-bit code (the default, KELVADI_WINE=host,
# runs it under the host's Wine).
# One wineserver serves the whole session: started and warmed up once
# (without the warm-up the first program can hang), it spares each program
# Wine's start-up. Needs DISPLAY (run under xvfb-run).
#   wine_session_is_32bit TREE  whether the tree is the 32-bit build
#   wine_session_in_folder TREE whether the tree runs in the WoW64 folder
#   wine_session_ask_ia32       the 32-bit check's answer, once per command
#   wine_session_enter_wow64 TREE COMMAND...
#                               for a tree that runs in the folder, runs
#                               COMMAND (the calling script again) in a WoW64
#                               session instead
#   wine_session_start TREE     sets kelvadi_wine and kelvadi_wineserver,
#                               once the Wine's system has every X library
#                               its X11 driver loads
#   wine_session_describe       one line: the Wine's version and where it
#                               is, and the faces it draws for Arial, for
#                               dialogs and for caption buttons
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

# Fails with a message for a KELVADI_WINE other than host or folder.
wine_session_in_folder() {  # tree
  case "${KELVADI_WINE:-host}" in
    host) wine_session_is_32bit "$1" ;;
    folder) true ;;
    *)
      echo "wine-session: KELVADI_WINE is host or folder, not '$KELVADI_WINE'" >&2
      exit 2
      ;;
  esac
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

# For a tree that runs in the WoW64 folder, outside a WoW64 session: replaces
# this shell with COMMAND run in a session (scripts/wow64-session.sh); for the
# 32-bit tree, only where the 32-bit check says that 32-bit code runs, saying
# its answer. Returns 0 at once for a tree that runs under the host's Wine or
# inside a session, 1 where 32-bit code does not run or it could not ask.
wine_session_enter_wow64() {  # tree, command...
  local tree=$1
  shift
  if ! wine_session_in_folder "$tree" || [ "${KELVADI_WOW64_SESSION:-0}" = 1 ]; then
    return 0
  fi
  if wine_session_is_32bit "$tree"; then
    wine_session_ask_ia32
    echo "$ia32_line"
    [ "$ia32_status" = 0 ] || return 1
  fi
  exec "$wine_session_scripts/wow64-session.sh" "$@"
}

wine_session_start() {  # tree
  local tree=$1
  export KELVADI_BUILD_DIR=${KELVADI_BUILD_DIR:-$(dirname "$tree")}
  trap wine_session_stop EXIT
  trap 'exit 129' HUP
  trap 'exit 130' INT
  trap 'exit 143' TERM
  if wine_session_in_folder "$tree"; then
    if [ "${KELVADI_WOW64_SESSION:-0}" != 1 ]; then
      echo "wine-session: the tree $tree runs in the WoW64 folder only inside scripts/wow64-session.sh" >&2
      return 1
    fi
    export KELVADI_WOW64=1
  else
    export KELVADI_WOW64=0
  fi
  wine_session_check_x_libraries || return 1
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

# Wine's X11 driver loads the X libraries it names when the system has them
# and does without them when not, and its windows then behave unlike those of
# a whole Wine on the same display (without XInput2 no program can confine the
# pointer, say). A Wine installed without what its package recommends, as the
# WoW64 folder's is, lacks them unless they are installed by name: fails
# naming those that the system under this session's Wine lacks.
wine_session_check_x_libraries() {
  local root= lib=/usr/lib/x86_64-linux-gnu driver sonames soname missing=()
  [ "${KELVADI_WOW64:-0}" = 1 ] && root=$KELVADI_WOW64_ROOT
  driver=$root$lib/wine/x86_64-unix/winex11.so
  sonames=$(grep -ao 'libX[[:alnum:]]*\.so\.[0-9]*' "$driver" 2>/dev/null | sort -u)
  # The driver always names libX11, which it is linked with: without it the
  # names were not read, and nothing was checked.
  if ! grep -qx 'libX11\.so\.6' <<<"$sonames"; then
    echo "wine-session: the X libraries of $(wine_session_where) cannot be checked: $driver is missing or names none" >&2
    return 1
  fi
  for soname in $sonames; do
    [ -e "$root$lib/$soname" ] || missing+=("$soname")
  done
  if [ ${#missing[@]} != 0 ]; then
    echo "wine-session: $(wine_session_where) lacks ${missing[*]}, which its X11 driver loads (scripts/bootstrap.sh and scripts/wow64-root.sh install them)" >&2
    return 1
  fi
}

wine_session_where() {
  if [ "${KELVADI_WOW64:-0}" = 1 ]; then echo "the WoW64 folder's Wine"; else echo "the host's Wine"; fi
}

# One line naming the Wine that runs the tree in this session: where it is,
# its version, and the faces it draws for Arial, dialogs and caption buttons
# (the tree's kelvadi_test_faces.exe), which tell whether it has the fonts the
# program is drawn in on Windows.
wine_session_describe() {  # tree
  local tree=$1 version faces
  version=$(timeout -k 10 60 "${kelvadi_wine[@]}" --version 2>/dev/null | tr -d '\r')
  if [ -f "$tree/bin/kelvadi_test_faces.exe" ]; then
    faces=$(timeout -k 10 60 "${kelvadi_wine[@]}" "$tree/bin/kelvadi_test_faces.exe" 2>/dev/null | tr -d '\r')
  fi
  echo "$(wine_session_where) ${version:-(its version unknown)}: ${faces:-the faces it draws unknown}"
}
