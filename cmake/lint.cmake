# Developer checks, each one command on a configured build folder:
#   cmake --build DIR --target tidy|cppcheck|shellcheck|manlint|format-check|format
# tidy and cppcheck read the program's sources; the tests' are only formatted.
file(GLOB lint_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cpp)
file(GLOB format_sources CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h
    ${PROJECT_SOURCE_DIR}/tests/*.cpp)
file(GLOB shell_scripts LIST_DIRECTORIES false CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/*.sh
    ${PROJECT_SOURCE_DIR}/.ci/* ${PROJECT_SOURCE_DIR}/.ci/steps/* ${PROJECT_SOURCE_DIR}/bench/run)
list(FILTER shell_scripts EXCLUDE REGEX "\\.awk$")

find_program(CLANG_TIDY clang-tidy)
if(CLANG_TIDY AND CMAKE_EXPORT_COMPILE_COMMANDS AND CMAKE_GENERATOR MATCHES "Makefiles|Ninja")
    add_custom_target(tidy
        COMMAND ${CLANG_TIDY} --quiet -p ${PROJECT_BINARY_DIR} ${lint_sources}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        VERBATIM)
elseif(CLANG_TIDY)
    # Without compile_commands.json clang-tidy only warns, then checks with
    # none of the build's flags: fail instead.
    if(NOT CMAKE_EXPORT_COMPILE_COMMANDS)
        set(no_database "CMAKE_EXPORT_COMPILE_COMMANDS is off")
    else()
        set(no_database "the ${CMAKE_GENERATOR} generator writes none; configure with Unix Makefiles or Ninja")
    endif()
    add_custom_target(tidy
        COMMAND ${CMAKE_COMMAND} -E echo
            "tidy: needs compile_commands.json, and ${no_database}"
        COMMAND ${CMAKE_COMMAND} -E false
        VERBATIM)
endif()

find_program(CPPCHECK cppcheck)
if(CPPCHECK)
    add_custom_target(cppcheck
        COMMAND ${CPPCHECK} --quiet --error-exitcode=1 --std=c++17
                --enable=warning,style,performance,portability
                --inline-suppr --suppress=missingIncludeSystem -I src ${lint_sources}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        VERBATIM)
endif()

find_program(SHELLCHECK shellcheck)
if(SHELLCHECK)
    add_custom_target(shellcheck
        # -x follows the CI scripts' sourcing of .ci/lib.sh.
        COMMAND ${SHELLCHECK} -x ${shell_scripts}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        VERBATIM)
endif()

find_program(MANDOC mandoc)
if(MANDOC)
    # The page as configured; mandoc fails on a warning or worse.
    add_custom_target(manlint
        COMMAND ${MANDOC} -Tlint -W warning ${PROJECT_BINARY_DIR}/letter-triangle.1
        VERBATIM)
endif()

find_program(CLANG_FORMAT clang-format)
if(CLANG_FORMAT)
    add_custom_target(format-check
        COMMAND ${CLANG_FORMAT} --dry-run -Werror ${format_sources}
        VERBATIM)
    add_custom_target(format
        COMMAND ${CLANG_FORMAT} -i ${format_sources}
        VERBATIM)
endif()
