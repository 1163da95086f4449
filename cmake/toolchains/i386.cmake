set(cross_qemu i386)
include(${CMAKE_CURRENT_LIST_DIR}/../cross.cmake)
