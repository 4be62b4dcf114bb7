#!/usr/bin/env bash
# Puts the shipped 32-bit program into one zip for a Windows user: Kelvadi.exe,
# Register.dll and Instructions.html from build/win32/bin (or
# $KELVADI_BUILD_DIR/win32/bin), side by side at the top of build/Kelvadi.zip.
# The program and the library go in stripped (the static runtime brings debug
# sections that a user has no use for) by the tree's own MinGW strip; the
# build tree keeps its copies as they are, for debugging.
# Run after scripts/build.sh. Without all three files it fails and leaves no zip.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${KELVADI_BUILD_DIR:-$root/build}")
tree=$build/win32
bin=$tree/bin
package=$build/Kelvadi.zip
files=(Kelvadi.exe Register.dll Instructions.html)
binaries=(Kelvadi.exe Register.dll)

rm -f "$package"
missing=()
for file in "${files[@]}"; do
  [ -f "$bin/$file" ] || missing+=("$file")
done
if [ "${#missing[@]}" -gt 0 ]; then
  echo "package: missing in $bin: ${missing[*]}; build the 32-bit program first (scripts/build.sh)" >&2
  exit 1
fi
strip=$(sed -n 's/^CMAKE_STRIP:FILEPATH=//p' "$tree/CMakeCache.txt" 2>/dev/null) || true
if [ -z "$strip" ] || ! [ -x "$strip" ]; then
  echo "package: $tree/CMakeCache.txt names no strip tool that runs (${strip:-none}); configure the 32-bit tree first (scripts/build.sh)" >&2
  exit 1
fi

stage=$(mktemp -d "$build/package.XXXXXX")
trap 'rm -rf "$stage"' EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
cp "$bin/Instructions.html" "$stage/"
for file in "${binaries[@]}"; do
  if ! "$strip" --strip-all -o "$stage/$file" "$bin/$file"; then
    echo "package: $strip could not strip $bin/$file" >&2
    exit 1
  fi
done
(cd "$stage" && zip -q -X "$package" "${files[@]}")
echo "package: $package"
