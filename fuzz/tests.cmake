# A short, bounded run of the libFuzzer targets as part of the tests, when
# clang with libFuzzer is at hand (tools/deps.sh installs both); skipped
# otherwise. Included from tests/CMakeLists.txt.
find_program(CV_CLANGXX NAMES clang++ clang++-14)
set(cv_fuzzer_works FALSE)
if(CV_CLANGXX)
  set(probe ${CMAKE_BINARY_DIR}/fuzz-probe)
  file(WRITE ${probe}/probe.cpp
    "#include <cstddef>\n#include <cstdint>\nextern \"C\" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }\n")
  execute_process(
    COMMAND ${CV_CLANGXX} -fsanitize=fuzzer,address,undefined ${probe}/probe.cpp -o ${probe}/probe
    RESULT_VARIABLE probe_result OUTPUT_QUIET ERROR_QUIET)
  if(probe_result EQUAL 0)
    set(cv_fuzzer_works TRUE)
  endif()
endif()

if(NOT cv_fuzzer_works)
  message(STATUS "fuzz tests skipped: they need clang++ with libFuzzer (libclang-rt-14-dev)")
  return()
endif()

include(ExternalProject)
set(fuzz_build ${CMAKE_BINARY_DIR}/fuzz)
ExternalProject_Add(cv_fuzz
  SOURCE_DIR ${PROJECT_SOURCE_DIR}/fuzz
  BINARY_DIR ${fuzz_build}
  CMAKE_ARGS -DCMAKE_CXX_COMPILER=${CV_CLANGXX} -DCMAKE_BUILD_TYPE=RelWithDebInfo
  BUILD_ALWAYS ON
  INSTALL_COMMAND "")

# New inputs go to a corpus in the build tree; the seeds in the source tree stay as they are.
file(MAKE_DIRECTORY ${fuzz_build}/corpus)
add_test(NAME input_config_fuzz
  COMMAND ${fuzz_build}/input_config_fuzz
          -runs=40000 -max_total_time=60 -max_len=8192 -timeout=10
          -dict=${PROJECT_SOURCE_DIR}/fuzz/input_config.dict
          ${fuzz_build}/corpus ${PROJECT_SOURCE_DIR}/fuzz/corpus/input_config ${PROJECT_SOURCE_DIR}/device-input/spec)
set_tests_properties(input_config_fuzz PROPERTIES TIMEOUT 180)
