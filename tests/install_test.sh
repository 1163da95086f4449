#!/bin/sh
# Builds the program afresh in a scratch folder with this build's settings,
# stages its install there with DESTDIR and checks what lands. Nothing is
# written outside the scratch folder, whatever the install folders are, and
# the build under test is left alone: an install there would rewrite its
# install_manifest.txt, which its own user's uninstall reads.
# usage: install_test.sh CMAKE SOURCE_DIR GENERATOR CONFIG SETTINGS BINDIR MANDIR DOCDIR [EMULATOR...]
# CONFIG is the configuration under test, empty for none; SETTINGS is the
# file of this build's settings, for cmake -C; BINDIR, MANDIR and DOCDIR are
# the absolute folders this build installs into; the installed program runs
# through the emulator, if any.
set -eu
cmake=$1 source=$2 generator=$3 config=$4 settings=$5 bindir=$6 mandir=$7 docdir=$8
shift 8
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
build=$scratch/build stage=$scratch/stage
fail() { echo "install_test: $*" >&2; exit 1; }

"$cmake" -C "$settings" -S "$source" -B "$build" -G "$generator" -DBUILD_TESTING=OFF \
    -DCMAKE_BUILD_TYPE="$config" >"$scratch/log" 2>&1 || fail "configure failed: $(cat "$scratch/log")"
# A multi-config build takes the configuration here; a single-config one ignores it.
"$cmake" --build "$build" --config "$config" >"$scratch/log" 2>&1 ||
    fail "build failed: $(cat "$scratch/log")"
DESTDIR=$stage "$cmake" --install "$build" --config "$config" >"$scratch/log" 2>&1 ||
    fail "install failed: $(cat "$scratch/log")"

program=$stage$bindir/letter-triangle
for file in "$program" "$stage$mandir/man1/letter-triangle.1" \
    "$stage$docdir/LICENSE" "$stage$docdir/README.md" "$stage$docdir/CHANGELOG.md"; do
    [ -f "$file" ] || fail "no ${file#"$stage"}"
done
[ -x "$program" ] || fail "${bindir}/letter-triangle is not executable"
# Those five and nothing else.
[ "$(find "$stage" -type f | wc -l)" -eq 5 ] || fail "installed more: $(find "$stage" -type f)"

# Bounded in time and in what it may write: 2 MB, four triangles.
status=0
(ulimit -f 4000 && exec timeout -k 5 10 "$@" "$program" >"$scratch/out" 2>"$scratch/err") || status=$?
[ "$status" -eq 0 ] || fail "the installed program exited $status: $(cat "$scratch/err")"
[ ! -s "$scratch/err" ] || fail "the installed program wrote to standard error: $(cat "$scratch/err")"
bytes=$(wc -c <"$scratch/out")
[ "$bytes" -eq 501501 ] || fail "the installed program wrote $bytes bytes, not 501501"
echo "install_test: program, manual page and documents installed in $bindir, $mandir and $docdir"
