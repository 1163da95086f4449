# 64-bit big-endian IBM Z (Debian: g++-s390x-linux-gnu libgtest-dev:s390x
# qemu-user). Plain char is unsigned. Programs run under qemu-user, named here
# as the emulator.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(CMAKE_CXX_COMPILER s390x-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE s390x-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-s390x -L /usr/s390x-linux-gnu)
