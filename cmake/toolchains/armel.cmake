set(cross_qemu arm)
include(${CMAKE_CURRENT_LIST_DIR}/../cross.cmake)
