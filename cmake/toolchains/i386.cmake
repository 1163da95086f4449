set(cross_triplet i686-linux-gnu)
set(cross_qemu i386)
set(CMAKE_SYSTEM_PROCESSOR i686)
# Debian keeps its libraries under another triplet than its compiler's.
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/../cross.cmake)
