#!/usr/bin/env bash
# Prints every side-by-side figure of the benchmarks (library beside raw SQLite, with their ratio)
# at 1,000, 10,000 and 100,000 rows. Run from the repository after a build into build/:
#   bench/run.sh [BUILD_DIR]
set -euo pipefail
bin="${1:-build}/bin"
echo "cores: $(nproc)"
"$bin/dbl_bench" --benchmark_filter='MultiFind_AllRows|Release_List'
"$bin/service_bench" --benchmark_filter='Service19_|Release_Kept|Release_Reply'
"$bin/service_write_bench" --benchmark_repetitions=3 --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true  # services 23 and 24 per call; the table at the end
"$bin/service_bench" --benchmark_filter='Memory'  # a fresh process: nothing freed before is reused
"$bin/supply_bench"  # the cached getter, services 51 and 52
"$bin/host_bench"
