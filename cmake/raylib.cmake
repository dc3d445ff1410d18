# Finds raylib 6 for the platform the program is built for. Defines cv::raylib
# when found.
#
# CV_PLATFORM picks raylib's platform: Desktop (GLFW on X11) or DRM (KMS/DRM
# with EGL and GLES2, no window system, as handheld firmwares run). The game
# builds the same for both; only the raylib it links differs.
set(CV_PLATFORM Desktop CACHE STRING "raylib platform the program links: Desktop or DRM")
set_property(CACHE CV_PLATFORM PROPERTY STRINGS Desktop DRM)
if(NOT CV_PLATFORM MATCHES "^(Desktop|DRM)$")
  message(FATAL_ERROR "CV_PLATFORM is ${CV_PLATFORM}: Desktop or DRM")
endif()

# Where tools/deps.sh puts each build: .deps/prefix for the desktop, .deps/drm
# for DRM, .deps/aarch64-drm for the handheld (cross-built).
if(CMAKE_CROSSCOMPILING)
  string(TOLOWER "${CMAKE_SYSTEM_PROCESSOR}-${CV_PLATFORM}" cv_deps_name)
elseif(CV_PLATFORM STREQUAL "DRM")
  set(cv_deps_name drm)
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
    # The program finds the private build at run time without LD_LIBRARY_PATH,
    # or a copy of the library shipped beside it on a handheld.
    set(CMAKE_BUILD_RPATH "${RAYLIB_LIBRARY_DIRS};\$ORIGIN")
    set(CMAKE_INSTALL_RPATH "${RAYLIB_LIBRARY_DIRS};\$ORIGIN")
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
