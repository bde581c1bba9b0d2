# Benchmarks of the real runtime, not built by default: the resource panel's
# tick (the product's sources, all but its entry, with an entry of its own)
# and the minimal tray program quorlin.exe is measured against.
set(BENCH_RUNTIME_SOURCES ${WIN32_SOURCES})
list(FILTER BENCH_RUNTIME_SOURCES EXCLUDE REGEX "/platform/win32/main\\.cpp$")

add_executable(quorlin_bench_tick WIN32 EXCLUDE_FROM_ALL ${BENCH_RUNTIME_SOURCES}
    ${CMAKE_SOURCE_DIR}/bench/resource_tick.cpp ${CMAKE_SOURCE_DIR}/platform/win32/quorlin.rc)
get_target_property(PRODUCT_LIBRARIES quorlin LINK_LIBRARIES)
target_link_libraries(quorlin_bench_tick PRIVATE ${PRODUCT_LIBRARIES} psapi)
ql_static_link(quorlin_bench_tick)
target_include_directories(quorlin_bench_tick PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/assets)
set_target_properties(quorlin_bench_tick PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)

add_executable(tray_minimal WIN32 EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/bench/tray_minimal.cpp)
ql_static_link(tray_minimal)
set_target_properties(tray_minimal PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)

# The toolbar's slide tick, built as the resource panel's tick is.
add_executable(quorlin_bench_slide WIN32 EXCLUDE_FROM_ALL ${BENCH_RUNTIME_SOURCES}
    ${CMAKE_SOURCE_DIR}/bench/toolbar_slide.cpp ${CMAKE_SOURCE_DIR}/platform/win32/quorlin.rc)
target_link_libraries(quorlin_bench_slide PRIVATE ${PRODUCT_LIBRARIES} psapi)
ql_static_link(quorlin_bench_slide)
target_include_directories(quorlin_bench_slide PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/assets)
set_target_properties(quorlin_bench_slide PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)

# The benchmarks run as the product does, with the calendar window's page beside them.
foreach(bench quorlin_bench_tick quorlin_bench_slide)
    add_custom_command(TARGET ${bench} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/assets/wnl.mht ${CMAKE_BINARY_DIR}/bench/wnl.mht)
endforeach()
