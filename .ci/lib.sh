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

# The values of the JSON file $1, as PATH<TAB>VALUE lines.
json_values() {
    awk -f .ci/json.awk "$1"
}

# The presets files in the order CMake reads them: a user's own
# CMakeUserPresets.json if there is one, CMakePresets.json, and the files they
# include, each once, includer first.
preset_files() {
    local queue=(CMakePresets.json) seen=() file strings
    [ ! -f CMakeUserPresets.json ] || queue=(CMakeUserPresets.json "${queue[@]}")
    while ((${#queue[@]})); do
        file=${queue[0]}
        queue=("${queue[@]:1}")
        one_of "$file" "${seen[@]}" && continue
        seen+=("$file")
        [ -f "$file" ] || fail "no presets file $file"
        echo "$file"
        strings=$(json_values "$file") || fail "cannot read $file"
        while IFS=$'\t' read -r _ include; do
            [ "${file%/*}" = "$file" ] || include=${file%/*}/$include
            queue+=("$include")
        done < <(grep -E $'^include\\.[0-9]+\t' <<<"$strings" || true)
    done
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

# The value that the toolchain file of architecture $1 sets for $2.
toolchain_setting() {
    local file=cmake/toolchains/$1.cmake value
    value=$(sed -n "s/^set($2 \\([^ )]*\\))\$/\\1/p" "$file")
    [ -n "$value" ] || fail "$file: no line set($2 ...)"
    echo "$value"
}

# Every step, in the order they run: the scripts in .ci/steps/ by name, then
# the workflow presets. Fails naming a file in .ci/steps/ whose name is no
# step's, a preset whose toolchain file is missing, a toolchain file that no
# configure preset names or that has no workflow preset of its name, or a
# name that two steps share.
ci_steps() {
    local LC_COLLATE=C script files file strings index field value preset named=() steps=()
    local workflows="" arch
    for script in .ci/steps/*; do
        [ -e "$script" ] || continue
        if ! [[ ${script##*/} =~ ^[a-z0-9][a-z0-9-]*$ ]] || [ ! -f "$script" ]; then
            fail "$script is no step: a step is a file named in lower-case letters, digits and hyphens"
        fi
        steps+=("${script##*/}")
    done
    files=$(preset_files)
    for file in $files; do # paths without spaces: split on purpose
        strings=$(json_values "$file")
        while IFS=$'\t' read -r field value; do
            value=${value#\$\{sourceDir\}/}
            if [ ! -f "$value" ]; then
                preset=$(awk -F '\t' -v key="${field%.toolchainFile}.name" '$1 == key { print $2 }' <<<"$strings")
                fail "$file: the preset $preset names the toolchain file $value, which is missing"
            fi
            named+=("$value")
        done < <(grep -E $'^configurePresets\\.[0-9]+\\.toolchainFile\t' <<<"$strings" || true)
        workflows+=$(sed -n $'s/^workflowPresets\\.[0-9]*\\.name\t//p' <<<"$strings")$'\n'
    done
    workflows=$(sed '/^$/d' <<<"$workflows")
    [ -n "$workflows" ] || fail "no workflow presets in $files"
    for arch in $(architectures); do
        file=cmake/toolchains/$arch.cmake
        one_of "$file" "${named[@]}" || fail "no preset names the toolchain file $file"
        # shellcheck disable=SC2086 # one preset name a line
        one_of "$arch" $workflows || fail "the toolchain file $file has no workflow preset named $arch"
    done
    mapfile -t -O "${#steps[@]}" steps <<<"$workflows"
    for index in "${!steps[@]}"; do
        one_of "${steps[index]}" "${steps[@]:index+1}" &&
            fail "two steps are named ${steps[index]}: a script in .ci/steps/ and a workflow preset"
    done
    printf '%s\n' "${steps[@]}"
}

# A folder of the step's own under build/, as the tests' are: TMPDIR may be
# mounted noexec. Removed when the step ends, and a log in it.
use_scratch() {
    mkdir -p build
    scratch=$(mktemp -d "$PWD/build/ci.XXXXXX")
    trap 'rm -rf "$scratch"' EXIT
    # shellcheck disable=SC2034 # for the steps
    log=$scratch/log
}

# Everything the tests need is installed first, so a test that did not run,
# skipped or disabled, is a failure.
all_tests_ran() {
    if grep -E '\(Skipped\)|\[  SKIPPED \]|\(Disabled\)|Not Run|did not run|YOU HAVE [0-9]+ DISABLED' "$1"; then
        fail "some tests did not run"
    fi
}

# Every test of a build has a time limit of its own, so that a hung one fails
# instead of holding the run; the arguments choose the build, as for ctest.
all_tests_bounded() {
    local listing strings unbounded
    listing=$(ctest "$@" --show-only=json-v1)
    strings=$(awk -f .ci/json.awk <<<"$listing")
    unbounded=$(awk -F '\t' '
        split($1, at, ".") == 3 && at[1] == "tests" && at[3] == "name" { name[at[2]] = $2 }
        split($1, at, ".") == 5 && at[3] == "properties" {
            property = at[2] "." at[4]
            if (at[5] == "name" && $2 == "TIMEOUT") timeout[property] = 1
            if (at[5] == "value" && (property in timeout) && $2 > 0) bounded[at[2]] = 1
        }
        END { for (test in name) if (!(test in bounded)) print name[test] }' <<<"$strings")
    [ -z "$unbounded" ] || fail "tests without a time limit: $unbounded"
    [ -n "$strings" ] || fail "ctest $* listed nothing"
}

readme_build() {
    cmake -S . -B build && cmake --build build
}

# The README's test command.
readme_test() {
    readme_build && ctest --test-dir build --output-on-failure --no-tests=error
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
