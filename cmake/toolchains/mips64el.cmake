set(cross_qemu mips64el)
include(${CMAKE_CURRENT_LIST_DIR}/../cross.cmake)
