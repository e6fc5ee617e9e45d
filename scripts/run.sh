#!/usr/bin/env bash
# Builds everything and runs the main job.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DORVAN_BUILD_BENCH=ON >/dev/null
cmake --build build -j "$(nproc)"
./build/bin/fnd_demo examples/exchange_item.json
