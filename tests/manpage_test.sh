#!/bin/sh
# Checks that the version is the CHANGELOG's newest release, that the manual
# page's heading names it and its date there, and that the page renders
# without a warning and has its sections.
# usage: manpage_test.sh PAGE VERSION CHANGELOG
set -eu
page=$1 version=$2 changelog=$3
fail() { echo "manpage_test: $*" >&2; exit 1; }

# These read the page's source, so they need neither groff nor man.
heading=$(grep '^\.TH ' "$page") || fail "no .TH line"
case $heading in
*" \"letter-triangle $version\""*) ;;
*) fail "the .TH line does not show \"letter-triangle $version\": $heading" ;;
esac
# The newest dated entry, the first, must be the version's, matched as a
# string: its dots are no pattern.
entry="## [$version] - "
newest=$(grep -m 1 '^## \[.*\] - ' "$changelog") || fail "$changelog has no dated entry"
case $newest in
"$entry"*) released=${newest#"$entry"} ;;
*) fail "the newest release in $changelog is not $version: $newest" ;;
esac
dated=$(printf '%s\n' "$heading" | awk '{ gsub(/"/, "", $4); print $4 }')
[ "$dated" = "$released" ] || fail "the .TH date $dated is not $released, the date of $version in $changelog"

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
echo "manpage_test: dated as its version in the CHANGELOG, renders cleanly with every section"
