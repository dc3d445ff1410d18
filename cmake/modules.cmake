# cv_library(NAME [DEPS targets...]): a static library of every .cpp in the
# calling folder, so adding a rule file needs no CMake edit. The include path
# is found from this file, so the fuzz project (fuzz/) can build the libraries too.
function(cv_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# cv_test(NAME [DEPS targets...]): one GoogleTest program of every *_test.cpp
# in the calling folder, run by ctest.
function(cv_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} cv_test_support GTest::gtest_main)
  add_test(NAME ${name} COMMAND ${name})
endfunction()
