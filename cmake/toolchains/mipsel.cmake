set(cross_qemu mipsel)
include(${CMAKE_CURRENT_LIST_DIR}/../cross.cmake)
