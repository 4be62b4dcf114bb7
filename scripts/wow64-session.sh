#!/usr/bin/env bash
# Runs a command with the WoW64 folder (scripts/wow64-root.sh) made and
# mounted for it:
#   scripts/wow64-session.sh COMMAND [ARGS...]
# The whole session (making the folder, its mounts, the wineserver, Wine's
# services and the programs) runs in a mount and PID namespace of its own:
# the mounts are private to it, so none reaches the host whatever the host's
# mount propagation, and they vanish with the namespace. The session lasts as
# long as this script: every process started in it ends when COMMAND ends, and
# when this script ends, also by SIGHUP, SIGINT, SIGTERM or SIGKILL. One
# session at a time: a second one says who holds the lock (this script) and
# waits at most KELVADI_WOW64_LOCK_WAIT seconds (default 3600).
# COMMAND sees KELVADI_WOW64_SESSION=1. Needs root.
set -uo pipefail
scripts=$(cd "$(dirname "$0")" && pwd)
source "$scripts/wow64-root.sh"

if [ "${1:-}" != --inside ]; then
  if [ $# = 0 ]; then
    echo "usage: scripts/wow64-session.sh COMMAND [ARGS...]" >&2
    exit 2
  fi
  # From the start, a signal ends the script with 128 + its number, and the
  # session with it once there is one.
  session=
  session_end() {  # status: ends the session and waits until it is gone
    exec 8>&-
    [ -z "$wow64_lock_waiter" ] || kill "$wow64_lock_waiter" 2>/dev/null
    [ -z "$session" ] || wait "$session"
    exit "$1"
  }
  trap 'session_end 129' HUP
  trap 'session_end 130' INT
  trap 'session_end 143' TERM
  if [ "$(id -u)" != 0 ]; then
    echo "wow64-session: the WoW64 folder needs root (mounts and chroot)" >&2
    exit 1
  fi
  wow64_check_paths || exit 1
  mkdir -p "$wow64_build"
  exec 9<>"$wow64_build/wow64-root.lock"
  wow64_lock 9 || exit 1
  # The session's life line: a pipe whose only writer is this script (fd 8).
  # The session reads it (fd 7) and ends at its end of file, which comes when
  # this script ends, however it ends; unshare's own process cannot serve, as
  # it blocks SIGINT and SIGTERM. The lock stays held through fd 9 until the
  # namespace is gone.
  exec 8<> <(:)
  exec 7</dev/fd/8
  # The session's first process says on fd 6 that it runs and, as it exits,
  # its exit status; it says no status only when SIGKILL ended it, the one
  # signal that can end PID 1 of a namespace without its trap, and which
  # unshare does not pass on.
  exec 6<> <(:)
  # In the background, so that a signal's trap runs at once; with SIGINT and
  # SIGQUIT at their defaults, which a background job would ignore, so that
  # SIGINT ends the session's first process too.
  env --default-signal=INT,QUIT \
    unshare --mount --propagation private --pid --fork --kill-child --mount-proc \
    "$0" --inside "$@" 8>&- &
  session=$!
  exec 7<&-
  wait "$session"
  status=$?
  said=
  while read -t 0 -u 6 && read -r -u 6 line; do said=$line; done
  [ "$said" = running ] && exit 137
  exit "$status"
fi
shift

# PID 1 of the namespace: when it exits, the kernel ends every other process
# in it and the namespace's mounts go with them. A signal ends it at once, and
# so does the end of the life line; every step runs in the background, since
# a trap waits for a command in the foreground to end. COMMAND gets SIGINT and
# SIGQUIT back, which the background ignores.
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'echo $? >&6' EXIT
echo running >&6
{ read -r -u 7 _; kill -TERM $$; } 9>&- 6>&- &
exec 7<&-
wow64_make_root 9>&- 6>&- &
wait $! || exit 1
wow64_mount_for_tests 6>&- &
wait $! || exit 1
export KELVADI_WOW64_SESSION=1
env --default-signal=INT,QUIT "$@" 9>&- 6>&- &
wait $!
