#!/bin/sh
# Without GoogleTest the program must still configure, build and run, the tests
# that need only sh must still pass, and ctest must fail saying what is missing
# rather than pass without the program's own tests.
# usage: no_googletest_test.sh CMAKE CTEST SOURCE_DIR GENERATOR TARGET_SETTING [EMULATOR...]
# TARGET_SETTING is the -D option that makes the scratch build for this build's
# target: its toolchain file or its compiler.
set -eu
cmake=$1 ctest=$2 source=$3 generator=$4 target=$5
shift 5
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT
fail() { echo "no_googletest_test: $*" >&2; exit 1; }

"$cmake" -S "$source" -B "$build" -G "$generator" "$target" \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON >"$build/configure.log" 2>&1 ||
    fail "configure failed: $(cat "$build/configure.log")"
grep -q 'GoogleTest not found (Debian package libgtest-dev)' "$build/configure.log" ||
    fail "configure does not say that the tests are off and why"
"$cmake" --build "$build" >"$build/build.log" 2>&1 || fail "build failed: $(cat "$build/build.log")"
bytes=$(timeout -k 5 10 "$@" "$build/letter-triangle" | wc -c)
[ "$bytes" -eq 501501 ] || fail "the program wrote $bytes bytes, not 501501"

# This test itself is left out: it would build another tree, and so on.
if "$ctest" --test-dir "$build" --output-on-failure --no-tests=error \
    -E '^build-without-googletest$' >"$build/ctest.log" 2>&1; then
    fail "ctest passed without GoogleTest"
fi
for test in install manpage; do
    grep -Eq " $test \.+ +Passed" "$build/ctest.log" ||
        fail "the $test test did not pass: $(cat "$build/ctest.log")"
done
grep -Eq 'googletest-missing \.+\*\*\*Failed' "$build/ctest.log" ||
    fail "no failing googletest-missing test: $(cat "$build/ctest.log")"
grep -q 'libgtest-dev' "$build/ctest.log" || fail "ctest does not name libgtest-dev"
echo "no_googletest_test: builds and runs without GoogleTest; install and manpage pass, ctest fails naming libgtest-dev"
