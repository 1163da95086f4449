# Developer checks, each one command on a configured build folder:
#   cmake --build DIR --target tidy|cppcheck|format-check|format
set(lint_sources src/main.cpp src/letter_draw.cpp)
file(GLOB format_sources CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h
    ${PROJECT_SOURCE_DIR}/tests/*.cpp)

find_program(CLANG_TIDY clang-tidy)
if(CLANG_TIDY)
    add_custom_target(tidy
        COMMAND ${CLANG_TIDY} --quiet -p ${PROJECT_BINARY_DIR} ${lint_sources}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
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

find_program(CLANG_FORMAT clang-format)
if(CLANG_FORMAT)
    add_custom_target(format-check
        COMMAND ${CLANG_FORMAT} --dry-run -Werror ${format_sources}
        VERBATIM)
    add_custom_target(format
        COMMAND ${CLANG_FORMAT} -i ${format_sources}
        VERBATIM)
endif()
