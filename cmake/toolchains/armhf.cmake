# 32-bit Arm, hard-float (Debian: g++-arm-linux-gnueabihf libgtest-dev:armhf
# qemu-user). 32-bit: time_t has 64 bits only as the build asks; plain char is
# unsigned. Programs run under qemu-user, named here as the emulator.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)
set(CMAKE_LIBRARY_ARCHITECTURE arm-linux-gnueabihf)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm -L /usr/arm-linux-gnueabihf)
