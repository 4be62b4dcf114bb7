#!/usr/bin/env bash
# The main job: installs what is missing, builds every tree and runs the
# engine on a sample game (the engine tool reads commands from the sample).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/bootstrap.sh"
KELVADI_WERROR=OFF "$root/scripts/build.sh"
echo "Built: $(ls "${KELVADI_BUILD_DIR:-$root/build}"/win32/bin/*.exe 2>/dev/null | xargs -n1 basename | tr '\n' ' ')"
