#!/usr/bin/env bash
# Builds everything and runs the main job: the host program on the quickstart script, in a
# temporary application folder (removed afterwards).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DORVAN_BUILD_BENCH=ON >/dev/null
cmake --build build -j "$(nproc)"
app=$(mktemp -d)
trap 'rm -rf "$app"' EXIT
./build/bin/orvan --pretty --app-path "$app" run examples/quickstart.json
