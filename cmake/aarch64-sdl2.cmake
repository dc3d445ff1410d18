# Read into raylib's own CMake project when tools/deps.sh builds it for the
# handheld (CMAKE_PROJECT_INCLUDE). The build root's SDL2 package names its
# library by its path inside the root, where the compiler runs; make runs
# outside it and must find the file where the root really is, which the
# compiler sees at the same path (tools/handheld/run binds .deps in place).
include_guard(GLOBAL) # raylib names its project twice
find_package(SDL2 REQUIRED)
get_target_property(cv_sdl2_library SDL2::SDL2 IMPORTED_LOCATION)
set_target_properties(SDL2::SDL2 PROPERTIES IMPORTED_LOCATION "${cv_handheld_root}${cv_sdl2_library}")
# The headers likewise: CMake checks that they exist, and outside the root
# /usr/include/SDL2 is the host's, which need not be there at all.
get_target_property(cv_sdl2_includes SDL2::SDL2 INTERFACE_INCLUDE_DIRECTORIES)
list(TRANSFORM cv_sdl2_includes PREPEND "${cv_handheld_root}")
set_target_properties(SDL2::SDL2 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${cv_sdl2_includes}")
# raylib's SDL platform leaves libm for SDL2 to bring; the math functions
# pinned to their first glibc versions (aarch64-glibc-2.17.h) need it named.
link_libraries(m)
