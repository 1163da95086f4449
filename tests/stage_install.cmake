# Runs the install script of the build BUILD as `cmake --install` does, for
# the configuration CONFIG (empty for the build's own) into the prefix PREFIX,
# under DESTDIR from the environment, but keeps its install manifest in the
# folder MANIFEST_DIR: the build's own, which its user's uninstall reads, is
# left as it was.
# usage: cmake -DBUILD=... -DCONFIG=... -DPREFIX=... -DMANIFEST_DIR=... -P stage_install.cmake
file(READ "${BUILD}/cmake_install.cmake" script)
set(build_manifest "\"${BUILD}/\${CMAKE_INSTALL_MANIFEST}\"")
string(FIND "${script}" "${build_manifest}" found)
if(found EQUAL -1)
    message(FATAL_ERROR "no ${build_manifest} in ${BUILD}/cmake_install.cmake")
endif()
string(REPLACE "${build_manifest}" "\"\${staged_manifest_dir}/\${CMAKE_INSTALL_MANIFEST}\""
    script "${script}")
file(WRITE "${MANIFEST_DIR}/cmake_install.cmake" "${script}")

set(staged_manifest_dir "${MANIFEST_DIR}")
set(CMAKE_INSTALL_PREFIX "${PREFIX}")
if(NOT CONFIG STREQUAL "")
    set(CMAKE_INSTALL_CONFIG_NAME "${CONFIG}")
endif()
include("${MANIFEST_DIR}/cmake_install.cmake")
