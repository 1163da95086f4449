#!/bin/sh
# Stages this build's own install in a scratch folder, stripped, and checks
# what lands: exactly the program, without its symbols, its manual page as
# configured and the three documents, each with its mode, and a program that
# runs. The install goes under DESTDIR and into a prefix in the scratch
# folder, so that a rule that ignores DESTDIR, writing under the prefix
# itself, writes nothing outside it.
# It installs the component that holds all five files, so that CMake writes
# install_manifest_Unspecified.txt and leaves the build's install_manifest.txt,
# which its user's uninstall reads, as it was.
# usage: install_test.sh CMAKE BUILD SCRATCH CONFIG BINDIR MANDIR DOCDIR [EMULATOR...]
# BUILD is the build under test; SCRATCH the folder to work in, not under
# TMPDIR, which may be mounted noexec; CONFIG the configuration under test,
# empty for none; BINDIR, MANDIR and DOCDIR the build's install folders,
# relative to the prefix or absolute. The installed program runs through the
# emulator, if any.
set -eu
cmake=$1 build=$2 config=$4 bindir=$5 mandir=$6 docdir=$7
scratch=$(mktemp -d "$3/install-test.XXXXXX")
shift 7
trap 'rm -rf "$scratch"' EXIT
stage=$scratch/stage prefix=$scratch/prefix
fail() { echo "install_test: $*" >&2; exit 1; }

DESTDIR=$stage "$cmake" --install "$build" ${config:+--config "$config"} --prefix "$prefix" \
    --component Unspecified --strip >"$scratch/log" 2>&1 || fail "install failed: $(cat "$scratch/log")"
[ ! -e "$prefix" ] || fail "an install rule ignored DESTDIR: $(find "$prefix" ! -type d)"

# Where the install puts a folder: under the prefix unless absolute.
staged() {
    case $1 in
    /*) echo "$stage$1" ;;
    *) echo "$stage$prefix/$1" ;;
    esac
}
program=$(staged "$bindir")/letter-triangle
page=$(staged "$mandir")/man1/letter-triangle.1
docs=$(staged "$docdir")
# Those five and nothing else, links and all.
expected=$(printf '%s\n' "$program" "$page" "$docs/LICENSE" "$docs/README.md" "$docs/CHANGELOG.md" |
    LC_ALL=C sort)
found=$(find "$stage" ! -type d | LC_ALL=C sort)
[ "$found" = "$expected" ] || fail "installed: $found
not: $expected"
# Modes exactly, by POSIX find -perm: the tests run as root in CI, for whom
# [ -x ] holds for any file.
for file in "$program" "$page" "$docs/LICENSE" "$docs/README.md" "$docs/CHANGELOG.md"; do
    mode=644
    [ "$file" != "$program" ] || mode=755
    [ -n "$(find "$file" -perm "$mode")" ] ||
        fail "not of mode $mode: $(ls -ld "$file")"
done
cmp -s "$page" "$build/letter-triangle.1" || fail "the manual page is not the one configured"
sections=$(readelf -S -W "$program") || fail "readelf cannot read $program"
case $sections in
*" .symtab "*) fail "--strip left the program's symbols" ;;
esac

# Bounded in time and in what it may write: 2 MB, four triangles.
status=0
(ulimit -f 4000 && exec timeout -k 5 10 "$@" "$program" >"$scratch/out" 2>"$scratch/err") || status=$?
[ "$status" -eq 0 ] || fail "the installed program exited $status: $(cat "$scratch/err")"
[ ! -s "$scratch/err" ] || fail "the installed program wrote to standard error: $(cat "$scratch/err")"
bytes=$(wc -c <"$scratch/out")
[ "$bytes" -eq 501501 ] || fail "the installed program wrote $bytes bytes, not 501501"
echo "install_test: the staged install holds the five files, and its stripped program runs"
