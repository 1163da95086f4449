# The lint checks, each a test of a build configured with LETTER_TRIANGLE_LINT
# (the lint preset), so that one ctest run reports every kind of finding:
#   cmake --workflow --preset lint
# and the format target, which rewrites the sources, in any build:
#   cmake --build DIR --target format
option(LETTER_TRIANGLE_LINT "Register the lint checks as this build's tests" OFF)

file(GLOB format_sources CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h
    ${PROJECT_SOURCE_DIR}/tests/*.cpp)

find_program(CLANG_FORMAT clang-format)
if(CLANG_FORMAT)
    add_custom_target(format
        COMMAND ${CLANG_FORMAT} -i ${format_sources}
        VERBATIM)
endif()

if(NOT LETTER_TRIANGLE_LINT)
    return()
endif()

# These run without the program's tests: with BUILD_TESTING off,
# include(CTest) enables no testing.
enable_testing()

# clang-tidy and cppcheck read the program's own compiles, each with its own
# flags, from the compilation database, which gets these and not the tests'.
set_target_properties(letter_draw letter-triangle PROPERTIES EXPORT_COMPILE_COMMANDS ON)
# The lint workflow configures before each run and builds nothing, so these
# globs need no CONFIGURE_DEPENDS.
file(GLOB program_sources ${PROJECT_SOURCE_DIR}/src/*.cpp)
file(GLOB shell_scripts LIST_DIRECTORIES false ${PROJECT_SOURCE_DIR}/tests/*.sh
    ${PROJECT_SOURCE_DIR}/.ci/* ${PROJECT_SOURCE_DIR}/.ci/steps/* ${PROJECT_SOURCE_DIR}/bench/run)
list(FILTER shell_scripts EXCLUDE REGEX "/CMakeLists[.]txt$")

# A tool that is missing leaves its test's command NOTFOUND: ctest then
# reports the test Not Run, which fails the run.
find_program(CLANG_TIDY clang-tidy)
find_program(CPPCHECK cppcheck)
find_program(SHELLCHECK shellcheck)
find_program(MANDOC mandoc)

add_test(NAME clang-tidy COMMAND ${CLANG_TIDY} --quiet -p ${PROJECT_BINARY_DIR} ${program_sources})
add_test(NAME cppcheck
    COMMAND ${CPPCHECK} --quiet --error-exitcode=1 --std=c++17
        --enable=warning,style,performance,portability --inline-suppr
        --suppress=missingIncludeSystem --project=${PROJECT_BINARY_DIR}/compile_commands.json)
# -x follows the CI scripts' sourcing of .ci/lib.sh.
add_test(NAME shellcheck COMMAND ${SHELLCHECK} -x ${shell_scripts}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
# The page as configured; mandoc fails on a warning or worse.
add_test(NAME mandoc COMMAND ${MANDOC} -Tlint -W warning ${PROJECT_BINARY_DIR}/letter-triangle.1)
add_test(NAME clang-format COMMAND ${CLANG_FORMAT} --dry-run -Werror ${format_sources})

set_tests_properties(clang-tidy cppcheck shellcheck mandoc clang-format PROPERTIES
    TIMEOUT ${DART_TESTING_TIMEOUT})
