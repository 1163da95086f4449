# 64-bit Arm with Debian's cross compiler (Debian: g++-aarch64-linux-gnu
# libgtest-dev:arm64 qemu-user). Programs run under qemu-user, which needs no
# binfmt registration when named here as the emulator.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/aarch64-linux-gnu)
