# Finds raylib 6 for the platform the program is built for. Defines cv::raylib
# when found.
#
# CV_PLATFORM picks raylib's platform: Desktop (GLFW on X11) or SDL (SDL2
# with GLES2, as the handheld draws: the firmware's SDL2 owns the display,
# its rotation and the launcher's gamepad mapping). The game builds the same
# for both; only the raylib it links differs.
set(CV_PLATFORM Desktop CACHE STRING "raylib platform the program links: Desktop or SDL")
set_property(CACHE CV_PLATFORM PROPERTY STRINGS Desktop SDL)
if(NOT CV_PLATFORM MATCHES "^(Desktop|SDL)$")
  message(FATAL_ERROR "CV_PLATFORM is ${CV_PLATFORM}: Desktop or SDL")
endif()

# Where tools/deps.sh puts each build: .deps/prefix for the desktop, .deps/sdl
# for SDL2 here, .deps/aarch64-sdl for the handheld (cross-built).
if(CMAKE_CROSSCOMPILING)
  string(TOLOWER "${CMAKE_SYSTEM_PROCESSOR}-${CV_PLATFORM}" cv_deps_name)
elseif(CV_PLATFORM STREQUAL "SDL")
  set(cv_deps_name sdl)
else()
  set(cv_deps_name prefix)
endif()
set(CV_DEPS_PREFIX "${CMAKE_SOURCE_DIR}/.deps/${cv_deps_name}" CACHE PATH "Where tools/deps.sh installs raylib")

find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
  set(cv_deps_pc "${CV_DEPS_PREFIX}/lib/pkgconfig:${CV_DEPS_PREFIX}/lib64/pkgconfig")
  if(CV_PLATFORM STREQUAL "Desktop" AND NOT CMAKE_CROSSCOMPILING)
    set(ENV{PKG_CONFIG_PATH} "${cv_deps_pc}:$ENV{PKG_CONFIG_PATH}")
  else()
    # the prefix alone: a system raylib is a desktop one of this machine
    set(ENV{PKG_CONFIG_LIBDIR} "${cv_deps_pc}")
  endif()
  # A cross build searches its build root for libraries; the handheld's raylib
  # is found where tools/deps.sh put it, outside that root.
  set(cv_library_mode ${CMAKE_FIND_ROOT_PATH_MODE_LIBRARY})
  set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
  pkg_check_modules(RAYLIB QUIET IMPORTED_TARGET raylib>=6.0)
  set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ${cv_library_mode})
  if(RAYLIB_FOUND AND RAYLIB_VERSION VERSION_LESS 7)
    add_library(cv::raylib ALIAS PkgConfig::RAYLIB)
    # The program finds the private build at run time without LD_LIBRARY_PATH;
    # on a handheld, the copy the port ships in libs.aarch64 beside it.
    if(CMAKE_CROSSCOMPILING)
      set(cv_rpath "\$ORIGIN/libs.${CMAKE_SYSTEM_PROCESSOR}")
      # and no path of the build machine in what ships
      set(CMAKE_BUILD_WITH_INSTALL_RPATH ON)
    else()
      set(cv_rpath "${RAYLIB_LIBRARY_DIRS};\$ORIGIN")
    endif()
    set(CMAKE_BUILD_RPATH "${cv_rpath}")
    set(CMAKE_INSTALL_RPATH "${cv_rpath}")
    message(STATUS "raylib ${RAYLIB_VERSION} (${CV_PLATFORM}) from ${RAYLIB_LIBRARY_DIRS}")
  endif()
endif()
# A system raylib may bring only its CMake package; it is taken for the
# desktop only, since nothing tells which platform it was built for.
if(NOT TARGET cv::raylib AND CV_PLATFORM STREQUAL "Desktop" AND NOT CMAKE_CROSSCOMPILING)
  find_package(raylib 6 CONFIG QUIET)
  if(raylib_FOUND AND raylib_VERSION VERSION_LESS 7)
    add_library(cv::raylib ALIAS raylib)
    message(STATUS "raylib ${raylib_VERSION} from ${raylib_DIR}")
  endif()
endif()
option(CV_REQUIRE_RAYLIB "Fail when raylib 6 is missing instead of building the libraries only" OFF)
if(NOT TARGET cv::raylib AND CV_REQUIRE_RAYLIB)
  message(FATAL_ERROR "raylib 6 (${CV_PLATFORM}) not found in ${CV_DEPS_PREFIX}: run tools/deps.sh")
elseif(NOT TARGET cv::raylib)
  message(STATUS "raylib 6 (${CV_PLATFORM}) not found: building the libraries and tests only (run tools/deps.sh)")
endif()
