#!/usr/bin/env bash
# Prints every side-by-side figure of the benchmarks (library beside raw SQLite, with their ratio)
# at 1,000, 10,000 and 100,000 rows, and the database library on both backends, each beside its own
# raw client (raw SQLite, raw libpq). Run from the repository after a build into build/:
#   bench/run.sh [BUILD_DIR]
# The PostgreSQL figures run on a private server that this script starts in a temporary folder
# (scripts/pg-server.sh) and stops at the end; ORVAN_BENCH_PG, when set, names another one instead.
# The article-price figures ask the stand-in business server pxssrv, started here on the example
# articles in a runtime directory of its own and stopped at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
bin="${1:-build}/bin"
echo "cores: $(nproc)"
pgdir=""
pxspid=""
cleanup() {
  if [ -n "$pxspid" ]; then kill -TERM "$pxspid" 2>/dev/null || true; wait "$pxspid" 2>/dev/null || true; fi
  if [ -n "$pgdir" ]; then bash scripts/pg-server.sh stop "$pgdir"; fi
  if [ -n "${ORVAN_XFR_DIR:-}" ]; then rm -rf "$(dirname "$ORVAN_XFR_DIR")"; fi
}
trap cleanup EXIT
if [ -z "${ORVAN_BENCH_PG:-}" ]; then
  pgdir=$(mktemp -d "${TMPDIR:-/tmp}/orvan-benchpg.XXXXXX")
  ORVAN_BENCH_PG=$(bash scripts/pg-server.sh start "$pgdir")
  export ORVAN_BENCH_PG
fi
ORVAN_XFR_DIR="$(mktemp -d "${TMPDIR:-/tmp}/orvan-benchxfr.XXXXXX")/xfr"
export ORVAN_XFR_DIR
exec 3< <("$bin/pxssrv" --articles examples/articles.json)
pxspid=$!
read -r -t 10 ready <&3 || { echo "pxssrv did not start" >&2; exit 1; }
"$bin/dbl_bench" --benchmark_filter='InsertOneTransaction|MultiFindAllRows|Release_List'
"$bin/service_bench" --benchmark_filter='Service19_|Release_Kept|Release_Reply'
"$bin/service_write_bench" --benchmark_repetitions=3 --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true  # services 23 and 24 per call; the table at the end
"$bin/service_bench" --benchmark_filter='Memory'  # a fresh process: nothing freed before is reused
"$bin/supply_bench"  # the cached getter, services 51 and 52
"$bin/host_bench"
"$bin/upgrade_bench"  # the schema chain, one table copy, the build-up-text data step
"$bin/controller_bench"  # services 55 at 1,000 and 10,000 products, 57 at 10,000; template filling at 20 and 2,000 placeholders; 34 over 1,000 groups; 58 over 10,000 glasses; service 47 at 100 and 10,000 bars; 35 at 100 and 10,000 products
"$bin/evaluation_bench"  # service 59 beside a raw transfer client, and 1,000 lookups in a row
# controller_bench above also runs service 30 with rules of 50 and 500 validators (CheckUpService)
# and service 42 over 100 and 10,000 standard-glass mappings with their products (Service42)
# evaluation_bench above also runs service 29: 1,000 units over 1,000 products beside 1,000 of one product, archive beside export,
# and a sandwich unit of 1 and 4 articles from pxssrv beside the same unit priced without articles and service 59's lookups
