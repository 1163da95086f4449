# 32-bit x86 with the native g++ (Debian: lib32stdc++-12-dev libc6-dev-i386
# linux-libc-dev:i386 libgtest-dev:i386). -m32 travels with the compiler, so
# no preset's CMAKE_CXX_FLAGS can drop it; this machine runs the programs.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_CXX_COMPILER g++ -m32)
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)
