#!/bin/sh
# Checks that the manual page renders without a warning and has its sections.
# usage: manpage_test.sh PAGE VERSION
set -eu
page=$1 version=$2
fail() { echo "manpage_test: $*" >&2; exit 1; }
for tool in groff man; do
    command -v "$tool" >/dev/null || { echo "manpage_test: $tool not found, skipped"; exit 77; }
done

warnings=$(groff -man -ww -z "$page" 2>&1) || fail "groff failed: $warnings"
[ -z "$warnings" ] || fail "groff warns: $warnings"

text=$(MANWIDTH=80 man -l "$page" 2>&1) || fail "man -l failed: $text"
for section in NAME SYNOPSIS DESCRIPTION "EXIT STATUS" EXAMPLES BUGS "SEE ALSO"; do
    printf '%s\n' "$text" | grep -qx "$section" || fail "no section $section"
done
printf '%s\n' "$text" | grep -q XYZU || fail "the alphabet XYZU is not described"
printf '%s\n' "$text" | grep -q "letter-triangle $version" || fail "version $version not shown"
echo "manpage_test: renders cleanly with every section"
