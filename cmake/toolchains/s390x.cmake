# 64-bit big-endian IBM Z. Plain char is unsigned.
# Debian's cross compilers; the C one for GoogleTest's project, where it is
# built from its sources. Programs run under qemu-user, which needs no binfmt
# registration when named here as the emulator.
# Packages: g++-s390x-linux-gnu gcc-s390x-linux-gnu qemu-user
# GoogleTest: libgtest-dev:s390x
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(CMAKE_C_COMPILER s390x-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER s390x-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE s390x-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-s390x -L /usr/s390x-linux-gnu)
