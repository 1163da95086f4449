set(cross_qemu ppc64le)
include(${CMAKE_CURRENT_LIST_DIR}/../cross.cmake)
