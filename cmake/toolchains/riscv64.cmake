# 64-bit RISC-V (Debian: g++-riscv64-linux-gnu gcc-riscv64-linux-gnu
# googletest qemu-user). Debian 12 has no riscv64 archive, so no
# libgtest-dev:riscv64: the preset builds GoogleTest from its sources, whose
# project enables C as well, hence the C compiler. Programs run under
# qemu-user, named here as the emulator.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(CMAKE_C_COMPILER riscv64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER riscv64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE riscv64-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-riscv64 -L /usr/riscv64-linux-gnu)
