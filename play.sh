#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it: in a window when a display exists,
# otherwise a short headless run that writes screenshots. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake --preset default > /dev/null
cmake --build --preset default -j "$(nproc)" --target ballet
game=build/default/bin/ballet

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ "${SDL_VIDEODRIVER:-}" != "offscreen" ]; then
  exec "$game" "$@"
fi

shots="$PWD/build/screenshots"
mkdir -p "$shots"
echo "No display found: running a short headless demo."
"$game" --headless --frames 120 --data-dir "$PWD/build/demo-data" \
  --screenshot "$shots/frame-001.png@1" --screenshot "$shots/frame-060.png@60" --screenshot "$shots/frame-120.png" "$@"
echo "Screenshots written to $shots:"
ls -1 "$shots"
