#!/bin/sh
# Installs the build into a scratch prefix and checks what lands there.
# usage: install_test.sh CMAKE BUILD_DIR MANDIR DOCDIR [EMULATOR...]
# (MANDIR and DOCDIR relative to the prefix; the installed program runs
# through the emulator, if any)
set -eu
cmake=$1 build=$2 mandir=$3 docdir=$4
shift 4
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

"$cmake" --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "install_test: $*" >&2; exit 1; }
for file in bin/letter-triangle "$mandir/man1/letter-triangle.1" \
    "$docdir/LICENSE" "$docdir/README.md" "$docdir/CHANGELOG.md"; do
    [ -f "$prefix/$file" ] || fail "no $file"
done
[ -x "$prefix/bin/letter-triangle" ] || fail "bin/letter-triangle is not executable"
bytes=$(timeout -k 5 10 "$@" "$prefix/bin/letter-triangle" | wc -c)
[ "$bytes" -eq 501501 ] || fail "installed program wrote $bytes bytes, not 501501"
echo "install_test: program, manual page and documents installed under $mandir and $docdir"
