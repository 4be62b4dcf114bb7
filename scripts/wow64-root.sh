# Sourced: the folder in which the 32-bit Windows tests run.
#
# Debian 13's Wine runs 32-bit Windows code inside a 64-bit process (WoW64
# mode), so no 32-bit Linux libraries are needed; the kernel must still run
# 32-bit user code in a 64-bit process, which some kernels do not
# (scripts/ia32-check.sh asks). The 32-bit Windows DLLs come from the
# libwine:i386 package of exactly the installed version. The folder is a
# minimal Debian 13 made once with debootstrap and kept in the build tree
# ($KELVADI_BUILD_DIR/wow64-root).
#
# While tests run, the folder sees the host's /proc, /dev, /sys, the X
# sockets, the checkout (read-only) and the build tree (read-write) at their
# own paths. Everything that mounts runs in a namespace of its own
# (scripts/wow64-session.sh), so the mounts are never seen outside it and end
# with it; the folder is still never deleted while anything is mounted in it,
# since that would delete the host's files through the mount.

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

# Refuses a build tree that would hide or expose what the folder binds: one
# that holds the checkout (its bind would hide the checkout's, which becomes
# writable) or lies in or holds a system folder or the X sockets. Paths are
# compared resolved, so that no symbolic link on either side hides the
# overlap.
wow64_check_paths() {
  local path build checkout
  build=$(realpath -m "$wow64_build")
  checkout=$(realpath -m "$wow64_checkout")
  case "$checkout/" in "${build%/}"/*)
    echo "wow64: the build tree $build holds the checkout $checkout; use a build tree inside the checkout or beside it" >&2
    return 1
    ;;
  esac
  for path in /proc /dev /sys /tmp/.X11-unix; do
    path=$(realpath -m "$path")
    case "$path/" in "${build%/}"/*)
      echo "wow64: the build tree $build holds $path, which the WoW64 folder binds" >&2
      return 1
      ;;
    esac
    case "$build/" in "$path"/*)
      echo "wow64: the build tree $build lies in $path, which the WoW64 folder binds" >&2
      return 1
      ;;
    esac
  done
}

# Takes the folder's lock on the given open file descriptor (one run at a time
# makes and mounts it). A held lock is reported with its holder, then waited
# for at most KELVADI_WOW64_LOCK_WAIT seconds, in the background, so that a
# trap of the caller runs at once and can end the wait (wow64_lock_waiter).
wow64_lock_waiter=
wow64_lock() {  # fd
  local lock=$wow64_build/wow64-root.lock wait=${KELVADI_WOW64_LOCK_WAIT:-3600} status
  if ! flock -n "$1"; then
    echo "wow64: waiting up to $wait s for $lock, held by $(wow64_lock_holder)" >&2
    flock -w "$wait" "$1" &
    wow64_lock_waiter=$!
    wait "$wow64_lock_waiter"
    status=$?
    wow64_lock_waiter=
    if [ "$status" != 0 ]; then
      echo "wow64: gave up after $wait s: $lock is held by $(wow64_lock_holder)" >&2
      return 1
    fi
  fi
  echo "process $$ ($(tr '\0' ' ' </proc/$$/cmdline)), since $(date '+%F %T')" >"$lock"
}

wow64_lock_holder() {
  local holder
  holder=$(head -c 500 "$wow64_build/wow64-root.lock" 2>/dev/null)
  echo "${holder:-another run}"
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

# What the folder installs into a minimal Debian 13. Its Wine comes without
# what Debian's Wine recommends (mostly for hardware and services no test
# uses), so what a Wine on an X display needs to draw and take input as the
# host's does is named here:
#   fonts-liberation  Arial's metrics; without it Arial is drawn in a wider
#                     face and text that fits on Windows is cut
#   fonts-wine        Wine's own faces: Tahoma, which dialogs' "MS Shell Dlg"
#                     stands for, and Marlett, the caption buttons' symbols
#   libxi6 ...        the X libraries that Wine's X11 driver loads when they
#                     are there and does without, behaving otherwise, when not
#                     (without XInput2 no program can confine the pointer);
#                     scripts/wine-session.sh refuses a Wine that lacks one
wow64_packages=(wine python3 fonts-liberation fonts-wine
  libxi6 libxrandr2 libxinerama1 libxcomposite1 libxcursor1 libxxf86vm1)

# The packages of wow64_packages that the ready folder's mark does not list
# (it lists what was installed; a folder of an earlier version lists fewer).
wow64_missing_packages() {
  local package listed
  listed=" $(tr '\n' ' ' <"$KELVADI_WOW64_ROOT/.kelvadi-ready") "
  for package in "${wow64_packages[@]}"; do
    case "$listed" in *" $package "*) ;; *) echo "$package" ;; esac
  done
}

# Marks the folder ready, with the packages it has.
wow64_mark_ready() {
  printf '%s\n' "${wow64_packages[@]}" >"$KELVADI_WOW64_ROOT/.kelvadi-ready"
}

# Installs packages into the folder, with /proc, /dev and /sys mounted for
# them. None installed is upgraded: the folder's Wine must stay the version
# whose 32-bit DLLs it holds. With --first, also adds the 32-bit Windows DLLs
# of the Wine installed.
wow64_install() {  # [--first] package...
  local first=0 status=0
  if [ "$1" = --first ]; then first=1; shift; fi
  wow64_mount_system && wow64_chroot sh -ec '
    first=$1
    shift
    echo "Acquire::Retries \"3\";" >/etc/apt/apt.conf.d/80retries
    apt-get update -q
    apt-get install -y -q --no-install-recommends --no-upgrade "$@"
    if [ "$first" = 1 ]; then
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
    fi
    apt-get clean' sh "$first" "$@" >>"$wow64_build/wow64-packages.log" 2>&1 || status=1
  wow64_unmount || return 1
  if [ "$status" != 0 ]; then
    echo "wow64-root: installing $* failed, see $wow64_build/wow64-packages.log" >&2
    return 1
  fi
}

# Makes the folder once: Debian 13 with Wine 10, Python and what
# wow64_packages names, and the 32-bit Windows DLLs of the same Wine. A folder
# left half made is made anew; a ready one that lacks some of wow64_packages
# gains them.
wow64_make_root() {
  local missing=()
  if [ -f "$KELVADI_WOW64_ROOT/.kelvadi-ready" ]; then
    mapfile -t missing < <(wow64_missing_packages)
    [ ${#missing[@]} = 0 ] && return 0
  fi
  if [ "$(id -u)" != 0 ]; then
    echo "wow64-root: making $KELVADI_WOW64_ROOT needs root" >&2
    return 1
  fi
  mkdir -p "$wow64_build"
  if [ ${#missing[@]} != 0 ]; then
    echo "== the WoW64 folder $KELVADI_WOW64_ROOT, made by an earlier version, gets what it lacks of: ${missing[*]}"
    : >"$wow64_build/wow64-packages.log"
    wow64_install "${missing[@]}" && wow64_mark_ready
    return
  fi
  echo "== making the WoW64 folder $KELVADI_WOW64_ROOT (once)"
  # debootstrap cannot work in a path with blanks: it is given a link to it,
  # in a folder of its own that nobody else can have made.
  local attempt target=$KELVADI_WOW64_ROOT linkdir= status=0
  case "$target" in *[[:space:]]*)
    linkdir=$(mktemp -d /tmp/kelvadi-wow64.XXXXXX) || return 1
    target=$linkdir/root
    ln -s "$KELVADI_WOW64_ROOT" "$target"
    ;;
  esac
  for attempt in 1 2; do  # a second try when the network fails once
    if ! { wow64_unmount && wow64_remove; }; then status=1; break; fi
    mkdir -p "$KELVADI_WOW64_ROOT"
    debootstrap --variant=minbase "$wow64_suite" "$target" "$wow64_mirror" \
      >"$wow64_build/wow64-debootstrap.log" 2>&1 && break
    if [ "$attempt" = 2 ]; then
      echo "wow64-root: debootstrap failed, see $wow64_build/wow64-debootstrap.log" >&2
      status=1
    fi
  done
  if [ -n "$linkdir" ]; then rm -f "$linkdir/root"; rmdir "$linkdir"; fi
  [ "$status" = 0 ] || return 1
  cp -L /etc/resolv.conf "$KELVADI_WOW64_ROOT/etc/resolv.conf"
  : >"$wow64_build/wow64-packages.log"
  wow64_install --first "${wow64_packages[@]}" && wow64_mark_ready
}

# Mounts what the tests need, in the session's namespace (the mounts end with
# it). XAUTHORITY's file is copied to its own path inside.
wow64_mount_for_tests() {
  wow64_unmount || return 1  # copies of anything the host has mounted there
  wow64_mount_system || return 1
  if [ -d /tmp/.X11-unix ]; then wow64_bind /tmp/.X11-unix || return 1; fi
  wow64_bind "$wow64_checkout" ro || return 1
  wow64_bind "$wow64_build" || return 1
  if [ -n "${XAUTHORITY:-}" ] && [ -f "$XAUTHORITY" ]; then
    mkdir -p "$KELVADI_WOW64_ROOT$(dirname "$XAUTHORITY")"
    cp "$XAUTHORITY" "$KELVADI_WOW64_ROOT$XAUTHORITY"
  fi
}
