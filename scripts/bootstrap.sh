#!/usr/bin/env bash
# Installs, as root on Debian 12, everything the native and Windows builds and
# their tests need. Safe to run again: it installs only what is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  g++-mingw-w64-i686-posix gcc-mingw-w64-i686-posix binutils-mingw-w64-i686
  wine wine64 g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  xvfb xauth x11-apps imagemagick xdotool
  # Arial's metrics: without it Wine draws Arial in a wider stand-in and
  # text that fits on Windows is cut. Wine's own faces: Tahoma, which
  # dialogs' "MS Shell Dlg" stands for, and Marlett, whose glyphs are the
  # caption buttons' symbols. The WoW64 folder installs the same
  # (scripts/wow64-root.sh).
  fonts-liberation fonts-wine
  # The X libraries that Wine's X11 driver loads when they are there (Wine's
  # package only recommends them): without XInput2, say, no program can
  # confine the pointer. The WoW64 folder installs the same.
  libxi6 libxrandr2 libxinerama1 libxcomposite1 libxcursor1 libxxf86vm1
  python3 zip
  debootstrap debian-archive-keyring
)

# The package manager's locks, which another package manager may hold for
# minutes (unattended upgrades right after a machine boots).
# KELVADI_APT_LOCKS (paths, blank-separated) and KELVADI_APT_LOCK_WAIT
# (seconds, default 900) change them.
read -r -a package_locks <<<"${KELVADI_APT_LOCKS:-/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock /var/cache/apt/archives/lock}"
lock_wait=${KELVADI_APT_LOCK_WAIT:-900}

# The first of the locks that a process holds, as "PATH, held by process PID
# (COMMAND)"; fails when none is held. The kernel's table of locks names the
# holder by the file's device and inode.
package_lock_holder() {
  local path id pid major minor inode
  for path in "${package_locks[@]}"; do
    id=$(stat -L -c '%Hd %Ld %i' "$path" 2>/dev/null) || continue
    read -r major minor inode <<<"$id"
    id=$(printf '%02x:%02x:%s' "$major" "$minor" "$inode")
    pid=$(awk -v id="$id" '$0 !~ /->/ && $6 == id { print $5; exit }' /proc/locks)
    if [ "$pid" = -1 ]; then  # a lock of an open file, which names no process
      echo "$path, held by another process"
      return 0
    elif [ -n "$pid" ]; then
      echo "$path, held by process $pid ($(tr '\0\n' '  ' <"/proc/$pid/cmdline" 2>/dev/null | head -c 200))"
      return 0
    fi
  done
  return 1
}

# Waits until no process holds a lock, at most lock_wait seconds, saying so;
# then fails naming the holder.
wait_for_package_locks() {
  local holder deadline=$((SECONDS + lock_wait))
  holder=$(package_lock_holder) || return 0
  echo "bootstrap: waiting up to $lock_wait s for the package lock $holder" >&2
  while holder=$(package_lock_holder); do
    if [ "$SECONDS" -ge "$deadline" ]; then
      echo "bootstrap: gave up after $lock_wait s: the package lock $holder" >&2
      exit 1
    fi
    sleep 1
  done
  echo "bootstrap: the package locks are free" >&2
}

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ "${#missing[@]}" -gt 0 ]; then
  if [ "$(id -u)" != 0 ]; then
    echo "bootstrap: missing packages (${missing[*]}); run as root" >&2
    exit 1
  fi
  wait_for_package_locks
  export DEBIAN_FRONTEND=noninteractive
  # A lock taken after the wait is waited for by apt itself.
  apt-get -o DPkg::Lock::Timeout="$lock_wait" update -q
  apt-get -o DPkg::Lock::Timeout="$lock_wait" install -y -q --no-install-recommends "${missing[@]}"
fi
