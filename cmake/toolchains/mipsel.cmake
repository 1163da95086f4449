set(cross_triplet mipsel-linux-gnu)
set(cross_qemu mipsel)
set(CMAKE_SYSTEM_PROCESSOR mips)
include(${CMAKE_CURRENT_LIST_DIR}/../cross.cmake)
