#!/usr/bin/env bash
# Runs a command inside the WoW64 folder (scripts/wow64-root.sh) in the same
# current folder and environment: the emulator of the 32-bit test tree.
# scripts/wine-ctest.sh mounts what the folder needs around a test run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
folder=${KELVADI_WOW64_ROOT:-${KELVADI_BUILD_DIR:-$root/build}/wow64-root}
if [ ! -d "$folder$PWD" ] || [ ! -e "$folder/proc/self" ]; then
  echo "wow64-run: $folder is not set up for tests; run them through scripts/wine-ctest.sh" >&2
  exit 127
fi
exec chroot "$folder" /usr/bin/env -C "$PWD" "$@"
