#!/bin/sh
# Without GoogleTest the program must still configure, build and run, and the
# tests must fail saying what is missing rather than pass having run nothing.
# usage: no_googletest_test.sh CMAKE CTEST SOURCE_DIR GENERATOR CXX_COMPILER
set -eu
cmake=$1 ctest=$2 source=$3 generator=$4 cxx=$5
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT
fail() { echo "no_googletest_test: $*" >&2; exit 1; }

"$cmake" -S "$source" -B "$build" -G "$generator" -DCMAKE_CXX_COMPILER="$cxx" \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON >"$build/configure.log" 2>&1 ||
    fail "configure failed: $(cat "$build/configure.log")"
grep -q 'GoogleTest not found (Debian package libgtest-dev)' "$build/configure.log" ||
    fail "configure does not say that the tests are off and why"
"$cmake" --build "$build" >"$build/build.log" 2>&1 || fail "build failed: $(cat "$build/build.log")"
bytes=$("$build/letter-triangle" | wc -c)
[ "$bytes" -eq 501501 ] || fail "the program wrote $bytes bytes, not 501501"

if "$ctest" --test-dir "$build" --output-on-failure >"$build/ctest.log" 2>&1; then
    fail "ctest passed without GoogleTest"
fi
grep -q 'libgtest-dev' "$build/ctest.log" || fail "ctest does not name libgtest-dev"
echo "no_googletest_test: builds and runs without GoogleTest; its tests fail naming libgtest-dev"
