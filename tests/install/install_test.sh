#!/usr/bin/env bash
# install_test.sh BUILD_DIR EXAMPLE_DIR CXX PKG_CONFIG GENERATOR [EXTRA_FLAGS]
#
# Installs BUILD_DIR into a temporary prefix and moves the tree, so that every path in it must be
# relative; then checks the libraries' sonames and run paths, builds the example host against the
# moved tree with CMake and with pkg-config, runs both on fresh folders and runs the installed host
# program once. Neither build names a C++ standard: the package and the pkg-config file carry C++20,
# and compiled as C++17 the headers stop with a message that says so. Any failure ends the script
# with a message and exit code 1.
set -euo pipefail
build=$1 example=$2 cxx=$3 pkgconfig=$4 generator=$5 flags=${6:-}

tmp=$(mktemp -d "${TMPDIR:-/tmp}/orvan-install.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$tmp/staged" >/dev/null
mv "$tmp/staged" "$tmp/prefix"
prefix=$tmp/prefix
found=$(find "$prefix" -name libOrvan32U.so -print -quit)
[ -n "$found" ] || fail "libOrvan32U.so is not installed"
libdir=$(dirname "$found")

# Each library under its soname, finding the others beside itself.
for lib in Kernel32U FND32U UIL32U DBL32U PaneCore32U RSM32U Orvan32U; do
  file=$libdir/lib$lib.so
  [ -L "$file" ] || fail "$file is not a link to the versioned library"
  dyn=$(readelf -d "$file")
  grep -q "Library soname: \[lib$lib.so.0\]" <<<"$dyn" || fail "lib$lib.so has no soname lib$lib.so.0"
  grep -q 'Library runpath: \[\$ORIGIN\]' <<<"$dyn" || fail "lib$lib.so does not look beside itself"
done
[ -x "$prefix/bin/orvan" ] || fail "the host program is not installed"
# The message texts in both languages, in the folder "rsm" beside the resource library.
for table in StdGlas.de.txt StdGlas.en.txt; do
  [ -s "$libdir/rsm/$table" ] || fail "the text table $table is not installed beside libRSM32U.so"
done
# libpq is loaded only when a PostgreSQL database is opened: a host on SQLite files never maps it.
if ldd "$libdir/libOrvan32U.so" | grep -q 'libpq\.so'; then fail "libOrvan32U.so loads libpq with itself"; fi
rel=$(realpath --relative-to="$prefix/bin" "$libdir")
readelf -d "$prefix/bin/orvan" | grep -q "Library runpath: \[\$ORIGIN/$rel\]" ||
  fail "the installed host program does not look in $rel"

# Runs an example build on a new folder: both services answer true and the database exists.
check_run() {
  local program=$1 app=$tmp/app-$2 out
  mkdir "$app"
  out=$("$program" "$app") || fail "$2: exit code $? ($out)"
  [ "$out" = $'service 14: {"service_data":{"b_ret":true}}\nservice 15: {"service_data":{"b_ret":true}}' ] ||
    fail "$2: unexpected output: $out"
  [ "$(head -c 15 "$app/host.db")" = "SQLite format 3" ] || fail "$2: no SQLite database made"
}

# CMake: find_package(Orvan32U) from the moved prefix; the example sets no C++ standard of its own.
grep -q 'INTERFACE_COMPILE_FEATURES "cxx_std_20"' "$libdir/cmake/Orvan32U/Orvan32UTargets.cmake" ||
  fail "the CMake package does not carry C++20"
cmake -S "$example" -B "$tmp/cmake-build" -G "$generator" -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >"$tmp/configure.log" 2>&1 ||
  { cat "$tmp/configure.log"; fail "the example does not configure"; }
grep -qxF "Orvan32U_DIR:PATH=$libdir/cmake/Orvan32U" "$tmp/cmake-build/CMakeCache.txt" ||
  fail "the example found a package outside the installed tree"
grep -qE -- '-std=(c|gnu)\+\+20' "$tmp/cmake-build/compile_commands.json" ||
  fail "the example is not compiled as C++20 through the package"
cmake --build "$tmp/cmake-build" >"$tmp/build.log" 2>&1 || { cat "$tmp/build.log"; fail "the example does not build"; }
check_run "$tmp/cmake-build/orvan-host-example" cmake

# pkg-config: one compiler call.
export PKG_CONFIG_PATH=$libdir/pkgconfig
[ "$("$pkgconfig" --modversion orvan32u)" = 0.1.0 ] || fail "pkg-config does not know orvan32u 0.1.0"
cflags=$("$pkgconfig" --cflags orvan32u)
grep -qE -- '(^| )-std=c\+\+20( |$)' <<<"$cflags" || fail "the pkg-config flags do not carry C++20: $cflags"
# shellcheck disable=SC2046,SC2086  # the flags are meant to split into words
"$cxx" $flags "$example/host.cpp" -o "$tmp/pc-host" $("$pkgconfig" --cflags --libs orvan32u) \
  -Wl,-rpath,"$libdir" || fail "the example does not compile with pkg-config"
check_run "$tmp/pc-host" pkgconfig

# Compiled as C++17, the headers' first complaint is that they need C++20: the entry header, and a
# runtime header on its own.
for case in 'service/Orvan.h|service/Orvan.h needs C++20' 'fnd/VExchange.h|the Orvan32U headers need C++20'; do
  header=${case%%|*} message=${case#*|}
  echo "#include \"$header\"" >"$tmp/cxx17.cpp"
  # shellcheck disable=SC2086  # the flags are meant to split into words
  if "$cxx" -fsyntax-only $cflags -std=c++17 "$tmp/cxx17.cpp" >"$tmp/cxx17.log" 2>&1; then
    fail "$header compiles as C++17"
  fi
  first=$(grep -m 1 'error' "$tmp/cxx17.log" || true)
  grep -qF "$message: compile with -std=c++20 or later" <<<"$first" ||
    fail "$header as C++17 does not first say that it needs C++20: $first"
done

# The installed host program loads the library from the library folder.
mkdir "$tmp/app-orvan"
echo '{"request": {"u_id": {"$kid": 1}}}' >"$tmp/open.json"
out=$("$prefix/bin/orvan" --app-path "$tmp/app-orvan" --db host.db call 14 "$tmp/open.json") ||
  fail "installed orvan: exit code $? ($out)"
grep -q '"b_ret":true' <<<"$out" || fail "installed orvan: service 14 failed: $out"
# On a PostgreSQL server (when the tests have one) it loads libpq then.
if [ -n "${ORVAN_TEST_PG:-}" ]; then
  out=$("$prefix/bin/orvan" --app-path "$tmp/app-orvan" --db "$ORVAN_TEST_PG" call 14 "$tmp/open.json") ||
    fail "installed orvan on PostgreSQL: exit code $? ($out)"
  grep -q '"b_ret":true' <<<"$out" || fail "installed orvan: service 14 on PostgreSQL failed: $out"
fi
echo "installed tree, CMake and pkg-config builds of the example host: ok"
