#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it: in a window when a display exists,
# otherwise a short headless run that writes screenshots. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake --preset default > /dev/null
cmake --build --preset default -j "$(nproc)" --target ballet
exec build/default/bin/ballet "$@"
