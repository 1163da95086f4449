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

# Whether the word $1 is one of the words after it.
one_of() {
    local word=$1 other
    shift
    for other; do
        [ "$other" = "$word" ] && return 0
    done
    return 1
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

# Those of the packages named that are not installed, for the architecture
# after a colon, else for this machine's own or for all: one dpkg-query for
# all. It fails where it knows one of them not at all, which is then missing.
not_installed() {
    local status p native
    native=$(dpkg --print-architecture)
    status=$'\n'$(dpkg-query -W -f='${Package}:${Architecture} ${db:Status-Status}\n' "${@%%:*}" 2>/dev/null || true)$'\n'
    for p; do
        if [[ $p == *:* ]]; then
            [[ $status == *$'\n'"$p installed"$'\n'* ]] || echo "$p"
        elif ! [[ $status == *$'\n'"$p:$native installed"$'\n'* || $status == *$'\n'"$p:all installed"$'\n'* ]]; then
            echo "$p"
        fi
    done
}

# The cross compilers of the architecture $1: Debian's packages of its
# triplet, as dpkg-architecture (package dpkg-dev) names it, with "-" for "_",
# which no package name holds. Fails where Debian does not know the
# architecture.
cross_compilers() {
    local triplet
    # Its warning, that the machine's own cc builds for another triplet, is
    # the point.
    triplet=$(dpkg-architecture -a "$1" -qDEB_HOST_GNU_TYPE 2>/dev/null) || return 1
    printf '%s\n' "g++-${triplet//_/-}" "gcc-${triplet//_/-}"
}

# The folder of the step $1, build/ci/STEP, which .ci/step empties before
# the step starts and where it keeps the step's log.
step_folder() {
    mkdir -p "build/ci/$1"
    echo "$PWD/build/ci/$1"
}

# The tests in ctest's JUnit record $1 that the XPath predicate $2 selects,
# all if none is given, one a line: status, time in seconds, name.
record_tests() {
    local count index test
    count=$(xmllint --xpath "count(//testcase${2:-})" "$1")
    for ((index = 1; index <= count; index++)); do
        test="(//testcase${2:-})[$index]"
        printf '%s\n' "$(xmllint --xpath "concat($test/@status, ' ', $test/@time, ' ', $test/@name)" "$1")"
    done
}

# The first three of the lines given, joined, and how many more there are.
a_few() {
    local count
    count=$(wc -l <<<"$1")
    echo "$(head -n 3 <<<"$1" | paste -sd , | sed 's/,/, /g')$( ((count <= 3)) || echo " and $((count - 3)) more")"
}

# Fails unless ctest's record $1 of a run in the build folder $2 (in the
# configuration $3 of a multi-config build) shows every test that the build
# defines run and passed, but for the tests named after it, which must be
# the ones skipped.
check_record() {
    local record=$1 build=$2 config=${3:-} defined recorded failed others skipped
    shift $(($# < 3 ? $# : 3))
    [ -s "$record" ] || fail "$record: ctest kept no record of its run"
    defined=$(ctest --test-dir "$build" ${config:+-C "$config"} --show-only=json-v1 | jq '.tests | length')
    recorded=$(xmllint --xpath 'count(//testcase)' "$record")
    failed=$(record_tests "$record" '[@status="fail"]' | cut -d ' ' -f 3-)
    [ -z "$failed" ] || fail "tests failed: $(a_few "$failed")"
    others=$(record_tests "$record" '[@status!="run" and @status!="notrun" and @status!="fail"]' | cut -d ' ' -f 1,3-)
    [ -z "$others" ] || fail "tests did not run: $(a_few "$others")"
    skipped=$(record_tests "$record" '[@status="notrun"]' | cut -d ' ' -f 3- | LC_ALL=C sort)
    if [ "$skipped" != "$(printf '%s\n' "$@" | LC_ALL=C sort | sed '/^$/d')" ]; then
        fail "tests skipped or not run: $(a_few "${skipped:-none}"); to be skipped: ${*:-none}"
    fi
    ((recorded == defined && defined > 0)) || fail "ctest ran $recorded of the $defined tests that $build defines"
    echo "$build: ctest ran all $defined tests${1:+, skipping $*}"
}

# Runs every test of the build folder $1 (in the configuration $2 of a
# multi-config build): each must run and pass.
run_every_test() {
    local status=0
    ctest --test-dir "$1" ${2:+-C "$2"} --output-on-failure --no-tests=error --output-junit junit.xml || status=$?
    check_record "$1/junit.xml" "$1" "${2:-}"
    ((status == 0)) || fail "ctest exited $status"
}

# CMake's first error in the log $1, its lines joined.
first_cmake_error() {
    awk 'inside && (/^  / || /^$/) { sub(/^ +/, ""); if ($0 != "") text = text (text ? " " : "") $0; next }
        inside { exit }
        /^CMake Error/ { inside = 1; if (sub(/^CMake Error: /, "")) text = $0; next }
        END { print text }' "$1"
}

# The workflow preset $1, configured afresh, built and tested, its output
# also in the log $2: every test that its build defines must run and pass,
# in the configuration $3 of a multi-config build. Fails saying which of
# configure, build and test failed.
run_workflow() {
    local preset=$1 log=$2 config=${3:-} status=0 phase build
    touch "$log.start"
    cmake --workflow --preset "$preset" --fresh 2>&1 | tee "$log" || status=$?
    # cmake --workflow names each of its steps as it starts it, and ctest the
    # folder it tests.
    phase=$(sed -n 's/^Executing workflow step [0-9]* of [0-9]*: \([a-z]*\) preset .*/\1/p' "$log" | tail -n 1)
    build=$(sed -n 's/^Test project //p' "$log")
    case $status:$phase in
    *:test) ;;
    [1-9]*:configure) fail "configure failed: $(first_cmake_error "$log")" ;;
    [1-9]*:*) fail "${phase:-the workflow} failed" ;;
    *) fail "the workflow ran no tests" ;;
    esac
    [ "$build/junit.xml" -nt "$log.start" ] ||
        fail "its test preset keeps no record of the run (outputJUnitFile, as the base preset has it)"
    check_record "$build/junit.xml" "$build" "$config"
    ((status == 0)) || fail "the workflow exited $status"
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
    [ -n "$commands" ] || fail "$1: no commands under \"$3\" in its $2"
    echo "$commands"
}

# The README's commands of one kind: those under the line $1 of its Quick
# start.
readme_commands() {
    document_commands README.md "Quick start" "$1"
}

# The README's test command, its ctest keeping a record of the run in
# build/junit.xml.
readme_test_command() {
    echo "$(readme_commands "Build and run the tests:") --output-junit junit.xml"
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
