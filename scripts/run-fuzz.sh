#!/usr/bin/env bash
# Runs every fuzz target for a bounded number of inputs, seeded with the shipped files of its kind.
# The targets are libFuzzer binaries when built with clang, else plain mutation drivers; both take
# the same flags. Usage: scripts/run-fuzz.sh <folder with the fuzz_* binaries>
set -euo pipefail
cd "$(dirname "$0")/.."
bin="$1"
corpus="$(mktemp -d)"
trap 'rm -rf "$corpus"' EXIT

# A fresh seed folder for one target, filled with the files a find over the given folders yields.
seeds() {
  local target="$1" pattern="$2"
  shift 2
  mkdir -p "$corpus/$target"
  find "$@" -type f -name "$pattern" -exec cp --backup=numbered -t "$corpus/$target" {} +
}
seeds prefs_decoder "*.json" fuzz/seeds/prefs
seeds table_loader "*.json" content/resources/GLD
seeds model_loader "*.prefab.json" content
seeds mesh_file "*.mesh.json" content
seeds animation_clip "*.anim.json" content

# Inputs per target: the loaders that build scene objects take longer per input.
declare -A runs=([prefs_decoder]=8000 [table_loader]=5000 [animation_clip]=3000 [model_loader]=400 [mesh_file]=400)
for target in prefs_decoder table_loader animation_clip model_loader mesh_file; do
  "$bin/fuzz_$target" -runs="${runs[$target]}" -seed=1 "$corpus/$target"
done
