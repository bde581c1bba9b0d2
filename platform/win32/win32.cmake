# The real program: build/win32/quorlin.exe, a static GUI program for 32-bit
# Windows with its icon, manifest, version and assets in its resources.
enable_language(RC)
file(GLOB WIN32_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/win32/*.cpp)
file(GLOB ASSET_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)

# Every Windows program of ours (the product, the e2e probe, the benchmarks)
# links the C and C++ runtimes in, so that it runs with no DLL beside it but
# the system's, and a release build carries no debug sections.
function(ql_static_link target)
    target_link_options(${target} PRIVATE -static -static-libgcc -static-libstdc++ -municode
                        $<$<CONFIG:Release,MinSizeRel>:-s>)
endfunction()

add_executable(quorlin WIN32 ${WIN32_SOURCES} ${CMAKE_SOURCE_DIR}/platform/win32/quorlin.rc)
target_link_libraries(quorlin PRIVATE quorlin_program comctl32 gdi32 user32 shell32 advapi32 uuid)
ql_static_link(quorlin)
target_include_directories(quorlin PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/assets)
set_target_properties(quorlin PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR} OUTPUT_NAME quorlin)
# The resource file pulls in the assets and the manifest: rebuild it when they change.
set_source_files_properties(${CMAKE_SOURCE_DIR}/platform/win32/quorlin.rc PROPERTIES
    OBJECT_DEPENDS "${ASSET_FILES};${CMAKE_SOURCE_DIR}/platform/win32/quorlin.manifest")
# The calendar window's page lies beside the exe.
add_custom_command(TARGET quorlin POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/assets/wnl.mht ${CMAKE_BINARY_DIR}/wnl.mht)
include(${CMAKE_SOURCE_DIR}/bench/bench.cmake)
include(${CMAKE_SOURCE_DIR}/tests/e2e/e2e.cmake)
