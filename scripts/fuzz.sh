#!/usr/bin/env bash
# Builds the fuzz targets with clang (build-fuzz/, address and undefined-behaviour sanitizers) and
# runs each for a bounded time (seconds: first argument, default 30), all at once. The checked-in
# corpus seeds a scratch copy, so a run adds nothing to the repository. Fails when a target finds a
# crash; its input is then kept in build-fuzz/findings/ (make it a corpus file and fix the reader).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --fuzz

seconds=${1:-30}
jobs=${ORVAN_JOBS:-$(nproc)}
targets=(exchange_text archive exchange_archive blobs requestprodukt script formula requestinsprosse)

cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DORVAN_FUZZ=ON -DORVAN_SANITIZE=ON \
  -DORVAN_BUILD_TESTS=OFF -DORVAN_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j "$jobs" --target "${targets[@]/#/fuzz_}"

work=build-fuzz/work
findings=build-fuzz/findings
rm -rf "$work"
mkdir -p "$work" "$findings"
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
pids=()
for t in "${targets[@]}"; do
  mkdir -p "$work/$t"
  build-fuzz/bin/fuzz_"$t" -max_total_time="$seconds" -rss_limit_mb=2048 -max_len=8192 -print_final_stats=1 \
    -artifact_prefix="$findings/$t-" "$work/$t" "fuzz/corpus/$t" >"$work/$t.log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then
    runs=$(grep -Eo '^stat::number_of_executed_units: *[0-9]+' "$work/$t.log" | grep -Eo '[0-9]+$' || echo "?")
    echo "fuzz $t: $runs executions, no crash"
  else
    echo "fuzz $t: FAILED, see $work/$t.log and $findings/" >&2
    tail -n 40 "$work/$t.log" >&2
    failed=1
  fi
done
exit $failed
