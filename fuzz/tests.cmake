# A short, bounded run of each libFuzzer target as part of the tests, when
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

# cv_fuzz_test(TARGET DICT SEEDS...): a short run of TARGET from its seeds.
# New inputs go to a corpus in the build tree; the seeds in the source tree
# stay as they are. A run stops after 40000 inputs, or after a minute on a
# slow machine.
function(cv_fuzz_test target dict)
  file(MAKE_DIRECTORY ${fuzz_build}/corpus/${target})
  add_test(NAME ${target}
    COMMAND ${fuzz_build}/${target}
            -runs=40000 -max_total_time=60 -max_len=8192 -timeout=10
            -dict=${PROJECT_SOURCE_DIR}/fuzz/${dict}
            ${fuzz_build}/corpus/${target} ${ARGN})
  set_tests_properties(${target} PROPERTIES TIMEOUT 180)
endfunction()

set(seeds ${PROJECT_SOURCE_DIR}/fuzz/corpus)
cv_fuzz_test(input_config_fuzz input_config.dict ${seeds}/input_config ${PROJECT_SOURCE_DIR}/device-input/spec)
cv_fuzz_test(meta_fuzz meta.dict ${seeds}/meta)
cv_fuzz_test(run_line_fuzz meta.dict ${seeds}/run_line)
