# The recorder as a library: it stands in for raylib wherever the tests, the
# benchmarks and the fuzz targets draw.
add_library(cv_gfx_record STATIC ${CMAKE_CURRENT_LIST_DIR}/gfx_record.cpp)
target_include_directories(cv_gfx_record PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(cv_gfx_record PUBLIC cv_gfx)
