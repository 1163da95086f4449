# 32-bit x86. 32-bit: time_t has 64 bits only as the build asks.
# Debian's cross compilers; the C one for GoogleTest's project, where it is
# built from its sources. Programs run under qemu-user, which needs no binfmt
# registration when named here as the emulator.
# Packages: g++-i686-linux-gnu gcc-i686-linux-gnu qemu-user
# GoogleTest: libgtest-dev:i386
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER i686-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER i686-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-i386 -L /usr/i686-linux-gnu)
