#!/usr/bin/env bash
# Builds and runs every test. With --sanitize: the address and undefined-behaviour build (build-asan/).
# With --tsan: the test programs that run threads of their own (label "threaded": the runtime, the event, the
# transfer library, the stand-in server, the evaluation's threads), built with the thread sanitizer
# (build-tsan/), which cannot join the address-sanitizer build.
# The database tests run on SQLite and on a private PostgreSQL server (scripts/pg-server.sh).
# The tests include a replay of each fuzz target's corpus (fuzz/corpus/) through the same build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

dir=build
flags=(-DORVAN_BUILD_TESTS=ON -DORVAN_BUILD_BENCH=ON "-DORVAN_WERROR=${ORVAN_WERROR:-OFF}")
if [ "${1:-}" = "--sanitize" ]; then
  dir=build-asan
  flags=(-DORVAN_BUILD_TESTS=ON -DORVAN_SANITIZE=ON -DORVAN_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug "-DORVAN_WERROR=${ORVAN_WERROR:-OFF}")
fi

jobs=${ORVAN_JOBS:-$(nproc)}  # ORVAN_JOBS caps the parallel jobs on a shared machine
if [ "${1:-}" = "--tsan" ]; then
  dir=build-tsan
  cmake -S . -B "$dir" -G Ninja -DORVAN_TSAN=ON -DORVAN_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug \
    "-DORVAN_WERROR=${ORVAN_WERROR:-OFF}" >/dev/null
  cmake --build "$dir" -j "$jobs" --target kernel_tests fnd_tests xfr_tests pxssrv_tests evaluation_tests pxssrv
  export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" -L threaded
  exit 0
fi
cmake -S . -B "$dir" -G Ninja "${flags[@]}" >/dev/null
cmake --build "$dir" -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The leak check does not take thread-local blocks as roots: its tracer faults on the dynamic
# thread-local blocks of libraries loaded with dlopen (the host loads libOrvan32U.so that way), which
# killed host processes at exit. Thread-local objects are destroyed before the check runs, so no
# leak is hidden; a block kept only through a thread-local pointer would be reported, not missed
# (the runtime's own thread-local blocks are suppressed by it, without a listing on stderr).
export LSAN_OPTIONS=use_tls=0:print_suppressions=0
# A private PostgreSQL server for the tests of the PostgreSQL backend, stopped however the tests end.
pgdir=$(mktemp -d "${TMPDIR:-/tmp}/orvan-pg.XXXXXX")
trap 'bash scripts/pg-server.sh stop "$pgdir"' EXIT
ORVAN_TEST_PG=$(bash scripts/pg-server.sh start "$pgdir")
export ORVAN_TEST_PG
ctest --test-dir "$dir" --output-on-failure -j "$jobs"
