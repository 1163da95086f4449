set(cross_triplet mips64el-linux-gnuabi64)
set(cross_qemu mips64el)
set(CMAKE_SYSTEM_PROCESSOR mips64)
include(${CMAKE_CURRENT_LIST_DIR}/../cross.cmake)
