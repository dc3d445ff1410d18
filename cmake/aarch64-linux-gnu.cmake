# Cross-building for aarch64 Linux handhelds in the build root that
# tools/deps.sh makes (.deps/bullseye: Debian 11, GCC 10, glibc 2.31), so that
# the program starts on firmwares whose C library is that old or newer:
#   cmake -S . -B build-aarch64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
# CMake runs here; the compiler and binutils run inside the root through
# tools/handheld/, where the checkout has the same paths. Libraries come from
# the root alone: its cross run-time, Debian 11's arm64 packages (multiarch)
# and the aarch64 builds of tools/deps.sh under .deps/.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

get_filename_component(cv_handheld_root "${CMAKE_CURRENT_LIST_DIR}/../.deps/bullseye" REALPATH)
set(cv_handheld_tools "${CMAKE_CURRENT_LIST_DIR}/../tools/handheld")
set(CMAKE_C_COMPILER ${cv_handheld_tools}/aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER ${cv_handheld_tools}/aarch64-linux-gnu-g++)
set(CMAKE_AR ${cv_handheld_tools}/aarch64-linux-gnu-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${cv_handheld_tools}/aarch64-linux-gnu-ranlib CACHE FILEPATH "")
set(CMAKE_STRIP ${cv_handheld_tools}/aarch64-linux-gnu-strip CACHE FILEPATH "")

# Math functions linked at their first glibc versions (see the header).
set(CMAKE_C_FLAGS_INIT "-include ${CMAKE_CURRENT_LIST_DIR}/aarch64-glibc-2.17.h")
set(CMAKE_CXX_FLAGS_INIT "-include ${CMAKE_CURRENT_LIST_DIR}/aarch64-glibc-2.17.h")

# The root is searched as if it were "/", the cross run-time first.
set(cv_cross_runtime ${cv_handheld_root}/usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH ${cv_cross_runtime} ${cv_handheld_root})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# ctest runs each program under qemu-user with the root's arm64 C library and
# C++ run-time, so the tests meet glibc 2.31 as the handheld's program does.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L ${cv_cross_runtime})
set(CV_HANDHELD_GLIBC 2.31)
