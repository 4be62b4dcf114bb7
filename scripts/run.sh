#!/usr/bin/env bash
# The main job: installs what is missing, builds every tree and runs the
# engine on a sample game (the engine tool reads commands from the sample).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/bootstrap.sh"
KELVADI_WERROR=OFF "$root/scripts/build.sh"
"${KELVADI_BUILD_DIR:-$root/build}/native/tools/kelvadi-engine" < "$root/tools/engine/sample-game.txt"
