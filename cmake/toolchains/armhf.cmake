# 32-bit Arm, hard-float. 32-bit: time_t has 64 bits only as the build
# asks; plain char is unsigned.
# Debian's cross compilers; the C one for GoogleTest's project, where it is
# built from its sources. Programs run under qemu-user, which needs no binfmt
# registration when named here as the emulator.
# Packages: g++-arm-linux-gnueabihf gcc-arm-linux-gnueabihf qemu-user
# GoogleTest: libgtest-dev:armhf
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(CMAKE_C_COMPILER arm-linux-gnueabihf-gcc)
set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)
set(CMAKE_LIBRARY_ARCHITECTURE arm-linux-gnueabihf)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm -L /usr/arm-linux-gnueabihf)
