#!/usr/bin/env bash
# Puts the shipped 32-bit program into one zip for a Windows user: Kelvadi.exe,
# Register.dll and Instructions.html from build/win32/bin (or
# $KELVADI_BUILD_DIR/win32/bin), side by side at the top of build/Kelvadi.zip.
# Run after scripts/build.sh. Without all three files it fails and leaves no zip.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${KELVADI_BUILD_DIR:-$root/build}")
bin=$build/win32/bin
package=$build/Kelvadi.zip
files=(Kelvadi.exe Register.dll Instructions.html)

rm -f "$package"
missing=()
for file in "${files[@]}"; do
  [ -f "$bin/$file" ] || missing+=("$file")
done
if [ "${#missing[@]}" -gt 0 ]; then
  echo "package: missing in $bin: ${missing[*]}; build the 32-bit program first (scripts/build.sh)" >&2
  exit 1
fi

(cd "$bin" && zip -q -X "$package" "${files[@]}")
echo "package: $package"
