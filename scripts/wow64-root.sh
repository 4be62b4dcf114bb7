# Sourced: the folder in which the 32-bit Windows tests run, on any kernel.
#
# Debian 13's Wine runs 32-bit Windows code inside a 64-bit process (WoW64
# mode), so no kernel support for 32-bit code is needed; the 32-bit Windows
# DLLs come from the libwine:i386 package of exactly the installed version.
# The folder is a minimal Debian 13 made once with debootstrap and kept in
# the build tree ($KELVADI_BUILD_DIR/wow64-root).
#
# While tests run, the folder sees the host's /proc, /dev, /sys, the X
# sockets, the checkout (read-only) and the build tree (read-write) at their
# own paths. Every mount is undone when the run ends; the folder is never
# deleted while anything is mounted in it, since that would delete the
# host's files through the mount.

wow64_scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
wow64_checkout=$(cd "$wow64_scripts/.." && pwd)
wow64_build=$(realpath -m "${KELVADI_BUILD_DIR:-$wow64_checkout/build}")
export KELVADI_WOW64_ROOT=$wow64_build/wow64-root
wow64_suite=trixie
wow64_mirror=http://deb.debian.org/debian

# The mount points at or below the folder, deepest first.
wow64_mounts() {
  local point
  while read -r _ _ _ _ point _; do
    point=$(printf '%b' "$point")  # mountinfo writes blanks and the like as \040
    case "$point/" in "$KELVADI_WOW64_ROOT"/*) echo "$point" ;; esac
  done </proc/self/mountinfo | sort -r
}

# Undoes every mount in the folder; one that stays busy is detached (lazily),
# so that nothing of the host is reachable through the folder any more.
wow64_unmount() {
  local point
  while IFS= read -r point; do
    umount "$point" 2>/dev/null || umount -l "$point" || return 1
  done < <(wow64_mounts)
  [ -z "$(wow64_mounts)" ]
}

# Deletes the folder, only when nothing is mounted in it.
wow64_remove() {
  if [ -n "$(wow64_mounts)" ]; then
    echo "wow64-root: $KELVADI_WOW64_ROOT still has mounts; not deleting it" >&2
    return 1
  fi
  rm -rf --one-file-system "$KELVADI_WOW64_ROOT"
}

# Runs a command inside the folder as root with a clean environment.
wow64_chroot() {
  chroot "$KELVADI_WOW64_ROOT" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
    DEBIAN_FRONTEND=noninteractive "$@"
}

wow64_bind() {  # host path, [ro]
  local target=$KELVADI_WOW64_ROOT$1
  mkdir -p "$target"
  mount --bind "$1" "$target" || return 1
  if [ "${2:-}" = ro ]; then mount -o remount,bind,ro "$target" || return 1; fi
}

# Mounts what package installs and Wine need: /proc, /dev and /sys.
wow64_mount_system() {
  mkdir -p "$KELVADI_WOW64_ROOT/proc"
  mount -t proc proc "$KELVADI_WOW64_ROOT/proc" &&
    wow64_bind /dev && wow64_bind /dev/pts && wow64_bind /dev/shm && wow64_bind /sys ro
}

# Makes the folder once: Debian 13 with Wine 10 and Python, and the 32-bit
# Windows DLLs of the same Wine. A folder left half made is made anew.
wow64_make_root() {
  [ -f "$KELVADI_WOW64_ROOT/.kelvadi-ready" ] && return 0
  if [ "$(id -u)" != 0 ]; then
    echo "wow64-root: making $KELVADI_WOW64_ROOT needs root" >&2
    return 1
  fi
  echo "== making the WoW64 folder $KELVADI_WOW64_ROOT (once)"
  mkdir -p "$wow64_build"
  # debootstrap cannot work in a path with blanks: it is given a link to it.
  local attempt target=$KELVADI_WOW64_ROOT link=
  case "$target" in *[[:space:]]*)
    link=$(mktemp -u /tmp/kelvadi-wow64-root.XXXXXX)
    target=$link
    ;;
  esac
  for attempt in 1 2; do  # a second try when the network fails once
    wow64_unmount && wow64_remove || return 1
    mkdir -p "$KELVADI_WOW64_ROOT"
    [ -z "$link" ] || ln -sfn "$KELVADI_WOW64_ROOT" "$link"
    debootstrap --variant=minbase "$wow64_suite" "$target" "$wow64_mirror" \
      >"$wow64_build/wow64-debootstrap.log" 2>&1 && break
    if [ "$attempt" = 2 ]; then
      [ -z "$link" ] || rm -f "$link"
      echo "wow64-root: debootstrap failed, see $wow64_build/wow64-debootstrap.log" >&2
      return 1
    fi
  done
  [ -z "$link" ] || rm -f "$link"
  cp -L /etc/resolv.conf "$KELVADI_WOW64_ROOT/etc/resolv.conf"
  local status=0
  wow64_mount_system && wow64_chroot sh -ec '
    echo "Acquire::Retries \"3\";" >/etc/apt/apt.conf.d/80retries
    apt-get update -q
    apt-get install -y -q --no-install-recommends wine python3
    dpkg --add-architecture i386
    apt-get update -q
    version=$(dpkg-query -W -f="\${Version}" libwine:amd64)
    work=$(mktemp -d)
    cd "$work"
    apt-get download -q "libwine:i386=$version"
    dpkg-deb -x libwine_*_i386.deb unpacked
    cp -n unpacked/usr/lib/i386-linux-gnu/wine/i386-windows/* /usr/lib/x86_64-linux-gnu/wine/i386-windows/
    cd /
    rm -rf "$work"
    apt-get clean' >"$wow64_build/wow64-packages.log" 2>&1 || status=$?
  wow64_unmount || return 1
  if [ "$status" != 0 ]; then
    echo "wow64-root: installing Wine failed, see $wow64_build/wow64-packages.log" >&2
    return 1
  fi
  touch "$KELVADI_WOW64_ROOT/.kelvadi-ready"
}

# Mounts what the tests need; the caller undoes it with wow64_unmount (in a
# trap). XAUTHORITY's file is copied to its own path inside.
wow64_mount_for_tests() {
  wow64_unmount || return 1  # what an interrupted run may have left
  wow64_mount_system || return 1
  wow64_bind /tmp/.X11-unix || return 1
  wow64_bind "$wow64_checkout" ro || return 1
  wow64_bind "$wow64_build" || return 1
  if [ -n "${XAUTHORITY:-}" ] && [ -f "$XAUTHORITY" ]; then
    mkdir -p "$KELVADI_WOW64_ROOT$(dirname "$XAUTHORITY")"
    cp "$XAUTHORITY" "$KELVADI_WOW64_ROOT$XAUTHORITY"
  fi
}
