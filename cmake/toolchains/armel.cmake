set(cross_triplet arm-linux-gnueabi)
set(cross_qemu arm)
set(CMAKE_SYSTEM_PROCESSOR armv5tel)
include(${CMAKE_CURRENT_LIST_DIR}/../cross.cmake)
