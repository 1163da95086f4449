# Developer checks beside the lint preset's clang-tidy and cppcheck, each one
# command on a configured build folder:
#   cmake --build DIR --target shellcheck|manlint|format-check|format
# A target is there when its tool is.
file(GLOB format_sources CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h
    ${PROJECT_SOURCE_DIR}/tests/*.cpp)
file(GLOB shell_scripts LIST_DIRECTORIES false CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/*.sh
    ${PROJECT_SOURCE_DIR}/.ci/* ${PROJECT_SOURCE_DIR}/.ci/steps/* ${PROJECT_SOURCE_DIR}/bench/run)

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
