set(cross_triplet riscv64-linux-gnu)
set(cross_qemu riscv64)
set(CMAKE_SYSTEM_PROCESSOR riscv64)
include(${CMAKE_CURRENT_LIST_DIR}/../cross.cmake)
