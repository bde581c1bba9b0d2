# Benchmarks of the real runtime: separate executables built from the
# product's sources (all but its entry), not built by default.
set(BENCH_RUNTIME_SOURCES ${WIN32_SOURCES})
list(FILTER BENCH_RUNTIME_SOURCES EXCLUDE REGEX "/platform/win32/main\\.cpp$")

add_executable(quorlin_bench_tick WIN32 EXCLUDE_FROM_ALL ${BENCH_RUNTIME_SOURCES}
    ${CMAKE_SOURCE_DIR}/bench/resource_tick.cpp ${CMAKE_SOURCE_DIR}/platform/win32/quorlin.rc)
get_target_property(PRODUCT_LIBRARIES quorlin LINK_LIBRARIES)
target_link_libraries(quorlin_bench_tick PRIVATE ${PRODUCT_LIBRARIES} psapi)
target_link_options(quorlin_bench_tick PRIVATE -static -static-libgcc -static-libstdc++ -mwindows -municode)
target_include_directories(quorlin_bench_tick PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/assets)
set_target_properties(quorlin_bench_tick PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
