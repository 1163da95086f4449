# What every toolchain file in toolchains/ shares. Each sets cross_triplet,
# the GNU triplet of Debian's cross compilers for its architecture, and
# cross_qemu, the name after qemu- of the qemu-user program that runs its
# programs, with its CMAKE_SYSTEM_PROCESSOR, then includes this. The file's
# name is Debian's name of the architecture, and its presets'.
foreach(setting IN ITEMS cross_triplet cross_qemu)
    if(NOT ${setting})
        message(FATAL_ERROR "${CMAKE_PARENT_LIST_FILE}: no set(${setting} ...) before it includes cross.cmake")
    endif()
endforeach()
set(CMAKE_SYSTEM_NAME Linux)
# The C compiler too: GoogleTest's project enables C where the tests build it
# from its sources.
set(CMAKE_C_COMPILER ${cross_triplet}-gcc)
set(CMAKE_CXX_COMPILER ${cross_triplet}-g++)
# Where Debian's packages for the architecture put their libraries.
if(NOT CMAKE_LIBRARY_ARCHITECTURE)
    set(CMAKE_LIBRARY_ARCHITECTURE ${cross_triplet})
endif()
# Named here, the emulator needs no binfmt registration; -L finds the
# architecture's C library where its cross packages put it.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-${cross_qemu} -L /usr/${cross_triplet})
