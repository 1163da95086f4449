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
# skipped or disabled, is a failure, and so is a log that shows no test run:
# none, an empty one, or one without ctest's or GoogleTest's count of the
# tests it ran.
all_tests_ran() {
    [ -s "$1" ] || fail "$1: no test log, or an empty one"
    if grep -E '\(Skipped\)|\[  SKIPPED \]|\(Disabled\)|Not Run|did not run|YOU HAVE [0-9]+ DISABLED|No tests were found' "$1"; then
        fail "some tests did not run"
    fi
    grep -Eq '^[0-9]+% tests passed, [0-9]+ tests? failed out of [1-9]|^\[==========\] [1-9][0-9]* tests? from .* ran\.' "$1" ||
        fail "$1: no test ran"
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
