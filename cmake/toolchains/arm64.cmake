# 64-bit Arm.
# Debian's cross compilers; the C one for GoogleTest's project, where it is
# built from its sources. Programs run under qemu-user, which needs no binfmt
# registration when named here as the emulator.
# Packages: g++-aarch64-linux-gnu gcc-aarch64-linux-gnu qemu-user
# GoogleTest: libgtest-dev:arm64
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/aarch64-linux-gnu)
