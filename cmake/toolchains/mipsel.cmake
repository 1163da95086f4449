# 32-bit little-endian MIPS (Debian: g++-mipsel-linux-gnu libgtest-dev:mipsel
# qemu-user). 32-bit: time_t has 64 bits only as the build asks. Programs run
# under qemu-user, named here as the emulator.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR mips)
set(CMAKE_CXX_COMPILER mipsel-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE mipsel-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-mipsel -L /usr/mipsel-linux-gnu)
