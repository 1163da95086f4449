# What every toolchain file in toolchains/ shares. A toolchain file is named
# as Debian names its architecture, and sets cross_qemu, the name after qemu-
# of the qemu-user program that runs its programs, then includes this. The
# rest is Debian's to say: dpkg-architecture gives the triplet of its cross
# compilers, the folder of its libraries and the processor.
# Configure stops, naming the file, where it sets no cross_qemu, where Debian
# does not know its architecture, where its cross compilers or its qemu-user
# program are missing, and (cross-check.cmake) where its compiler builds for
# another architecture.
cmake_path(GET CMAKE_PARENT_LIST_FILE STEM cross_arch)
if(NOT cross_qemu)
    message(FATAL_ERROR "${CMAKE_PARENT_LIST_FILE}: no set(cross_qemu ...) before it includes cross.cmake")
endif()
foreach(variable IN ITEMS GNU_TYPE MULTIARCH GNU_CPU)
    # Its warning that the machine's own cc builds for another triplet is
    # the point, so its standard error is shown only where it fails.
    execute_process(COMMAND dpkg-architecture -a ${cross_arch} -qDEB_HOST_${variable}
        OUTPUT_VARIABLE cross_${variable} ERROR_VARIABLE error RESULT_VARIABLE failed
        OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(failed)
        message(FATAL_ERROR "${CMAKE_PARENT_LIST_FILE}: dpkg-architecture (package dpkg-dev) does not know ${cross_arch}: ${failed} ${error}")
    endif()
endforeach()

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${cross_GNU_CPU})
# The C compiler too: GoogleTest's project enables C where the tests build it
# from its sources.
set(CMAKE_C_COMPILER ${cross_GNU_TYPE}-gcc)
set(CMAKE_CXX_COMPILER ${cross_GNU_TYPE}-g++)
# Named with its package before CMake's own check, which names none and
# advises setting CXX, a variable that CI's fixed environment drops.
foreach(compiler IN ITEMS g++ gcc)
    # find_program skips its search where the variable is set, as by the turn
    # before.
    unset(cross_compiler)
    find_program(cross_compiler ${cross_GNU_TYPE}-${compiler} NO_CACHE)
    if(NOT cross_compiler)
        string(REPLACE _ - package ${compiler}-${cross_GNU_TYPE})
        message(FATAL_ERROR "${CMAKE_PARENT_LIST_FILE}: no ${cross_GNU_TYPE}-${compiler}, its cross compiler (Debian package ${package}), on PATH")
    endif()
endforeach()
# Where Debian's packages for the architecture put their libraries.
set(CMAKE_LIBRARY_ARCHITECTURE ${cross_MULTIARCH})
# Named here, the emulator needs no binfmt registration; -L finds the
# architecture's C library where its cross packages put it. Without it the
# tests could only fail, each on its own.
find_program(cross_emulator qemu-${cross_qemu} NO_CACHE)
if(NOT cross_emulator)
    message(FATAL_ERROR "${CMAKE_PARENT_LIST_FILE}: no qemu-${cross_qemu}, its qemu-user program (Debian package qemu-user), on PATH")
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${cross_emulator} -L /usr/${cross_GNU_TYPE})
# Once the project has found its compiler, that compiler must build for this
# architecture: a file's own compiler setting could name another's.
set(CMAKE_PROJECT_letter-triangle_INCLUDE ${CMAKE_CURRENT_LIST_DIR}/cross-check.cmake)
