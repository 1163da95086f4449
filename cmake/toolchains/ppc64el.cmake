set(cross_triplet powerpc64le-linux-gnu)
set(cross_qemu ppc64le)
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
include(${CMAKE_CURRENT_LIST_DIR}/../cross.cmake)
