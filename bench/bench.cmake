# Benchmarks of the real runtime, not built by default: the resource panel's
# tick and the toolbar's slide tick (the product's program and runtime, with
# an entry of their own), and the minimal tray program quorlin.exe is
# measured against.
foreach(bench quorlin_bench_tick:resource_tick quorlin_bench_slide:toolbar_slide)
    string(REPLACE ":" ";" parts ${bench})
    list(GET parts 0 target)
    list(GET parts 1 source)
    add_executable(${target} WIN32 EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/bench/${source}.cpp ${QL_RESOURCES})
    target_link_libraries(${target} PRIVATE ql_app_win32 psapi)
    ql_static_link(${target})
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
    # The benchmarks run as the product does, with the calendar window's page beside them.
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/assets/wnl.mht ${CMAKE_BINARY_DIR}/bench/wnl.mht)
endforeach()

add_executable(tray_minimal WIN32 EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/bench/tray_minimal.cpp)
ql_static_link(tray_minimal)
set_target_properties(tray_minimal PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
