# shellcheck shell=bash
# Shared by the scripts in .ci/: each sources it, and runs from the top of the
# source tree.
cd "$(dirname "${BASH_SOURCE[0]}")/.." || exit

CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CMAKE_BUILD_PARALLEL_LEVEL
# A failure inside $(...) fails the command that uses it, as anywhere else.
shopt -s inherit_errexit

fail() {
    echo "CI: $*" >&2
    exit 1
}

# The other architectures: a toolchain file each in cmake/toolchains/, named
# as Debian names the architecture.
architectures() {
    local LC_COLLATE=C file
    for file in cmake/toolchains/*.cmake; do
        [ -f "$file" ] || continue
        file=${file##*/}
        echo "${file%.cmake}"
    done
}

# The folder of the step $1, build/ci/STEP, which .ci/step empties before
# the step starts and where it keeps the step's log.
step_folder() {
    mkdir -p "build/ci/$1"
    echo "$PWD/build/ci/$1"
}

# The tests in ctest's JUnit record $1 that the XPath predicate $2 selects,
# all if none is given, one a line: status, time in seconds, name. One
# xmllint gives their attributes, a line each, in the order ctest writes them:
# name, time, status.
record_tests() {
    local found status=0
    found=$(xmllint --xpath "//testcase${2:-}/@*[name() = 'name' or name() = 'time' or name() = 'status']" \
        "$1" 2>/dev/null) || status=$?
    # xmllint exits 10 where nothing is selected.
    ((status == 0 || status == 10)) || fail "$1: xmllint cannot read it"
    sed -n 's/^ *[a-z]*="\(.*\)"$/\1/p' <<<"$found" | paste -d ' ' - - - | sed 's/^\(.*\) \([^ ]*\) \([^ ]*\)$/\3 \2 \1/'
}

# Fails unless ctest's record $1 of a run in the build folder $2 (in the
# configuration $3 of a multi-config build) shows every test that the build
# defines run and passed, but for the tests named after it, which must be
# the ones skipped. The record's own counts say whether any did not.
check_record() {
    local record=$1 build=$2 config=${3:-} counts tests failures disabled defined expected
    shift $(($# < 3 ? $# : 3))
    [ -s "$record" ] || fail "$record: ctest kept no record of its run"
    # The names of the tests of a status: the first three, and how many more.
    named() {
        record_tests "$record" "[@status=\"$1\"]" | cut -d ' ' -f 3- | awk 'NR <= 3 { names = names (NR > 1 ? ", " : "") $0 }
            END { print NR ? names (NR > 3 ? " and " NR - 3 " more" : "") : "none" }'
    }
    counts=$(xmllint --xpath \
        'concat(/testsuite/@tests, " ", /testsuite/@failures, " ", /testsuite/@disabled)' \
        "$record") || fail "$record: xmllint cannot read it"
    read -r tests failures disabled <<<"$counts"
    ((failures == 0)) || fail "tests failed: $(named fail)"
    ((disabled == 0)) || fail "tests did not run, disabled: $(named disabled)"
    expected=$(printf '%s\n' "$@" | sed '/^$/d' | LC_ALL=C sort)
    if [ "$(record_tests "$record" '[@status="notrun"]' | cut -d ' ' -f 3- | LC_ALL=C sort)" != "$expected" ]; then
        fail "tests skipped or not run: $(named notrun); to be skipped: ${*:-none}"
    fi
    defined=$(ctest --test-dir "$build" ${config:+-C "$config"} --show-only=json-v1 | jq '.tests | length')
    ((defined > 0)) || fail "$build defines no tests"
    ((tests == defined)) || fail "ctest ran $tests of the $defined tests that $build defines"
    echo "$build: ctest ran all $defined tests${1:+, skipping $*}"
}

# Runs every test of the build folder $1 (in the configuration $2 of a
# multi-config build): each must run and pass, as its record shows.
run_every_test() {
    ctest --test-dir "$1" ${2:+-C "$2"} --output-on-failure --output-junit junit.xml || true
    check_record "$1/junit.xml" "$1" "${2:-}"
}

# CMake's first error in the log $1, its lines joined.
first_cmake_error() {
    awk 'inside && (/^  / || /^$/) { sub(/^ +/, ""); if ($0 != "") text = text (text ? " " : "") $0; next }
        inside { exit }
        /^CMake Error/ { inside = 1; if (sub(/^CMake Error: /, "")) text = $0; next }
        END { print text }' "$1"
}

# "build failed", with the compiler's or the linker's first error in the
# build log $1 where it holds one, its path from the top of the tree.
build_failed() {
    local error
    error=$(grep -m 1 -E ': (fatal )?error: |: undefined reference to |/ld: cannot find ' "$1") || true
    echo "build failed${error:+: ${error#"$PWD/"}}"
}

# The workflow preset $1 in its build folder, build/PRESET, configured
# afresh, built and tested, its output kept in the log $2: every test that
# its build defines must run and pass, in the configuration $3 of a
# multi-config build. Fails saying which of configure, build and test
# failed, and why.
run_workflow() {
    local preset=$1 log=$2 config=${3:-} build=build/$1 status=0 phase said
    # ctest reads the tests from CTestTestfile.cmake files, which a configure
    # writes only where it enables testing, so that those of an earlier one
    # would count as this one's: they go first, with the last record.
    if [ -d "$build" ]; then
        find "$build" -name CTestTestfile.cmake -delete
        rm -f "$build/junit.xml"
    fi
    cmake --workflow --preset "$preset" --fresh >"$log" 2>&1 || status=$?
    cat "$log"
    # cmake --workflow names each of its steps as it starts it.
    phase=$(sed -n 's/^Executing workflow step [0-9]* of [0-9]*: \([a-z]*\) preset .*/\1/p' "$log" | tail -n 1)
    case $status:$phase in
    *:test) ;; # its record says how the tests went
    [1-9]*:configure) fail "configure failed: $(first_cmake_error "$log")" ;;
    [1-9]*:build) fail "$(build_failed "$log")" ;;
    [1-9]*:*) fail "${phase:-the workflow} failed" ;;
    *) fail "the workflow ran no tests" ;;
    esac
    # A test program that cannot run fails ctest's listing of its tests,
    # which then keeps no record; what the program said comes just before.
    if [ ! -e "$build/junit.xml" ] && grep -q '^CMake Error' "$log"; then
        said=$(sed -n '/^Test project /,/^CMake Error/{/^Test project \|^CMake Error/!p}' "$log" | awk NF | paste -sd ' ')
        fail "its tests could not be listed or run: ${said:+$said; }$(first_cmake_error "$log")"
    fi
    [ -e "$build/junit.xml" ] ||
        fail "no record of its tests in $build: its configure preset must be its namesake, and its test preset inherit base, which keeps the record"
    check_record "$build/junit.xml" "$build" "$config"
}

# The commands of one kind in the document $1, a line each: those under the
# line $3 of its section "## $2", in the code block that follows it, less the
# block's indent, as in a list. Fails where there are none.
document_commands() {
    local commands
    commands=$(awk -v section="## $2" -v heading="$3" '
        /^## / { within = $0 == section }
        within && $0 == heading { found = 1 }
        found && /^ *```/ { if (inside) exit; inside = 1; indent = index($0, "`") - 1; next }
        inside { print substr($0, indent + 1) }' "$1")
    [ -n "$commands" ] || fail "$1: no commands under \"$3\" in its section \"## $2\""
    echo "$commands"
}

# The working tree's files as git sees them, tracked and untracked but not
# ignored, copied into the folder $1, for a step whose build folders must
# not meet the presets' own. A tracked file that was deleted is left out.
copy_tree() {
    mkdir -p "$1"
    git ls-files -z --cached --others --exclude-standard | sort -zu |
        while IFS= read -r -d '' file; do
            if [ -e "$file" ] || [ -L "$file" ]; then
                printf '%s\0' "$file"
            fi
        done | xargs -0 -r cp -P --parents -t "$1" --
}

# Every entry under the folder $1, but .git and the folders named after it:
# its type, mode, time, path and a link's target, then each file's checksum.
tree_state() {
    local pruned=(-path ./.git) name
    for name in "${@:2}"; do
        pruned+=(-o -path "./$name")
    done
    (cd "$1" && find . \( "${pruned[@]}" \) -prune -o -printf '%y %m %T@ %p %l\n' | LC_ALL=C sort &&
        find . \( "${pruned[@]}" \) -prune -o -type f -print0 | LC_ALL=C sort -z | xargs -0 -r sha256sum --)
}
