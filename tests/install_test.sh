#!/bin/sh
# Installs the build into a scratch prefix and checks what lands there.
# usage: install_test.sh CMAKE BUILD_DIR
set -eu
cmake=$1 build=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

"$cmake" --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "install_test: $*" >&2; exit 1; }
[ -x "$prefix/bin/letter-triangle" ] || fail "no executable bin/letter-triangle"
[ -f "$prefix/share/man/man1/letter-triangle.1" ] || fail "no manual page share/man/man1/letter-triangle.1"
bytes=$("$prefix/bin/letter-triangle" | wc -c)
[ "$bytes" -eq 501501 ] || fail "installed program wrote $bytes bytes, not 501501"
echo "install_test: bin/letter-triangle and share/man/man1/letter-triangle.1 installed"
