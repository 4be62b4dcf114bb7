#!/usr/bin/env bash
# The WoW64 session (scripts/wow64-session.sh) on a host whose mounts
# propagate (shared, as systemd makes /): the session's mounts are seen
# nowhere outside it and all are gone after a normal end, an error and a
# SIGHUP, SIGINT, SIGTERM or SIGKILL sent to the process that the lock names
# (the script that started the session) or to the session's first process in
# its namespace, and the session ends with 128 + the signal's number; the
# command runs with SIGINT and SIGQUIT not ignored; the processes started in
# it end with it; nothing of the host is reachable in the folder afterwards; a
# second session names the holder of the lock, and a signal ends its wait
# with 128 + its number; build trees that would hide a bind are
# refused, also when the checkout is reached through a symbolic link; the
# folder is not deleted while anything is mounted in it.
#   wow64-mounts-check.sh SCRIPTS_DIR WORK_DIR
# WORK_DIR (in the build tree) holds a made-up folder; no 32-bit code and no
# Debian folder are needed. Needs root: exit 77 (skipped) without it. It runs
# in a mount namespace of its own whose mounts are made shared, so the host
# sees none of this.
set -uo pipefail
scripts=$(cd "$1" && pwd)
work=$(realpath -m "$2")
if [ "$(id -u)" != 0 ] || ! command -v unshare >/dev/null; then
  echo "wow64 mounts: needs root and unshare; skipped"
  exit 77
fi
if [ "${3:-}" != --inside ]; then
  exec unshare --mount --propagation private "$0" "$scripts" "$work" --inside
fi
mount --make-rshared /

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

rm -rf --one-file-system "$work"
build="$work/build tree"  # a blank in the name, as a user's folder may have
mkdir -p "$build/wow64-root"
export KELVADI_BUILD_DIR=$build KELVADI_WOW64_LOCK_WAIT=1
source "$scripts/wow64-root.sh"
wow64_mark_ready
folder=$KELVADI_WOW64_ROOT
tag=kelvadi-wow64-check-$$

mount_count() { wc -l </proc/self/mountinfo; }
before=$(mount_count)

# What a session leaves must be nothing: no mount and no process of it, and
# nothing of the host reachable through the folder.
check_left() {  # case name
  local left
  [ "$(mount_count)" = "$before" ] || fail "$1: the mount table changed ($before -> $(mount_count))"
  [ -z "$(wow64_mounts)" ] || fail "$1: mounts left in the folder: $(wow64_mounts | tr '\n' ' ')"
  for _ in $(seq 100); do pgrep -f "^$tag" >/dev/null || break; sleep 0.1; done
  pgrep -f "^$tag" >/dev/null && fail "$1: a process of the session outlived it"
  left=$(find "$folder" -mindepth 1 -not -name .kelvadi-ready -not -name 'tmp' \
    -not -path "$folder/tmp/*" \( -type c -o -type b -o -type s -o -type f -o -type l \) | head -3)
  [ -z "$left" ] || fail "$1: host files reachable in the folder: $left"
}

# The command run in a session: counts the folder's mounts as the session
# sees them, notes the signals that a program it starts ignores, starts a
# detached process (as the wineserver is), says it is ready and waits for the
# word to end.
session_body() {  # status to end with
  cat <<EOF
source "$scripts/wow64-root.sh"
wow64_mounts | wc -l >"$work/inside"
[ -c "$folder/dev/null" ] && [ -f "$folder$scripts/wow64-session.sh" ] && echo yes >"$work/reachable"
sed -n 's/^SigIgn:[[:space:]]*//p' /proc/self/status >"$work/ignored"
setsid bash -c 'exec -a $tag sleep 300' </dev/null >/dev/null 2>&1 &
touch "$work/ready"
for _ in \$(seq 600); do [ -e "$work/go" ] && break; sleep 0.1; done
exit $1
EOF
}

start_session() {  # status to end with; sets session
  rm -f "$work/ready" "$work/go" "$work/inside" "$work/reachable" "$work/ignored"
  # With the signals' usual dispositions, as a script started in the
  # foreground has them (a background job ignores SIGINT).
  env --default-signal=INT,QUIT "$scripts/wow64-session.sh" bash -c "$(session_body "$1")" &
  session=$!
  for _ in $(seq 300); do [ -e "$work/ready" ] && return 0; sleep 0.1; done
  fail "session did not start"
  return 1
}

# While a session runs: its mounts are inside only, the host sees none.
check_running() {  # case name
  [ "$(cat "$work/inside" 2>/dev/null)" -ge 6 ] || fail "$1: the session mounted $(cat "$work/inside" 2>/dev/null) places"
  [ "$(cat "$work/reachable" 2>/dev/null)" = yes ] || fail "$1: /dev and the checkout were not reachable inside"
  [ "$(mount_count)" = "$before" ] || fail "$1: the session's mounts reached the host ($before -> $(mount_count))"
  pgrep -f "^$tag" >/dev/null || fail "$1: the session's detached process is not seen running"
  local ignored
  ignored=$(cat "$work/ignored" 2>/dev/null)
  { [ -n "$ignored" ] && (((0x$ignored & 0x6) == 0)); } ||
    fail "$1: the command runs with SIGINT or SIGQUIT ignored (SigIgn ${ignored:-unknown})"
}

# Whether a process has ended (a zombie not yet waited for has).
ended() {  # pid
  local state
  state=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f1)
  [ -z "$state" ] || [ "$state" = Z ]
}

for case in "normal end:0" "error:3"; do
  name=${case%:*} want=${case#*:}
  if start_session "$want"; then
    check_running "$name"
    if [ "$name" = "normal end" ]; then
      second=$("$scripts/wow64-session.sh" true 2>&1) && fail "a second session ran beside the first"
      grep -q "held by process" <<<"$second" || fail "a second session did not name the lock's holder: $second"
      # A signal while a second session waits for the lock ends it at once,
      # with its wait.
      for signal in HUP:129 INT:130 TERM:143; do
        waiting="a second session waiting for the lock, sent SIG${signal%:*}"
        KELVADI_WOW64_LOCK_WAIT=600 env --default-signal=INT,QUIT "$scripts/wow64-session.sh" true \
          2>"$work/second" &
        second=$!
        # The message comes after the try without waiting (a flock of its own,
        # gone by then) and before the wait's flock starts.
        waiter=
        for _ in $(seq 300); do
          grep -q "waiting up to" "$work/second" && waiter=$(pgrep -P "$second" -x flock) && break
          waiter=
          sleep 0.1
        done
        if [ -z "$waiter" ]; then
          fail "$waiting: it was not seen waiting: $(cat "$work/second")"
          kill -KILL "$second"
          wait "$second"
          continue
        fi
        kill -s "${signal%:*}" "$second"
        for _ in $(seq 100); do ended "$second" && break; sleep 0.1; done
        ended "$second" || { fail "$waiting: it still runs 10 s later"; kill -KILL "$second"; }
        wait "$second"
        got=$?
        [ "$got" = "${signal#*:}" ] || fail "$waiting: it ended with $got, not ${signal#*:}"
        for _ in $(seq 100); do ended "$waiter" && break; sleep 0.1; done
        ended "$waiter" || { fail "$waiting: its wait for the lock outlived it"; kill "$waiter"; }
      done
    fi
    touch "$work/go"
  fi
  wait "$session"
  got=$?
  [ "$got" = "$want" ] || fail "$name: the session ended with $got, not $want"
  check_left "$name"
done

# A signal to either process of the session that a user can reach ends the
# session at once, with all in it: the process that the lock names (the
# script that started the session) and the session's first process in its
# namespace (PID 1 there, started by unshare).
for signal in HUP:129 INT:130 TERM:143 KILL:137; do
  for target in "the process that the lock names" "the session's first process in its namespace"; do
    name="SIG${signal%:*} to $target" want=${signal#*:}
    start_session 0 || { touch "$work/go"; wait "$session"; continue; }
    check_running "$name"
    if [ "$target" = "the process that the lock names" ]; then
      pid=$(sed -n 's/^process \([0-9]*\) .*/\1/p' "$build/wow64-root.lock")
      { [ -n "$pid" ] && [ -e "/proc/$pid" ]; } || fail "$name: the lock names no running process: $(cat "$build/wow64-root.lock")"
      [ "$pid" = "$session" ] || fail "$name: the lock names $pid, not the script that started the session ($session)"
    else
      pid=$(pgrep -P "$(pgrep -P "$session" -x unshare)")
      grep -q '^NSpid:.*[[:space:]]1$' "/proc/$pid/status" 2>/dev/null ||
        fail "$name: $pid is not PID 1 in the session's namespace: $(grep NSpid "/proc/$pid/status" 2>&1)"
    fi
    sent=${EPOCHREALTIME/./}
    kill -s "${signal%:*}" "$pid"
    for _ in $(seq 100); do ended "$session" && break; sleep 0.1; done
    if ended "$session"; then
      echo "$name: the session ended $(((${EPOCHREALTIME/./} - sent) / 1000)) ms later"
    else
      fail "$name: the session still runs 10 s later"
      touch "$work/go"
    fi
    wait "$session" 2>/dev/null
    got=$?
    [ "$got" = "$want" ] || fail "$name: the session ended with $got, not $want"
    check_left "$name"
  done
done

# Build trees whose bind would hide another bind, or that the folder binds.
checkout=$(cd "$scripts/.." && pwd)
for refused in "$checkout" "$(dirname "$checkout")" /tmp /dev/shm/kelvadi-build; do
  out=$(KELVADI_BUILD_DIR=$refused "$scripts/wow64-session.sh" true 2>&1) &&
    fail "a session ran with the build tree $refused"
  grep -q "build tree" <<<"$out" || fail "no reason given for the build tree $refused: $out"
  [ "$(mount_count)" = "$before" ] || fail "the refused build tree $refused mounted something"
done
[ -e /dev/shm/kelvadi-build ] && fail "the refused build tree /dev/shm/kelvadi-build was made"

# A checkout reached through a symbolic link, in a build tree that holds it:
# a made-up checkout (a copy of the scripts) with a folder ready to mount, so
# that a session that is let through does no more than mount it.
real="$work/linked build/checkout"
mkdir -p "$real" "$work/linked build/wow64-root"
touch "$work/linked build/wow64-root/.kelvadi-ready"
cp -r "$scripts" "$real/scripts"
ln -s "$real" "$work/link"
out=$(KELVADI_BUILD_DIR="$work/linked build" "$work/link/scripts/wow64-session.sh" true 2>&1) &&
  fail "a session ran with the build tree $work/linked build, which holds the checkout reached through $work/link"
grep -q "build tree" <<<"$out" || fail "no reason given for the build tree that holds the linked checkout: $out"
[ "$(mount_count)" = "$before" ] || fail "the refused build tree of the linked checkout mounted something"

# The folder is not deleted while anything is mounted in it.
mkdir -p "$work/canary" "$folder/canary"
touch "$work/canary/keep"
mount --bind "$work/canary" "$folder/canary"
wow64_remove 2>/dev/null && fail "the folder was deleted with a mount in it"
[ -e "$work/canary/keep" ] || fail "deleting the folder deleted a file through a mount"
umount "$folder/canary"
wow64_remove || fail "the folder was not deleted once nothing was mounted in it"
[ -e "$folder" ] && fail "the folder is still there"

rm -rf --one-file-system "$work"
if [ "$failures" = 0 ]; then
  echo "wow64 mounts: ok"
  exit 0
fi
echo "wow64 mounts: $failures failures"
exit 1
