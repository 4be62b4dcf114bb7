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
  # In the background, so that a signal's trap runs at once.
  unshare --mount --propagation private --pid --fork --kill-child --mount-proc \
    "$0" --inside "$@" 8>&- &
  session=$!
  exec 7<&-
  session_end() {  # status: ends the session and waits until it is gone
    exec 8>&-
    wait "$session"
    exit "$1"
  }
  trap 'session_end 129' HUP
  trap 'session_end 130' INT
  trap 'session_end 143' TERM
  wait "$session"
  exit
fi
shift

# PID 1 of the namespace: when it exits, the kernel ends every other process
# in it and the namespace's mounts go with them. A signal ends it at once, and
# so does the end of the life line; every step runs in the background, since
# a trap waits for a command in the foreground to end.
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
{ read -r -u 7 _; kill -TERM $$; } 9>&- &
exec 7<&-
wow64_make_root 9>&- &
wait $! || exit 1
wow64_mount_for_tests &
wait $! || exit 1
export KELVADI_WOW64_SESSION=1
"$@" 9>&- &
wait $!
