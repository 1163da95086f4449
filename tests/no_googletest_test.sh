#!/bin/sh
# Without GoogleTest the program must still configure, build and run, the
# tests that need only sh must still pass, and ctest must fail saying what
# is missing rather than pass without the program's own tests. That build is
# configured as the one under test, from its settings file, and must come out
# with the same settings.
# usage: no_googletest_test.sh CMAKE CTEST SOURCE_DIR GENERATOR CONFIG SETTINGS SCRATCH
# CONFIG is the configuration under test, empty for none; SETTINGS is the
# file of this build's settings, for cmake -C; SCRATCH the folder to work in,
# not under TMPDIR, which may be mounted noexec.
set -eu
cmake=$1 ctest=$2 source=$3 generator=$4 config=$5 settings=$6
scratch=$(mktemp -d "$7/no-googletest-test.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
build=$scratch/build
fail() { echo "no_googletest_test: $*" >&2; exit 1; }

"$cmake" -C "$settings" -S "$source" -B "$build" -G "$generator" \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON >"$scratch/configure.log" 2>&1 ||
    fail "configure failed: $(cat "$scratch/configure.log")"
cmp -s "$settings" "$build/tests/settings.cmake" ||
    fail "configured otherwise than the build under test, which it cannot carry:
$(diff "$settings" "$build/tests/settings.cmake")"
grep -q 'GoogleTest not found (Debian package libgtest-dev)' "$scratch/configure.log" ||
    fail "configure does not say that the tests are off and why"
# A multi-config build takes the configuration here; a single-config one ignores it.
"$cmake" --build "$build" --config "$config" >"$scratch/log" 2>&1 ||
    fail "build failed: $(cat "$scratch/log")"
# The install test below runs the program. This test itself is left out: it
# would build another tree, and so on.
if "$ctest" --test-dir "$build" -C "$config" --output-on-failure --no-tests=error \
    -E '^build-without-googletest$' >"$scratch/ctest.log" 2>&1; then
    fail "ctest passed without GoogleTest"
fi
grep -Eq ' install \.+ +Passed' "$scratch/ctest.log" ||
    fail "the install test did not pass: $(cat "$scratch/ctest.log")"
# Skipped where groff or man is missing, as in the build under test.
grep -Eq ' manpage \.+ *(Passed|\*\*\*Skipped)' "$scratch/ctest.log" ||
    fail "the manpage test neither passed nor was skipped: $(cat "$scratch/ctest.log")"
grep -Eq 'googletest-missing \.+\*\*\*Failed' "$scratch/ctest.log" ||
    fail "no failing googletest-missing test: $(cat "$scratch/ctest.log")"
grep -q 'libgtest-dev' "$scratch/ctest.log" || fail "ctest does not name libgtest-dev"
echo "no_googletest_test: builds and runs without GoogleTest; install passes, ctest fails naming libgtest-dev"
