#!/usr/bin/env bash
# The main job: builds the libraries and the host program (nothing else) and runs the host on the
# quickstart script in a temporary application folder (removed afterwards). Standard output holds
# only the host's JSON; set-up and build messages go to standard error, the build's own output to
# build/run-build.log (shown on standard error when the build fails).
#
# It shares build/ with scripts/test.sh, which builds the rest there (tests, benchmarks, tools).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

jobs=${ORVAN_JOBS:-$(nproc)}  # ORVAN_JOBS caps the parallel build jobs on a shared machine
log=build/run-build.log
mkdir -p build
echo "building the libraries and the host program in build/ (log: $log)" >&2
if ! { cmake -S . -B build -G Ninja && cmake --build build -j "$jobs" --target Orvan32U orvan; } >"$log" 2>&1; then
  tail -n 50 "$log" >&2
  echo "the build failed; the whole output is in $log" >&2
  exit 1
fi

app=$(mktemp -d)
trap 'rm -rf "$app"' EXIT
./build/bin/orvan --pretty --app-path "$app" run examples/quickstart.json
