set(cross_triplet arm-linux-gnueabihf)
set(cross_qemu arm)
set(CMAKE_SYSTEM_PROCESSOR armv7l)
include(${CMAKE_CURRENT_LIST_DIR}/../cross.cmake)
