set(cross_triplet aarch64-linux-gnu)
set(cross_qemu aarch64)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/../cross.cmake)
