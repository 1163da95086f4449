# 64-bit RISC-V. Plain char is unsigned.
# Debian's cross compilers; the C one for GoogleTest's project, where it is
# built from its sources. Programs run under qemu-user, which needs no binfmt
# registration when named here as the emulator.
# Packages: g++-riscv64-linux-gnu gcc-riscv64-linux-gnu qemu-user
# GoogleTest: libgtest-dev:riscv64
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(CMAKE_C_COMPILER riscv64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER riscv64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE riscv64-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-riscv64 -L /usr/riscv64-linux-gnu)
