#!/bin/sh
# Builds the program afresh in a scratch folder, installs it into a scratch
# prefix and checks what lands there. The build under test is left alone: an
# install there would rewrite its install_manifest.txt, which its own user's
# uninstall reads.
# usage: install_test.sh CMAKE SOURCE_DIR GENERATOR CONFIG TARGET_SETTING MANDIR DOCDIR [EMULATOR...]
# CONFIG is the configuration under test, empty for none; TARGET_SETTING is
# the -D option that makes the scratch build for this build's target; MANDIR
# and DOCDIR are relative to the prefix; the installed program runs through
# the emulator, if any.
set -eu
cmake=$1 source=$2 generator=$3 config=$4 target=$5 mandir=$6 docdir=$7
shift 7
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
build=$scratch/build prefix=$scratch/prefix
fail() { echo "install_test: $*" >&2; exit 1; }

"$cmake" -S "$source" -B "$build" -G "$generator" "$target" -DBUILD_TESTING=OFF \
    -DCMAKE_BUILD_TYPE="$config" -DCMAKE_INSTALL_MANDIR="$mandir" -DCMAKE_INSTALL_DOCDIR="$docdir" \
    >"$scratch/log" 2>&1 || fail "configure failed: $(cat "$scratch/log")"
# A multi-config build takes the configuration here; a single-config one ignores it.
"$cmake" --build "$build" --config "$config" >"$scratch/log" 2>&1 ||
    fail "build failed: $(cat "$scratch/log")"
"$cmake" --install "$build" --config "$config" --prefix "$prefix" >"$scratch/log" 2>&1 ||
    fail "install failed: $(cat "$scratch/log")"

for file in bin/letter-triangle "$mandir/man1/letter-triangle.1" \
    "$docdir/LICENSE" "$docdir/README.md" "$docdir/CHANGELOG.md"; do
    [ -f "$prefix/$file" ] || fail "no $file"
done
[ -x "$prefix/bin/letter-triangle" ] || fail "bin/letter-triangle is not executable"
bytes=$(timeout -k 5 10 "$@" "$prefix/bin/letter-triangle" | wc -c)
[ "$bytes" -eq 501501 ] || fail "installed program wrote $bytes bytes, not 501501"
echo "install_test: program, manual page and documents installed under $mandir and $docdir"
