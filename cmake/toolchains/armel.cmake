# 32-bit Arm, soft-float (Debian: g++-arm-linux-gnueabi libgtest-dev:armel
# qemu-user). 32-bit: time_t has 64 bits only as the build asks; plain char is
# unsigned. Programs run under qemu-user, named here as the emulator.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR armv5tel)
set(CMAKE_CXX_COMPILER arm-linux-gnueabi-g++)
set(CMAKE_LIBRARY_ARCHITECTURE arm-linux-gnueabi)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm -L /usr/arm-linux-gnueabi)
