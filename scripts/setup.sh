#!/usr/bin/env bash
# Installs the Debian packages the build needs, when some are missing and we run as root.
# Everything it prints goes to standard error, so that a script's own output stays clean.
set -euo pipefail
exec 1>&2

packages=(cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev
          nlohmann-json3-dev libsqlite3-dev sqlite3 libpq-dev postgresql python3)
# .ci/run fuzzes with clang's libFuzzer (its runtime is in libclang-rt-14-dev).
if [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null 2>&1; then
    echo "installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
  else
    echo "missing packages: ${missing[*]} (run as root, or install them: apt-get install ${missing[*]})"
    exit 1
  fi
fi
