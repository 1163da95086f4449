set(cross_qemu s390x)
include(${CMAKE_CURRENT_LIST_DIR}/../cross.cmake)
