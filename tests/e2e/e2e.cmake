# Probes the end-to-end tests run beside the program under Wine. The window
# probe holds the program's window data (it finds controls by their names),
# whose handlers link against the Win32 runtime.
add_executable(e2e_window_texts ${CMAKE_SOURCE_DIR}/tests/e2e/window_texts.cpp)
target_include_directories(e2e_window_texts PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(e2e_window_texts PRIVATE ql_app ql_platform_win32)
ql_static_link(e2e_window_texts)
set_target_properties(e2e_window_texts PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/e2e)

# Files planted beside the exe, named like a system library or program: the
# program must never load or start them.
add_library(e2e_planted_library SHARED ${CMAKE_SOURCE_DIR}/tests/e2e/planted.cpp)
set_target_properties(e2e_planted_library PROPERTIES PREFIX "" OUTPUT_NAME planted
                      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/e2e LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/e2e)
ql_static_link(e2e_planted_library)
add_executable(e2e_planted_program WIN32 ${CMAKE_SOURCE_DIR}/tests/e2e/planted.cpp)
target_compile_definitions(e2e_planted_program PRIVATE QL_PLANTED_PROGRAM)
set_target_properties(e2e_planted_program PROPERTIES OUTPUT_NAME planted
                      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/e2e)
ql_static_link(e2e_planted_program)
