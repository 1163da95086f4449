# shellcheck shell=bash
# Shared by .ci/run and its steps: each sources it, and runs from the top of
# the source tree.
cd "$(dirname "${BASH_SOURCE[0]}")/.." || exit

# The build folders are read in this generator's layout
# (build/letter-triangle); a step that tries another generator names it.
export CMAKE_GENERATOR="Unix Makefiles"
CMAKE_BUILD_PARALLEL_LEVEL=$(nproc)
export CMAKE_BUILD_PARALLEL_LEVEL

# The other architectures: a toolchain file each, named as its preset.
cross_presets() {
    local file
    for file in cmake/toolchains/*.cmake; do
        file=${file##*/}
        echo "${file%.cmake}"
    done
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

fail() {
    echo "CI: $*" >&2
    exit 1
}

# A folder of the step's own, removed when it ends, and a log in it.
use_scratch() {
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    # shellcheck disable=SC2034 # for the steps
    log=$scratch/log
}

# Everything the tests need is installed first, so a skipped test is a failure.
no_skips() {
    if grep -E '\(Skipped\)|\[  SKIPPED \]' "$1"; then
        fail "tests were skipped"
    fi
}

readme_build() {
    cmake -S . -B build && cmake --build build
}

# The README's test command.
readme_test() {
    readme_build && ctest --test-dir build --output-on-failure --no-tests=error
}

# The tracked files, copied into the folder $1, for a step whose build folders
# must not meet the presets' own.
copy_tree() {
    mkdir -p "$1"
    git ls-files -z | xargs -0 cp --parents -t "$1"
}
