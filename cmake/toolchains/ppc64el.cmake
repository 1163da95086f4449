# 64-bit little-endian POWER (Debian: g++-powerpc64le-linux-gnu
# libgtest-dev:ppc64el qemu-user). Plain char is unsigned. Programs run under
# qemu-user, named here as the emulator.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(CMAKE_CXX_COMPILER powerpc64le-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE powerpc64le-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-ppc64le -L /usr/powerpc64le-linux-gnu)
