# After project(), in a build by a toolchain file of toolchains/: the C++
# compiler must build for the architecture that the file is named after, even
# where that file includes another's. dpkg-architecture names the
# architecture of the compiler's own triplet.
cmake_path(GET CMAKE_TOOLCHAIN_FILE STEM toolchain_arch)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -dumpmachine
    OUTPUT_VARIABLE machine OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND dpkg-architecture -t ${machine} -qDEB_HOST_ARCH
    OUTPUT_VARIABLE built_for ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT built_for STREQUAL toolchain_arch)
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} builds for ${built_for} (${machine}), not for ${toolchain_arch}, "
        "which the toolchain file ${CMAKE_TOOLCHAIN_FILE} is named after")
endif()
message(STATUS "Cross build for ${toolchain_arch}: ${CMAKE_CXX_COMPILER} builds for ${machine}")
