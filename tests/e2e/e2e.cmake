# Probes the end-to-end tests run beside the program under Wine.
add_executable(e2e_window_texts ${CMAKE_SOURCE_DIR}/tests/e2e/window_texts.cpp)
target_include_directories(e2e_window_texts PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(e2e_window_texts PRIVATE user32)
ql_static_link(e2e_window_texts)
set_target_properties(e2e_window_texts PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/e2e)
