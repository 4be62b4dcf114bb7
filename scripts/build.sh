#!/usr/bin/env bash
# Configures and builds the four trees under build/ (or $KELVADI_BUILD_DIR):
#   native  - portable libraries, tools and tests, with ASan and UBSan
#   bench   - portable libraries and benchmarks, -O2, no sanitizers
#   win64   - the Windows program, tools and tests (the tests run under wine64)
#   win32   - the shipped 32-bit Windows program, tools and tests (the tests
#             run under Wine's WoW64 mode, scripts/wow64-root.sh)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${KELVADI_BUILD_DIR:-$root/build}")
werror=${KELVADI_WERROR:-ON}

configure() {  # dir, extra args...
  local dir=$1; shift
  cmake -S "$root" -B "$build/$dir" -G Ninja -DKELVADI_WERROR="$werror" "$@" >/dev/null
}

configure native -DCMAKE_BUILD_TYPE=Debug -DKELVADI_SANITIZE=ON
configure bench -DCMAKE_BUILD_TYPE=Release -DKELVADI_TESTS=OFF -DKELVADI_BENCH=ON
configure win64 -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-mingw-x86_64.cmake"
configure win32 -DCMAKE_BUILD_TYPE=Release -DKELVADI_TESTS=ON -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-mingw-i686.cmake"

for dir in native bench win64 win32; do
  echo "== build $dir"
  cmake --build "$build/$dir"
done
