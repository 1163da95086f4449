set(cross_qemu riscv64)
include(${CMAKE_CURRENT_LIST_DIR}/../cross.cmake)
