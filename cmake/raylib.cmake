# Finds raylib 6: the copy tools/deps.sh built into .deps/prefix first, then
# one installed on the system. Defines cv::raylib when found.
set(CV_DEPS_PREFIX "${CMAKE_SOURCE_DIR}/.deps/prefix" CACHE PATH "Where tools/deps.sh installs raylib")
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
  set(ENV{PKG_CONFIG_PATH} "${CV_DEPS_PREFIX}/lib/pkgconfig:${CV_DEPS_PREFIX}/lib64/pkgconfig:$ENV{PKG_CONFIG_PATH}")
  pkg_check_modules(RAYLIB QUIET IMPORTED_TARGET raylib>=6.0)
  if(RAYLIB_FOUND AND RAYLIB_VERSION VERSION_LESS 7)
    add_library(cv::raylib ALIAS PkgConfig::RAYLIB)
    # The program finds the private build at run time without LD_LIBRARY_PATH.
    set(CMAKE_BUILD_RPATH "${RAYLIB_LIBRARY_DIRS}")
    set(CMAKE_INSTALL_RPATH "${RAYLIB_LIBRARY_DIRS}")
    message(STATUS "raylib ${RAYLIB_VERSION} from ${RAYLIB_LIBRARY_DIRS}")
  endif()
endif()
if(NOT TARGET cv::raylib)
  message(STATUS "raylib 6 not found: building the libraries and tests only (run tools/deps.sh)")
endif()
