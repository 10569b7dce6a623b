#!/usr/bin/env bash
# Installs what is missing, builds the development and sanitizer builds, and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LANG=C
jobs=$(nproc)
for preset in default debug; do
  echo "== $preset build"
  cmake --preset "$preset" > /dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== $preset tests"
  ctest --preset "$preset" -j "$jobs"
done
echo "== fuzz targets under the sanitizers, a bounded number of inputs each"
scripts/run-fuzz.sh build/debug/bin
echo "== headless smoke run"
build/default/bin/ballet --headless --frames 120 --data-dir "$(mktemp -d)"
echo "== window smoke run under a virtual display"
shot="$(mktemp -d)/window.png"
env -u SDL_VIDEODRIVER xvfb-run -a -s "-screen 0 720x1280x24" build/default/bin/ballet --frames 30 --data-dir "$(mktemp -d)" --screenshot "$shot"
test -s "$shot" && echo "window screenshot: $shot"
