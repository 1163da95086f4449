# shellcheck shell=bash
# Shared by .ci/run and its steps: each sources it, and runs from the top of
# the source tree.
cd "$(dirname "${BASH_SOURCE[0]}")/.." || exit

# The build folders are read in this generator's layout
# (build/letter-triangle); a step that tries another generator names it.
export CMAKE_GENERATOR="Unix Makefiles"
CMAKE_BUILD_PARALLEL_LEVEL=$(nproc)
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

# Why the architecture $1 cannot be built here, in a few words: Debian does
# not know it, or apt has no package of its missing cross compilers; nothing
# where it can. apt's package names are read where a compiler is missing,
# from the file $2, sorted, if given.
why_not_installable() {
    local compilers missing unknown
    compilers=$(cross_compilers "$1") || { echo "$1 is no architecture Debian knows"; return 0; }
    # shellcheck disable=SC2086 # one package a line, no spaces
    missing=$(not_installed $compilers)
    [ -n "$missing" ] || return 0
    unknown=$(LC_ALL=C comm -13 <(if [ -n "${2:-}" ]; then cat "$2"; else apt-cache pkgnames | LC_ALL=C sort -u; fi) \
        <(LC_ALL=C sort <<<"$missing"))
    [ -z "$unknown" ] || echo "apt has no package $(paste -sd ' ' <<<"$unknown")"
}

# Every step, in the order of the tally: the scripts in .ci/steps/ by name,
# then the workflow presets as CMake lists them. Fails naming a file in
# .ci/steps/ whose name is no step's, an architecture whose presets in
# cmake/presets/cross.json are not its own, or a name that two steps share.
ci_steps() {
    local LC_COLLATE=C script listing wrong steps=()
    if ! command -v cmake >/dev/null || ! command -v jq >/dev/null; then
        fail "the steps are read by cmake and jq, which .ci/install-dependencies installs"
    fi
    for script in .ci/steps/*; do
        [ -e "$script" ] || continue
        if ! [[ ${script##*/} =~ ^[a-z0-9][a-z0-9-]*$ ]] || [ ! -f "$script" ]; then
            fail "$script is no step: a step is a file named in lower-case letters, digits and hyphens"
        fi
        steps+=("${script##*/}")
    done
    # An architecture's presets only name it: its configure preset inherits
    # the hidden cross one, which gives it its toolchain file by its name and
    # GoogleTest's sources, and its workflow runs its own presets, so that it
    # cannot pass under another architecture's name.
    # shellcheck disable=SC2016 # jq's variables
    wrong=$(architectures | jq -Rnr --slurpfile presets cmake/presets/cross.json '
        $presets[0] as $p | inputs as $arch
        | (select(any($p.configurePresets[]; .name == $arch and ([.inherits] | flatten) == ["cross"]
                and has("toolchainFile") == false) | not)
            | "cmake/presets/cross.json: no configure preset \($arch) that inherits cross alone, with no toolchain file of its own"),
          (select(any($p.workflowPresets[]; .name == $arch and all(.steps[]; .name == $arch)) | not)
            | "cmake/presets/cross.json: no workflow preset \($arch) whose every step is the preset \($arch)")')
    [ -z "$wrong" ] || fail "$wrong"
    listing=$(cmake --workflow --list-presets) || fail "cmake cannot read the presets"
    mapfile -t -O "${#steps[@]}" steps < <(sed -n 's/^  "\([^"]*\)".*/\1/p' <<<"$listing")
    for index in "${!steps[@]}"; do
        one_of "${steps[index]}" "${steps[@]:index+1}" &&
            fail "two steps are named ${steps[index]}: a script in .ci/steps/ and a workflow preset"
    done
    printf '%s\n' "${steps[@]}"
}

# The folder of the step $1, build/ci/STEP: its builds, its scratch and its
# log, which .ci/run writes there, and nothing else's. .ci/run empties it
# before any step starts, so that what a step leaves there stays to be read.
use_folder() {
    folder=$PWD/build/ci/$1
    mkdir -p "$folder"
}

# Everything the tests need is installed first, so a test that did not run,
# skipped or disabled, is a failure, and so is a log that shows no test run,
# a failed test, or fewer tests than the build defines (a preset's filter,
# -R or -E): none, an empty one, or one without ctest's count of the tests it
# ran, which must be the count that `ctest --show-only` gives for the build
# folder $2 (in the configuration $3, for a multi-config build), or
# GoogleTest's count of a run of its own, neither filtered nor sharded.
all_tests_ran() {
    local log=$1
    [ -s "$log" ] || fail "$log: no test log, or an empty one"
    if grep -E '\(Skipped\)|\[  SKIPPED \]|\(Disabled\)|Not Run|did not run|YOU HAVE [0-9]+ DISABLED|No tests were found' "$log"; then
        fail "$log: some tests did not run"
    fi
    if grep '^\[  FAILED  \]' "$log"; then
        fail "$log: some tests failed"
    fi
    if grep -q '^[0-9]*% tests passed, ' "$log"; then
        ran_every_test "$@"
        return 0
    fi
    grep -Eq '^\[==========\] [1-9][0-9]* tests? from .* ran\.' "$log" || fail "$log: no test ran"
    if grep -E '^Note: (Google Test filter = |This is test shard )' "$log"; then
        fail "$log: only some of the tests ran"
    fi
}

# Whether each ctest run in the log $1 passed, and ran as many tests as the
# build folder $2 defines, in the configuration $3 if given.
ran_every_test() {
    local log=$1 build=${2:-} config=${3:-} counts count defined
    if grep -E '^[0-9]+% tests passed, [1-9][0-9]* tests? failed' "$log"; then
        fail "$log: some tests failed"
    fi
    [ -n "$build" ] || fail "$log: ctest ran, but no build folder was named to count its tests"
    defined=$(ctest --test-dir "$build" ${config:+-C "$config"} --show-only=json-v1 | jq '.tests | length')
    counts=$(sed -n 's/^[0-9]*% tests passed, [0-9]* tests\{0,1\} failed out of \([0-9]*\)$/\1/p' "$log")
    [ -n "$counts" ] || fail "$log: no count of the tests that ctest ran"
    for count in $counts; do
        ((count == defined && count > 0)) || fail "$log: ctest ran $count of the $defined tests that $build defines"
    done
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
