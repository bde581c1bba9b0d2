# The real program: build/win32/quorlin.exe, a static GUI program for 32-bit
# Windows with its icon, manifest, version and assets in its resources.
enable_language(RC)
file(GLOB ASSET_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)

# Every Windows program of ours (the product, the e2e probe, the benchmarks)
# links the C and C++ runtimes in, so that it runs with no DLL beside it but
# the system's, and a release build carries no debug sections.
function(ql_static_link target)
    target_link_options(${target} PRIVATE -static -static-libgcc -static-libstdc++ -municode
                        $<$<CONFIG:Release,MinSizeRel>:-s>)
endfunction()

# The runtime's PNG reader (STB_IMAGE_DIR: see CMakeLists.txt).
set_source_files_properties(${CMAKE_SOURCE_DIR}/platform/win32/picture_png.cpp PROPERTIES
    COMPILE_OPTIONS "-isystem;${STB_IMAGE_DIR}")

# The Win32 runtime, built once for the product and the benchmarks; and on it
# the program's start on Win32 (all of app/win32 but the product's entry).
ql_layer(ql_platform_win32 FOLDERS platform/win32 LINKS ql_platform)
target_link_libraries(ql_platform_win32 PUBLIC comctl32 gdi32 user32 shell32 advapi32 uuid)
ql_layer(ql_app_win32 FOLDERS app/win32 LINKS ql_app ql_platform_win32 EXCLUDE "/app/win32/main\\.cpp$")

# The resources pull in the assets and the manifest: rebuild them when they change.
set(QL_RESOURCES ${CMAKE_SOURCE_DIR}/platform/win32/quorlin.rc)
set_source_files_properties(${QL_RESOURCES} PROPERTIES
    INCLUDE_DIRECTORIES "${CMAKE_SOURCE_DIR};${CMAKE_SOURCE_DIR}/assets"
    OBJECT_DEPENDS "${ASSET_FILES};${CMAKE_SOURCE_DIR}/platform/win32/quorlin.manifest")

add_executable(quorlin WIN32 ${CMAKE_SOURCE_DIR}/app/win32/main.cpp ${QL_RESOURCES})
get_target_property(APP_WIN32_ROOT ql_app_win32 QL_INCLUDE_ROOT)
target_include_directories(quorlin PRIVATE ${APP_WIN32_ROOT})
target_link_libraries(quorlin PRIVATE ql_app_win32)
ql_static_link(quorlin)
set_target_properties(quorlin PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR} OUTPUT_NAME quorlin)
# The calendar window's page lies beside the exe.
add_custom_command(TARGET quorlin POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/assets/wnl.mht ${CMAKE_BINARY_DIR}/wnl.mht)
include(${CMAKE_SOURCE_DIR}/bench/bench.cmake)
include(${CMAKE_SOURCE_DIR}/tests/e2e/e2e.cmake)
