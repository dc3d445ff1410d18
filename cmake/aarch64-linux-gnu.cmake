# Cross-building for aarch64 Linux handhelds with Debian's cross compiler
# (g++-aarch64-linux-gnu):
#   cmake -S . -B build-aarch64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
# Libraries come from the cross compiler's own tree, Debian's arm64 packages
# (multiarch, /usr/lib/aarch64-linux-gnu) and the aarch64 builds of
# tools/deps.sh under .deps/; nothing of the build machine's own architecture
# is linked. ctest runs the aarch64 test programs under Debian's qemu-user.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

set(cv_cross_root /usr/aarch64-linux-gnu)
# GoogleTest as tools/deps.sh builds it for aarch64; "/" last, for Debian's
# arm64 packages in /usr/lib/aarch64-linux-gnu and architecture-free CMake
# packages such as nlohmann-json's.
set(CMAKE_FIND_ROOT_PATH ${CMAKE_CURRENT_LIST_DIR}/../.deps/aarch64-gtest ${cv_cross_root} /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The cross compiler's own loader runs each program with its libraries: qemu's
# -L prefix would do the same, but Debian 12's qemu-user then hangs the child
# of every fork() (the death tests fork).
set(CMAKE_CROSSCOMPILING_EMULATOR
    qemu-aarch64 ${cv_cross_root}/lib/ld-linux-aarch64.so.1 --library-path ${cv_cross_root}/lib)
